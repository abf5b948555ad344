/*
 * Drives the guild activity quest manager through real request round trips and checks what each
 * reply does to the records it holds. The fixture loads the tables first, then turns the
 * callback-style calls into plain return values, with null standing for a failed query. Tests
 * compare shared pointers, so equality means the very same record object and inequality means the
 * reply put a new one in its place. A forced query goes to the server, while an unforced one may
 * answer from the manager's fields. Several tests therefore fetch a record first and use it as the
 * baseline for later steps.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/data/AccountData.h"
#include "account/model/AccountManager.h"
#include "activities/data/ActivityStaticData.h"
#include "content/PublicVariableStaticData.h"
#include "guilds/GuildActivityQuestManager.h"
#include "guilds/GuildManager.h"
#include "guilds/data/GuildActivityQuestGuildRankData.h"
#include "guilds/data/GuildActivityQuestMemberRankData.h"
#include "guilds/data/GuildActivityQuestStaticData.h"
#include "guilds/data/GuildActivityQuest_GuildInfo.h"
#include "guilds/data/GuildActivityQuest_MemberInfo.h"
#include "net/http/WWWError.h"
#include "support/client/AccountServerTest.h"

namespace {

using Game::GuildActivityQuestManager;
using GuildPtr = std::shared_ptr<Game::GuildActivityQuest_GuildInfo>;
using MemberPtr = std::shared_ptr<Game::GuildActivityQuest_MemberInfo>;

// The known account is a plain member of the seeded guild; three member quests (level 1, 3 and 1) and two guild
// quests; three quests a week.
class GuildActivityQuestRequestsTest : public gc_test::RequestsServerTest {
protected:
    void SetUp() override {
        // The three type 0 rows are the member quests and the two type 1 rows the guild's. Scores
        // differ from row to row, so a test can tell which row was credited.
        Game::GuildActivityQuestStaticData::InitStaticData(
            "ID,Name,QuestID,Level,Type,Weight,Score,GuildScore,VersionControl\n"
            "1,A,0,1,0,1,5,10,\n2,B,0,3,0,1,15,30,\n3,C,0,1,0,1,7,14,\n8,G,0,1,1,1,0,0,\n9,H,0,1,1,1,0,0,\n",
            true);
        // The offer size of 3 and the leader level of 3 are relied on below: the offer must hold
        // three quests, and a plain member may not reset the level 3 row.
        Game::PublicVariableStaticData::InitStaticData(
            "VARIABLE,VALUE,SValue\nGuildActivityQuestCount,3,\nLeaderResetQuestLv,3,\nGuildActivityQuestCDTime,600,\n",
            true);
        // All tables are in place before the base set-up runs. The activity starts open, and a
        // test closes it later by calling Open again.
        Open("");
        RequestsServerTest::SetUp();
    }
    // The activity row; week days "9" match no day, so it is closed every day.
    static void Open(const std::string& weeks) {
        // The forced load replaces the earlier row, so a second call within a test changes the
        // opening days at once.
        Game::ActivityStaticData::InitStaticData(
            "ID,Name,Group,Type,Weeks\nACT_GAQ,Name,99,GuildActivityQuest," + weeks + "\n", true);
    }
    GuildActivityQuestManager& Manager() { return *account->GuildActivityQuestManager; }
    GuildPtr Guild(bool force) {
        return Await<GuildPtr>([&](auto done) { Manager().QueryGuildQuestInfo(force, done); });
    }
    MemberPtr Member(bool force) {
        return Await<MemberPtr>([&](auto done) { Manager().QueryMemberQuestInfo(force, done); });
    }
    // Takes a pointer to member so that taking and resetting share one helper. The callback
    // carries no result, so success or refusal must be read from the manager's records afterwards.
    // A failed ASSERT here ends this helper, not the calling test.
    void Done(void (GuildActivityQuestManager::*send)(int, GuildActivityQuestManager::DoneCallback), int id) {
        bool called = false;
        (Manager().*send)(id, [&] { called = true; });
        ASSERT_TRUE(WaitFor([&] { return called; }));
    }
};

TEST_F(GuildActivityQuestRequestsTest, UnforcedQueriesAnswerTheHeldCopyAndSendNothing) {
    auto guild = std::make_shared<Game::GuildActivityQuest_GuildInfo>();
    guild->Score = -1;
    auto member = std::make_shared<Game::GuildActivityQuest_MemberInfo>();
    auto members = std::make_shared<Game::GuildActivityQuestMemberRankData>();
    auto world = std::make_shared<Game::GuildActivityQuestGuildRankData>();
    // The four held copies are planted directly, without any request, so whatever an unforced
    // query answers must come from these fields.
    Manager().GuildActivityQuest_GuildInfo = guild;
    Manager().GuildActivityQuest_MemberInfo = member;
    Manager().GuildActivityQuestRankData = members;
    Manager().GuildActivityQuestGuildRankData = world;
    EXPECT_EQ(Guild(false), guild);
    EXPECT_EQ(Member(false), member);
    EXPECT_EQ(Await<decltype(members)>([&](auto done) { Manager().QueryMemberGuildRank(false, done); }), members);
    EXPECT_EQ(Await<decltype(world)>([&](auto done) { Manager().QueryGuildWorldRank(false, done); }), world);
    // This check has to come before the forced query below, which does send on the first of these
    // routes.
    for (const char* route :
         {GuildActivityQuestManager::QueryGuildActivityQuestRoute,
          GuildActivityQuestManager::QueryMemberActivityQuestRoute,
          GuildActivityQuestManager::QueryMemberGuildRankRoute, GuildActivityQuestManager::QueryGuildWorldRankRoute})
        EXPECT_TRUE(SentTo(route).empty()) << route;
    // Forced, the server's record replaces the stale copy.
    const auto fresh = Guild(true);
    ASSERT_TRUE(fresh);
    EXPECT_NE(fresh, guild);
    EXPECT_EQ(Manager().GuildActivityQuest_GuildInfo, fresh);
    // Three is the GuildActivityQuestCount loaded in the set-up, and 8 is the first guild-type row
    // of the table.
    EXPECT_EQ(fresh->Quests.size(), 3u);
    ASSERT_TRUE(fresh->NowQuest);
    EXPECT_EQ(fresh->NowQuest->StaticID, 8);
}

TEST_F(GuildActivityQuestRequestsTest, ClosedDayFailsEvenBesideAFullRecord) {
    // Fetched while the activity is open, so there is a held record to compare with after the
    // closed-day reply.
    const auto open = Guild(true);
    ASSERT_TRUE(open);
    Open("9");
    ForgetSent();
    EXPECT_EQ(Guild(true), nullptr);
    const auto sent = SentTo(GuildActivityQuestManager::QueryGuildActivityQuestRoute);
    // One request still goes out: the manager does not refuse a closed day by itself, and the
    // failure comes from the reply.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Manager().GuildActivityQuest_GuildInfo, open) << "the record beside the closed-day key is ignored";
    EXPECT_EQ(Member(true), nullptr);
    // No member query has succeeded in this test, so null shows that the failed one stored
    // nothing.
    EXPECT_EQ(Manager().GuildActivityQuest_MemberInfo, nullptr);
}

TEST_F(GuildActivityQuestRequestsTest, MemberQueryFailsOutsideAGuild) {
    const auto held = Member(true);
    ASSERT_TRUE(held);
    const auto left =
        Await<std::shared_ptr<Game::WWWError>>([&](auto done) { account->GuildManager->LeaveGuild(done); });
    // LeaveGuild hands back an error object, so null means that the member did leave.
    ASSERT_EQ(left, nullptr);
    EXPECT_EQ(Member(true), nullptr);
    // A failed query answers null to its caller but does not clear the record fetched earlier.
    EXPECT_EQ(Manager().GuildActivityQuest_MemberInfo, held);
}

TEST_F(GuildActivityQuestRequestsTest, TakeReplacesOnlyTheMemberRecordAndTheWeekCounts) {
    const auto guild = Guild(true);
    ASSERT_TRUE(guild);
    ASSERT_TRUE(Member(true));
    // The offer may differ in which rows it holds, so the test takes whichever quest comes first
    // and looks up its scores later.
    const int id = guild->Quests.front()->StaticID;
    Done(&GuildActivityQuestManager::MemberGetQeust, id);
    EXPECT_EQ(Manager().GuildActivityQuest_GuildInfo, guild) << "the reply's GInfo is null";
    const auto member = Manager().GuildActivityQuest_MemberInfo;
    ASSERT_TRUE(member && member->NowQuest);
    EXPECT_EQ(member->NowQuest->StaticID, id);
    EXPECT_EQ(member->QuestCount, 1);
    // A second take while one is held is refused and changes nothing; the callback still comes.
    Done(&GuildActivityQuestManager::MemberGetQeust, id);
    // The same pointer as after the first take, so the refusal did not even swap in an equal copy.
    EXPECT_EQ(Manager().GuildActivityQuest_MemberInfo, member);
    // Handing in adds the row's scores to both records and ranks the member.
    const auto row = Game::GuildActivityQuestStaticData::GetStaticData(id);
    const auto items = Await<std::shared_ptr<std::vector<std::shared_ptr<Game::ItemData>>>>(
        [&](auto done) { Manager().ResolveQuest(done); });
    ASSERT_TRUE(items);
    ASSERT_TRUE(Manager().GuildActivityQuest_MemberInfo);
    // Handing in empties the held quest. Both scores started at 0, so each now equals one row's
    // value: row 1, for example, gives the member 5 and the guild 10.
    EXPECT_EQ(Manager().GuildActivityQuest_MemberInfo->NowQuest, nullptr);
    EXPECT_EQ(Manager().GuildActivityQuest_MemberInfo->Score, row->Score);
    EXPECT_EQ(Manager().GuildActivityQuest_GuildInfo->Score, row->GuildScore);
    const auto ranking = Await<std::shared_ptr<Game::GuildActivityQuestMemberRankData>>(
        [&](auto done) { Manager().QueryMemberGuildRank(true, done); });
    ASSERT_TRUE(ranking);
    // Just one member has scored, so the list has a single entry carrying the score earned above.
    ASSERT_EQ(ranking->List.size(), 1u);
    EXPECT_EQ(ranking->List.front()->Score, row->Score);
    const auto world = Await<std::shared_ptr<Game::GuildActivityQuestGuildRankData>>(
        [&](auto done) { Manager().QueryGuildWorldRank(true, done); });
    ASSERT_TRUE(world);
    EXPECT_EQ(world->MyRank, 1);
}

TEST_F(GuildActivityQuestRequestsTest, ResetWaitsAndNeedsALeaderFromTheLevel) {
    auto guild = Guild(true);
    // Level 3 comes first because its refusal leaves the record as it was, so the same offer still
    // serves the level 1 pass.
    ASSERT_TRUE(guild);
    // A plain member: level 3 is refused (the record stays), level 1 is reset to a waiting quest.
    for (const int level : {3, 1}) {
        int id = 0;
        // Picks a quest of this level that is not already waiting; CDTime at MinValue means no
        // wait. With several matches the last one wins, and 0 means none was found.
        for (const auto& quest : guild->Quests)
            if (quest->StaticRow()->Level == level && quest->CDTime == eng::DateTime::MinValue) id = quest->StaticID;
        if (level == 1) {
            ASSERT_NE(id, 0) << "the seeded offer holds a level-1 quest";
        }
        // The offer may lack a level 3 quest, in which case that pass is skipped. Level 1 is
        // asserted above, so the reset itself is exercised.
        if (!id) continue;
        ForgetSent();
        Done(&GuildActivityQuestManager::ResetQeust, id);
        // The request is sent for both levels, so the level 3 refusal is not made before sending.
        ASSERT_EQ(SentTo(GuildActivityQuestManager::ResetQeustRoute).size(), 1u);
        if (level == 3) {
            EXPECT_EQ(Manager().GuildActivityQuest_GuildInfo, guild);
            continue;
        }
        const auto after = Manager().GuildActivityQuest_GuildInfo;
        ASSERT_NE(after, guild);
        int waiting = 0;
        for (const auto& quest : after->Quests)
            if (quest->CDTime > eng::DateTime::MinValue) ++waiting;
        // Exactly one offered quest is now waiting, so the reset touched one slot and left the
        // others available.
        EXPECT_EQ(waiting, 1);
    }
}

} // namespace
