/*
 * Checks the tutorial table and an account's tutorial progress. Small tables written into the
 * tests pin down how rows become steps, trigger lists and ids, and the shipped table is compared
 * as text. For the progress, tests write the account's bit string directly or send a request
 * through TeachingManager and wait for its callback, then log in again to see the server's copy.
 * The table is static, so tests that need known rows load them with the forcing flag.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/data/AccountData.h"
#include "core/BaseBitData.h"
#include "quests/TeachingManager.h"
#include "quests/data/TeachingData.h"
#include "quests/data/TeachingStaticData.h"
#include "support/client/AccountServerTest.h"
#include "support/client/ClientTest.h"
#include "support/client/ShippedTables.h"

namespace {

using Game::TeachingManager;
using Game::TeachingStaticData;
using Trigger = TeachingStaticData::eTriggerType;

std::vector<int> StepIndexes(int id) {
    std::vector<int> out;
    for (const auto& row : TeachingStaticData::GetStaticDataList(id))
        out.push_back(row->INDEX);
    return out;
}

TEST(TeachingStaticDataTest, StepsInTableOrderTriggersFromAnyRowOnceAndTheLastRowsId) {
    // Tutorial 9's rows interleave with 4's; 4 carries its Lobby trigger on its second row only, twice; 9 is on
    // two lists; the largest id stands first, so the last row's id is not the largest.
    TeachingStaticData::InitStaticData("ID,INDEX,TriggerType,ShowType,Condition_Role,Condition_Item,TimePause\n"
                                       "9,1,2,3,R1-R2,,1\n"
                                       "4,1,0,0,,,0\n"
                                       "0,7,1,0,,,0\n"
                                       "9,2,3,0,,,0\n"
                                       "4,0,1,1,,,0\n"
                                       "4,3,1,2,,,0\n"
                                       "9,3,0,0,,,0\n"
                                       "4,4,0,0,,,0\n",
                                       true);
    EXPECT_EQ(StepIndexes(9), (std::vector<int>{1, 2, 3}));
    // The INDEX cells of 4 read 1, 0, 3, 4 in table order. The 0 becomes 1, so two steps share an
    // index and both must stay.
    EXPECT_EQ(StepIndexes(4), (std::vector<int>{1, 1, 3, 4})) << "an INDEX cell \"0\" leaves 1";
    EXPECT_TRUE(TeachingStaticData::GetStaticDataList(0).empty()) << "id 0 rows are ignored";
    EXPECT_TRUE(TeachingStaticData::GetStaticDataList(5).empty());
    // Trigger 1 stands on three rows: one of id 0, which is ignored, and two of tutorial 4, which
    // is listed once.
    EXPECT_EQ(TeachingStaticData::ContinueOnLobbyList(), (std::vector<int>{4}));
    EXPECT_EQ(TeachingStaticData::GetStaticDataList_IsBattle(), (std::vector<int>{9}));
    EXPECT_EQ(TeachingStaticData::GetStaticDataList_BackToStage(), (std::vector<int>{9}));
    EXPECT_TRUE(TeachingStaticData::IsShowOnLobby(4));
    EXPECT_FALSE(TeachingStaticData::IsShowOnLobby(9));
    // Ids keep the order in which they first appear, not numeric order.
    EXPECT_EQ(TeachingStaticData::GetIDs(), (std::vector<int>{9, 4}));
    EXPECT_EQ(TeachingStaticData::FinalTeachingID(), 4);

    const auto& first = *TeachingStaticData::GetStaticDataList(9).front();
    EXPECT_EQ(first.ShowType, TeachingStaticData::eType::Prefab);
    EXPECT_TRUE(first.TimePause);
    EXPECT_EQ(first.Condition_RoleList(), (std::vector<std::string>{"R1", "R2"}));
    EXPECT_EQ(first.Condition_ItemList(), (std::vector<std::string>{""})) << "an empty cell: one empty entry";

    // The last id in this text is 1, so the 4 below shows that it was not read.
    TeachingStaticData::InitStaticData("ID,TriggerType\n1,1\n", false);
    EXPECT_EQ(TeachingStaticData::FinalTeachingID(), 4) << "not forced: a filled table is kept";
    TeachingStaticData::InitStaticData("ID,TriggerType\n1,1\n", true);
    EXPECT_EQ(TeachingStaticData::ContinueOnLobbyList(), (std::vector<int>{1})) << "forced: read again";
    // A forced read replaces the rows instead of adding to them.
    EXPECT_TRUE(TeachingStaticData::GetStaticDataList(9).empty());
}

// The known account (a GM account) logged in, its tutorial progress read from and saved to the development
// server.
class TeachingProgressTest : public gc_test::RequestsServerTest {
protected:
    TeachingManager& Teaching() { return *account->TeachingManager; }
    // Replaces the whole bit string of the client's copy and sends nothing, so client and server
    // can differ until the next fresh login.
    void SetProgress(const std::vector<int>& done) {
        Game::BaseBitData bits;
        for (int id : done)
            bits.SetIndex(id);
        account->AccountData->TeachingData->Progress = bits.BitString();
    }
    // Covers 0 to upTo, both included. A done id above upTo goes unnoticed, so the bound must lie
    // beyond the ids a test touches.
    std::vector<int> Done(int upTo) {
        std::vector<int> out;
        for (int id = 0; id <= upTo; ++id)
            if (Teaching().IsComplated(id)) out.push_back(id);
        return out;
    }
    // Takes a member pointer because the save and both GM commands share one signature. The
    // callback also runs on a refusal, so the caller must check the progress to tell success from
    // failure.
    void Wait(void (TeachingManager::*send)(int, std::function<void()>), int id) {
        bool called = false;
        (Teaching().*send)(id, [&] { called = true; });
        ASSERT_TRUE(WaitFor([&] { return called; }));
    }
    // Logs in again with nothing held, so that the progress is the server's.
    void LoginFresh() {
        account->AccountData.reset();
        ASSERT_TRUE(Login());
    }
};

std::vector<int> Range(int from, int to) {
    std::vector<int> out;
    for (int id = from; id <= to; ++id)
        out.push_back(id);
    return out;
}

TEST_F(TeachingProgressTest, NowProgressIdIsTheLongestRunFromOne) {
    struct Case {
        std::vector<int> done;
        int expected;
    };
    const std::vector<Case> cases = {
        {{}, 0},
        {Range(1, 5), 5},
        {{2, 3, 4}, 0},
        {[] {
             // Id 6 is missing, so the run from 1 ends at 5 and the 7 beyond the gap does not
             // count.
             auto ids = Range(1, 5);
             ids.push_back(7);
             return ids;
         }(),
         5},
        {Range(1, 98), 98},
        {Range(1, 99), 0}, // all of 1 to 99 read as no progress
    };
    for (const auto& c : cases) {
        SetProgress(c.done);
        EXPECT_EQ(Teaching().NowProgressID(), c.expected) << c.done.size() << " ids done";
    }
    account->AccountData->TeachingData->Progress = "not base64!";
    EXPECT_EQ(Teaching().NowProgressID(), 0) << "unreadable text: nothing done";
    EXPECT_FALSE(Teaching().IsComplated(1));

    // Ids 1 and 2 done give a run of 2, which equals the last row's id; a run of 3 goes past it
    // and does not count as the end.
    TeachingStaticData::InitStaticData("ID\n1\n3\n2\n", true);
    SetProgress(Range(1, 2));
    EXPECT_TRUE(Teaching().IsAllTeachingEnd()) << "the last row's id is 2";
    SetProgress(Range(1, 3));
    EXPECT_FALSE(Teaching().IsAllTeachingEnd());
    account->AccountData.reset();
    EXPECT_FALSE(Teaching().IsComplated(1)) << "no account yet";
}

TEST_F(TeachingProgressTest, SavingSetsTheLocalBitAsItSendsAndTheServerKeepsIt) {
    // Bit 1 is set on the client only, so that the fresh login below can tell the server's
    // progress from the local one.
    SetProgress({1});
    bool doneInCallback = false;
    bool called = false;
    Teaching().SaveTeaching(7, [&] {
        doneInCallback = Teaching().IsComplated(7);
        called = true;
    });
    EXPECT_TRUE(Teaching().IsComplated(7)) << "set right after sending, before any reply";
    ASSERT_TRUE(WaitFor([&] { return called; }));
    EXPECT_TRUE(doneInCallback);
    const auto sent = SentTo(TeachingManager::SaveTeachingRoute);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["TeachID"], 7);
    EXPECT_EQ(sent[0]["AID"], Info().ID());

    LoginFresh();
    EXPECT_EQ(Done(10), (std::vector<int>{7})) << "the server's copy: the local-only bit 1 is gone";
}

TEST_F(TeachingProgressTest, AFailedSaveKeepsTheLocalBit) {
    constexpr int kRefused = 10'000; // beyond the ids the server takes
    bool called = false;
    Teaching().SaveTeaching(kRefused, [&] { called = true; });
    ASSERT_TRUE(WaitFor([&] { return called; })) << "the callback runs on an error too";
    // The bit was set when the request went out, and a refusal does not take it back. The GM
    // commands differ: they leave the progress alone until the server accepts.
    EXPECT_TRUE(Teaching().IsComplated(kRefused));
}

TEST_F(TeachingProgressTest, GmCommandsChangeTheProgressOnlyOnSuccess) {
    // Id 8 lies above the 3 set next, so its disappearance shows that GmSetTeaching clears later
    // ids as well as filling earlier ones.
    Wait(&TeachingManager::SaveTeaching, 8);
    Wait(&TeachingManager::GmSetTeaching, 3);
    EXPECT_EQ(Done(10), (std::vector<int>{0, 1, 2, 3})) << "exactly 0 to 3, whatever was done before";
    EXPECT_EQ(Teaching().NowProgressID(), 3);
    // Id 2 is done at this point and becomes undone, while its neighbours stay.
    Wait(&TeachingManager::GmSetOneTeaching, 2);
    EXPECT_EQ(Done(10), (std::vector<int>{0, 1, 3}));
    LoginFresh();
    EXPECT_EQ(Done(10), (std::vector<int>{0, 1, 3})) << "the server answered both";

    Wait(&TeachingManager::GmSetTeaching, -1); // refused by the server
    EXPECT_EQ(Done(10), (std::vector<int>{0, 1, 3})) << "an error keeps the progress";
    Wait(&TeachingManager::GmSetOneTeaching, -1);
    EXPECT_EQ(Done(10), (std::vector<int>{0, 1, 3}));
}

class ShippedTeachingTest : public gc_test::ClientTest {};

// The shipped tutorials' steps and trigger lists, as the table gave them when it kept its rows in maps of its own.
TEST_F(ShippedTeachingTest, TheShippedTutorialsKeepTheirStepsAndTriggers) {
    ASSERT_EQ(gc_test::LoadShippedTable("Teaching", &TeachingStaticData::InitStaticData), 0u);
    // A tutorial becomes its id, a colon, and INDEX/ShowType/TriggerType for its steps. In
    // "31:1/1/1 2/2/0 3/0/0" only the first of three steps carries a trigger, and that is enough
    // to put 31 on the lobby list.
    std::string steps;
    for (const int id : TeachingStaticData::GetIDs())
        steps += std::to_string(id) + ":" +
                 gc_test::Listing(TeachingStaticData::GetStaticDataList(id),
                                  [](const TeachingStaticData& row) {
                                      return std::to_string(row.INDEX) + "/" +
                                             std::to_string(static_cast<int>(row.ShowType)) + "/" +
                                             std::to_string(static_cast<int>(row.TriggerType));
                                  }) +
                 " ";
    const auto ids = [](const std::vector<int>& list) {
        std::string out;
        for (const int id : list)
            out += std::to_string(id) + " ";
        return out;
    };
    EXPECT_EQ(steps, "31:1/1/1 2/2/0 3/0/0 32:1/1/1 33:1/3/0 34:1/1/2 ");
    // An id is followed by a space, so an empty list leaves nothing between its bars: "| |" is the
    // back-to-stage list. Tutorial 33 has trigger 0 and is on none of the three.
    EXPECT_EQ(ids(TeachingStaticData::ContinueOnLobbyList()) + "| " +
                  ids(TeachingStaticData::GetStaticDataList_IsBattle()) + "| " +
                  ids(TeachingStaticData::GetStaticDataList_BackToStage()) + "| " +
                  std::to_string(TeachingStaticData::FinalTeachingID()),
              "31 32 | 34 | | 34");
}

TEST_F(ShippedTeachingTest, ANewRunFindsNoTutorial) {
    gc_test::ExpectEachNewRunEmpty(
        {{"tutorials", [] { TeachingStaticData::InitStaticData("ID,TriggerType\n5,1\n", true); },
          [] {
              // One row with trigger 1 fills all four of these, so a leftover in any one makes the
              // check true.
              return !TeachingStaticData::GetStaticDataList(5).empty() || !TeachingStaticData::GetIDs().empty() ||
                     !TeachingStaticData::ContinueOnLobbyList().empty() || TeachingStaticData::FinalTeachingID() != 0;
          }}});
}

} // namespace
