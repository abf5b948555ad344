#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

#include "InventoryFixture.h"
#include "account/data/AccountInfoList.h"
#include "account/data/LoginInfo.h"
#include "devserver/DevServer.h"
#include "devserver/DevStore.h"
#include "items/data/CreateItemResult.h"
#include "net/json/JsonSerializer.h"
#include "support/LocalServerSession.h"
#include "support/client/AccountServerTest.h"

namespace item_server_test {

// Materials that sell for 100, an energy item restoring 10, a battle-point potion, a purple free-choice card for
// every role, a role fragment breaking 20 into one role card and a purple sword (offered by the card) breaking into
// two dust.
inline constexpr const char* kItems =
    "ID,TYPE,NAME,STACK_LIMIT,SOLD_MONEY,Value,IsCountBag,DropTag,BreakItem,BreakCount,BreakNeed,Color\n"
    "1,0,Money,0,0,,0,Currency,,0,1,0\n"
    "10,0,BattlePoint,0,0,,0,Currency,,0,1,0\n"
    "11,0,Energy,0,0,,0,Currency,,0,1,0\n"
    "50,0,Gold,0,0,,0,Currency,,0,1,0\n"
    "2001,2,Sword,1,500,,1,Equip,7002,2,1,3\n"
    "6001,17,RoleCard,1,0,1001,1,Role,,0,1,0\n"
    "6101,18,RoleFragment,999,10,,1,Fragment,6001,1,20,0\n"
    "7001,16,Ore,999,100,,1,Material,,0,1,0\n"
    "7002,16,Dust,999,1,,1,Material,,0,1,0\n"
    "8001,28,EnergyPotion,99,0,10,1,Potion,,0,1,0\n"
    "8002,29,BPPotion,99,0,,1,Potion,,0,1,0\n"
    "120,12,ChoiceCard,99,0,,1,Card,,0,1,3\n";
inline constexpr const char* kConstants = "VARIABLE,VALUE,SValue\n"
                                          "BPStaticID,,10\n"
                                          "BPMax,120,\n"
                                          "BagMaxSize,200,\n"
                                          "AddBagSize,10,\n"
                                          "AddBagSizeGold,,20-40-60-80\n"
                                          "RoleFragmentMultipleBreak,10,\n";

// The account server fixture with the item table above: a fresh account model beside the in-process development
// server, logged in by Login() as its known account, items handed out through the server's reward route.
class ItemServerTest : public gc_test::AccountServerTest {
protected:
    ItemServerTest() : AccountServerTest(Tables::Own) {
        Game::ItemStaticData::InitStaticData(kItems, true);
        Game::FashionStaticData::InitStaticData(inventory_test::kSkins, true);
        Game::PublicVariableStaticData::InitStaticData(kConstants, true);
    }
    ~ItemServerTest() override { account.reset(); }
};

} // namespace item_server_test
