#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

#include "InventoryFixture.h"
#include "account/AccountInfoList.h"
#include "account/LoginInfo.h"
#include "devserver/DevServer.h"
#include "devserver/DevStore.h"
#include "items/CreateItemResult.h"
#include "net/json/JsonSerializer.h"
#include "support/LocalServerSession.h"

namespace item_server_test {

// Materials that sell for 100, an energy item restoring 10, a battle-point potion, a free-choice card, a role
// fragment breaking 20 into one role card and a sword breaking into two dust.
inline constexpr const char* kItems =
    "ID,TYPE,NAME,STACK_LIMIT,SOLD_MONEY,Value,IsCountBag,DropTag,BreakItem,BreakCount,BreakNeed\n"
    "1,0,Money,0,0,,0,Currency,,0,1\n"
    "10,0,BattlePoint,0,0,,0,Currency,,0,1\n"
    "11,0,Energy,0,0,,0,Currency,,0,1\n"
    "50,0,Gold,0,0,,0,Currency,,0,1\n"
    "2001,2,Sword,1,500,,1,Equip,7002,2,1\n"
    "6001,17,RoleCard,1,0,1001,1,Role,,0,1\n"
    "6101,18,RoleFragment,999,10,,1,Fragment,6001,1,20\n"
    "7001,16,Ore,999,100,,1,Material,,0,1\n"
    "7002,16,Dust,999,1,,1,Material,,0,1\n"
    "8001,28,EnergyPotion,99,0,10,1,Potion,,0,1\n"
    "8002,29,BPPotion,99,0,,1,Potion,,0,1\n"
    "8101,22,ChoiceCard,99,0,,1,Card,,0,1\n";
inline constexpr const char* kConstants = "VARIABLE,VALUE,SValue\n"
                                          "BPStaticID,,10\n"
                                          "BPMax,120,\n"
                                          "BagMaxSize,200,\n"
                                          "AddBagSize,10,\n"
                                          "AddBagSizeGold,,20-40-60-80\n"
                                          "RoleFragmentMultipleBreak,10,\n";

// A fresh account model logged in to the in-process development server as its known account, with the item
// table above. Items are handed out through the server's reward route, so that client and server hold the same
// entries.
class ItemServerTest : public inventory_test::InventoryTest {
protected:
    using Json = nlohmann::ordered_json;

    ItemServerTest() : session(Options()) {
        Game::ItemStaticData::InitStaticData(kItems, true);
        Game::PublicVariableStaticData::InitStaticData(kConstants, true);
        account->AccountData.reset();
    }
    static devserver::DevServerOptions Options() { return gc_test::LocalServerSession::PlainNames(); }
    template <class F> bool WaitFor(F done) {
        return StepUntilReal([&] { return done(); }, 10.0);
    }
    bool Login() {
        return gc_test::LocalServerSession::LogInKnownAccount(*account, [this](auto done) { return WaitFor(done); });
    }
    // Gives the account `count` of an item on the server and merges the reward on the client; the entry's uid.
    std::string Give(const std::string& itemId, int count = 1) {
        bool called = false;
        std::shared_ptr<Game::CreateItemResult> result;
        account->Request("ItemRewardHandler.GiveReward",
                         Json{{"AID", devserver::DevStore::KnownAccountID},
                              {"Items", Json::array({{{"_StaticID", itemId}, {"Count", count}}})}},
                         [&](std::shared_ptr<Game::WWWError> error, std::shared_ptr<Json> data) {
                             called = true;
                             if (!error && data)
                                 result = Game::JsonSerializer::Deserialize<Game::CreateItemResult>(*data);
                         });
        if (!WaitFor([&] { return called; }) || !result || result->Items.empty()) return {};
        Items().ProcessCreateItemResult(*result);
        return result->Items.front()->UID();
    }
    std::size_t Requests() const { return session.server.RequestCount(); }

    gc_test::LocalServerSession session;
};

} // namespace item_server_test
