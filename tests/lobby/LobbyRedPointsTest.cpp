/*
 * Checks how the lobby's main screen decides which event buttons (entries) appear and which carry
 * a reminder point. A typical test sets the switch text, the account's age or currency and the
 * stored seen markers, calls a refresh, lets its queries come back, then compares the entry and
 * point flags and counts the requests the server received. Replies come back while the scene
 * steps, or are held, edited and released by the test, which puts order, content and failure under
 * its control. Refreshes read tables and records held by the account's managers, so what one
 * refresh stored can answer the next, and the order of steps within a test matters.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "account/FBManager.h"
#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/data/AccountInfoList.h"
#include "account/model/AccountManager.h"
#include "account/ui/FBSharePanel.h"
#include "activities/ActivityManager.h"
#include "activities/CostGoldRewardManager.h"
#include "activities/GrowthPlanManager.h"
#include "activities/data/BaseBusinessActivityTable.h"
#include "activities/data/CompanyProductData.h"
#include "core/BaseBitData.h"
#include "core/TimeHelper.h"
#include "core/VersionControlManager.h"
#include "core/ui/UiAssetLoader.h"
#include "engine/base/DateTime.h"
#include "engine/base/TimeSpan.h"
#include "engine/core/GameObject.h"
#include "engine/storage/StoredSettings.h"
#include "events/AddGoldContinueManager.h"
#include "events/AddGoldRankManager.h"
#include "events/AddGoldRewardManager_A.h"
#include "events/AddGoldRewardManager_B.h"
#include "events/AddGoldRewardManager_Step.h"
#include "events/DoubleAddGoldManager.h"
#include "events/NewAccountCostGoldRewardManager.h"
#include "events/SignInManager.h"
#include "events/SignIn_MonthManager.h"
#include "events/data/LuckyCatRecords.h"
#include "guilds/GuildManager.h"
#include "guilds/data/GuildData.h"
#include "items/data/ItemData.h"
#include "lobby/ui/LobbyMainUIControl.h"
#include "net/http/WWWError.h"
#include "shops/CustomStoreManager.h"
#include "shops/NetCustomStore.h"
#include "shops/data/CustomStoreData.h"
#include "shops/data/CustomStoreProduct.h"
#include "shops/data/CustomStoreRecord.h"
#include "social/MailManager.h"
#include "social/data/MailData.h"
#include "support/client/LobbyTest.h"

namespace {

using Game::LobbyMainUIControl;
using Game::VersionControlManager;

// The end of the demo server's running events.
constexpr const char* kLuckyCatEnd = "2099/1/1 0:0:0";

class LobbyRedPointsTest : public gc_test::LobbyTest {
protected:
    // Turns on exactly the given feature switches in the account's switch text.
    static void Switches(std::initializer_list<std::string_view> ids) {
        // Starts from empty bits, so the call replaces the whole switch text: an id that is not
        // listed is off, and an empty list turns everything off. Ids are decimal text used as bit
        // indexes, e.g. "50" sets index 50; text that is not a number makes stoi throw.
        Game::BaseBitData bits;
        for (const auto id : ids)
            bits.SetIndex(std::stoi(std::string(id)));
        Account().AccountData->VersionControlInfo = bits.BitString();
    }
    static bool Shown(const eng::Ref<eng::GameObject>& object) { return object && object->activeSelf(); }
    void Reactivate() {
        // Switching off first makes the second call a real change, so the screen goes through its
        // enable path again; the steps then let the work of that enable run.
        Home()->gameObject().SetActive(false);
        Home()->gameObject().SetActive(true);
        Step(3);
    }
    // Runs the lucky-cat refresh and lets its queries come back.
    void RefreshLuckyCat() {
        Home()->RefreshRemind_LuckyCat();
        // The refresh may ask for a table and then, after that answer, for a record, so the wait
        // has to cover two round trips.
        StepFor(0.5);
    }
    // Marks the period of an event ending at `end` seen under its switch id.
    static void Seen(std::string_view switchId, eng::DateTime end) {
        // The end time is part of the key, so a marker covers a single period: the same switch id
        // with another end still counts as unseen.
        eng::StoredSettings::Instance().SetInt(Game::BaseBusinessActivityTable::SeenMarkerKey(switchId, end), 1);
    }
    // From now on every reply arrives before its request returns (the holding client holds no route of this name).
    void AnswerAtOnce() { HoldReplies("(no route)"); }
    // Answers the only held reply with a failure.
    void FailHeld() {
        // A fatal assertion returns from this helper only, not from the calling test, which goes
        // on with its own checks.
        ASSERT_EQ(HeldReplies().size(), 1U);
        HeldReplies()[0].error = std::make_shared<Game::WWWError>("Error", "the server is away");
        // The reply is dropped as well as the error set, so the callback gets a failure without
        // any data to fall back on.
        HeldReplies()[0].reply.reset();
        ReleaseHeld({0});
    }
    static std::string LuckyCatMarker() {
        const auto end = eng::DateTime::Parse(kLuckyCatEnd);
        // If the end text did not parse, the marker would go under the key for MinValue and the
        // period would still count as unseen, so the tests that rely on this key would fail
        // visibly.
        return Game::BaseBusinessActivityTable::SeenMarkerKey(VersionControlManager::LuckyCat,
                                                              end.value_or(eng::DateTime::MinValue));
    }
};

// Needs no lobby, as the count depends on its two arguments alone.
TEST(LobbyRedPointDays, DaysCountWholeDaysSinceTheAccountWasCreated) {
    // Created at 18:00 so that an age of 23 hours ends at 17:00 on the next date: a count of
    // calendar days would give 1, whole days give 0. Likewise 84 hours are 3.5 days and count as
    // 3.
    const auto created = eng::DateTime::FromYMDHMS(2026, 5, 10, 18, 0, 0).value_or(eng::DateTime::UnixEpoch);
    struct Case {
        const char* name;
        eng::TimeSpan age;
        int days;
    };
    const Case cases[] = {
        {"just created", eng::TimeSpan::FromHours(0), 0},
        {"23 hours old, across midnight", eng::TimeSpan::FromHours(23), 0},
        {"exactly a day", eng::TimeSpan::FromHours(24), 1},
        {"three days and a half", eng::TimeSpan::FromHours(84), 3},
        {"four days less a second", eng::TimeSpan::FromHours(96) - eng::TimeSpan::FromSeconds(1), 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LobbyMainUIControl::DaysSinceCreation(created, created + c.age), c.days);
    }
}

TEST_F(LobbyRedPointsTest, TheLuckyCatRuleReadsTheStepsTheRecordAndThePremiumCurrency) {
    ASSERT_TRUE(loggedIn);
    ASSERT_TRUE(EnterLobby());
    Game::LuckyCatTable table;
    // Each row is a step id and its price. After step "1" the next step is "2", so its 200 is what
    // the currency is compared with; after "3" no step is left.
    table.Datas = {{"1", 100}, {"2", 200}, {"3", 300}};
    struct Case {
        const char* name;
        const char* stepId;
        int gold;
        bool before;
        bool after;
    };
    // The rows cover three outcomes. Nothing drawn, or a price that is met (200 of 200), lights
    // the point; a finished run puts it out; and a price that is not met (199 of 200) changes
    // nothing, which is why that row appears with both starting values.
    const Case cases[] = {
        {"before the first draw, whatever the currency", "", 0, false, true},
        {"a step id the table lacks counts as not drawn", "9", 0, false, true},
        {"exactly the next step's price", "1", 200, false, true},
        {"one short of the next price keeps the point", "1", 199, false, false},
        {"one short keeps a lit point lit", "1", 199, true, true},
        {"after the last step, with plenty", "3", 100000, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Info().SetGold(c.gold);
        Game::LuckyCatRecord record;
        record.StepID = c.stepId;
        // The start value is set for each row, since one outcome leaves the flag untouched and
        // would otherwise show the previous row's result.
        Home()->IsShowLuckyCat_Remind = c.before;
        Home()->ProcesskLuckyCatRemind(&table, &record);
        EXPECT_EQ(Home()->IsShowLuckyCat_Remind, c.after);
    }
    const Game::LuckyCatTable empty;
    const Game::LuckyCatRecord none;
    // Plenty of currency and an undrawn record would light the point for a filled table, so only
    // the missing steps can keep it dark here.
    Info().SetGold(100000);
    Home()->IsShowLuckyCat_Remind = false;
    Home()->ProcesskLuckyCatRemind(&empty, &none);
    EXPECT_FALSE(Home()->IsShowLuckyCat_Remind) << "an empty table lights nothing";
}

TEST_F(LobbyRedPointsTest, TheLuckyCatPointFollowsTheDatedMarkerThenTheRecordsNextPrice) {
    ASSERT_TRUE(loggedIn);
    ASSERT_TRUE(EnterLobby());
    // Lets the queries sent on entering the lobby come back before the switches change, so that
    // late replies do not write the flags checked below.
    StepFor(0.5);
    Switches({VersionControlManager::LuckyCat});
    // Thirty days is well past the new-account days, so the account's age cannot bring the
    // new-account draw into play.
    Info().CreateTime = Game::TimeHelper::NowTime() - eng::TimeSpan::FromDays(30);
    Info().SetGold(0);
    RefreshLuckyCat();
    EXPECT_TRUE(Home()->IsShowLuckyCat_Button);
    EXPECT_TRUE(Home()->IsShowLuckyCat_Remind) << "an unseen period lights the point";
    EXPECT_TRUE(Received("LuckyCatHandler.QueryRecord").empty()) << "the record is asked only once seen";

    // From here on the period counts as seen, and the point depends on the record and the currency
    // instead of the marker.
    eng::StoredSettings::Instance().SetInt(LuckyCatMarker(), 1);
    RefreshLuckyCat();
    EXPECT_FALSE(Home()->IsShowLuckyCat_Remind) << "one step drawn, 0 of the next step's 200";
    // 200 is exactly the price of the next step, so the boundary itself lights the point.
    Info().SetGold(200);
    RefreshLuckyCat();
    EXPECT_TRUE(Home()->IsShowLuckyCat_Remind);
    EXPECT_EQ(Received("LuckyCatHandler.QueryTable").size(), 1U) << "the stored table answers later refreshes";
    EXPECT_EQ(Received("LuckyCatHandler.QueryRecord").size(), 1U) << "and the stored record";

    Switches({});
    RefreshLuckyCat();
    EXPECT_FALSE(Home()->IsShowLuckyCat_Button);
    EXPECT_TRUE(Home()->IsShowLuckyCat_Remind) << "with both switches off the point keeps its value";
}

TEST_F(LobbyRedPointsTest, TheNewAccountDrawCoversItsDaysAndItsUndatedMarkerStaysSeen) {
    ASSERT_TRUE(loggedIn);
    ASSERT_TRUE(EnterLobby());
    StepFor(0.5);
    Switches({VersionControlManager::LuckyCat, VersionControlManager::LuckyCat_NewAccount});
    eng::StoredSettings::Instance().SetInt(LuckyCatMarker(), 1);
    Info().SetGold(0);
    const eng::DateTime now = Game::TimeHelper::NowTime();
    // The demo value is 3: the fourth whole day still counts, the fifth does not.
    Info().CreateTime = now - eng::TimeSpan::FromDays(3) - eng::TimeSpan::FromHours(23);
    RefreshLuckyCat();
    EXPECT_EQ(Received("NewAccountLuckyCatHandler.QueryTable").size(), 1U);
    EXPECT_TRUE(Home()->IsShowLuckyCat_Remind) << "the undated marker is unset";
    // This marker's key is the bare switch id without an end time, so unlike the dated one it
    // stays valid whatever period the table names.
    eng::StoredSettings::Instance().SetInt(std::string(VersionControlManager::LuckyCat_NewAccount), 1);
    RefreshLuckyCat();
    EXPECT_TRUE(Home()->IsShowLuckyCat_Remind) << "seen, and nothing drawn yet: lit whatever the currency";
    EXPECT_EQ(Received("NewAccountLuckyCatHandler.QueryRecord").size(), 1U);
    EXPECT_TRUE(Received("LuckyCatHandler.QueryTable").empty()) << "the normal draw is not considered";

    // Four days count as 4, above the limit of 3, whereas 3 days and 23 hours counted as 3. The
    // refresh now goes to the normal draw, whose dated marker was set at the start of the test, so
    // its record decides the point.
    Info().CreateTime = now - eng::TimeSpan::FromDays(4);
    RefreshLuckyCat();
    EXPECT_EQ(Received("LuckyCatHandler.QueryTable").size(), 1U) << "past the new-account days: the normal draw";
    EXPECT_FALSE(Home()->IsShowLuckyCat_Remind) << "its period is seen, 0 of the next step's 200";
}

TEST_F(LobbyRedPointsTest, TopUpRewardsLightAnUnseenPeriodAndOnceSeenWhatTheRecordLeavesToClaim) {
    ASSERT_TRUE(loggedIn);
    ASSERT_TRUE(EnterLobby());
    StepFor(0.5);
    LobbyMainUIControl& home = *Home();
    // Starts all six refreshes before the one wait, so their queries overlap and each has to end
    // in its own pair of flags.
    const auto refreshAll = [&] {
        home.RefreshRemind_AddGoldReward_A();
        home.RefreshRemind_AddGoldReward_B();
        home.RefreshRemind_AddGoldReward_C();
        home.RefreshRemind_AddGoldReward_Step();
        home.RefreshRemind_DoubleAddGold();
        home.RefreshRemind_AddGoldRank();
        StepFor(0.5);
    };
    // Pointers to members let one table drive six pairs of flags. In each array the first value is
    // the entry and the second the point.
    struct Flags {
        const char* name;
        bool LobbyMainUIControl::*entry;
        bool LobbyMainUIControl::*point;
        // Unseen, seen, and with every switch off: entry and point.
        bool unseen[2];
        bool seen[2];
        bool off[2];
    };
    // The seen column shows which events still have something to claim: with 150 topped up the
    // unclaimed 100 is reached and A stays lit, while B goes dark with its only index claimed. C
    // has ended, so its entry is off, yet its point survives both refreshes and is cleared only
    // when the switch goes off.
    const Flags flags[] = {
        {"A: 150 topped up, 100 unclaimed",
         &LobbyMainUIControl::IsShowAddGoldReward_A_Button,
         &LobbyMainUIControl::IsShowAddGoldReward_A_Remind,
         {true, true},
         {true, true},
         {false, false}},
        {"B: its index claimed",
         &LobbyMainUIControl::IsShowAddGoldReward_B_Button,
         &LobbyMainUIControl::IsShowAddGoldReward_B_Remind,
         {true, true},
         {true, false},
         {false, false}},
        {"C: ended, the lit point is kept",
         &LobbyMainUIControl::IsShowAddGoldReward_C_Button,
         &LobbyMainUIControl::IsShowAddGoldReward_C_Remind,
         {false, true},
         {false, true},
         {false, false}},
        {"Step: 200 of 250 unclaimed",
         &LobbyMainUIControl::IsShowAddGoldReward_Step_Button,
         &LobbyMainUIControl::IsShowAddGoldReward_Step_Remind,
         {true, true},
         {true, true},
         {false, false}},
        {"double top-up",
         &LobbyMainUIControl::IsShowDoubleAddGold_Button,
         &LobbyMainUIControl::IsShowDoubleAddGold_Remind,
         {true, true},
         {true, false},
         {false, false}},
        {"ranking: open",
         &LobbyMainUIControl::IsShowAddGoldRank_Button,
         &LobbyMainUIControl::IsShowAddGoldRank_Remind,
         {true, true},
         {true, false},
         {false, false}},
    };
    // The picker returns an array of the row, which decays to a pointer. It has to take the row by
    // reference: with a copy, the pointer would refer to an object that is gone when the values
    // are read.
    const auto expect = [&](const char* stage, auto pick) {
        for (const Flags& f : flags) {
            SCOPED_TRACE(std::string(stage) + ": " + f.name);
            const bool* want = pick(f);
            EXPECT_EQ(home.*f.entry, want[0]);
            EXPECT_EQ(home.*f.point, want[1]);
        }
    };
    Switches({VersionControlManager::AddGold_A, VersionControlManager::AddGold_B, VersionControlManager::AddGold_C,
              VersionControlManager::AddGoldReward_Step, VersionControlManager::DoubleAddGold,
              VersionControlManager::AddGoldRank});
    // C starts lit because an ended event leaves the point alone; starting dark, "kept" could not
    // be told from "cleared".
    home.IsShowAddGoldReward_C_Remind = true;
    refreshAll();
    expect("unseen", [](const Flags& f) { return f.unseen; });

    // The event store's windows follow the game clock: each period is seen under its held table's end.
    Seen(VersionControlManager::AddGold_A, Account().AddGoldRewardManager_A->TableQuery.Held->EndTime);
    // The held tables were filled by the first refreshAll, so the markers cannot be set before it:
    // Held would have nothing to read an end from. C gets no marker, as its expected flags are the
    // same in both stages.
    Seen(VersionControlManager::AddGold_B, Account().AddGoldRewardManager_B->TableQuery.Held->EndTime);
    Seen(VersionControlManager::AddGoldReward_Step, Account().AddGoldRewardManager_Step->TableQuery.Held->EndTime);
    Seen(VersionControlManager::DoubleAddGold, Account().DoubleAddGoldManager->Table.Held->EndTime);
    Seen(VersionControlManager::AddGoldRank, Account().AddGoldRankManager->Table.Held->EndTime);
    refreshAll();
    expect("seen", [](const Flags& f) { return f.seen; });
    EXPECT_EQ(Received("AddGoldReward_A_Handler.QueryTable").size(), 1U) << "the stored table answers";

    Switches({});
    refreshAll();
    expect("switches off", [](const Flags& f) { return f.off; });
}

TEST_F(LobbyRedPointsTest, FirstTopUpSlotGameAndOnlineRewardsFollowTheirRecords) {
    ASSERT_TRUE(loggedIn);
    ASSERT_TRUE(EnterLobby());
    StepFor(0.5);
    LobbyMainUIControl& home = *Home();
    Switches({VersionControlManager::FirstAddGold, VersionControlManager::LittleMaryVersionID_1,
              VersionControlManager::OnlineReward, VersionControlManager::OnlineReward_NewAccount});
    // Marks the top-up panel as seen, so that a lit point can come only from the record: a top-up
    // made and its reward not yet taken.
    eng::StoredSettings::Instance().SetInt("FirstAddGoldCheck", 1);
    home.RefreshRemind_FirstAddGold();
    home.RefreshRemind_LittleMary();
    home.RefreshRemind_OnlineReward();
    home.RefreshRemind_OnlineReward_NewAccount();
    StepFor(0.5);
    EXPECT_TRUE(home.IsShowFirstAddGold_Button);
    EXPECT_TRUE(home.IsShowFirstAddGold_Remind) << "made and not rewarded lights it although the panel was seen";
    EXPECT_TRUE(home.IsShowLittleMary_Button);
    EXPECT_TRUE(home.IsShowLittleMary_Remind) << "an unseen period";
    EXPECT_TRUE(home.IsShowOnlineReward_Button) << "one of three rewards taken";
    EXPECT_TRUE(home.IsShowOnlineReward_Remind) << "its step has ended";
    EXPECT_FALSE(home.IsShowOnlineReward_NewAccount_Button) << "every reward taken";
    EXPECT_FALSE(home.IsShowOnlineReward_NewAccount_Remind);
    // The record request carries the id of the table it belongs to, so it can go out only after
    // the table is known. A single request also shows that the new-account refresh does not use
    // this route.
    const auto asked = Received("OnlineRewardHandler.QueryRecord");
    ASSERT_EQ(asked.size(), 1U);
    EXPECT_EQ(asked[0].value("TableID", ""), "OR-DEMO");

    // The slot game's period has the same end as the lucky cat's, so the same constant gives its
    // marker key; another end would leave the period unseen and the point lit.
    const auto end = eng::DateTime::Parse(kLuckyCatEnd).value_or(eng::DateTime::MinValue);
    eng::StoredSettings::Instance().SetInt(
        Game::BaseBusinessActivityTable::SeenMarkerKey(VersionControlManager::LittleMaryVersionID_1, end), 1);
    // This second round separates two habits: the slot game's table count rises to 2, while the
    // online reward's record count stays at 1.
    home.RefreshRemind_LittleMary();
    home.RefreshRemind_OnlineReward();
    StepFor(0.5);
    EXPECT_FALSE(home.IsShowLittleMary_Remind) << "seen, and played once today";
    EXPECT_EQ(Received("LittleMaryHandler.QueryTable").size(), 2U) << "the slot game asks every time";
    EXPECT_EQ(Received("OnlineRewardHandler.QueryRecord").size(), 1U) << "the stored record of the table answers";

    Switches({});
    home.RefreshRemind_FirstAddGold();
    StepFor(0.2);
    EXPECT_FALSE(home.IsShowFirstAddGold_Button);
    EXPECT_TRUE(home.IsShowFirstAddGold_Remind) << "nothing asked: the point keeps its value";
}

TEST_F(LobbyRedPointsTest, OverlappingRefreshesEndWithWhateverCallbackRanLast) {
    ASSERT_TRUE(loggedIn);
    ASSERT_TRUE(EnterLobby());
    StepFor(0.5);
    LobbyMainUIControl& home = *Home();
    Switches({VersionControlManager::FirstAddGold});
    eng::StoredSettings::Instance().SetInt("FirstAddGoldCheck", 1);
    // Holding starts before the refreshes, so neither reply can come back until the test releases
    // it.
    HoldReplies("FirstAddGoldHandler.QueryFirstAddGoldRecord");
    struct Case {
        const char* name;
        // Indexes into the held replies, which stand in the order their requests were sent: {1, 0}
        // delivers the second call's answer first.
        std::vector<std::size_t> order;
        bool lit;
    };
    // The first call's reply says no top-up was made (dark, the panel was seen); the second's says it was made.
    const Case cases[] = {
        {"answered in order", {0, 1}, true},
        {"answered in reverse order", {1, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        home.RefreshRemind_FirstAddGold();
        // The second call neither waits for the first nor cancels it: two requests are pending
        // afterwards, and both callbacks will write the same two flags.
        home.RefreshRemind_FirstAddGold();
        ASSERT_EQ(HeldReplies().size(), 2U);
        ASSERT_TRUE(HeldReplies()[0].reply && HeldReplies()[1].reply);
        (*HeldReplies()[0].reply)["Complated"] = false;
        (*HeldReplies()[1].reply)["Complated"] = true;
        EXPECT_FALSE(home.IsShowFirstAddGold_Button) << "cleared at the call";
        // In the order {1, 0} the answer "made" lights the point first and then "not made" puts it
        // out, so the older request decides the final state. In order {0, 1} it is the other way
        // round and the point ends lit.
        ReleaseHeld(c.order);
        EXPECT_TRUE(home.IsShowFirstAddGold_Button);
        EXPECT_EQ(home.IsShowFirstAddGold_Remind, c.lit);
    }
}

TEST_F(LobbyRedPointsTest, LocalChecksSetTheirFlagsFromSwitchesMarkersAndTheInventory) {
    ASSERT_TRUE(loggedIn);
    ASSERT_TRUE(EnterLobby());
    auto& settings = eng::StoredSettings::Instance();
    LobbyMainUIControl& home = *Home();

    // These refreshes decide from local data alone, so their flags are read straight after the
    // call without stepping the scene.
    Switches({VersionControlManager::MonthCard_AllLife});
    home.RefreshRemind_MonthCard();
    EXPECT_TRUE(home.IsShowMonthCard_Button);
    EXPECT_TRUE(home.IsShowMonthCard_Remind);
    settings.SetInt("MonthCardCheck", 1);
    home.RefreshRemind_MonthCard();
    EXPECT_TRUE(home.IsShowMonthCard_Button);
    EXPECT_FALSE(home.IsShowMonthCard_Remind);
    Switches({});
    // The marker goes back to unseen, which would light the point by itself; it stays dark because
    // the switch is off.
    settings.SetInt("MonthCardCheck", 0);
    home.RefreshRemind_MonthCard();
    EXPECT_FALSE(home.IsShowMonthCard_Button);
    EXPECT_FALSE(home.IsShowMonthCard_Remind) << "off with its entry";

    // The store remembers the day of the year on which it was last shown, a number from 1 to 366,
    // so -1 can never equal today.
    const int today = Game::TimeHelper::NowTime().DayOfYear();
    struct StoreCase {
        const char* name;
        bool on;
        int shownDay;
        bool lit;
    };
    // The other day is normally yesterday's number, e.g. 199 on day 200. On day 1 that would be 0,
    // which is no day of the year, so 2 is used instead.
    const StoreCase stores[] = {
        {"never shown", true, -1, true},
        {"shown today", true, today, false},
        {"shown on another day", true, today == 1 ? 2 : today - 1, true},
        {"switch off", false, -1, false},
    };
    for (const StoreCase& c : stores) {
        SCOPED_TRACE(c.name);
        // Both branches name the type because a bare braced list cannot be an operand of the
        // conditional operator.
        Switches(c.on ? std::initializer_list<std::string_view>{VersionControlManager::CustomStore}
                      : std::initializer_list<std::string_view>{});
        settings.SetInt("CustomStoreOpenDate", c.shownDay);
        home.RefreshRemind_CustomStore();
        EXPECT_EQ(home.IsShowCustomStore_Remind, c.lit);
    }

    // A reference to the account's live list, so the card pushed below is found by the next
    // refresh without anything being reloaded.
    auto& items = Account().AccountData->Items;
    home.RefreshRemind_ExchangeCard();
    EXPECT_FALSE(home.IsShowExchangeCard_Button);
    auto card = std::make_shared<Game::ItemData>();
    card->_id = "free-choice-card";
    card->ChangeStaticID("12001");
    items.push_back(card);
    home.RefreshRemind_ExchangeCard();
    EXPECT_TRUE(home.IsShowExchangeCard_Button);
    EXPECT_TRUE(home.IsShowExchangeCard_Remind) << "one free-choice card lights both";
}

TEST_F(LobbyRedPointsTest, EveryEnableRecomputesTheRoleBadgeButThePeriodicBlockRunsOncePerMinute) {
    ASSERT_TRUE(loggedIn);
    ASSERT_TRUE(EnterLobby());
    StepFor(0.2);
    LobbyMainUIControl& home = *Home();
    ASSERT_TRUE(home.Remind_Character);
    // Taken after the first enable and used as the base: the checks below compare against this
    // count, not against fixed totals.
    const int runs = home.PeriodicRemindRuns;
    EXPECT_EQ(runs, 1) << "the first enable runs the periodic block";
    for (int enable = 0; enable < 2; ++enable) {
        SCOPED_TRACE(enable);
        // Sets the badge to the opposite of its rule, so that equality afterwards proves the
        // enable recomputed it. Left as it was, it could match without any work having been done.
        home.Remind_Character->SetActive(!home.RoleMenuRemind());
        Reactivate();
        EXPECT_EQ(Shown(home.Remind_Character), home.RoleMenuRemind()) << "the badge is recomputed";
    }
    EXPECT_EQ(home.PeriodicRemindRuns, runs) << "two enables within a minute";
    // 250 steps of 0.25 seconds are 62.5 seconds, just over the minute the periodic block waits.
    Step(250, 0.25F);
    Reactivate();
    EXPECT_EQ(home.PeriodicRemindRuns, runs + 1) << "a minute later the block runs again";
}

TEST_F(LobbyRedPointsTest, SevenDaySignInsFollowTheRecordOfTheirOwnKind) {
    ASSERT_TRUE(loggedIn);
    ASSERT_TRUE(EnterLobby());
    StepFor(0.5);
    LobbyMainUIControl& home = *Home();
    // The three kinds share one route and differ in the TableType they send, so a single hold
    // catches all of them.
    const std::string route = Game::SignInManager::QuerySignInDataRoute;
    HoldReplies(route);
    using Refresh = void (LobbyMainUIControl::*)();
    // Ties together what belongs to one kind: the refresh to call, the TableType it must send, its
    // switch and its two flags. The rows below can then run the same steps for each kind.
    struct Kind {
        Refresh refresh;
        const char* name;
        std::string_view switchId;
        bool LobbyMainUIControl::*entry;
        bool LobbyMainUIControl::*point;
    };
    const Kind fresh{&LobbyMainUIControl::RefreshRemind_SignInReward, "NewAccount", VersionControlManager::SignInReward,
                     &LobbyMainUIControl::IsShowSignReward_Button, &LobbyMainUIControl::IsShowSignReward_Remind};
    const Kind activity{&LobbyMainUIControl::RefreshRemind_ActivitySignInReward, "Activity",
                        VersionControlManager::ActivitySignInReward,
                        &LobbyMainUIControl::IsShowActivitySignReward_Button,
                        &LobbyMainUIControl::IsShowActivitySignReward_Remind};
    const Kind back{&LobbyMainUIControl::RefreshRemind_ReturnSignInReward, "Return",
                    VersionControlManager::ReturnSignInReward, &LobbyMainUIControl::IsShowReturnSignReward_Button,
                    &LobbyMainUIControl::IsShowReturnSignReward_Remind};
    struct Case {
        const char* name;
        const Kind* kind;
        bool switchOn;
        // The reply: a record of `claimed` days, the last one today or long ago; none; or a failure.
        int claimed;
        bool today;
        bool isReturn;
        bool withRecord;
        bool fails;
        bool entry;
        bool point;
    };
    // The switch-off row and the returning kind's first row have a day waiting yet show nothing,
    // so the record alone does not make the entry. In the failing row the record values are
    // unused, because the reply is dropped.
    const Case cases[] = {
        {"new accounts: a day waits", &fresh, true, 2, false, false, true, false, true, true},
        {"new accounts: claimed today", &fresh, true, 2, true, false, true, false, true, false},
        {"new accounts: all seven claimed", &fresh, true, 7, false, false, true, false, false, false},
        {"new accounts: switch off", &fresh, false, 2, false, false, true, false, false, false},
        {"new accounts: a reply without a record", &fresh, true, 2, false, false, false, false, false, false},
        {"new accounts: a failed query with nothing held", &fresh, true, 2, false, false, true, true, false, false},
        {"activity: a day waits", &activity, true, 6, false, false, true, false, true, true},
        {"returning: the account is not returning", &back, true, 1, false, false, true, false, false, false},
        {"returning: a returning account", &back, true, 1, false, true, true, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the data held from the previous row could answer, no request would be
        // pending, and the row would test the wrong record.
        Account().SignInManager->ClearCache();
        Switches(c.switchOn ? std::initializer_list<std::string_view>{c.kind->switchId}
                            : std::initializer_list<std::string_view>{});
        // Both flags start on, so the checks right after the call can tell clearing from never
        // having been set.
        home.*c.kind->entry = true;
        home.*c.kind->point = true;
        (home.*c.kind->refresh)();
        EXPECT_FALSE(home.*c.kind->entry) << "cleared at the call";
        EXPECT_FALSE(home.*c.kind->point);
        // Expected in the switch-off row as well: the switch does not hold the query back, it only
        // keeps the flags off when the answer arrives.
        ASSERT_EQ(HeldReplies().size(), 1U);
        EXPECT_EQ(Received(route).back().value("TableType", ""), c.kind->name);
        if (c.fails) {
            FailHeld();
        } else {
            // A reference into the held reply, so the edits below change what the callback
            // receives. They have to come before the release.
            auto& reply = *HeldReplies()[0].reply;
            if (c.withRecord) {
                reply["SignInRecord"]["RewardTimes"] = c.claimed;
                reply["SignInRecord"]["IsReturn"] = c.isReturn;
                // Written only for a claim made today; otherwise the reply keeps the server's own
                // date, which lies long ago and leaves a day waiting.
                if (c.today) reply["SignInRecord"]["LastRewardTime"] = DateText(Game::TimeHelper::NowTime());
            } else {
                reply.erase("SignInRecord");
            }
            ReleaseHeld({0});
        }
        EXPECT_EQ(home.*c.kind->entry, c.entry);
        EXPECT_EQ(home.*c.kind->point, c.point);
    }
}

TEST_F(LobbyRedPointsTest, TheSevenDayCacheAnswersOnlyItsOwnKindOnceTheDayIsClaimed) {
    ASSERT_TRUE(loggedIn);
    ASSERT_TRUE(EnterLobby());
    StepFor(0.5);
    LobbyMainUIControl& home = *Home();
    Game::SignInManager& signIn = *Account().SignInManager;
    const std::string route = Game::SignInManager::QuerySignInDataRoute;
    Switches({VersionControlManager::SignInReward, VersionControlManager::ActivitySignInReward});
    HoldReplies(route);
    // Makes the pending reply say that today's day is taken, which is the condition for the held
    // data to answer later calls. The assertion inside ends only the lambda, not the test.
    const auto claimToday = [&] {
        ASSERT_EQ(HeldReplies().size(), 1U);
        (*HeldReplies()[0].reply)["SignInRecord"]["LastRewardTime"] = DateText(Game::TimeHelper::NowTime());
        ReleaseHeld({0});
    };
    home.RefreshRemind_SignInReward();
    claimToday();
    // Later counts are relative to this one, since entering the lobby may already have used the
    // same route.
    const auto sent = Received(route).size();
    home.RefreshRemind_SignInReward();
    EXPECT_EQ(Received(route).size(), sent) << "claimed today: the held data answers";
    EXPECT_TRUE(home.IsShowSignReward_Button);
    EXPECT_FALSE(home.IsShowSignReward_Remind);

    home.RefreshRemind_ActivitySignInReward();
    EXPECT_EQ(Received(route).size(), sent + 1) << "another kind is asked";
    (*HeldReplies()[0].reply)["SignInRecord"]["RewardTimes"] = 8;
    // The reply was edited to 8 claimed days, which ends the activity run. A run with 6 claimed
    // days still shows its button in the test of the separate kinds.
    ReleaseHeld({0});
    EXPECT_FALSE(home.IsShowActivitySignReward_Button) << "a complete activity run hides its button";
    // One slot holds the data for all kinds: the activity's answer has pushed out the new-account
    // record, so that kind must ask again although it was claimed today.
    home.RefreshRemind_SignInReward();
    EXPECT_EQ(Received(route).size(), sent + 2) << "the held data is the activity's now";
    claimToday();

    // The returning-player save replaces the held data without selecting its kind.
    HoldReplies(Game::SignInManager::SaveReturnSignInDataRoute);
    signIn.SaveReturnLastSignInTime();
    // The saved record is also marked as claimed today, so only its kind can be the reason for the
    // next request. With an unclaimed day the refresh might ask anyway and the check would prove
    // nothing.
    claimToday();
    EXPECT_EQ(signIn.SignInDataType(), Game::SignInManager::SevenDaySignIn::Return);
    home.RefreshRemind_SignInReward();
    EXPECT_EQ(Received(route).size(), sent + 3) << "a returning record never answers the new-account kind";
    // Released without an edit, so the server's own new-account record comes back with its day
    // still waiting, and the point lights again.
    ReleaseHeld({0});
    EXPECT_TRUE(home.IsShowSignReward_Button);
    EXPECT_TRUE(home.IsShowSignReward_Remind) << "the demo new-account run waits for today's claim";
}

TEST_F(LobbyRedPointsTest, TheMonthlySignInLightsWhileTodaysDayWaits) {
    ASSERT_TRUE(loggedIn);
    ASSERT_TRUE(EnterLobby());
    StepFor(0.5);
    LobbyMainUIControl& home = *Home();
    Game::SignIn_MonthManager& month = *Account().SignIn_MonthManager;
    const eng::DateTime now = Game::TimeHelper::NowTime();
    struct Case {
        const char* name;
        bool switchOn;
        int rewards;
        int claimed;
        bool today;
        bool before;
        bool entry;
        bool point;
    };
    // The switch-off row differs from the others in its point: the entry goes off, but a point lit
    // before the call stays lit. The two rows that end dark also start lit, so the refresh has to
    // put the point out.
    const Case cases[] = {
        {"a day waits", true, 7, 3, false, false, true, true},
        {"claimed today", true, 7, 3, true, true, true, false},
        {"every day claimed", true, 7, 7, false, true, true, false},
        {"switch off: the point keeps its value", false, 7, 3, false, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Switches(c.switchOn ? std::initializer_list<std::string_view>{VersionControlManager::SignInReward_Month}
                            : std::initializer_list<std::string_view>{});
        // Table and record go straight into the manager's held slots, so a refresh can answer
        // without a request. The table's month has to be the current one, or the refresh would ask
        // the server.
        auto table = std::make_shared<Game::SignInTable_Month>();
        table->Month = now.Month();
        table->Rewards.resize(static_cast<std::size_t>(c.rewards));
        auto record = std::make_shared<Game::SignInRecord_Month>();
        record->RewardTimes = c.claimed;
        // Three days back stands for any claim not made today; with 3 of 7 days claimed it leaves
        // today's day waiting.
        record->LastRewardTime = c.today ? now : now.AddDays(-3);
        month.Table.Held = table;
        month.Record.Held = record;
        home.IsShowSignReward_Month_Remind = c.before;
        home.RefreshRemind_SignInReward_Month();
        EXPECT_EQ(home.IsShowSignReward_Month_Button, c.entry);
        EXPECT_EQ(home.IsShowSignReward_Month_Remind, c.point);
    }
    EXPECT_TRUE(Received(Game::SignIn_MonthManager::QueryTableRoute).empty()) << "the stored copies answered";

    Switches({VersionControlManager::SignInReward_Month});
    // Moves to the following month and stays within 1 to 12: month 5 gives 6, and month 12 gives 0
    // + 1 = 1.
    month.Table.Held->Month = now.Month() % 12 + 1;
    HoldReplies(Game::SignIn_MonthManager::QueryTableRoute);
    home.RefreshRemind_SignInReward_Month();
    EXPECT_EQ(Received(Game::SignIn_MonthManager::QueryTableRoute).size(), 1U) << "a table of another month is asked";
    // Set between the call and the failed answer, so it is the failure callback that has to put
    // the point out and not the start of the refresh.
    home.IsShowSignReward_Month_Remind = true;
    FailHeld();
    EXPECT_FALSE(home.IsShowSignReward_Month_Remind) << "no table: off";
}

TEST_F(LobbyRedPointsTest, TheGrowthPlanLightsAReachedUnclaimedRowAndHidesOnceAllAreClaimed) {
    ASSERT_TRUE(loggedIn);
    ASSERT_TRUE(EnterLobby());
    StepFor(0.5);
    LobbyMainUIControl& home = *Home();
    const std::string route = Game::GrowthPlanManager::QueryRecordRoute;
    auto& settings = eng::StoredSettings::Instance();
    Switches({VersionControlManager::GrowthPlan});
    HoldReplies(route);
    // The demo rows unlock at levels 1, 5, 10, 20 and 30; the level table ends at 30.
    struct Case {
        const char* name;
        bool active;
        std::vector<std::string> claimed;
        int level;
        int seen;
        bool fails;
        bool entry;
        bool point;
    };
    // Level 5 reaches the rows for 1 and 5, and only the first is claimed, so one waits; level 4
    // reaches just the claimed one. Level 99 lies beyond the level table and reaches nothing
    // rather than everything. The failing row would have rows to claim at level 30, yet it stays
    // dark, because without a record only the seen page counts.
    const Case cases[] = {
        {"level 5 reaches the second row", true, {"1"}, 5, 1, false, true, true},
        {"level 4 reaches only the claimed first row", true, {"1"}, 4, 1, false, true, false},
        {"every row claimed hides the entry", true, {"1", "2", "3", "4", "5"}, 30, 1, false, false, false},
        {"a level without a row reaches none", true, {"1"}, 99, 1, false, true, false},
        {"an inactive plan keeps the unseen page lit", false, {}, 30, 0, false, true, true},
        {"a failed query keeps what the call set", true, {}, 30, 1, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Info().Level = c.level;
        // 0 stands for a page not opened yet; it lights the point at the call, before the server
        // has answered.
        settings.SetInt("GrowthPlanCheck", c.seen);
        home.RefreshRemind_GrowthPlan();
        EXPECT_TRUE(home.IsShowGrowthPlan_Button) << "on at the call";
        EXPECT_EQ(home.IsShowGrowthPlan_Remind, c.seen == 0) << "the seen page decides at the call";
        if (c.fails) {
            FailHeld();
        } else {
            // One pending request per row: the reply of the row before has been released and the
            // record is never answered from a held copy.
            ASSERT_EQ(HeldReplies().size(), 1U);
            auto& reply = *HeldReplies()[0].reply;
            reply["IsActive"] = c.active;
            reply["RewardedIDs"] = c.claimed;
            ReleaseHeld({0});
        }
        EXPECT_EQ(home.IsShowGrowthPlan_Button, c.entry);
        EXPECT_EQ(home.IsShowGrowthPlan_Remind, c.point);
    }
    // The failed query counts too, since it was sent like the others.
    EXPECT_EQ(Received(route).size(), std::size(cases)) << "the record is asked every time";

    Switches({});
    home.RefreshRemind_GrowthPlan();
    EXPECT_FALSE(home.IsShowGrowthPlan_Button);
    EXPECT_FALSE(home.IsShowGrowthPlan_Remind);
    EXPECT_TRUE(HeldReplies().empty()) << "switch off: nothing asked";
}

TEST_F(LobbyRedPointsTest, SpendingRewardsReadTheirStoredTableAndRecord) {
    ASSERT_TRUE(loggedIn);
    ASSERT_TRUE(EnterLobby());
    StepFor(0.5);
    LobbyMainUIControl& home = *Home();
    const eng::DateTime now = Game::TimeHelper::NowTime();
    const eng::DateTime end = now.AddDays(3);
    // A closed table ends at the moment the test began, an open one three days later. The rows ask
    // for 100 and 500 spent and have the index ids 1 and 2, which is what a record lists as
    // claimed.
    const auto table = [&](bool open) {
        auto rows = std::make_shared<Game::CostGoldRewardTable>();
        rows->EndTime = open ? end : now;
        rows->AllRewardItems.resize(2);
        rows->AllRewardItems[0].TargetValue = 100;
        rows->AllRewardItems[0].RewardItem.IndexID = 1;
        rows->AllRewardItems[1].TargetValue = 500;
        rows->AllRewardItems[1].RewardItem.IndexID = 2;
        return rows;
    };
    // Takes the claimed ids by value and moves them into the record, so every row gets a record of
    // its own to hold.
    const auto record = [](int spent, std::vector<int> claimed) {
        auto held = std::make_shared<Game::CostGoldRewardRecord>();
        held->AccumulateCostGold = spent;
        held->RewardedIndexID = std::move(claimed);
        return held;
    };
    struct Case {
        const char* name;
        bool switchOn;
        bool open;
        bool seen;
        int spent;
        std::vector<int> claimed;
        bool before;
        bool entry;
        bool point;
    };
    // Spending exactly 100 reaches the first target; 120 reaches the same one, and with index 1
    // claimed nothing is left, as 500 is far off. The last two rows both start lit and lose the
    // entry, but a closed event keeps its point while a switched-off one clears it.
    const Case cases[] = {
        {"an unseen period", true, true, false, 0, {}, false, true, true},
        {"the spending equals the first target", true, true, true, 100, {}, false, true, true},
        {"the reached row is claimed", true, true, true, 120, {1}, true, true, false},
        {"closed: the point keeps its value", true, false, true, 0, {}, true, false, true},
        {"switch off", false, true, false, 600, {}, true, false, false},
    };
    auto& general = *Account().CostGoldRewardManager;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The marker is written in every row, 1 or 0, so a row with an unseen period is not
        // affected by the row before it.
        eng::StoredSettings::Instance().SetInt(
            Game::BaseBusinessActivityTable::SeenMarkerKey(VersionControlManager::CostGoldReward, end), c.seen);
        Switches(c.switchOn ? std::initializer_list<std::string_view>{VersionControlManager::CostGoldReward}
                            : std::initializer_list<std::string_view>{});
        // Both copies are put in place before the refresh, which then decides at once; no reply
        // has to come back and nothing is stepped.
        general.TableQuery.Held = table(c.open);
        general.RecordQuery.Held = record(c.spent, c.claimed);
        home.IsShowCostGoldReward_Remind = c.before;
        home.RefreshRemind_CostGoldReward();
        EXPECT_EQ(home.IsShowCostGoldReward_Button, c.entry);
        EXPECT_EQ(home.IsShowCostGoldReward_Remind, c.point);
    }

    // New accounts: the account's age and the switch make the entry; the table's window is not consulted.
    auto& fresh = *Account().NewAccountCostGoldRewardManager;
    fresh.TableQuery.Held = table(false);
    fresh.RecordQuery.Held = record(600, {1});
    // Start and end are both moved three days ahead, so the table has not opened yet. An entry
    // that read this window would stay off.
    fresh.TableQuery.Held->EndTime = end;
    fresh.TableQuery.Held->StartTime = end;
    Switches({VersionControlManager::CostGoldReward_NewAccount});
    // The demo value is 7: the eighth whole day still counts.
    Info().CreateTime = now - eng::TimeSpan::FromDays(7) - eng::TimeSpan::FromHours(23);
    home.RefreshRemind_NewAccountCostGoldReward();
    EXPECT_TRUE(home.IsShowNewAccountCostGoldReward_Button);
    EXPECT_TRUE(home.IsShowNewAccountCostGoldReward_Remind) << "unseen, though the table has not opened";
    // The same end as in the held table, so this marks exactly its period as seen. After that the
    // spending record decides the point.
    Seen(VersionControlManager::CostGoldReward_NewAccount, end);
    home.RefreshRemind_NewAccountCostGoldReward();
    EXPECT_TRUE(home.IsShowNewAccountCostGoldReward_Remind) << "seen: 600 spent, the 500 row unclaimed";
    // 600 covers both targets, so only the claimed list changes here: with index 2 added nothing
    // remains.
    fresh.RecordQuery.Held = record(600, {1, 2});
    home.RefreshRemind_NewAccountCostGoldReward();
    EXPECT_FALSE(home.IsShowNewAccountCostGoldReward_Remind) << "both rows claimed";
    // Eight whole days exceed the limit of 7, although the record and the table are unchanged; the
    // age alone removes the entry.
    Info().CreateTime = now - eng::TimeSpan::FromDays(8);
    home.RefreshRemind_NewAccountCostGoldReward();
    EXPECT_FALSE(home.IsShowNewAccountCostGoldReward_Button) << "past the new-account days";
    EXPECT_TRUE(Received("CostGoldRewardHandler.QueryTable").empty() &&
                Received("NewAccountCostGoldRewardHandler.QueryRecord").empty())
        << "the stored copies answered";
}

TEST(AddGoldContinueRewardCheck, ASettingIsClaimableOnceEnoughDaysReachedItsDailyAmount) {
    Game::AddGoldContinueTable table;
    // A setting gives its id, the amount to reach in a day and the number of such days. C1 needs
    // 60 on two days: the record's 60 and 100 qualify and 30 does not, which makes two. C2 needs
    // 300 once, and the best day has 100.
    table.Settings = {{"C1", 60, 2, {}}, {"C2", 300, 1, {}}};
    Game::AddGoldContinueRecord record;
    // Days need not follow each other.
    record.DayOfGolds = {{"10", 60}, {"12", 100}, {"13", 30}};
    struct Case {
        const char* name;
        const char* id;
        std::vector<std::string> claimed;
        // An empty reason means the setting can be claimed; otherwise it is the error the check
        // returns.
        std::string reason;
    };
    // The last row fixes the order of the checks: C9 is both claimed and unknown, and the claimed
    // list is looked at first.
    const Case cases[] = {
        {"two days reached 60", "C1", {}, ""},
        {"no day reached 300", "C2", {}, Game::AddGoldContinueManager::Error_AddGoldDay},
        {"claimed already", "C1", {"C1"}, Game::AddGoldContinueManager::Error_Rewarded},
        {"no such setting", "C9", {}, Game::AddGoldContinueManager::Error_Data},
        {"a claimed id is reported before a missing setting",
         "C9",
         {"C9"},
         Game::AddGoldContinueManager::Error_Rewarded},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        record.RewardedIDs = c.claimed;
        EXPECT_EQ(Game::AddGoldContinueManager::RewardCheck(c.id, table, record), c.reason);
    }
}

TEST_F(LobbyRedPointsTest, TheContinuousTopUpAsksItsRecordWithTheTablesIdOnceSeen) {
    ASSERT_TRUE(loggedIn);
    ASSERT_TRUE(EnterLobby());
    StepFor(0.5);
    LobbyMainUIControl& home = *Home();
    // With replies arriving inside the call, each refresh has finished when it returns and the
    // flags can be read without stepping.
    AnswerAtOnce();
    Switches({VersionControlManager::AddGoldContinue});
    home.RefreshRemind_AddGoldContinue();
    EXPECT_TRUE(home.IsShowAddGoldContinue_Button);
    EXPECT_TRUE(home.IsShowAddGoldContinue_Remind) << "an unseen period";
    EXPECT_TRUE(Received("AddGoldContinueHandler.QueryRecord").empty());

    // Needs the refresh above, which fills the held table whose end makes the marker key.
    Seen(VersionControlManager::AddGoldContinue, Account().AddGoldContinueManager->Table.Held->EndTime);
    home.RefreshRemind_AddGoldContinue();
    EXPECT_TRUE(home.IsShowAddGoldContinue_Remind) << "the demo record reaches 100 on three days";
    // The record is fetched under the id of the table that was just held. It goes out only now,
    // because an unseen period lit the point without needing it.
    const auto asked = Received("AddGoldContinueHandler.QueryRecord");
    ASSERT_EQ(asked.size(), 1U);
    EXPECT_EQ(asked[0].value("TableID", ""), "AGC-DEMO");
    // Changes the held record in place, as a claim of C2 would leave it. The next refresh reads it
    // from there, so no new query is needed to see the point go out.
    Account().AddGoldContinueManager->Record.Held->RewardedIDs = {"C2"};
    home.RefreshRemind_AddGoldContinue();
    EXPECT_FALSE(home.IsShowAddGoldContinue_Remind) << "its only claimable setting taken";
    EXPECT_EQ(Received("AddGoldContinueHandler.QueryTable").size(), 1U) << "the stored copies answer";
}

TEST_F(LobbyRedPointsTest, TheShareReminderAsksTheShareRecordAndAClaimedRewardAsksAgain) {
    // The server keeps the share period on the real clock.
    engine->manualClock()->SetUtcNow(eng::DateTime::SystemUtcNow());
    ASSERT_TRUE(loggedIn);
    ASSERT_TRUE(EnterLobby());
    StepFor(0.5);
    const std::string route = "FBShareHandler.QueryAccountFBShareData";
    Switches({});
    // The count so far is the base, because the lobby may have asked for the share record while it
    // was being entered.
    auto asked = Received(route).size();
    Reactivate();
    StepFor(0.5);
    EXPECT_EQ(Received(route).size(), asked) << "switch 50 off: nothing is asked";
    EXPECT_FALSE(Home()->IsFBShare_Button);

    Switches({"50"});
    // The screen is enabled again and no refresh is called directly, so this also proves that
    // enabling it starts the share query once the switch is on.
    Reactivate();
    ASSERT_TRUE(StepUntilReal([&] { return Received(route).size() == asked + 1; }, 10))
        << "the main screen asks for its share reminder";
    StepFor(0.5);
    EXPECT_TRUE(Home()->IsFBShare_Button);
    asked = Received(route).size();

    // A share, then its reward claimed on the share panel: the reminder asks again and goes out.
    bool shared = false;
    // The callback writes to a local variable by reference, so the wait below has to see it run
    // before the test moves on. The second argument is not used; only the absence of an error
    // counts.
    Account().FBManager->UpdateFBShareData([&](auto error, auto) { shared = !error; });
    ASSERT_TRUE(StepUntilReal([&] { return shared; }, 10));
    // Lit by hand, so that a dark point at the end is a change made by the claim and not a value
    // left over from before.
    Home()->IsShowFBShare_Remind = true;
    eng::GameObject* canvas = eng::Engine::Current().FindObject("Canvas");
    ASSERT_NE(canvas, nullptr);
    const auto source = Game::UiAssetLoader::LoadTemplate(Game::FBSharePanel::Name);
    // Checked before the pointer is dereferenced to make the instance, which is placed under the
    // lobby's canvas.
    ASSERT_TRUE(source);
    auto* panel = Game::UiAssetLoader::InstantiateObject(*source, canvas)->GetComponent<Game::FBSharePanel>();
    ASSERT_NE(panel, nullptr);
    StepFor(0.5);
    // Nothing here calls the main screen's refresh: the new request on the route has to follow
    // from the claimed reward itself.
    panel->OnGetReward();
    ASSERT_TRUE(StepUntilReal([&] { return Received(route).size() > asked; }, 10));
    StepFor(0.5);
    EXPECT_TRUE(Home()->IsFBShare_Button);
    EXPECT_FALSE(Home()->IsShowFBShare_Remind) << "rewarded: the next period has not begun";
}

TEST_F(LobbyRedPointsTest, MailAndGuildRefreshesAskTheirManagers) {
    ASSERT_TRUE(loggedIn);
    ASSERT_TRUE(EnterLobby());
    StepFor(0.5);
    LobbyMainUIControl& home = *Home();
    ASSERT_TRUE(home.Remind_Mail);
    const std::string mailRoute = Game::MailManager::QueryAllMailRoute;
    AnswerAtOnce();
    home.RefreshRemind_Mail();
    EXPECT_TRUE(Shown(home.Remind_Mail)) << "one demo mail's items wait";
    // A reference to the manager's own list, which the refresh above has just filled.
    const auto& mails = Account().MailManager->Mails;
    ASSERT_EQ(mails.size(), 3U);
    EXPECT_EQ(mails[0]->_id, "M-GIFT") << "newest first";

    HoldReplies(mailRoute);
    home.RefreshRemind_Mail();
    EXPECT_FALSE(Shown(home.Remind_Mail)) << "hidden at the call";
    // The mails from the first refresh are still held, and one of them has items waiting, so the
    // failure lights the badge again instead of leaving it hidden.
    FailHeld();
    EXPECT_TRUE(Shown(home.Remind_Mail)) << "a failed query evaluates the mails held";
    home.RefreshRemind_Mail();
    ASSERT_EQ(HeldReplies().size(), 1U);
    // Marks the mails received in the pending reply itself, so the point goes out because of the
    // new answer and not because of the mails held so far.
    for (auto& mail : (*HeldReplies()[0].reply)["Mails"])
        mail["Received"] = true;
    ReleaseHeld({0});
    EXPECT_FALSE(Shown(home.Remind_Mail)) << "every mail received";

    const std::string guildRoute = Game::GuildManager::QueryAllMemberRoute;
    const auto asked = Received(guildRoute).size();
    Info().Guild.clear();
    home.RefreshRemind_Guild();
    EXPECT_EQ(Received(guildRoute).size(), asked) << "outside a guild nothing is asked";
    Info().Guild = "G1";
    // Members and guild record are both emptied, so that whatever is found in them afterwards can
    // only have come from this reply.
    Account().GuildManager->GuildMembers.reset();
    Account().AccountData->Guild.reset();
    home.RefreshRemind_Guild();
    EXPECT_EQ(Received(guildRoute).size(), asked + 1);
    ASSERT_TRUE(Account().GuildManager->GuildMembers);
    EXPECT_EQ(Account().GuildManager->GuildMembers->Accounts.size(), 2U);
    ASSERT_TRUE(Account().AccountData->Guild);
    EXPECT_EQ(Account().AccountData->Guild->_id, "G1") << "the reply refreshes the guild record";
}

TEST_F(LobbyRedPointsTest, PartnerProductAndLimitedOfferShowTheirButtons) {
    ASSERT_TRUE(loggedIn);
    ASSERT_TRUE(EnterLobby());
    StepFor(0.5);
    LobbyMainUIControl& home = *Home();
    ASSERT_TRUE(home.CompanyProductButton && home.CompanyProductName);
    const std::string route = Game::ActivityManager::QueryCompanyRoute;
    auto& activities = *Account().ActivityManager;
    // A product already held would answer the first refresh and no request would be left to edit.
    activities.CompanyProductData.reset();
    HoldReplies(route);
    home.RefreshRemind_CompanyProduct();
    ASSERT_EQ(HeldReplies().size(), 1U);
    (*HeldReplies()[0].reply)["IconBase64"] = "";
    // The picture was emptied in this reply. The product is then not kept, which is why the next
    // refresh has to ask again, while the complete one after it is held and answers the third
    // call.
    ReleaseHeld({0});
    EXPECT_FALSE(Shown(home.CompanyProductButton)) << "a product without its picture counts as none";
    home.RefreshRemind_CompanyProduct();
    ReleaseHeld({0});
    EXPECT_TRUE(Shown(home.CompanyProductButton));
    EXPECT_EQ(home.CompanyProductName->text, "Star Garden");
    home.RefreshRemind_CompanyProduct();
    EXPECT_TRUE(HeldReplies().empty()) << "the held product answers";
    EXPECT_TRUE(Shown(home.CompanyProductButton));

    ASSERT_TRUE(home.LimitProductButton);
    const eng::DateTime now = Game::TimeHelper::NowTime();
    auto store = std::make_shared<Game::CustomStoreData>();
    auto product = std::make_shared<Game::CustomStoreProduct>();
    product->_id = "LIMIT-1";
    product->GroupID = Game::CustomStoreProduct::LimitGroupID;
    // The record belongs to the product through its StoreID, which equals the product's id
    // "LIMIT-1".
    auto offer = std::make_shared<Game::CustomStoreRecord>();
    offer->StoreID = "LIMIT-1";
    offer->IsTriggerOn = true;
    offer->LimitEndTime = now.AddHours(1);
    // The lists share these objects with the test, so changing product and offer in the loop below
    // changes what the manager reads, without rebuilding the store.
    store->StoreList = {product};
    store->RecordList = {offer};
    Account().CustomStoreManager->_NetCustomStore = std::make_shared<Game::NetCustomStore>();
    Account().CustomStoreManager->_NetCustomStore->CustomStoreData = store;
    struct Case {
        const char* name;
        std::string group;
        bool triggered;
        eng::DateTime end;
        bool shown;
    };
    // Each dark row breaks exactly one condition of the running offer: its end, its trigger or its
    // group. An end equal to now is already over, so the end has to lie in the future.
    const Case cases[] = {
        {"a running offer", Game::CustomStoreProduct::LimitGroupID, true, now.AddHours(1), true},
        {"an offer ending now", Game::CustomStoreProduct::LimitGroupID, true, now, false},
        {"an offer not triggered", Game::CustomStoreProduct::LimitGroupID, false, now.AddHours(1), false},
        {"not a limited product", "1", true, now.AddHours(1), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        product->GroupID = c.group;
        offer->IsTriggerOn = c.triggered;
        offer->LimitEndTime = c.end;
        // Starts the button in the opposite state, so every row needs the refresh to change it.
        home.LimitProductButton->SetActive(!c.shown);
        home.RefreshRemind_LimitProduct();
        EXPECT_EQ(Shown(home.LimitProductButton), c.shown);
    }
}

} // namespace
