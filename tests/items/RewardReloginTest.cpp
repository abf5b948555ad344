/*
 * Sends pet and role rewards through a request to the server and then through the inventory merge.
 * A test logs in, asks for the reward, hands the reply to ProcessCreateItemResult and checks the
 * state twice: right after the call, while IsRelogining is true, and again once the new login has
 * replaced the account data. A pet is stored before that login and a role is not, so the first
 * check differs between the two.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <thread>

#include "InventoryFixture.h"
#include "account/data/AccountInfoList.h"
#include "account/data/LoginInfo.h"
#include "devserver/DevServer.h"
#include "devserver/DevStore.h"
#include "items/data/CreateItemResult.h"
#include "net/http/NetworkSetting.h"
#include "net/http/WWWManager.h"
#include "net/json/JsonSerializer.h"
#include "pets/data/PetData.h"
#include "support/LocalServerSession.h"

namespace {

using devserver::DevStore;
using nlohmann::ordered_json;

// Rewards with a pet or a role against the in-process development server: the merge logs in again and the login
// reply brings what the server granted.
class RewardReloginTest : public inventory_test::InventoryTest {
protected:
    // The fixture's ready account data is dropped, so what the tests see after logging in comes
    // from the server's reply.
    RewardReloginTest() : session(Options()) { account->AccountData.reset(); }
    static devserver::DevServerOptions Options() { return gc_test::LocalServerSession::PlainNames(); }
    // Steps until the condition holds or the limit of 10 runs out; the tests assert the result to
    // tell the two apart.
    template <class F> bool WaitFor(F done) {
        return StepUntilReal([&] { return done(); }, 10.0);
    }
    bool LoginKnownAccount() {
        return gc_test::LocalServerSession::LogInKnownAccount(*account, [this](auto done) { return WaitFor(done); });
    }
    // Asks the server for a reward and returns its reward body.
    std::shared_ptr<Game::CreateItemResult> GiveReward(ordered_json lines) {
        // The reply arrives in a callback, so this flag ends the wait. The result stays null after
        // an error, a reply without data or a wait that ran out.
        bool called = false;
        std::shared_ptr<Game::CreateItemResult> result;
        account->Request("ItemRewardHandler.GiveReward",
                         ordered_json{{"AID", DevStore::KnownAccountID}, {"Items", std::move(lines)}},
                         [&](std::shared_ptr<Game::WWWError> error, std::shared_ptr<ordered_json> data) {
                             called = true;
                             if (!error && data)
                                 result = Game::JsonSerializer::Deserialize<Game::CreateItemResult>(*data);
                         });
        WaitFor([&] { return called; });
        return result;
    }
    std::shared_ptr<Game::ItemData> OwnedOf(const std::string& itemId) {
        for (const auto& item : Owned())
            if (item->StaticID() == itemId) return item;
        return nullptr;
    }

    // The two members below are references into session, so it has to be declared before them.
    gc_test::LocalServerSession session;
    devserver::DevServer& server = session.server;
    const bool& started = session.started;
};

TEST_F(RewardReloginTest, APetIsStoredAtOnceAndTheReloginMarksTheRewardsEquipmentNewAgain) {
    ASSERT_TRUE(started);
    ASSERT_TRUE(LoginKnownAccount());
    // A value other than the expected 0 is planted, so the later check proves that storing the pet
    // recalculates this field.
    Info().PetAddMaxEnergy = 7; // no fate ability is unlocked by the fixture's pets
    // The call to array() keeps the outer braces from being read as an object, while inner lists
    // of string-keyed pairs become objects.
    const auto reward = GiveReward(ordered_json::array({{{"_StaticID", "3001"}, {"PetData", {{"PetID", "P1"}}}},
                                                        {{"_StaticID", "2001"}},
                                                        {{"_StaticID", "7001"}, {"Count", 4}, {"Stack", 1}}}));
    ASSERT_NE(reward, nullptr);
    ASSERT_EQ(reward->Items.size(), 3u);
    // The reply's lines are read by position, in the order of the request: pet, sword, material.
    const std::string petUid = reward->Items[0]->UID();
    const std::string swordUid = reward->Items[1]->UID();
    // Holding the old data keeps its address in use, so a different pointer later really means a
    // new object.
    const auto held = account->AccountData;

    Items().ProcessCreateItemResult(*reward);
    ASSERT_NE(Items().GetPetByID("P1"), nullptr);
    EXPECT_EQ(Items().GetItemByUID(petUid), Items().GetPetByID("P1"));
    EXPECT_EQ(Info().PetAddMaxEnergy, 0);
    EXPECT_TRUE(Items().IsRelogining());
    EXPECT_EQ(account->AccountData, held); // the call returns at once

    ASSERT_TRUE(WaitFor([&] { return !Items().IsRelogining(); }));
    // The login brought new data, so the entries are looked up again by their saved ids. The
    // sword's new mark has to be there afterwards, while the pet and the material carry none.
    EXPECT_NE(account->AccountData, held);
    ASSERT_NE(Items().GetItemByUID(petUid), nullptr);
    EXPECT_EQ(Items().GetItemByUID(petUid)->PetData->PetID, "P1");
    ASSERT_NE(Items().GetItemByUID(swordUid), nullptr);
    EXPECT_TRUE(Items().GetItemByUID(swordUid)->IsNew);
    EXPECT_FALSE(Items().GetItemByUID(petUid)->IsNew);
    ASSERT_NE(OwnedOf("7001"), nullptr);
    EXPECT_EQ(OwnedOf("7001")->Count, 4);
    EXPECT_FALSE(OwnedOf("7001")->IsNew);
}

TEST_F(RewardReloginTest, APetLineOfAnOwnedUniqueIdReplacesTheOwnedEntry) {
    ASSERT_TRUE(started);
    ASSERT_TRUE(LoginKnownAccount());
    const auto reward = GiveReward(ordered_json::array({{{"_StaticID", "3001"}, {"PetData", {{"PetID", "P1"}}}}}));
    ASSERT_NE(reward, nullptr);
    Items().ProcessCreateItemResult(*reward);
    ASSERT_TRUE(WaitFor([&] { return !Items().IsRelogining(); }));
    const std::string petUid = reward->Items[0]->UID();
    ASSERT_NE(Items().GetItemByUID(petUid), nullptr); // the server's copy, after the re-login

    // The pet is already owned through the login, so this call has to replace it: one entry with
    // the unique id and one in the list of item 3001. It still starts another login.
    Items().ProcessCreateItemResult(*reward); // the same line once more
    const auto sameUid =
        std::count_if(Owned().begin(), Owned().end(), [&](const auto& item) { return item->UID() == petUid; });
    EXPECT_EQ(sameUid, 1);
    ASSERT_NE(Items().GetItemListByID("3001"), nullptr);
    EXPECT_EQ(Items().GetItemListByID("3001")->size(), 1u);
    EXPECT_TRUE(Items().IsRelogining());
    ASSERT_TRUE(WaitFor([&] { return !Items().IsRelogining(); }));
}

TEST_F(RewardReloginTest, ARoleStoresNothingAndTheReloginBringsTheRole) {
    ASSERT_TRUE(started);
    ASSERT_TRUE(LoginKnownAccount());
    // The role must be missing at first, otherwise finding it after the login would prove nothing.
    ASSERT_EQ(account->AccountData->GetRoleDataByID("1001"), nullptr);
    const std::size_t owned = Owned().size();
    const auto reward = GiveReward(ordered_json::array({{{"_StaticID", "6001"}, {"RoleID", "1001"}}}));
    ASSERT_NE(reward, nullptr);

    Items().ProcessCreateItemResult(*reward);
    EXPECT_EQ(Owned().size(), owned);
    EXPECT_EQ(Items().GetItemByID("6001"), nullptr);
    EXPECT_TRUE(Items().IsRelogining());

    ASSERT_TRUE(WaitFor([&] { return !Items().IsRelogining(); }));
    EXPECT_NE(account->AccountData->GetRoleDataByID("1001"), nullptr);
    EXPECT_EQ(Items().GetItemByID("6001"), nullptr);
}

} // namespace
