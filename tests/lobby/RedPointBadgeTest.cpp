/*
 * Checks when the lobby's red point badges light up, go dark or keep their state. One rule is
 * tested on bare data; the other tests use a logged-in account whose quests, mail, stars and
 * tables they replace in memory. Badges check on a timer, so a test either makes the next check
 * due and runs one frame, or steps the engine clock to just before and just after the interval.
 * For badges that ask the server, replies can be held, altered and released while real time passes
 * and the engine clock stands still.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/data/ClassStarData.h"
#include "account/model/AccountManager.h"
#include "activities/CarnivalManager.h"
#include "activities/data/CarnivalRecords.h"
#include "core/TimeHelper.h"
#include "engine/core/GameObject.h"
#include "events/data/BattlePassBuyRecord.h"
#include "guilds/data/PVEBossInfo.h"
#include "lobby/RedPointEvents.h"
#include "lobby/RedPointLocal.h"
#include "lobby/RedPointSignIn.h"
#include "lobby/RedPointStages.h"
#include "lobby/ui/LobbyMainUIControl.h"
#include "progression/StageManager.h"
#include "progression/data/SceneClassStaticData.h"
#include "progression/data/SceneData.h"
#include "quests/QuestManager.h"
#include "quests/data/BattlePassData.h"
#include "quests/data/BattlePassRewardTable.h"
#include "quests/data/QuestData.h"
#include "quests/data/QuestStaticData.h"
#include "social/MailManager.h"
#include "social/data/MailData.h"
#include "support/client/LobbyTest.h"

namespace {

using Game::LobbyMainUIControl;

// These routes select the requests that are counted and the replies that are held, so they must
// match what the client sends. A route that differs would count nothing and make the "not asked
// for" checks pass without meaning.
constexpr const char* kRoomListRoute = "PVEHandler.QueryPVERoomList";
constexpr const char* kTableRoute = "CarnivalHandler.QueryTable";
constexpr const char* kRecordRoute = "CarnivalHandler.QueryRecord";

class RedPointBadgeTest : public gc_test::LobbyTest {
protected:
    // A badge on its own button object; its badge object lies outside it, so that it outlives the button.
    template <class T> T* MakeBadge(bool lit) {
        eng::GameObject* point = eng::GameObject::Create("RedPoint");
        // The starting state is set before the badge exists, and no frame runs in this helper, so
        // the badge's first check happens in the caller's next step.
        point->SetActive(lit);
        T* badge = eng::GameObject::Create("Button")->AddComponent<T>();
        badge->RedPoint = point;
        return badge;
    }
    // A badge whose badge object is missing counts as dark.
    template <class T> static bool Lit(const T& badge) { return badge.RedPoint && badge.RedPoint->activeSelf(); }
    // Makes the next frame check the badge, and runs that frame.
    template <class T> void CheckNow(T& badge) {
        // Zero lies before the current engine time, so the check is due at once. This works for
        // badges timed by NextUpdateTime; the quest badge accumulates frame time and is stepped
        // instead.
        badge.NextUpdateTime = 0;
        Step();
    }
    // Waits on real time for replies while the engine clock stands still.
    bool WaitReal(const std::function<bool()>& condition, double seconds = 10) {
        // The steady clock keeps the deadline unaffected by changes to the system time.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        // The condition is tested before the deadline, so one that already holds returns without
        // running a frame. Passing a condition that is always false makes this a plain pause, used
        // to give an unwanted request time to show up.
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            // A frame of zero length lets replies be handled without moving the badge timers;
            // normal frames would make further checks due during the wait.
            Step(1, 0.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // A record of a demo quest row, holding its target when complete and nothing otherwise.
    static std::shared_ptr<Game::QuestData> Quest(int id, bool complete, bool rewarded) {
        auto quest = std::make_shared<Game::QuestData>();
        // The id has to be set first, because the static row is looked up by it.
        quest->StaticID = id;
        const auto row = quest->QuestStaticData();
        EXPECT_TRUE(row) << id;
        quest->Value = complete && row ? row->Target() : 0;
        // Confirms that the row suits the case: a row with a target of 0, for example, would
        // already be complete with nothing collected.
        EXPECT_EQ(quest->IsComplated(), complete) << id;
        quest->Rewarded = rewarded;
        return quest;
    }
    static Game::CarnivalManager& Carnival() { return *Account().CarnivalManager; }
    // The account's player opens a co-op room, then a dark co-op badge makes its first check; its reply is held.
    // Null when the room or the reply did not come.
    Game::RedPoint_CoGameRoomHaveMyRoom* CoopBadgeAskingWithMyRoom() {
        bool created = false;
        Account().StageManager->CreatePVERoom("7", [&](auto error, auto room) { created = !error && room; });
        if (!WaitReal([&] { return created; })) return nullptr;
        // Holding starts after the room exists and before the badge's first frame, so the badge's
        // first query is the one that is caught.
        HoldReplies(kRoomListRoute);
        auto* badge = MakeBadge<Game::RedPoint_CoGameRoomHaveMyRoom>(false);
        Step();
        return WaitReal([&] { return HeldReplies().size() == 1; }) ? badge : nullptr;
    }
};

// ---- the rules ----

TEST(RedPointBattlePassRule, OnlyTheHighestReachedTierOfEachListCounts) {
    Game::BattlePassRewardTable table;
    for (int target : {100, 200, 300}) {
        Game::AccumulateBattlePassReward tier;
        tier.TargetScore = target;
        table.NormalRewardItems.push_back(tier);
        table.MemberRewardItems.push_back(tier);
    }
    Game::BattlePassBuyRecord member;
    // Membership comes from the purchase times: one bought now makes a member, while the empty
    // record below does not.
    member.BuyTimes = {Game::TimeHelper::NowTime()};
    const Game::BattlePassBuyRecord none;
    struct Case {
        const char* name;
        int points;
        std::vector<int> normalClaimed;
        std::vector<int> memberClaimed;
        bool isMember;
        bool lit;
    };
    // With 250 points the highest reached tier is 200. If 200 is claimed the badge stays dark
    // although 100 was skipped; if only 100 is claimed it lights. The member list follows the same
    // rule but counts only for members, as the last two rows show with identical data.
    const Case cases[] = {
        {"no tier reached", 99, {}, {}, true, false},
        {"the reached tier unclaimed", 100, {}, {100}, false, true},
        {"the highest reached claimed, a lower one not", 250, {200}, {200}, true, false},
        {"a lower tier claimed, the highest not", 250, {100}, {100, 200}, false, true},
        {"past the last tier, all claimed", 900, {300}, {300}, true, false},
        {"member tier open while a member", 200, {200}, {100}, true, true},
        {"member tier open without membership", 200, {200}, {100}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game::BattlePassData data;
        data.Value = c.points;
        data.NormalRewardRecord = c.normalClaimed;
        data.MemberRewardRecord = c.memberClaimed;
        // The result is optional, and an empty one equals neither true nor false, so an undecided
        // answer fails every row here.
        EXPECT_EQ(Game::RedPoint_BattlePass::IsToClaim(&table, &data, c.isMember ? member : none), c.lit);
    }
    const Game::BattlePassData data;
    // Undecided is kept apart from "nothing to claim" so that the badge can stay as it is instead
    // of going dark while data is missing.
    EXPECT_EQ(Game::RedPoint_BattlePass::IsToClaim(nullptr, &data, member), std::nullopt) << "no table: undecided";
    EXPECT_EQ(Game::RedPoint_BattlePass::IsToClaim(&table, nullptr, member), std::nullopt) << "no progress";
}

TEST_F(RedPointBadgeTest, TheBattlePassBadgeReadsTheQuestManagersCopiesAndKeepsItsStateWithoutThem) {
    ASSERT_TRUE(loggedIn);
    Game::QuestManager& quests = *Account().QuestManager;
    // Starts lit, so that leaving it alone can be told from switching it off.
    auto* badge = MakeBadge<Game::RedPoint_BattlePass>(true);
    quests.BattlePassTable.reset();
    CheckNow(*badge);
    EXPECT_TRUE(Lit(*badge)) << "without the table the badge is left as it is";

    quests.BattlePassTable = std::make_shared<Game::BattlePassRewardTable>();
    quests.BattlePassTable->NormalRewardItems.resize(1);
    quests.BattlePassTable->NormalRewardItems[0].TargetScore = 10;
    quests.BattlePassData = std::make_shared<Game::BattlePassData>();
    // Exactly the tier's target: reaching it is enough. From here on, only the claim record
    // decides between dark and lit.
    quests.BattlePassData->Value = 10;
    quests.BattlePassData->NormalRewardRecord = {10};
    CheckNow(*badge);
    EXPECT_FALSE(Lit(*badge));
    quests.BattlePassData->NormalRewardRecord.clear();
    CheckNow(*badge);
    EXPECT_TRUE(Lit(*badge));
}

TEST_F(RedPointBadgeTest, TheCarnivalBadgeFollowsTheFirstCompleteUnclaimedQuestAndItsDay) {
    ASSERT_TRUE(loggedIn);
    auto table = std::make_shared<Game::CarnivalTable>();
    table->QuestVersionID = "CN1";
    // Set before the badge exists, so its first check already finds a table and has no reason to
    // ask the server.
    Carnival().CarnivalTable_NewAccount = table;
    auto* badge = MakeBadge<Game::RedPoint_Carnival>(false);
    // The demo rows: 401 on day 1, 402 on day 2; 102 is a daily quest without a carnival row.
    struct Case {
        const char* name;
        int daysSinceStart;
        std::vector<std::shared_ptr<Game::QuestData>> quests;
        bool lit;
    };
    // The first complete, unclaimed quest with a carnival row decides alone. In the fourth case
    // quest 402 comes first, its day 2 has not come on the start day, and the badge stays dark
    // although 401 behind it could be claimed.
    const std::vector<Case> cases = {
        {"start day, a day-1 quest complete", 0, {Quest(401, true, false)}, true},
        {"start day, a day-2 quest complete", 0, {Quest(402, true, false)}, false},
        {"second day, a day-2 quest complete", 1, {Quest(402, true, false)}, true},
        {"an early day-2 quest hides a waiting day-1 quest",
         0,
         {Quest(402, true, false), Quest(401, true, false)},
         false},
        {"claimed and open quests are passed over",
         0,
         {Quest(402, true, true), Quest(402, false, false), Quest(401, true, false)},
         true},
        {"a quest without a carnival row is skipped", 0, {Quest(102, true, false), Quest(401, true, false)}, true},
        {"nothing complete", 5, {Quest(401, false, false)}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Zero days since the start is day 1 and one day is day 2, so quest 402 lights the badge
        // from a value of 1 on.
        table->StartTime = Game::TimeHelper::NowTime0000().AddDays(-c.daysSinceStart);
        Carnival().QuestDataList_NewAccount = c.quests;
        // Preset to the opposite of the expected state, so a check that did nothing would fail.
        badge->RedPoint->SetActive(!c.lit);
        CheckNow(*badge);
        EXPECT_EQ(Lit(*badge), c.lit);
    }
    EXPECT_TRUE(Received(kTableRoute).empty()) << "a held table is not asked for";
}

TEST_F(RedPointBadgeTest, WithoutATableTheCarnivalBadgeAsksForItOnceThenForTheRecordEveryTwoSeconds) {
    ASSERT_TRUE(loggedIn);
    auto* badge = MakeBadge<Game::RedPoint_Carnival>(true);
    Step();
    // The record arrives last, since it is requested after the table's answer; once it is here
    // both requests have been sent.
    ASSERT_TRUE(WaitReal([&] { return Carnival().CarnivalRecord_NewAccount != nullptr; }));
    EXPECT_EQ(Received(kRecordRoute).size(), 1U);
    EXPECT_EQ(Received(kTableRoute).size(), 1U);
    ASSERT_NE(Carnival().CarnivalTable_NewAccount, nullptr) << "the demo server answers a table";
    EXPECT_EQ(Carnival().CarnivalRecord_NewAccount->TableID, "CV-NEW");
    EXPECT_TRUE(Received(kTableRoute).front()["IsQueryNewAccount"].get<bool>());

    // The table is gone (a day change clears it): the manager does not ask for it again.
    Carnival().ClearCache();
    // 19 frames of 0.1 s make 1.9 s, just short of the interval; the two frames further down bring
    // it to 2.1 s. The real-time pause between them would reveal a request sent too early.
    Step(19, 0.1f);
    WaitReal([] { return false; }, 0.3);
    EXPECT_EQ(Received(kRecordRoute).size(), 1U) << "no second check before 2 s";
    Step(2, 0.1f);
    ASSERT_TRUE(WaitReal([&] { return Received(kRecordRoute).size() == 2; }));
    Step(21, 0.1f);
    ASSERT_TRUE(WaitReal([&] { return Received(kRecordRoute).size() == 3; }));
    EXPECT_EQ(Received(kTableRoute).size(), 1U) << "the table is asked for on the first attempt only";
    EXPECT_EQ(Carnival().CarnivalTable_NewAccount, nullptr);
    // The badge was created lit, so a check that finds no table actively switches it off. That
    // differs from the battle pass badge, which keeps its state without one.
    EXPECT_FALSE(Lit(*badge)) << "without a table nothing is shown";
}

TEST_F(RedPointBadgeTest, TheAdventureBadgeLooksAtTheFirstChapterWithAStarRewardRowOnly) {
    ASSERT_TRUE(loggedIn);
    Game::AccountData& account = *Account().AccountData;
    auto* badge = MakeBadge<Game::RedPoint_Adventure>(false);
    const auto scene = [](const char* id, const char* stars) {
        auto record = std::make_shared<Game::SceneData>();
        record->SceneID = id;
        record->StarString = stars;
        return record;
    };
    // Steps are numbered from 1, so {1} claims the 3-star step of chapter 1 and {1, 2} would also
    // claim the 6-star one.
    const auto claimed = [](const char* classId, std::vector<int> steps) {
        auto record = std::make_shared<Game::ClassStarData>();
        record->ClassID = classId;
        record->Type = 1;
        record->GetRewards = std::move(steps);
        return record;
    };
    // Demo chapters: 1 (steps of 3, 6 and 9 stars; normal stages 2 and 6) and 2 (3, 6 and 0: its third step is
    // always reached), both main-story.
    struct Case {
        const char* name;
        std::vector<std::shared_ptr<Game::SceneData>> scenes;
        std::vector<std::shared_ptr<Game::ClassStarData>> claims;
        bool lit;
    };
    // Stars add up over a chapter's normal stages: stages 2 and 6 with three stars each make 6,
    // which reaches step 2. Where chapter 1 has nothing to claim the badge is dark, even though
    // chapter 2's free step is waiting.
    const std::vector<Case> cases = {
        {"no stars: chapter 1 has nothing, chapter 2 is not looked at", {}, {}, false},
        {"step 1 reached", {scene("2", "111")}, {}, true},
        {"an elite stage's stars do not count", {scene("7", "111")}, {}, false},
        {"step 1 claimed, step 2 not reached", {scene("2", "111")}, {claimed("1", {1})}, false},
        {"step 2 reached across two stages", {scene("2", "111"), scene("6", "111")}, {claimed("1", {1})}, true},
        {"all reachable steps claimed, chapter 2 waiting",
         {scene("2", "111"), scene("6", "111"), scene("8", "111")},
         {claimed("1", {1, 2, 3})},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        account.Scenes = c.scenes;
        account.ClassStarList = c.claims;
        badge->RedPoint->SetActive(!c.lit);
        CheckNow(*badge);
        EXPECT_EQ(Lit(*badge), c.lit);
    }

    // Without chapter 1's row, chapter 2 is the first with one, and its free third step lights the badge.
    auto& rewards = Game::SceneClassStarRewardStaticData::Table();
    // Copied before the table is cleared, because the loop below puts rows back from it.
    const auto rows = rewards.Rows();
    rewards.Clear();
    for (const auto& row : rows)
        if (row->ClassID != "1") rewards.Add(row);
    // With no stars and no claims left, only a step that needs 0 stars can light the badge.
    account.Scenes.clear();
    account.ClassStarList.clear();
    CheckNow(*badge);
    EXPECT_TRUE(Lit(*badge));
    rewards.Clear();
    CheckNow(*badge);
    EXPECT_FALSE(Lit(*badge)) << "no chapter with a row hides the badge";
}

TEST_F(RedPointBadgeTest, MailAndQuestBadgesAndTheBadgeThatNeverChanges) {
    ASSERT_TRUE(loggedIn);
    const auto mail = [](bool received) {
        auto data = std::make_shared<Game::MailData>();
        data->Received = received;
        return data;
    };
    auto* mails = MakeBadge<Game::RedPoint_Mail>(true);
    // A reference to the manager's own list, so assigning to it changes what the badge reads.
    std::vector<std::shared_ptr<Game::MailData>>& held = Account().MailManager->Mails;
    held.clear();
    CheckNow(*mails);
    EXPECT_FALSE(Lit(*mails)) << "no mail";
    held = {mail(true), mail(false)};
    CheckNow(*mails);
    EXPECT_TRUE(Lit(*mails));
    held = {mail(true), mail(true)};
    CheckNow(*mails);
    EXPECT_FALSE(Lit(*mails)) << "all received";

    // The quest badge checks once its frame time exceeds NextRefresh (2 s); frames of 1/8 s add up exactly.
    auto* quests = MakeBadge<Game::RedPoint_Quest>(true);
    std::vector<std::shared_ptr<Game::QuestData>>& list = Account().QuestManager->Quests;
    // Neither quest may light the badge: 401 is complete but belongs to the carnival, and 102 is
    // not complete.
    list = {Quest(401, true, false), Quest(102, false, false)};
    // 16 frames of 0.125 s make exactly 2 s, which is not yet more than the limit; the 17th frame
    // makes 2.125 s and runs the check.
    Step(16, 0.125f);
    EXPECT_TRUE(Lit(*quests)) << "2 s accumulated do not exceed NextRefresh";
    Step(1, 0.125f);
    EXPECT_FALSE(Lit(*quests)) << "a complete carnival quest is ignored";
    list.push_back(Quest(701, true, false));
    // The check sets the timer back to zero. Had the surplus 0.125 s been carried over, these 16
    // frames would reach 2.125 s and light the badge one frame early.
    Step(16, 0.125f);
    EXPECT_FALSE(Lit(*quests)) << "the timer restarted at the check";
    Step(1, 0.125f);
    EXPECT_TRUE(Lit(*quests));
    list.back()->Rewarded = true;
    Step(17, 0.125f);
    EXPECT_FALSE(Lit(*quests));

    // Whatever it was set to, and with or without account data around it.
    for (const bool lit : {true, false}) {
        auto* never = MakeBadge<Game::RedPoint_MainEquipCanLevelUp>(lit);
        // Five seconds, more than two of the 2 s intervals the other badges use, so a periodic
        // check would have had its chance.
        Step(50, 0.1f);
        EXPECT_EQ(Lit(*never), lit);
    }
}

TEST_F(RedPointBadgeTest, SignInBadgesMirrorTheMainScreensFlagsAndKeepTheirStateWithoutIt) {
    ASSERT_TRUE(loggedIn);
    {
        auto* month = MakeBadge<Game::RedPoint_30Days>(true);
        auto* seven = MakeBadge<Game::RedPoint_SevenDay>(true);
        auto* activity = MakeBadge<Game::RedPoint_SevenDayActivity>(true);
        Step(50, 0.1f);
        EXPECT_TRUE(Lit(*month) && Lit(*seven) && Lit(*activity)) << "no main screen: unchanged";
    }

    // Entering the lobby replaces the scene and its objects.
    ASSERT_TRUE(EnterLobby());
    StepFor(0.5);
    LobbyMainUIControl& home = *Home();
    // The flags and the starting states of the badges below are opposites, so all three badges
    // have to change in the first frame.
    home.IsShowSignReward_Month_Remind = false;
    home.IsShowSignReward_Remind = true;
    home.IsShowActivitySignReward_Remind = false;
    auto* month = MakeBadge<Game::RedPoint_30Days>(true);
    auto* seven = MakeBadge<Game::RedPoint_SevenDay>(false);
    auto* activity = MakeBadge<Game::RedPoint_SevenDayActivity>(true);
    Step();
    EXPECT_FALSE(Lit(*month));
    EXPECT_TRUE(Lit(*seven));
    EXPECT_FALSE(Lit(*activity));
    home.IsShowSignReward_Month_Remind = true;
    // 1.9 s after the first copy the old value must still show; two more frames pass the 2 s mark
    // and bring in the new flag.
    Step(19, 0.1f);
    EXPECT_FALSE(Lit(*month)) << "copied at most 2 s late, not before";
    Step(2, 0.1f);
    EXPECT_TRUE(Lit(*month));
}

TEST_F(RedPointBadgeTest, TheCoopBadgeAsksEveryThirtySecondsAndMatchesTheRoomMastersName) {
    ASSERT_TRUE(loggedIn);
    auto* badge = CoopBadgeAskingWithMyRoom();
    ASSERT_NE(badge, nullptr);
    ReleaseHeld({0});
    EXPECT_TRUE(Lit(*badge)) << "a room of a player named as the account";

    // A failed query leaves the badge; an empty list darkens it.
    Step(299, 0.1f);
    // 29.9 s have passed on the engine clock. The real-time pause lets an early request arrive
    // before the count; the next two frames reach 30.1 s and make the second query due.
    WaitReal([] { return false; }, 0.3);
    EXPECT_EQ(Received(kRoomListRoute).size(), 1U) << "one request per 30 s";
    Step(2, 0.1f);
    ASSERT_TRUE(WaitReal([&] { return HeldReplies().size() == 1; }));
    // The held reply is turned into a failure before its release. The badge is lit at this point,
    // so staying lit shows that errors are ignored.
    HeldReplies()[0].error = std::make_shared<Game::WWWError>("E0001", "failed");
    ReleaseHeld({0});
    EXPECT_TRUE(Lit(*badge));
    // 30.1 s in one go, just enough for the next query.
    Step(301, 0.1f);
    ASSERT_TRUE(WaitReal([&] { return HeldReplies().size() == 1; }));
    (*HeldReplies()[0].reply)["theInfoList"] = nlohmann::ordered_json::array();
    ReleaseHeld({0});
    EXPECT_FALSE(Lit(*badge)) << "an empty list";

    // Someone else's room only.
    Step(301, 0.1f);
    ASSERT_TRUE(WaitReal([&] { return HeldReplies().size() == 1; }));
    (*HeldReplies()[0].reply)["theInfoList"][0]["MasterName"] = Info().Name + "2";
    ReleaseHeld({0});
    // The master's name is the account's name with one character added, so a comparison of the
    // beginning alone would have lit the badge.
    EXPECT_FALSE(Lit(*badge));
}

TEST_F(RedPointBadgeTest, AReplyAfterTheBadgeWasDestroyedDoesNothing) {
    ASSERT_TRUE(loggedIn);
    auto* badge = CoopBadgeAskingWithMyRoom();
    ASSERT_NE(badge, nullptr);
    // Taken while the badge still exists: after the destruction its pointer may not be used, but
    // the badge object lives on and can show whether the late reply touched it.
    eng::Ref<eng::GameObject> point = badge->RedPoint;
    eng::Engine::Current().Destroy(&badge->gameObject());
    Step();
    // The reply reaches a callback whose badge is gone, so the callback has to notice this before
    // it uses the badge.
    ReleaseHeld({0});
    ASSERT_TRUE(point);
    EXPECT_FALSE(point->activeSelf()) << "the room of the account's player would have lit it";

    // The carnival badge's table answer, after its destruction, sends no record request.
    HoldReplies(kTableRoute);
    auto* carnival = MakeBadge<Game::RedPoint_Carnival>(false);
    Step();
    ASSERT_TRUE(WaitReal([&] { return HeldReplies().size() == 1; }));
    eng::Engine::Current().Destroy(&carnival->gameObject());
    Step();
    // Counted before the release, so a record request triggered by the table's answer would raise
    // the number. With a living badge that answer is followed by one.
    const std::size_t records = Received(kRecordRoute).size();
    ReleaseHeld({0});
    WaitReal([] { return false; }, 0.3);
    EXPECT_EQ(Received(kRecordRoute).size(), records);
    EXPECT_NE(Carnival().CarnivalTable_NewAccount, nullptr) << "the manager keeps what arrived";
}

} // namespace
