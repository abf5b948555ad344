#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "activities/CarnivalManager.h"
#include "activities/data/CarnivalQuestStaticData.h"
#include "activities/data/CarnivalRecords.h"
#include "activities/data/CarnivalRewardStaticData.h"
#include "content/StaticDataControl.h"
#include "devserver/CarnivalHandler.h"
#include "devserver/DevEventStore.h"
#include "items/data/ItemData.h"
#include "net/http/WWWError.h"
#include "quests/QuestManager.h"
#include "quests/data/QuestData.h"
#include "quests/data/QuestStaticData.h"
#include "support/client/LobbyTest.h"

namespace {

using devserver::CarnivalHandler;
using ItemList = std::shared_ptr<std::vector<std::shared_ptr<Game::ItemData>>>;

constexpr const char* kTableRoute = Game::CarnivalManager::QueryTableRoute;
constexpr const char* kRecordRoute = Game::CarnivalManager::QueryRecordRoute;

// The carnival model against the in-process development server (its carnival families on the event store), every
// reply answered before its request returns unless the test holds the route.
class CarnivalTest : public gc_test::LobbyTest {
protected:
    // The reward steps join the tables the base has read (the activities' install registers them in the client).
    CarnivalTest() {
        // Registered before LoadTables, so that the load already has a parser for this table.
        Game::StaticDataControl::RegisterParseEntry(Game::CarnivalRewardStaticData::TableName,
                                                    &Game::CarnivalRewardStaticData::InitStaticData);
        LoadTables();
    }
    void SetUp() override {
        ASSERT_TRUE(loggedIn);
        // Names a route that no request uses, so nothing is held and callbacks run inside the call
        // that asked. The check of listed right after QueryAllQuest depends on this.
        HoldReplies("(no route)");
        SetGameClock(At(3, 10, 12));
        bool listed = false;
        Account().QuestManager->QueryAllQuest([&] { listed = true; });
        ASSERT_TRUE(listed) << "the account's quests, as the lobby asks them";
    }
    static Game::CarnivalManager& Carnival() { return *Account().CarnivalManager; }
    // The held replies of the route turned into transport errors.
    void FailHeld() {
        // Only rewrites the replies while they wait; the model learns of the failure when the test
        // calls ReleaseHeld.
        for (auto& held : HeldReplies()) {
            held.error = std::make_shared<Game::WWWError>("E0001", "down");
            held.reply.reset();
        }
    }
    // A refused claim also yields null, so the separate called flag is what tells a refusal from a
    // callback that never ran.
    ItemList Claim(bool newAccount) {
        ItemList got;
        bool called = false;
        Carnival().Receive(newAccount, [&](ItemList items) {
            got = items;
            called = true;
        });
        EXPECT_TRUE(called);
        return got;
    }

    devserver::DevEventStore::Scope seeds_;
};

TEST_F(CarnivalTest, TheRewardStepIsTheLastReachedAndTheNextIsTheFirstAboveOrTheLast) {
    // OTHER has a step at 1, which every count below reaches. A lookup that ignored the version
    // would return X1 for count 5, where T has to give an empty reward.
    Game::CarnivalRewardStaticData::InitStaticData("VersionControl,ComplateCount,Drop\n"
                                                   "T,10,D10\nT,30,D30\nT,60,D60\nOTHER,1,X1\n",
                                                   true);
    const struct {
        int count;
        const char* reward;
        // With steps 10, 30 and 60, count 29 has reached only 10, so its next step is 30. Count 60
        // reaches its step exactly and has none above, so the next step stays at 60, as it does
        // for 70.
        int next;
    } cases[] = {{5, "", 10}, {10, "D10", 30}, {29, "D10", 30}, {60, "D60", 60}, {70, "D60", 60}};
    for (const auto& c : cases) {
        EXPECT_EQ(Game::CarnivalRewardStaticData::GetReward("T", c.count), c.reward) << c.count;
        const auto next = Game::CarnivalRewardStaticData::GetNextReward("T", c.count);
        ASSERT_NE(next, nullptr) << c.count;
        EXPECT_EQ(next->ComplateCount, c.next) << c.count;
    }
    EXPECT_EQ(Game::CarnivalRewardStaticData::GetReward("NONE", 100), "");
    // Past the last step the next step is still a row; null comes only for a version without rows,
    // so callers need to check for it.
    EXPECT_EQ(Game::CarnivalRewardStaticData::GetNextReward("NONE", 0), nullptr);
}

TEST_F(CarnivalTest, AQuestRowIsFoundByTheQuestIdAsWrittenAndItsQuestsSkipMissingOnes) {
    // Three rows of one version, of which only 411 also exists in the quest table. Quest 7 can
    // still be found as a carnival row, because that lookup does not need the quest.
    Game::CarnivalQuestStaticData::InitStaticData("VersionControl,QuestID,Day,Tab,ToogleName,Sort\n"
                                                  "V,7,2,3,T,0\nV,99999,1,1,T,0\nV,411,1,1,T,0\n",
                                                  true);
    const auto row = Game::CarnivalQuestStaticData::GetStaticData("V", "7");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Day, 2);
    EXPECT_EQ(row->Tab, 3);
    EXPECT_EQ(Game::CarnivalQuestStaticData::GetStaticData("V", "007"), nullptr) << "compared as text";
    EXPECT_EQ(Game::CarnivalQuestStaticData::GetStaticData("W", "7"), nullptr);
    std::vector<int> ids;
    for (const auto& quest : Game::CarnivalQuestStaticData::GetAllQuestStaticData("V"))
        ids.push_back(quest->ID);
    EXPECT_EQ(ids, (std::vector<int>{411})) << "quest 7 and 99999 have no quest row";
    EXPECT_TRUE(Game::CarnivalQuestStaticData::GetAllQuestStaticData("W").empty());
}

