#pragma once

#include <memory>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/data/LevelEventStaticData.h"
#include "account/model/AccountManager.h"
#include "character/data/CharacterStaticData.h"
#include "content/PublicVariableStaticData.h"
#include "core/TimeHelper.h"
#include "items/data/ItemStaticData.h"
#include "support/EngineTest.h"
#include "support/client/ClientTest.h"

namespace account_test {

// Levels 1 to 5 (level 5 behind switch 3), an item table with currencies, a bag item and a pet, and the tuning
// constants the local rules read.
inline constexpr const char* kLevels = "Level,NeedExp,EnergyLimit,EnergyGive,VersionControl\n"
                                       "1,0,60,0,\n"
                                       "2,100,62,5,\n"
                                       "3,200,64,7,x-\n"
                                       "4,300,66,9,\n"
                                       "5,400,68,11,3\n";
inline constexpr const char* kItems = "ID,TYPE,NAME,STACK_LIMIT,IsCountBag\n"
                                      "1,0,Money,0,0\n"
                                      "10,0,BattlePoint,0,0\n"
                                      "2001,2,Sword,1,1\n"
                                      "3001,4,Cat,1,1\n"
                                      "7001,16,Ore,999,1\n";
inline constexpr const char* kConstants = "VARIABLE,VALUE,SValue\n"
                                          "BPStaticID,,10\n"
                                          "BPMax,120,\n"
                                          "BagMaxSize,200,\n"
                                          "PetTouchHeadCheck,5,\n"
                                          "PetRecoverTouch,600,\n"
                                          "StartRole,,1001-1002\n";
// The two start roles; owned roles are keyed by their character rows.
inline constexpr const char* kCharacters = "ID,TYPE\n1001,3\n1002,3\n";

// A fresh engine on a manual clock and fresh client services, with the account tables loaded and an account model
// holding a blank account.
class AccountTest : public gc_test::EngineTest, public gc_test::FreshClientServices {
protected:
    AccountTest() {
        Game::LevelEventStaticData::InitStaticData(kLevels, true);
        Game::ItemStaticData::InitStaticData(kItems, true);
        Game::PublicVariableStaticData::InitStaticData(kConstants, true);
        Game::CharacterStaticData::InitStaticData(kCharacters, true);
        Game::TimeHelper::SetTimeZoneUtcOffset(8);
        account = std::make_unique<Game::AccountManager>();
        account->AccountData = std::make_shared<Game::AccountData>();
    }
    ~AccountTest() override {
        account.reset();
        Game::TimeHelper::SetTimeZoneUtcOffset(8);
    }
    Game::AccountInfo& Info() { return *account->AccountData->Info; }

    std::unique_ptr<Game::AccountManager> account;
};

} // namespace account_test
