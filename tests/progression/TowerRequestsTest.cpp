/*
 * Plays tower floors against the test server and checks how the client's tower records follow,
 * then checks the friend helper query. A floor is won by sending the end of the game and merging
 * the reply into the account, after which the layer and the first clears are read from the account
 * data. To prove that a query really delivers its data, the tests first wipe the client's copy and
 * then expect it to be filled again. Requests answer through callbacks, so each one is followed by
 * a wait.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "net/json/JsonSerializer.h"
#include "progression/StageManager.h"
#include "progression/UnlimitedTowerManager.h"
#include "progression/data/ActivityUnlimitedTowerData.h"
#include "progression/data/SceneStaticData.h"
#include "progression/data/StageResultRecords.h"
#include "progression/data/UnlimitedTowerData.h"
#include "progression/data/UnlimitedTowerFirstKillData.h"
#include "support/client/AccountServerTest.h"

namespace {

// The known account logged in; free floors T1 to T3 of the regular tower and E1 of the event tower "EVT".
class TowerRequestsTest : public gc_test::RequestsServerTest {
protected:
    // The floors are put in before the base set-up, so they are already there when the account
    // logs in.
    void SetUp() override {
        Game::SceneStaticData::InitStaticData("ID,ClassID,SceneType,LevelName,Activity\nT1,1,12,S1_1,\nT2,2,12,S1_1,\n"
                                              "T3,3,12,S1_1,\nE1,1,18,S1_1,EVT\n",
                                              true);
        RequestsServerTest::SetUp();
    }

    Game::UnlimitedTowerManager& Towers() { return *account->UnlimitedTowerManager; }
    // Wins the floor with one star and merges the reply as the victory screens do.
    void Win(const std::string& floor) {
        // A failed assertion in this helper leaves only the helper, not the calling test, which is
        // why the tests check the tower record for null before reading it.
        bool called = false;
        account->StageManager->EndGame(floor, "100", [&](auto error, auto result) {
            called = true;
            EXPECT_EQ(error, nullptr);
            // Merging is a separate step: the account's tower record is expected to change only
            // once the result has been processed here.
            if (result) account->StageManager->ProcessEndSceneResult(result, {}, true);
        });
        ASSERT_TRUE(WaitFor([&] { return called; }));
    }
    // Returns the name on the first entry for the layer, skipping null entries. The dash keeps "no
    // entry" apart from an entry with an empty name.
    std::string FirstKill(int layer) const {
        for (const auto& kill : account->AccountData->UnlimitedTowerFirstKillList)
            if (kill && kill->Layer == layer) return kill->Name;
        return "-";
    }
};

// Only the next floor advances a tower; its first clear takes the account's name, and the query answers the list.
TEST_F(TowerRequestsTest, WinningTheNextFloorAdvancesTheTowerAndRecordsItsFirstClear) {
    Win("T1");
    ASSERT_NE(account->AccountData->UnlimitedTowerData, nullptr);
    EXPECT_EQ(account->AccountData->UnlimitedTowerData->Layer, 1);
    EXPECT_EQ(Game::UnlimitedTowerManager::NextLayer(account->AccountData.get(), true), 2);
    // With layer 1 cleared the next floor is 2, so a win on the third floor must neither raise the
    // layer nor leave a first clear, as the dash for layer 3 confirms at the end.
    Win("T3");
    EXPECT_EQ(account->AccountData->UnlimitedTowerData->Layer, 1) << "a floor above the next one counts for nothing";
    EXPECT_EQ(FirstKill(1), devserver::DevStore::KnownAccountName);

    // Emptied so that the name found below can only come from the query's answer, not from the
    // merged win.
    account->AccountData->UnlimitedTowerFirstKillList.clear();
    bool answered = false;
    Towers().QueryFirstKillList([&] { answered = true; });
    ASSERT_TRUE(WaitFor([&] { return answered; }));
    EXPECT_EQ(FirstKill(1), devserver::DevStore::KnownAccountName);
    EXPECT_EQ(FirstKill(3), "-");
}

TEST_F(TowerRequestsTest, TheEventTowerAdvancesOnItsOwnAndItsQueryReplacesTheRecord) {
    Win("E1");
    ASSERT_NE(account->AccountData->ActivityUnlimitedTowerData, nullptr);
    EXPECT_EQ(account->AccountData->ActivityUnlimitedTowerData->Layer, 1);
    // The regular tower still offers its first floor, so the event win did not count towards it.
    EXPECT_EQ(Game::UnlimitedTowerManager::NextLayer(account->AccountData.get(), true), 1);
    account->AccountData->ActivityUnlimitedTowerData.reset();
    // Stays empty until the callback runs, which tells "not answered yet" from "answered with
    // false".
    std::optional<bool> ok;
    Towers().QueryActivityData([&](bool result) { ok = result; });
    ASSERT_TRUE(WaitFor([&] { return ok.has_value(); }));
    EXPECT_TRUE(*ok);
    ASSERT_NE(account->AccountData->ActivityUnlimitedTowerData, nullptr);
    EXPECT_EQ(account->AccountData->ActivityUnlimitedTowerData->Layer, 1);
}

// The helper candidates the team screen's friend slots draw from: two friends, each lending one role, in the form
// of the client's account record.
using FriendHelperRequestsTest = gc_test::RequestsServerTest;

TEST_F(FriendHelperRequestsTest, TwoFriendsEachOfferOneRoleInTheAccountRecordsForm) {
    // Kept apart from the reply, since a failed request may also call back, with no data; the null
    // check after the wait covers that case.
    bool called = false;
    std::shared_ptr<nlohmann::ordered_json> reply;
    account->Request("FriendFightHelpHandler.QueryFriendHelper", nlohmann::ordered_json::object(),
                     [&](std::shared_ptr<Game::WWWError> error, std::shared_ptr<nlohmann::ordered_json> data) {
                         called = true;
                         EXPECT_EQ(error, nullptr);
                         reply = std::move(data);
                     });
    ASSERT_TRUE(WaitFor([&] { return called; }));
    ASSERT_NE(reply, nullptr);
    const auto& list = (*reply)["List"];
    ASSERT_EQ(list.size(), 2u);
    for (const auto& candidate : list) {
        EXPECT_TRUE(candidate["isFriend"].get<bool>());
        // Reading the nested record with the client's own deserializer proves that its form fits
        // AccountData, not just that some fields are present.
        const auto friendAccount = Game::JsonSerializer::Deserialize<Game::AccountData>(candidate["FightAccountData"]);
        ASSERT_NE(friendAccount, nullptr);
        ASSERT_NE(friendAccount->Info, nullptr);
        EXPECT_FALSE(friendAccount->Info->Name.empty());
        // The player's own account must not turn up among the candidates.
        EXPECT_NE(friendAccount->ID(), devserver::DevStore::KnownAccountID);
        EXPECT_EQ(friendAccount->RoleMap.size(), 1u);
    }
}

} // namespace
