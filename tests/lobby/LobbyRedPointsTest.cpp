#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "account/AccountData.h"
#include "account/AccountInfo.h"
#include "activities/BaseBusinessActivityTable.h"
#include "core/BaseBitData.h"
#include "core/TimeHelper.h"
#include "core/VersionControlManager.h"
#include "engine/base/DateTime.h"
#include "engine/base/TimeSpan.h"
#include "engine/core/GameObject.h"
#include "engine/storage/StoredSettings.h"
#include "events/LuckyCatRecords.h"
#include "items/ItemData.h"
#include "lobby/LobbyMainUIControl.h"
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
        Game::BaseBitData bits;
        for (const auto id : ids)
            bits.SetIndex(std::stoi(std::string(id)));
        Account().AccountData->VersionControlInfo = bits.BitString();
    }
    static bool Shown(const eng::Ref<eng::GameObject>& object) { return object && object->activeSelf(); }
    void Reactivate() {
        Home()->gameObject().SetActive(false);
        Home()->gameObject().SetActive(true);
        Step(3);
    }
    // Runs the lucky-cat refresh and lets its queries come back.
    void RefreshLuckyCat() {
        Home()->RefreshRemind_LuckyCat();
        StepFor(0.5);
    }
    static std::string LuckyCatMarker() {
        const auto end = eng::DateTime::Parse(kLuckyCatEnd);
        return Game::BaseBusinessActivityTable::SeenMarkerKey(VersionControlManager::LuckyCat,
                                                              end.value_or(eng::DateTime::MinValue));
    }
};

TEST(LobbyRedPointDays, DaysCountWholeDaysSinceTheAccountWasCreated) {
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
    table.Datas = {{"1", 100}, {"2", 200}, {"3", 300}};
    struct Case {
        const char* name;
        const char* stepId;
        int gold;
        bool before;
        bool after;
    };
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
        Home()->IsShowLuckyCat_Remind = c.before;
        Home()->ProcesskLuckyCatRemind(&table, &record);
        EXPECT_EQ(Home()->IsShowLuckyCat_Remind, c.after);
    }
    const Game::LuckyCatTable empty;
    const Game::LuckyCatRecord none;
    Info().SetGold(100000);
    Home()->IsShowLuckyCat_Remind = false;
    Home()->ProcesskLuckyCatRemind(&empty, &none);
    EXPECT_FALSE(Home()->IsShowLuckyCat_Remind) << "an empty table lights nothing";
}

