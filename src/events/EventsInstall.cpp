/*
 * Connects the events to the rest of the client by handing their managers, their screens and the
 * parsers of two static tables to the registries that use them. InstallEvents does all of this and
 * needs the client services for the screens. RegisterEventsManagers takes no services, so it can
 * also run alone where only an account model is built.
 */
#include "events/EventsInstall.h"

#include <memory>

#include "account/model/ManagerRegistry.h"
#include "content/StaticDataControl.h"
#include "events/AddGoldContinueManager.h"
#include "events/AddGoldRankManager.h"
#include "events/AddGoldRewardManager_A.h"
#include "events/AddGoldRewardManager_B.h"
#include "events/AddGoldRewardManager_C.h"
#include "events/AddGoldRewardManager_Step.h"
#include "events/BonusGiftManager.h"
#include "events/DoubleAddGoldAllLifeManager.h"
#include "events/DoubleAddGoldManager.h"
#include "events/LittleMaryManager.h"
#include "events/LuckyCatManager.h"
#include "events/MonthCardManager.h"
#include "events/NewAccountBonusGiftManager.h"
#include "events/NewAccountCostGoldRewardManager.h"
#include "events/NewAccountLuckyCatManager.h"
#include "events/OnlineRewardManager.h"
#include "events/SignInManager.h"
#include "events/SignIn_MonthManager.h"
#include "events/data/LittleMaryDropStaticData.h"
#include "events/data/SignInRewardStaticData.h"

namespace Game {

void RegisterEventsManagers() {
    // The type list is what gets registered: a new event manager has to be added here, with its
    // header included above, or this call will not register it.
    ManagerRegistry::RegisterEach<AddGoldContinueManager, AddGoldRankManager, AddGoldRewardManager_A,
                                  AddGoldRewardManager_B, AddGoldRewardManager_C, AddGoldRewardManager_Step,
                                  BonusGiftManager, DoubleAddGoldAllLifeManager, DoubleAddGoldManager,
                                  LittleMaryManager, LuckyCatManager, MonthCardManager, NewAccountBonusGiftManager,
                                  NewAccountCostGoldRewardManager, NewAccountLuckyCatManager, OnlineRewardManager,
                                  SignInManager, SignIn_MonthManager>();
}

void InstallEvents(ClientServices& services) {
    // This step may already have been done by code that built an account model earlier; repeating
    // it is harmless because a second registration changes nothing.
    RegisterEventsManagers();
    RegisterEventsScreens(services);
    // The parser is passed by address and not called on this line. It is tied to the table's name,
    // so the name and the function must come from the same class.
    StaticDataControl::RegisterParseEntry(SignInRewardStaticData::TableName, &SignInRewardStaticData::InitStaticData);
    StaticDataControl::RegisterParseEntry(LittleMaryDropStaticData::TableName,
                                          &LittleMaryDropStaticData::InitStaticData);
}

} // namespace Game