TEST_F(CarnivalTest, AFailedNewAccountTableAnswersNoneUnaskedUntilTheNextLoginEvenAfterAClear) {
    HoldReplies(kTableRoute);
    int nones = 0;
    // Counts only null answers, so the total of 3 below proves that each of the three calls was
    // answered, and answered with none.
    Carnival().QueryTable_NewAccount([&](auto table) { nones += table ? 0 : 1; });
    ASSERT_EQ(HeldReplies().size(), 1U);
    FailHeld();
    ReleaseHeld({0});
    EXPECT_EQ(nones, 1);
    // The failure also counts as initialised, and this is what stops later queries from asking
    // again.
    EXPECT_TRUE(Carnival().IsTableInit);

    // From here the server would answer properly, so a null can only come from the remembered
    // failure.
    AnswerAtOnce(kTableRoute);
    Carnival().QueryTable_NewAccount([&](auto table) { nones += table ? 0 : 1; });
    Carnival().ClearCache();
    Carnival().QueryTable_NewAccount([&](auto table) { nones += table ? 0 : 1; });
    EXPECT_EQ(nones, 3) << "answered at once";
    EXPECT_EQ(Received(kTableRoute).size(), 1U) << "kept: asked once per account model";

    std::shared_ptr<Game::CarnivalTable> normal;
    Carnival().QueryTable([&](auto table) { normal = table; });
    ASSERT_NE(normal, nullptr) << "the normal kind has no once-only guard";
    // The default of true makes the check fail if the key is missing from the request, not just if
    // it is wrong.
    EXPECT_EQ(Received(kTableRoute).back().value(Game::CarnivalManager::IsQueryNewAccountKey, true), false);
}

TEST_F(CarnivalTest, AnUnansweredRecordBecomesAnEmptyRecordOfTheHeldTable) {
    std::shared_ptr<Game::CarnivalTable> table;
    Carnival().QueryTable_NewAccount([&](auto got) { table = got; });
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->_id, CarnivalHandler::NewAccountTableID);
    HoldReplies(kRecordRoute);
    std::shared_ptr<Game::CarnivalRecord> record;
    Carnival().QueryRecord(true, [&](auto got) { record = got; });
    FailHeld();
    ReleaseHeld({0});
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->TableID, table->_id);
    EXPECT_FALSE(record->IsRewarded);
    EXPECT_EQ(Carnival().CarnivalRecord_NewAccount, record);
    EXPECT_EQ(Carnival().CarnivalRecord, nullptr) << "the other kind is untouched";
}

TEST_F(CarnivalTest, EachKindListsOnlyTheAccountsQuestsOfItsVersionInTheAccountsOrder) {
    // Both lists are checked after both tables are in, so a list that mixed the two versions would
    // show here.
    Carnival().QueryTable_NewAccount({});
    Carnival().QueryTable({});
    const auto ids = [](const std::vector<std::shared_ptr<Game::QuestData>>& quests) {
        std::vector<int> out;
        for (const auto& quest : quests)
            out.push_back(quest->StaticID);
        return out;
    };
    EXPECT_EQ(ids(Carnival().QuestDataList_NewAccount), (std::vector<int>{411, 414, 412, 413, 415, 416}))
        << "the account's order: its complete quests first";
    EXPECT_EQ(ids(Carnival().QuestDataList), (std::vector<int>{421, 422, 423}));
    for (const auto& quest : Carnival().QuestDataList_NewAccount) {
        bool shared = false;
        // Compares pointers, not ids: the carnival must share the quest system's objects, or
        // progress made there would not show in its lists.
        for (const auto& own : Account().QuestManager->Quests)
            shared = shared || own == quest;
        EXPECT_TRUE(shared) << "the quest system's own record " << quest->StaticID;
    }
}

TEST_F(CarnivalTest, TheFinalClaimMarksTheHeldRecordOnceAndARefusalGivesNone) {
    Carnival().QueryTable_NewAccount({});
    Carnival().QueryRecord(true, {});
    ASSERT_NE(Carnival().CarnivalRecord_NewAccount, nullptr);
    ASSERT_FALSE(Carnival().CarnivalRecord_NewAccount->IsRewarded);
    const ItemList items = Claim(true);
    ASSERT_NE(items, nullptr) << "three finished quests reach the second step";
    ASSERT_FALSE(items->empty());
    EXPECT_TRUE(Carnival().CarnivalRecord_NewAccount->IsRewarded);
    EXPECT_EQ(Received(Game::CarnivalManager::ReceiveRoute).at(0).value("IsQueryNewAccount", false), true);

    EXPECT_EQ(Claim(true), nullptr) << "claimed already";
    // Fetches the record again, so the claimed flag now comes from the server and not from the
    // mark the claim left on the held record.
    Carnival().QueryRecord(true, {});
    EXPECT_TRUE(Carnival().CarnivalRecord_NewAccount->IsRewarded) << "the server kept the claim";

    // The normal kind needs its own record here; the refused claim has to leave that record
    // unmarked.
    Carnival().QueryRecord(false, {});
    EXPECT_EQ(Claim(false), nullptr) << "no step reached";
    EXPECT_FALSE(Carnival().CarnivalRecord->IsRewarded);
}

} // namespace