TEST_F(LobbyRedPointsTest, TheLuckyCatPointFollowsTheDatedMarkerThenTheRecordsNextPrice) {
    ASSERT_TRUE(loggedIn);
    ASSERT_TRUE(EnterLobby());
    StepFor(0.5);
    Switches({VersionControlManager::LuckyCat});
    Info().CreateTime = Game::TimeHelper::NowTime() - eng::TimeSpan::FromDays(30);
    Info().SetGold(0);
    RefreshLuckyCat();
    EXPECT_TRUE(Home()->IsShowLuckyCat_Button);
    EXPECT_TRUE(Home()->IsShowLuckyCat_Remind) << "an unseen period lights the point";
    EXPECT_TRUE(Received("LuckyCatHandler.QueryRecord").empty()) << "the record is asked only once seen";

    eng::StoredSettings::Instance().SetInt(LuckyCatMarker(), 1);
    RefreshLuckyCat();
    EXPECT_FALSE(Home()->IsShowLuckyCat_Remind) << "one step drawn, 0 of the next step's 200";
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
    eng::StoredSettings::Instance().SetInt(std::string(VersionControlManager::LuckyCat_NewAccount), 1);
    RefreshLuckyCat();
    EXPECT_TRUE(Home()->IsShowLuckyCat_Remind) << "seen, and nothing drawn yet: lit whatever the currency";
    EXPECT_EQ(Received("NewAccountLuckyCatHandler.QueryRecord").size(), 1U);
    EXPECT_TRUE(Received("LuckyCatHandler.QueryTable").empty()) << "the normal draw is not considered";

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
    const auto refreshAll = [&] {
        home.RefreshRemind_AddGoldReward_A();
        home.RefreshRemind_AddGoldReward_B();
        home.RefreshRemind_AddGoldReward_C();
        home.RefreshRemind_AddGoldReward_Step();
        home.RefreshRemind_DoubleAddGold();
        home.RefreshRemind_AddGoldRank();
        StepFor(0.5);
    };
    struct Flags {
        const char* name;
        bool LobbyMainUIControl::*entry;
        bool LobbyMainUIControl::*point;
        // Unseen, seen, and with every switch off: entry and point.
        bool unseen[2];
        bool seen[2];
        bool off[2];
    };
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
        {"ranking: ended",
         &LobbyMainUIControl::IsShowAddGoldRank_Button,
         &LobbyMainUIControl::IsShowAddGoldRank_Remind,
         {false, false},
         {false, false},
         {false, false}},
    };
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
    home.IsShowAddGoldReward_C_Remind = true;
    refreshAll();
    expect("unseen", [](const Flags& f) { return f.unseen; });

    const auto end = eng::DateTime::Parse(kLuckyCatEnd).value_or(eng::DateTime::MinValue);
    for (const auto id : {VersionControlManager::AddGold_A, VersionControlManager::AddGold_B,
                          VersionControlManager::AddGoldReward_Step, VersionControlManager::DoubleAddGold})
        eng::StoredSettings::Instance().SetInt(Game::BaseBusinessActivityTable::SeenMarkerKey(id, end), 1);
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
    const auto asked = Received("OnlineRewardHandler.QueryRecord");
    ASSERT_EQ(asked.size(), 1U);
    EXPECT_EQ(asked[0].value("TableID", ""), "OR-DEMO");

    const auto end = eng::DateTime::Parse(kLuckyCatEnd).value_or(eng::DateTime::MinValue);
    eng::StoredSettings::Instance().SetInt(
        Game::BaseBusinessActivityTable::SeenMarkerKey(VersionControlManager::LittleMaryVersionID_1, end), 1);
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
    HoldReplies("FirstAddGoldHandler.QueryFirstAddGoldRecord");
    struct Case {
        const char* name;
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
        home.RefreshRemind_FirstAddGold();
        ASSERT_EQ(HeldReplies().size(), 2U);
        ASSERT_TRUE(HeldReplies()[0].reply && HeldReplies()[1].reply);
        (*HeldReplies()[0].reply)["Complated"] = false;
        (*HeldReplies()[1].reply)["Complated"] = true;
        EXPECT_FALSE(home.IsShowFirstAddGold_Button) << "cleared at the call";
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

    Switches({VersionControlManager::MonthCard_AllLife});
    home.RefreshRemind_MonthCard();
    EXPECT_TRUE(home.IsShowMonthCard_Button);
    EXPECT_TRUE(home.IsShowMonthCard_Remind);
    settings.SetInt("MonthCardCheck", 1);
    home.RefreshRemind_MonthCard();
    EXPECT_TRUE(home.IsShowMonthCard_Button);
    EXPECT_FALSE(home.IsShowMonthCard_Remind);
    Switches({});
    settings.SetInt("MonthCardCheck", 0);
    home.RefreshRemind_MonthCard();
    EXPECT_FALSE(home.IsShowMonthCard_Button);
    EXPECT_FALSE(home.IsShowMonthCard_Remind) << "off with its entry";

    const int today = Game::TimeHelper::NowTime().DayOfYear();
    struct StoreCase {
        const char* name;
        bool on;
        int shownDay;
        bool lit;
    };
    const StoreCase stores[] = {
        {"never shown", true, -1, true},
        {"shown today", true, today, false},
        {"shown on another day", true, today == 1 ? 2 : today - 1, true},
        {"switch off", false, -1, false},
    };
    for (const StoreCase& c : stores) {
        SCOPED_TRACE(c.name);
        Switches(c.on ? std::initializer_list<std::string_view>{VersionControlManager::CustomStore}
                      : std::initializer_list<std::string_view>{});
        settings.SetInt("CustomStoreOpenDate", c.shownDay);
        home.RefreshRemind_CustomStore();
        EXPECT_EQ(home.IsShowCustomStore_Remind, c.lit);
    }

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
    const int runs = home.PeriodicRemindRuns;
    EXPECT_EQ(runs, 1) << "the first enable runs the periodic block";
    for (int enable = 0; enable < 2; ++enable) {
        SCOPED_TRACE(enable);
        home.Remind_Character->SetActive(!home.RoleMenuRemind());
        Reactivate();
        EXPECT_EQ(Shown(home.Remind_Character), home.RoleMenuRemind()) << "the badge is recomputed";
    }
    EXPECT_EQ(home.PeriodicRemindRuns, runs) << "two enables within a minute";
    Step(250, 0.25F);
    Reactivate();
    EXPECT_EQ(home.PeriodicRemindRuns, runs + 1) << "a minute later the block runs again";
}

} // namespace
