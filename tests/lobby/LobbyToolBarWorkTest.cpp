/*
 * Runs the lobby tool bar inside an entered lobby and checks what it sends on its timers and what
 * its buttons show, open or hide. The fixture parks both timers far ahead, so periodic work starts
 * when a test moves a timer back. Re-login tests follow one order: set the clock, the last login
 * and the countdown, run a check, then wait for the reply's log line before looking at what the
 * reply did. Several tests replace static tables, which outlive a single test, so the fixture
 * loads the demo tables again when it ends.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "activities/ActivityManager.h"
#include "activities/CostGoldRewardManager.h"
#include "activities/data/ActivityStaticData.h"
#include "core/TimeHelper.h"
#include "core/model/GameControl.h"
#include "core/ui/MessageBoxControl.h"
#include "engine/base/Log.h"
#include "engine/core/Component.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIObjects.h"
#include "events/OnlineRewardManager.h"
#include "events/data/OnlineRewardRecords.h"
#include "guilds/data/PlayerPVETotalPoint.h"
#include "items/ItemManager.h"
#include "items/data/ItemData.h"
#include "lobby/ui/LobbyMainUIControl.h"
#include "lobby/ui/LobbyToolBar.h"
#include "lobby/ui/SettingsUIControl.h"
#include "progression/data/SceneData.h"
#include "quests/data/TeachingStaticData.h"
#include "shops/StoreControl.h"
#include "shops/data/NewStoreStaticData.h"
#include "shops/ui/BuyEnergyPopupUIControl.h"
#include "shops/ui/StoreUIControl.h"
#include "social/MailManager.h"
#include "social/data/HeadFrameStaticData.h"
#include "social/data/MailData.h"
#include "social/ui/ChatPanel.h"
#include "social/ui/MailPanel.h"
#include "support/client/AccountServerTest.h"
#include "support/client/ActivitySchedule.h"
#include "support/client/DemoTables.h"
#include "support/client/FakeWidgetServices.h"
#include "support/client/LobbyTest.h"

namespace {

using Game::LobbyToolBar;

constexpr const char* kLoginRoute = "AccountHandler.Login";
constexpr const char* kPointRoute = "ActivityHandler.QueryLimitedTimeActivityPointReward";
constexpr const char* kGuildPointRoute = "PVEHandler.QueryGuildPVEPlayerPoint";

// A game-clock time of 2026.
eng::DateTime When(int month, int day, int hour, int minute) {
    return eng::DateTime::FromYMDHMS(2026, month, day, hour, minute).value_or(eng::DateTime::UnixEpoch);
}

// Counts the enable and disable handling of its object.
class EnableCounter final : public eng::Component {
public:
    std::string_view TypeName() const override { return "EnableCounter"; }
    bool WantsUpdate() const override { return false; }
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
    int enables = 0;
    int disables = 0;
};

// The lobby entered with the known account; the bar's timers wait until a test forces a check.
class BarWorkTest : public gc_test::LobbyTest {
protected:
    // The initializer saves the old level before the body lowers it to Debug; ReLoginAnswered
    // depends on a message reaching the log.
    BarWorkTest() : level_(eng::log::GetLevel()) { eng::log::SetLevel(eng::log::Level::Debug); }
    ~BarWorkTest() override {
        // The log level and the tables are global, so both are put back here, which also runs when
        // an assertion has ended a test early.
        eng::log::SetLevel(level_);
        gc_test::LoadDemoTables();
    }
    void SetUp() override {
        ASSERT_TRUE(loggedIn);
        // No lobby tutorial: the demo one would cover the bar's buttons (the destructor reloads the demo tables).
        Game::TeachingStaticData::InitStaticData("ID,TriggerType\n", true);
        ASSERT_TRUE(EnterLobby());
        bar = LobbyToolBar::Live();
        ASSERT_NE(bar, nullptr);
        // Engine time does not get near 1e9 in a test, so neither timer falls due until one is set
        // back.
        bar->NextUpdateTime = 1e9;
        bar->NextUpdateLimitedTimeActivityTime = 1e9;
    }
    static Game::GameControl& Client() { return *Game::GameControl::Existing(); }
    // One re-login check on the next frame.
    void CheckReLogin() {
        // Zero has already passed on the engine clock, so the check is due in the next frame. It
        // has to be set again for each forced check, as the bar otherwise waits a second after the
        // last one.
        bar->NextUpdateTime = 0;
        Step();
    }
    // Waits for the re-login's reply handling (its "Relogin" line).
    bool ReLoginAnswered() {
        return StepUntilReal(
            [this] {
                // Scans from the oldest entry held, so the line of an earlier re-login counts too;
                // a test that sends two logins cannot use this to tell their replies apart.
                for (const auto& entry : log.Entries())
                    if (entry.message == "Relogin") return true;
                return false;
            },
            10);
    }
    // The game clock stands at `now`; the last login was at `last`; the countdown holds `countdown`.
    void NewHour(eng::DateTime last, eng::DateTime now, float countdown) {
        // Sets the state and runs no check. What counts is the hour on the clock, not the time
        // passed: 9:50 and 10:05 are a new hour although fifteen minutes lie between them.
        SetGameClock(now);
        Client().LastLoginTime = last;
        bar->_NextLoginCountDown = countdown;
    }

    LobbyToolBar* bar = nullptr;
    eng::log::Level level_;
};

// ---- the hourly re-login ----

struct CountdownCase {
    const char* name;
    float countdown;
    // Counts from 1. Each check takes one off the countdown: 4 becomes 3, 2 and 1 over three
    // checks and the login goes out at the fourth, while 0 sends at the first.
    int sentAtCheck;
};

class ReLoginCountdownTest : public BarWorkTest, public ::testing::WithParamInterface<CountdownCase> {};

TEST_P(ReLoginCountdownTest, InANewHourTheLoginGoesOutOnceTheCountdownHasRunOut) {
    gc_test::ClientSends sends;
    NewHour(At(1, 2, 9, 50), At(1, 2, 10, 5), GetParam().countdown);
    // Runs on past the sending check, so the expected count of 1 also shows that no second login
    // follows.
    for (int check = 1; check <= 5; ++check) {
        CheckReLogin();
        EXPECT_EQ(sends.To(kLoginRoute).size(), check >= GetParam().sentAtCheck ? 1u : 0u) << "check " << check;
    }
    EXPECT_EQ(Client().LastLoginTime.Hour(), 10);
    // The countdown ends within 0 to 4 whatever it started from; the two cases of this suite start
    // at the ends of that range.
    EXPECT_GE(bar->_NextLoginCountDown, 0.0f);
    EXPECT_LE(bar->_NextLoginCountDown, 4.0f);
    EXPECT_TRUE(ReLoginAnswered());
}

INSTANTIATE_TEST_SUITE_P(, ReLoginCountdownTest,
                         ::testing::Values(CountdownCase{"CountdownZeroAtTheNextCheck", 0, 1},
                                           CountdownCase{"CountdownFourAtTheFourthCheck", 4, 4}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(BarWorkTest, InTheHourOfTheLastLoginNothingIsSent) {
    gc_test::ClientSends sends;
    // 58 minutes pass, yet both times are in hour 10. The countdown is already 0, so the hour
    // alone holds the login back.
    NewHour(At(1, 2, 10, 1), At(1, 2, 10, 59), 0);
    for (int check = 0; check < 3; ++check)
        CheckReLogin();
    EXPECT_TRUE(sends.To(kLoginRoute).empty());
}

TEST_F(BarWorkTest, TheChecksComeOnceASecondOfEngineTime) {
    gc_test::ClientSends sends;
    NewHour(At(1, 2, 9, 50), At(1, 2, 10, 5), 2);
    // Due now and left alone afterwards, so the bar itself sets the time of the second check.
    bar->NextUpdateTime = eng::Time::time();
    Step(30); // the first check: 2 -> 1
    EXPECT_TRUE(sends.To(kLoginRoute).empty());
    // At sixty frames a second, 30 frames are half a second and 70 in all about 1.17 seconds,
    // which takes in a second check but no third.
    Step(40); // the second, a second later: sent
    EXPECT_EQ(sends.To(kLoginRoute).size(), 1u);
    EXPECT_TRUE(ReLoginAnswered());
}

struct DayCase {
    const char* name;
    eng::DateTime last;
    eng::DateTime now;
    // Both cases change the hour and so send a login; the change of day decides whether the caches
    // go.
    bool cleared;
};

class ReLoginDayTest : public BarWorkTest, public ::testing::WithParamInterface<DayCase> {};

TEST_P(ReLoginDayTest, AReLoginAcrossMidnightClearsTheEventCaches) {
    auto& managers = Account();
    managers.CostGoldRewardManager->RecordQuery.Held = std::make_shared<Game::CostGoldRewardRecord>();
    managers.OnlineRewardManager->OnlineRewardTable = std::make_shared<Game::OnlineRewardTable>();
    managers.OnlineRewardManager->OnlineRewardRecordMap["T1"] = std::make_shared<Game::OnlineRewardRecord>();
    NewHour(GetParam().last, GetParam().now, 0);
    CheckReLogin();
    ASSERT_TRUE(ReLoginAnswered());
    // Comparing "is gone" with the flag covers both cases in one line. It comes after the reply
    // has been handled, so a clearing done on sending or on the answer is seen alike.
    EXPECT_EQ(managers.CostGoldRewardManager->RecordQuery.Held == nullptr, GetParam().cleared);
    EXPECT_EQ(managers.OnlineRewardManager->OnlineRewardTable == nullptr, GetParam().cleared);
    EXPECT_TRUE(managers.OnlineRewardManager->OnlineRewardRecordMap.contains("T1"))
        << "online-time records live as long as the account model";
}

INSTANTIATE_TEST_SUITE_P(, ReLoginDayTest,
                         ::testing::Values(DayCase{"AcrossMidnight", When(1, 1, 23, 40), When(1, 2, 0, 10), true},
                                           DayCase{"WithinTheDay", When(1, 2, 8, 40), When(1, 2, 9, 10), false}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(BarWorkTest, TheReplyRunsThePanelOnTopThroughItsDisableAndEnableHandling) {
    eng::GameObject* panel = eng::ui::CreateUIObject("CountedPanel", Home()->gameObject().parent());
    auto* counter = panel->AddComponent<EnableCounter>();
    bar->ShowPanel(panel, true);
    Step();
    // Adding the component and showing the panel can run the handlers too, so the counts are taken
    // here and the test looks at the increase.
    const int enables = counter->enables;
    const int disables = counter->disables;
    NewHour(At(1, 2, 9, 50), At(1, 2, 10, 5), 0);
    CheckReLogin();
    ASSERT_TRUE(ReLoginAnswered());
    EXPECT_EQ(counter->disables, disables + 1);
    EXPECT_EQ(counter->enables, enables + 1);
    EXPECT_TRUE(panel->activeSelf());
}

// ---- the limited-time activity poll ----

struct PollCase {
    const char* name;
    const char* type;  // of the running limited-time activity; null: none runs
    const char* route; // null: nothing is sent
};

class LimitedTimePollTest : public BarWorkTest, public ::testing::WithParamInterface<PollCase> {};

TEST_P(LimitedTimePollTest, EveryThreeSecondsTheRunningActivityIsAskedAndTheMailReminderRefreshed) {
    const PollCase& c = GetParam();
    std::string table = "ID,Name,Group,Type,Count,Weeks,PreScene,CanPVE,ResetCosts,StageEntrance,StoreEndTime,"
                        "VERSION_SWITCH\nACT_DAY_1,UI_Activity_Name_DAY_1,8,Element,3,,,0,,,,\n";
    // The row is left out when no type is given, while group 10 below still lists ACT_LT. A
    // scheduled ID without a row in the table therefore counts as nothing running.
    if (c.type) table += std::string("ACT_LT,UI_Activity_Name_LIMIT_1,10,") + c.type + ",3,,,0,,,,\n";
    Game::ActivityStaticData::InitStaticData(table, true);
    // The limited-time activity runs only inside a schedule group's window.
    gc_test::HoldSchedule(Account().ActivityManager->ActivityGroupSettingContainer,
                          {gc_test::RunningGroup("8", {"ACT_DAY_1"}), gc_test::RunningGroup("10", {"ACT_LT"})});
    // Cleared so that a non-null value at the end was put there during the poll.
    Account().ActivityManager->PlayerPVETotalPoint.reset();
    const int refreshes = Home()->MailRemindRefreshes;
    gc_test::ClientSends sends;
    // Without an expected route, both poll routes are added up, so a request on either one fails
    // the case.
    const auto sent = [&] {
        return c.route ? sends.To(c.route).size() : sends.To(kPointRoute).size() + sends.To(kGuildPointRoute).size();
    };
    bar->NextUpdateLimitedTimeActivityTime = eng::Time::time();
    Step();
    const std::size_t first = c.route ? 1u : 0u;
    EXPECT_EQ(sent(), first);
    // 1 + 170 frames at sixty a second are 2.85 seconds; the 20 after them make 3.18.
    Step(170); // under three seconds later
    EXPECT_EQ(sent(), first);
    Step(20); // past three seconds
    EXPECT_EQ(sent(), 2 * first);
    if (!c.route) return;
    // One refresh for each of the two polls; asking for at least two leaves room for refreshes
    // from elsewhere.
    EXPECT_TRUE(StepUntilReal([&] { return Home()->MailRemindRefreshes >= refreshes + 2; }, 10));
    const auto bodies = Received(c.route);
    ASSERT_FALSE(bodies.empty());
    if (std::string(c.type) == "ActivityPoint") {
        EXPECT_EQ(bodies.back().value("Activity", ""), "ACT_LT");
    } else {
        ASSERT_NE(Account().ActivityManager->PlayerPVETotalPoint, nullptr);
        EXPECT_EQ(Account().ActivityManager->PlayerPVETotalPoint->Score, 0);
    }
}

// The Element case has an activity running in its window like the first two, so it shows that the
// type decides whether a request goes out.
INSTANTIATE_TEST_SUITE_P(, LimitedTimePollTest,
                         ::testing::Values(PollCase{"PointActivity", "ActivityPoint", kPointRoute},
                                           PollCase{"GuildBoss", "Gboss", kGuildPointRoute},
                                           PollCase{"AnotherType", "Element", nullptr},
                                           PollCase{"NoneRunning", nullptr, nullptr}),
                         [](const auto& p) { return std::string(p.param.name); });

// ---- the main-screen mirrors ----

TEST_F(BarWorkTest, TheHomeButtonShowsExactlyWhileTheMainScreenIsHidden) {
    // The button follows the main screen during a frame, so each change below gets a Step before
    // the button is read.
    Step();
    EXPECT_FALSE(Screen().IsVisible("LobbyToolBar/OnHome"));
    eng::GameObject* panel = eng::ui::CreateUIObject("SomePanel", Home()->gameObject().parent());
    bar->ShowPanel(panel, true);
    Step();
    EXPECT_TRUE(Screen().IsVisible("LobbyToolBar/OnHome"));
    bar->OnHome();
    Step();
    EXPECT_FALSE(Screen().IsVisible("LobbyToolBar/OnHome"));
}

// ---- the head frame and the mail reminder ----

TEST_F(BarWorkTest, HomeShowsTheAccountsHeadFrameAndAnUnknownFrameLeavesItAsItWas) {
    eng::ui::Image* frame = Screen().ImageOf("LobbyToolBar/HeadFrame");
    ASSERT_NE(frame, nullptr);
    gc_test::UseSprites();
    Game::HeadFrameStaticData::InitStaticData("ID,IconName,AchievementCount\n1,Frame_01,0\n2,Frame_02,10\n", true);
    Info().HeadFrame = "2";
    bar->OnHome();
    ASSERT_TRUE(StepUntilReal([&] { return frame->activeSprite() == "Icon/HeadFrame/Frame_02"; }, 10));
    Info().HeadFrame = "99";
    bar->OnHome();
    // An unchanged picture gives nothing to wait for, so a short fixed time is allowed in which a
    // wrong change could show.
    StepFor(0.2);
    EXPECT_EQ(frame->activeSprite(), "Icon/HeadFrame/Frame_02");
    Game::HeadFrameStaticData::Clear();
}

TEST_F(BarWorkTest, TheMailDotShowsExactlyWhileAMailIsNotReceived) {
    // An empty mailbox counts as nothing waiting, and in the last case a single unreceived mail
    // among two is enough for the dot.
    const struct {
        std::vector<bool> received;
        bool shown;
    } cases[] = {{{}, false}, {{true, true}, false}, {{true, false}, true}};
    for (const auto& c : cases) {
        auto& mails = Account().MailManager->Mails;
        mails.clear();
        for (bool received : c.received) {
            auto mail = std::make_shared<Game::MailData>();
            mail->Received = received;
            mails.push_back(mail);
        }
        bar->RefreshMailRemind();
        EXPECT_EQ(bar->Remind_Mail->activeSelf(), c.shown) << c.received.size() << " mails";
    }
}

// ---- the buttons ----

TEST_F(BarWorkTest, TheMailButtonPushesTheMailPanel) {
    ASSERT_TRUE(Screen().Press("LobbyToolBar/OnMail"));
    ASSERT_TRUE(
        StepUntilReal([this] { return bar->NowPanel() && bar->NowPanel()->GetComponent<Game::MailPanel>(); }, 10));
    EXPECT_FALSE(Home()->gameObject().activeSelf());
}

TEST_F(BarWorkTest, TheChatButtonOpensTheChatOutsideTheHistory) {
    ASSERT_TRUE(Screen().Press("LobbyToolBar/OnChat"));
    ASSERT_TRUE(StepUntilReal([] { return Game::ChatPanel::Live() != nullptr; }, 10));
    // The chat is open and yet no panel is current and the main screen stays active, unlike with
    // the mail panel, which hides it.
    EXPECT_EQ(bar->NowPanel(), nullptr);
    EXPECT_TRUE(Home()->gameObject().activeSelf());
}

TEST_F(BarWorkTest, TheSettingsButtonPushesTheSettingsPanel) {
    ASSERT_TRUE(Screen().Press("LobbyToolBar/OnSettings"));
    ASSERT_TRUE(StepUntilReal(
        [this] { return bar->NowPanel() && bar->NowPanel()->GetComponent<Game::SettingsUIControl>(); }, 10));
}

TEST_F(BarWorkTest, TheActivityShopOpensTheDynamicStoreAtTheActivityOfTheSelfChoiceShop) {
    // Both rows take item 65 and PLAIN comes first. Landing on ACT_LIMIT_1 rather than ACT_DAY_1
    // shows that the lookup goes by the kind of shop, not by the first row with that price item.
    Game::NewStoreStaticData::InitStaticData("ID,Type,ItemIDs,PriceItemID,Price,Activity\n"
                                             "PLAIN,3,1,65,1,ACT_DAY_1\n"
                                             "CHOICE,23,1,65,1,ACT_LIMIT_1\n",
                                             true);
    // A self-choice shop opens only while its ticket is held.
    auto ticket = std::make_shared<Game::ItemData>();
    ticket->_id = "u-ticket";
    ticket->_StaticID = "65";
    Account().ItemManager->UpdateClientItem(ticket);
    bar->OnActivityShop("65");
    Game::StoreUIControl* store = nullptr;
    // The assignment sits inside the condition: store is filled by the pass that finds the
    // component, and a panel without one keeps the wait going.
    ASSERT_TRUE(StepUntilReal(
        [&] { return bar->NowPanel() && (store = bar->NowPanel()->GetComponent<Game::StoreUIControl>()); }, 10));
    EXPECT_TRUE(store->IsDynamicStore);
    EXPECT_FALSE(store->ShopSelectShown);
    ASSERT_NE(store->SelectActivity, nullptr);
    EXPECT_EQ(store->SelectActivity->ID, "ACT_LIMIT_1");
    EXPECT_EQ(store->ToggledActivity, store->SelectActivity);
    // An item no self-choice shop takes opens a blank activity.
    bar->OnHome();
    // OnHome has just left no current panel, so the wait below ends on the newly opened one and
    // not on the store shown before.
    bar->OnActivityShop("OTHER");
    ASSERT_TRUE(StepUntilReal([&] { return bar->NowPanel() != nullptr; }, 10));
    ASSERT_NE(store->SelectActivity, nullptr);
    EXPECT_EQ(store->SelectActivity->ID, "");
}

struct PurchaseCase {
    const char* name;
    const char* button;
    bool starred;
    Game::BuyEnergyPopupUIControl::Kind opened;
};

class PurchaseButtonTest : public BarWorkTest, public ::testing::WithParamInterface<PurchaseCase> {};

TEST_P(PurchaseButtonTest, OpensItsPopupOnlyOnceTheFirstSceneHasAStar) {
    const PurchaseCase& c = GetParam();
    auto& scenes = Account().AccountData->Scenes;
    scenes.clear();
    auto record = std::make_shared<Game::SceneData>();
    record->SceneID = "1";
    // One mark out of three is enough: "100" opens the popup and "000" does not.
    record->StarString = c.starred ? "100" : "000";
    scenes.push_back(record);
    const int before = Game::BuyEnergyPopupUIControl::ShownCount();
    ASSERT_TRUE(Screen().Press(std::string("LobbyToolBar/") + c.button));
    Step();
    EXPECT_EQ(Game::BuyEnergyPopupUIControl::ShownCount(), before + (c.starred ? 1 : 0));
    // The last kind shown can still be that of an earlier popup when none has opened, so it is
    // read in the starred cases alone.
    if (c.starred) {
        EXPECT_EQ(Game::BuyEnergyPopupUIControl::LastShown(), c.opened);
    }
}

INSTANTIATE_TEST_SUITE_P(
    , PurchaseButtonTest,
    ::testing::Values(PurchaseCase{"Energy", "OnBuyEnergy", true, Game::BuyEnergyPopupUIControl::Kind::Energy},
                      PurchaseCase{"BattlePoints", "OnBuyBP", true, Game::BuyEnergyPopupUIControl::Kind::BattlePoint},
                      PurchaseCase{"EnergyLocked", "OnBuyEnergy", false, Game::BuyEnergyPopupUIControl::Kind::None},
                      PurchaseCase{"BattlePointsLocked", "OnBuyBP", false, Game::BuyEnergyPopupUIControl::Kind::None}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(BarWorkTest, TheShortOfMoneyBoxOpensTheStoreOnYes) {
    auto record = std::make_shared<Game::SceneData>();
    record->SceneID = "1";
    record->StarString = "100";
    Account().AccountData->Scenes = {record};
    Game::StoreControl* rules = Game::StoreControl::Instance();
    ASSERT_NE(rules, nullptr);
    rules->ShowMsgBox("ErrorMoneyNotEnough", "");
    auto* box = engine->FindObjectOfType<Game::MessageBoxControl>();
    ASSERT_NE(box, nullptr);
    box->OnNOButtonClick();
    Step(3);
    // No leads to nothing that could be waited for, so a few frames pass before this check.
    // Another panel on top would be accepted; a store would not.
    EXPECT_EQ(bar->NowPanel() ? bar->NowPanel()->GetComponent<Game::StoreUIControl>() : nullptr, nullptr)
        << "No leaves the player where they were";
    rules->ShowMsgBox("ErrorMoneyNotEnough", "");
    box = engine->FindObjectOfType<Game::MessageBoxControl>();
    ASSERT_NE(box, nullptr);
    box->OnOKButtonClick();
    Game::StoreUIControl* store = nullptr;
    ASSERT_TRUE(StepUntilReal(
        [&] { return bar->NowPanel() && (store = bar->NowPanel()->GetComponent<Game::StoreUIControl>()); }, 10));
    EXPECT_TRUE(store->IsDynamicStore);
}

} // namespace
