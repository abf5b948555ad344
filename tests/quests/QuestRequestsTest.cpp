/*
 * Runs the quest requests of a logged-in account against the test server and checks what each
 * reply changes. Most tests first call Query, which fills the manager's quest list and the
 * account's progress bits, and then claim, report or query again. Results are read from three
 * places: the records in Quests, the bits in QuestProgress and the log of requests sent. Replies
 * arrive while the test waits, so a check on a reply's effect has to follow a wait, and ForgetSent
 * marks the point from which requests are counted. The last tests cover the guild activity quest,
 * whose record is held by its own manager but counts the same reports.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "core/BaseBitData.h"
#include "core/TimeHelper.h"
#include "core/VersionControlManager.h"
#include "engine/base/FileUtil.h"
#include "guilds/GuildActivityQuestManager.h"
#include "guilds/GuildManager.h"
#include "guilds/data/GuildActivityQuestData.h"
#include "guilds/data/GuildActivityQuest_GuildInfo.h"
#include "guilds/data/GuildActivityQuest_MemberInfo.h"
#include "items/data/CreateItemResult.h"
#include "net/http/HttpManager.h"
#include "net/http/WWWManager.h"
#include "progression/data/SceneStaticData.h"
#include "quests/QuestManager.h"
#include "quests/data/NewQuestReward.h"
#include "quests/data/QuestData.h"
#include "quests/data/QuestProgress.h"
#include "quests/data/QuestStaticData.h"
#include "social/FriendManager.h"
#include "social/data/FriendData.h"
#include "social/data/GameFriendData.h"
#include "social/data/HeadFrameStaticData.h"
#include "support/SourceDir.h"
#include "support/client/AccountServerTest.h"

namespace quest_requests_test {

using Game::QuestManager;
using ItemsPtr = std::shared_ptr<Game::CreateItemResult>;

// A plain int, because Reports compares it with the logged type.
constexpr int kEveryDayQuestCount = static_cast<int>(QuestManager::QuestType::EveryDayQuestCount);

// The known account over the demo tables (and the demo head frames: 0, 2 and 10 achievements) against the server's
// seeded quests: daily 101 and 104 and achievements 201 and 211 complete, the carnival's 401 complete, new-account
// 701 claimed.
class QuestRequests : public gc_test::RequestsServerTest {
protected:
    // The tables are loaded before the base set-up runs. If the scene file cannot be read, the
    // assertion leaves this method early and the test body does not run.
    void SetUp() override {
        // The scene table the shared demo set leaves out that quests read, and frames at 0, 2 and 10 finished
        // achievements, so that the few achievements of the demo quests reach the second frame.
        const auto scenes =
            eng::FileUtil::ReadAllText((gc_test::SourceDir() / "resources/StaticData" / "SCENE.txt").string());
        ASSERT_TRUE(scenes);
        Game::HeadFrameStaticData::InitStaticData("ID,IconName,AchievementCount\n1,Frame_01,0\n2,Frame_02,2\n"
                                                  "3,Frame_03,10\n",
                                                  true);
        Game::SceneStaticData::InitStaticData(*scenes, true);
        RequestsServerTest::SetUp();
    }
    QuestManager& Manager() { return *account->QuestManager; }
    Game::AccountData& Data() { return *account->AccountData; }
    // True means only that the callback came. It also comes after an error reply, so a test that
    // needs fresh data has to check the data itself.
    bool Query() {
        bool called = false;
        Manager().QueryAllQuest([&] { called = true; });
        return WaitFor([&] { return called; });
    }
    // Looks in the present list each time. A query replaces the records, so a pointer fetched
    // before it no longer belongs to the list. Null when no record has the ID.
    std::shared_ptr<Game::QuestData> Held(int id) {
        for (const auto& quest : Manager().Quests)
            if (quest->StaticID == id) return quest;
        return nullptr;
    }
    // Null stands for a refused claim. The record is looked up at the moment of the claim.
    ItemsPtr Claim(int id) {
        return Await<ItemsPtr>([&](auto done) { Manager().ComplateQuest(Held(id), done); });
    }
    // Reads the account's progress bits, not the record's Rewarded flag. The two can differ, as
    // after a claim of all quests.
    bool Finished(int id) { return Game::BaseBitData(Data().QuestProgress->Progress).IsContainIndex(id); }
    // The frame IDs in the order they were sent, so repeated sends stay visible.
    std::vector<std::string> FramesSent() {
        std::vector<std::string> out;
        for (const auto& body : SentTo("AccountHandler.SetHeadFrame"))
            out.push_back(body["HeadFrame"]);
        return out;
    }
    // Counts the reports of one kind since the log began, whichever records took them.
    int Reports(int kind) {
        return static_cast<int>(std::count_if(Manager().ProgressLog.begin(), Manager().ProgressLog.end(),
                                              [&](const auto& report) { return report.type == kind; }));
    }
};

TEST_F(QuestRequests, AListReplyReplacesListAndProgressAndAppendsTheComputedQuestsSorted) {
    // An old record for 102 with 400 held and an empty progress text: whatever the checks find
    // afterwards must come from the reply.
    auto stale = std::make_shared<Game::QuestData>();
    stale->StaticID = 102;
    stale->Value = 400;
    Manager().Quests = {stale};
    Data().QuestProgress->Progress = Game::BaseBitData().BitString();
    ASSERT_TRUE(Query());

    EXPECT_TRUE(Finished(701)) << "the reply's progress";
    ASSERT_TRUE(Held(102));
    // Compares the pointers: the record is a new one, not the old one with a changed value.
    EXPECT_NE(Held(102), stale);
    EXPECT_EQ(Held(102)->Value, 0);
    EXPECT_EQ(Held(101)->Value, 3);
    EXPECT_EQ(Held(203)->Value, 2) << "stars of the known account's normal stages, computed";
    EXPECT_EQ(Held(301)->Value, 1) << "story: stage 6 has a star";
    EXPECT_TRUE(Held(602)) << "an event quest of a computed kind";
    for (int hidden : {212, 222, 302})
        EXPECT_FALSE(Held(hidden)) << hidden << ": its pre-task is not finished";
    EXPECT_FALSE(Held(801)) << "computed quests of the new-account sets are not appended";
    EXPECT_TRUE(Held(231)) << "behind the GM tools' switch, which the GM account has on";
    EXPECT_FALSE(Held(501)) << "guild activity quests come with the guild";

    const auto& list = Manager().Quests;
    // Splits the list at the first incomplete quest. The checks below then need no complete quest
    // after it and rising IDs within each half.
    const auto firstOpen = std::find_if(list.begin(), list.end(), [](const auto& q) { return !q->IsComplated(); });
    EXPECT_TRUE(std::all_of(firstOpen, list.end(), [](const auto& q) { return !q->IsComplated(); }))
        << "complete quests first";
    const auto byId = [](const auto& a, const auto& b) { return a->StaticID < b->StaticID; };
    EXPECT_TRUE(std::is_sorted(list.begin(), firstOpen, byId));
    EXPECT_TRUE(std::is_sorted(firstOpen, list.end(), byId));
    EXPECT_EQ(SentTo(QuestManager::QueryBattlePassRewardTableRoute).size(), 1u) << "the battle-pass table follows";

    // With the switch off the quest behind it is not appended.
    Game::BaseBitData switches(Data().VersionControlInfo);
    // Clears just this one bit and leaves the account's other switches as they were.
    switches.ResetIndex(std::stoi(std::string(Game::VersionControlManager::GMVerID)));
    Data().VersionControlInfo = switches.BitString();
    ASSERT_TRUE(Query());
    EXPECT_FALSE(Held(231));
}

// A gift counts on the game clock's day: one a year ago on this date does not, in either friend list.
TEST_F(QuestRequests, TheFriendQuestShowsTodaysGiftsWhateverTheServerSent) {
    const eng::DateTime now = Game::TimeHelper::NowTime();
    const int year = now.Year() - 1;
    // The day is capped at the month's length because 29 February has no match in the year before:
    // from 29 February 2028 this gives 28 February 2027.
    const eng::DateTime aYearAgo = *eng::DateTime::FromYMDHMS(
        year, now.Month(), std::min(now.Day(), eng::DateTime::DaysInMonth(year, now.Month())));
    // Of these two friends only the first counts today. The other shares the month and, except on
    // a leap day, the day, so a comparison that forgot the year would count it.
    for (const eng::DateTime gift : {now, aYearAgo}) {
        auto friendData = std::make_shared<Game::FriendData>();
        friendData->FriendInfo = std::make_shared<Game::FriendInfo>();
        friendData->FriendInfo->LastGift = gift;
        Data().Friends.push_back(friendData);
    }
    // A fresh list, so that only the three friends added below are in it. One of them has a gift
    // from today, which with the one above makes 2.
    account->FriendManager->GameFriendData = std::make_shared<Game::NetGameFriendData>();
    for (const eng::DateTime gift : {now, now.AddDays(-1), aYearAgo}) {
        auto gameFriend = std::make_shared<Game::GameFriendData>();
        gameFriend->LastGift = gift;
        account->FriendManager->GameFriendData->Friends.push_back(gameFriend);
    }
    ASSERT_TRUE(Query());
    ASSERT_TRUE(Held(104));
    EXPECT_EQ(Held(104)->Value, 2) << "the server's 5 is replaced by one gift today in each list";
}

TEST_F(QuestRequests, AnErrorKeepsTheListAndStillCallsBack) {
    ASSERT_TRUE(Query());
    // A copy of the list of pointers, so the comparison below also fails if equal records were put
    // in place of the old ones.
    const auto before = Manager().Quests;
    const std::string progress = Data().QuestProgress->Progress;
    // The common parameter goes with each later command, so the next query fails at the server.
    account->HttpManager->CommandParameter()["AID"] = "999999"; // unknown to the server
    ASSERT_TRUE(Query());
    EXPECT_EQ(Manager().Quests, before);
    EXPECT_EQ(Data().QuestProgress->Progress, progress);
}

TEST_F(QuestRequests, ADailyClaimCountsOnceTowardTheDailyQuestAndTheFrameGoesByTheProgressBeforeTheReply) {
    ASSERT_TRUE(Query());
    // Read before the claim, since the reply changes the account's money.
    const int money = Info().Money;
    const auto daily = Claim(101);
    ASSERT_TRUE(daily);
    EXPECT_FALSE(daily->Items.empty()) << "the row's drop";
    EXPECT_EQ(Info().Money, money + 500);
    EXPECT_TRUE(Held(101)->Rewarded);
    EXPECT_TRUE(Finished(101));
    EXPECT_EQ(Reports(kEveryDayQuestCount), 1);

    // Finished before this claim: 701 only (the daily 101 is no achievement), so frame 1, though 211 makes two.
    ASSERT_TRUE(Claim(211));
    EXPECT_TRUE(Finished(211));
    EXPECT_EQ(Reports(kEveryDayQuestCount), 1) << "an achievement counts toward no daily quest";
    // The two claims each send a frame, and these requests may still be on their way when the
    // claim's callback has run.
    EXPECT_TRUE(WaitFor([&] { return FramesSent().size() == 2; }));
    // One finished achievement is below the 2 that the second frame needs, so the first frame is
    // sent both times.
    EXPECT_EQ(FramesSent(), (std::vector<std::string>{"1", "1"}));

    EXPECT_FALSE(Claim(101)) << "a claimed quest is refused";
    EXPECT_FALSE(Claim(102)) << "an open quest is refused";
    // The two refused claims added no report.
    EXPECT_EQ(Reports(kEveryDayQuestCount), 1);
}

TEST_F(QuestRequests, ClaimAllTakesTheServersClaimsAndSetsTheFrameOnTheNewProgress) {
    ASSERT_TRUE(Query());
    const auto all = Await<ItemsPtr>([&](auto done) { Manager().ComplateAllQuest(done); });
    ASSERT_TRUE(all);
    EXPECT_FALSE(all->Items.empty());
    EXPECT_TRUE(Finished(101));
    EXPECT_TRUE(Finished(401));
    // Finished(401) is already true here: the reply brings the progress bits while the records
    // keep their old flags.
    EXPECT_FALSE(Held(401)->Rewarded) << "the records wait for the next query";
    ASSERT_TRUE(WaitFor([&] { return !FramesSent().empty(); }));
    // Three achievements reach the frame at 2 but not the one at 10.
    EXPECT_EQ(FramesSent(), (std::vector<std::string>{"2"}))
        << "701, 201 and 211 finished after the claim (only 701 before it)";
    EXPECT_TRUE(Finished(201));
    EXPECT_TRUE(Finished(211));
}

TEST_F(QuestRequests, ClaimAllWithNothingClaimableAnswersNullWithoutARequest) {
    bool called = false;
    // Starts as a non-null value, so that the null below can only have come from the callback.
    ItemsPtr got = std::make_shared<Game::CreateItemResult>();
    Manager().ComplateAllQuest([&](ItemsPtr items) {
        called = true;
        got = items;
    });
    // Checked with no wait in between: the answer comes inside the call itself.
    EXPECT_TRUE(called) << "at once";
    EXPECT_FALSE(got);
    ASSERT_TRUE(Query());
    // Marks each claimable record as claimed by hand, so the list is filled but offers nothing.
    for (const auto& quest : Manager().Quests)
        if (quest->IsCanReceieve()) quest->Rewarded = true;
    // Drops the requests of the query, so that the check for none sent covers the claim alone.
    ForgetSent();
    EXPECT_FALSE(Await<ItemsPtr>([&](auto done) { Manager().ComplateAllQuest(done); }));
    EXPECT_TRUE(Sent().empty());
}

TEST_F(QuestRequests, NewAccountFinalRewardsAreTakenOncePerSet) {
    const auto reward = Await<ItemsPtr>([&](auto done) { Manager().ReceviedNewQuestReward(6, done); });
    ASSERT_TRUE(reward);
    EXPECT_FALSE(reward->Items.empty());
    EXPECT_TRUE(Data().NewQuestReward->NewAccountAdvanceRewardGet);
    EXPECT_FALSE(Data().NewQuestReward->NewAccountRewardGet);
    // The same set a second time gives null, as the reward was taken above.
    EXPECT_FALSE(Await<ItemsPtr>([&](auto done) { Manager().ReceviedNewQuestReward(6, done); }));
    EXPECT_EQ(SentTo(QuestManager::ReceviedNewQuestRewardRoute).back()["QuestType"], 6);

    // Puts an empty record in place, so the flag checked below must come from the server's reply.
    Data().NewQuestReward = std::make_shared<Game::NewQuestReward>();
    const auto record =
        Await<std::shared_ptr<Game::NewQuestReward>>([&](auto done) { Manager().GetNewQuestRewardGetData(done); });
    ASSERT_TRUE(record);
    EXPECT_EQ(Data().NewQuestReward, record) << "the reply replaces the account's record";
    EXPECT_TRUE(record->NewAccountAdvanceRewardGet);
    EXPECT_TRUE(Await<bool>([&](auto done) { Manager().GMOpenNewQuest(done); })) << "true whatever the reply";
}

TEST_F(QuestRequests, AReportCountsOnTheListAndTheHeldGuildActivityQuestWithoutARequest) {
    ASSERT_TRUE(Query());
    auto member = std::make_shared<Game::GuildActivityQuest_MemberInfo>();
    member->NowQuest = std::make_shared<Game::GuildActivityQuestData>();
    member->NowQuest->QuestData = std::make_shared<Game::QuestData>();
    member->NowQuest->QuestData->StaticID = 501;
    // With a member record already held, the reports can count on it directly and need not load it
    // first.
    account->GuildActivityQuestManager->GuildActivityQuest_MemberInfo = member;
    ForgetSent();
    Manager().ProcessQuestProgress(QuestManager::QuestType::GuildQuest_Count, 1);
    Manager().ProcessQuestProgress(QuestManager::QuestType::StageCount_All, 1);
    // Still 1 after both reports: the second is of another kind and does not count here.
    EXPECT_EQ(member->NowQuest->QuestData->Value, 1);
    EXPECT_EQ(Held(211)->Value, 3);
    EXPECT_EQ(Manager().ProgressLog.size(), 2u);
    // Gives a request that might have been queued time to go out before the check that none was
    // sent.
    Step(5);
    EXPECT_TRUE(Sent().empty());
}

// A player who fights before the guild screen was ever opened: the reports load the member's record once and count
// on its quest when it arrives.
TEST_F(QuestRequests, ReportsWithoutAHeldMemberRecordLoadItOnceAndCountOnItsQuest) {
    Game::GuildActivityQuestManager& guild = *account->GuildActivityQuestManager;
    const auto offer = Await<std::shared_ptr<Game::GuildActivityQuest_GuildInfo>>(
        [&](auto done) { guild.QueryGuildQuestInfo(true, done); });
    ASSERT_TRUE(offer && !offer->Quests.empty());
    bool took = false;
    // The server needs a taken quest for this member, or the later load would bring a record
    // without one.
    guild.MemberGetQeust(offer->Quests.front()->StaticID, [&] { took = true; });
    ASSERT_TRUE(WaitFor([&] { return took; }));
    const auto taken = guild.GuildActivityQuest_MemberInfo;
    ASSERT_TRUE(taken && taken->NowQuest && taken->NowQuest->QuestData);
    const auto row = taken->NowQuest->QuestData->QuestStaticData();
    ASSERT_NE(row, nullptr);
    // The report the held quest takes, and the value three of them make of the server's.
    const auto kind = static_cast<QuestManager::QuestType>(row->Type);
    // Builds a report that the row is sure to take. A keyed row such as 1001 with Value2 5 gets
    // its key and an amount of 1, so (1001, 1). A plain row such as 1000 with Value2 0 gets (1,
    // 0).
    const int value = row->Value2 != 0 ? row->Value : 1;
    const int value2 = row->Value2 != 0 ? 1 : 0;
    // A copy, so that the expected value is worked out with the same rule and the held record
    // stays as it is.
    Game::QuestData expected = *taken->NowQuest->QuestData;
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(QuestManager::ProcessQuestProgress(&expected, kind, value, value2));

    guild.GuildActivityQuest_MemberInfo = nullptr; // a new login holds no record yet
    ForgetSent();
    // No step runs between the three reports, so all of them are made before the reply can arrive.
    for (int i = 0; i < 3; ++i)
        Manager().ProcessQuestProgress(kind, value, value2);
    const auto route = Game::GuildActivityQuestManager::QueryMemberActivityQuestRoute;
    ASSERT_TRUE(WaitFor([&] { return guild.GuildActivityQuest_MemberInfo != nullptr; }));
    EXPECT_EQ(SentTo(route).size(), 1u) << "one load for the reports that waited";
    const auto loaded = guild.GuildActivityQuest_MemberInfo;
    ASSERT_TRUE(loaded->NowQuest && loaded->NowQuest->QuestData);
    EXPECT_EQ(loaded->NowQuest->QuestData->Value, expected.Value) << "the waiting reports counted on it";
    Manager().ProcessQuestProgress(kind, value, value2);
    // Leaves time for a second load to show itself, if the report had started one.
    Step(5);
    EXPECT_EQ(SentTo(route).size(), 1u) << "the held record takes the next report";
}

TEST_F(QuestRequests, AFailedMemberLoadIsNotAskedAgainOnEveryReport) {
    const auto left =
        Await<std::shared_ptr<Game::WWWError>>([&](auto done) { account->GuildManager->LeaveGuild(done); });
    // A null error means that leaving the guild succeeded.
    ASSERT_EQ(left, nullptr);
    account->GuildActivityQuestManager->GuildActivityQuest_MemberInfo = nullptr;
    ForgetSent();
    const auto route = Game::GuildActivityQuestManager::QueryMemberActivityQuestRoute;
    Manager().ProcessQuestProgress(QuestManager::QuestType::StageCount_All, 1);
    // Waits until the request has gone out and nothing is pending. Reports made while the load is
    // still running would not show whether a failed load is repeated.
    ASSERT_TRUE(WaitFor([&] { return SentTo(route).size() == 1u && Game::WWWManager::Instance()->Pending() == 0; }));
    for (int i = 0; i < 3; ++i)
        Manager().ProcessQuestProgress(QuestManager::QuestType::StageCount_All, 1);
    Step(5);
    EXPECT_EQ(SentTo(route).size(), 1u) << "outside a guild the record is asked for once";
    EXPECT_EQ(account->GuildActivityQuestManager->GuildActivityQuest_MemberInfo, nullptr);
}

// The member record is asked for once and then answered from the copy, unless the caller forces a new query.
TEST_F(QuestRequests, TheGuildMemberRecordIsAskedForOnceUnlessForced) {
    Game::GuildActivityQuestManager& guild = *account->GuildActivityQuestManager;
    using Member = std::shared_ptr<Game::GuildActivityQuest_MemberInfo>;
    const auto first = Await<Member>([&](auto done) { guild.QueryMemberQuestInfo(false, done); });
    ASSERT_TRUE(first);
    EXPECT_EQ(guild.GuildActivityQuest_MemberInfo, first);
    const auto route = Game::GuildActivityQuestManager::QueryMemberActivityQuestRoute;
    EXPECT_EQ(SentTo(route).size(), 1u);
    // The same pointer comes back, and the request count below stays at 1.
    EXPECT_EQ(Await<Member>([&](auto done) { guild.QueryMemberQuestInfo(false, done); }), first);
    EXPECT_EQ(SentTo(route).size(), 1u) << "the held record answers";
    const auto forced = Await<Member>([&](auto done) { guild.QueryMemberQuestInfo(true, done); });
    EXPECT_EQ(SentTo(route).size(), 2u);
    EXPECT_NE(forced, first) << "the new reply replaces the held record";
    EXPECT_EQ(guild.GuildActivityQuest_MemberInfo, forced);
}

} // namespace quest_requests_test
