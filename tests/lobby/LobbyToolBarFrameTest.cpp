/*
 * Drives a lobby bar frame by frame on a manually advanced clock and compares the texts it writes
 * with the account, battle-point and level data behind them. A typical case loads small tables,
 * places a record or account field some seconds before the current game time, steps the engine and
 * reads the child texts back by name. The data has to be in place before the step, since the frame
 * update is what writes the texts. The same clock also times the purchase popups, the re-login and
 * the analytics reports.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "LobbyBarFixture.h"
#include "account/data/LevelEventStaticData.h"
#include "content/LocalizationText.h"
#include "content/PublicVariableStaticData.h"
#include "core/MiscSetting.h"
#include "core/TimeHelper.h"
#include "engine/base/Log.h"
#include "engine/core/Component.h"
#include "engine/device/ServicesOverride.h"
#include "engine/device/sdk/FakeAnalytics.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIObjects.h"
#include "items/ItemManager.h"
#include "items/data/RecoverItemData.h"
#include "lobby/ui/LobbyMainUIControl.h"
#include "lobby/ui/LobbyToolBar.h"
#include "shops/ui/BuyEnergyPopupUIControl.h"
#include "support/client/DemoTables.h"
#include "support/client/FakeClientLinks.h"

namespace {

using lobby_test::LobbyBarTest;

// Battle points are item "BP" with at most 120 and a period of 120 minutes (7200 s); level 10 needs 100 experience
// to the next level and caps energy at 60.
constexpr const char* kTuning = "VARIABLE,VALUE,SValue\nBPStaticID,,BP\nBPMax,120,\nBPRecoverTime,120,\n";
// NeedExp stands in the row of the level being reached: the 100 in row 11 is the goal shown at
// level 10, as in 40/100. Row 11 is the last, which makes 11 the maximum level, and a level such
// as 30 has no row.
constexpr const char* kLevels = "Level,NeedExp,RoleLvRestric,EuipLvRestrict,PetLvRestrict,PetMissionCount,EnergyLimit,"
                                "EnergyGive,VersionControl\n10,0,20,20,20,1,60,0,\n11,100,22,22,22,1,62,5,\n";

// The bar with every display as a child, over an account of level 10 named "Ivy".
class BarFrameTest : public LobbyBarTest {
protected:
    // GoogleTest runs the constructor before SetUp, so the tables and the dressBar hook are ready
    // when MakeLobby builds the bar. TextOf later finds each display by the child name given here.
    BarFrameTest() {
        Game::PublicVariableStaticData::InitStaticData(kTuning, true);
        Game::LevelEventStaticData::InitStaticData(kLevels, true);
        dressBar = [](eng::GameObject& barObject) {
            for (const char* name : {"Name", "LevelExp", "Level", "Exp", "Money", "Gold", "Energy", "MaxEnergy",
                                     "EnergyTime", "BP", "BPTime"})
                eng::ui::CreateUIObject(name, &barObject)->AddComponent<eng::ui::Text>();
            eng::ui::CreateUIObject("ExpBar", &barObject)->AddComponent<eng::ui::Image>();
        };
    }
    // The static tables outlive a single test, so the demo tables are loaded again for the tests
    // that follow in the same process.
    ~BarFrameTest() override { gc_test::LoadDemoTables(); }

    void SetUp() override {
        ASSERT_TRUE(Ready());
        MakeLobby();
    }
    Game::AccountInfo& Info() { return *control->AccountManager->AccountData->Info; }
    // The battle-point record: `count` points, the last added `elapsed` seconds ago on the game clock.
    std::shared_ptr<Game::RecoverItemData> HoldPoints(int count, double elapsed) {
        auto record = std::make_shared<Game::RecoverItemData>();
        record->_StaticID = "BP";
        record->Count = count;
        record->LastAddTime = Game::TimeHelper::NowTime().AddSeconds(-elapsed);
        // Filed under the id that BPStaticID names in the tuning table. The map and the test share
        // one object, so the test sees the Count and LastAddTime that the bar writes.
        control->AccountManager->ItemManager->RecoverItemMap_byID["BP"] = record;
        return record;
    }
    std::string TextOf(const char* child) const {
        eng::GameObject* object = bar->gameObject().FindChild(child);
        auto* text = object ? object->GetComponent<eng::ui::Text>() : nullptr;
        return text ? text->text : "<none>";
    }
    static std::string Full() { return Game::LocalizationText::Get("UI_Level_Max"); }
};

// ---- battle points on the game clock ----

struct PointsCase {
    const char* name;
    int count;
    double elapsed; // seconds since the last point
    int frames;
    int expectedCount;
    const char* expectedTime;   // empty: the "full" text
    double expectedStepSeconds; // how far LastAddTime moved on
};

class BattlePointsTest : public BarFrameTest, public ::testing::WithParamInterface<PointsCase> {};

TEST_P(BattlePointsTest, RegenerateAtMostOnePointAFrameAndShowTheTimeToTheNext) {
    const PointsCase& c = GetParam();
    const auto record = HoldPoints(c.count, c.elapsed);
    const eng::DateTime before = record->LastAddTime;
    Step(c.frames);
    EXPECT_EQ(record->Count, c.expectedCount);
    EXPECT_EQ(TextOf("BP"), std::to_string(c.expectedCount) + "/120");
    EXPECT_EQ(TextOf("BPTime"), *c.expectedTime ? std::string(c.expectedTime) : Full());
    // LastAddTime moves by whole periods and not to the current time, so the time already spent
    // towards the next point is kept.
    EXPECT_DOUBLE_EQ((record->LastAddTime - before).TotalSeconds(), c.expectedStepSeconds);
}

// The time left is the period less the time since LastAddTime: 7200 - 7050 = 150 s reads 02:30. In
// the long absence three frames add three points and leave 72060 - 21600 = 50460 s elapsed, so
// 7200 - 50460 = -43260 s reads -721:00 while the catch-up is still under way. From 118, two of
// the five frames add a point and the other three change nothing. The lambda's result becomes part
// of the test name, so GoogleTest needs these names to be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    , BattlePointsTest,
    ::testing::Values(PointsCase{"OneHundredFiftySecondsLeft", 50, 7050, 1, 50, "02:30", 0},
                      PointsCase{"SixThousandSecondsLeftShowThreeMinuteDigits", 50, 1200, 1, 50, "100:00", 0},
                      PointsCase{"NoneLeftAddsAPointAndAFullPeriod", 50, 7200, 1, 51, "120:00", 7200},
                      PointsCase{"AtTheMaximumNoneIsAdded", 120, 7200 * 3, 3, 120, "", 0},
                      PointsCase{"ALongAbsenceCatchesUpOnePointAFrame", 50, 7200 * 10 + 60, 3, 53, "-721:00", 7200 * 3},
                      PointsCase{"TheCatchUpStopsAtTheMaximum", 118, 7200 * 10, 5, 120, "", 7200 * 2}),
    [](const auto& p) { return std::string(p.param.name); });

// ---- the purchase popups on the game clock ----

// Battle points of at most 10 with a point every 30 minutes; the popups open on the top canvas.
class PurchasePopupTest : public BarFrameTest {
protected:
    void SetUp() override {
        BarFrameTest::SetUp();
        // Replaces the limits loaded by the constructor before a popup opens, so the popup works
        // with 10 points and 1800 s a point.
        Game::PublicVariableStaticData::InitStaticData(
            "VARIABLE,VALUE,SValue\nBPStaticID,,BP\nBPMax,10,\nBPRecoverTime,30,\n", true);
        // UI_Time4 gets a real format with two digits for each part; other keys come back as
        // themselves, so an expected label is the key followed by the time.
        gc_test::UseUiTexts([](std::string_view key) {
            return key == "UI_Time4" ? std::string("{0:D2}:{1:D2}:{2:D2}") : std::string(key);
        });
    }
    // Steps frames until a popup under the top canvas is active, as it need not be ready when the
    // show call returns. The result can be null if none turns up, so callers assert on it.
    Game::BuyEnergyPopupUIControl* Open(bool energy) {
        energy ? Game::BuyEnergyPopupUIControl::ShowPanel() : Game::BuyEnergyPopupUIControl::ShowBPPanel();
        Game::BuyEnergyPopupUIControl* popup = nullptr;
        StepUntil([&] {
            popup = top->GetComponentInChildren<Game::BuyEnergyPopupUIControl>();
            return popup != nullptr && popup->gameObject().activeInHierarchy();
        });
        return popup;
    }
    static std::string Shown(const char* key, const char* time) {
        return Game::LocalizationText::Get(key) + " " + time;
    }
};

struct PopupCase {
    const char* name;
    int count;
    double elapsed; // seconds since the last point when the popup opens
    double later;   // seconds the clock then moves on before the texts are read
    int expectedCount;
    const char* next; // the time texts: "--:--:--" for a full stock
    const char* full;
};

class BattlePointPopupTest : public PurchasePopupTest, public ::testing::WithParamInterface<PopupCase> {};

TEST_P(BattlePointPopupTest, CreditsThePointsThatComeAndShowsTheNextAndTheFullTimes) {
    const PopupCase& c = GetParam();
    const auto record = HoldPoints(c.count, c.elapsed);
    Game::BuyEnergyPopupUIControl* popup = Open(false);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->gameObject().name().rfind("BuyBPPopupUIControl", 0), 0u);
    EXPECT_FALSE(popup->NowTypeIsAP);
    engine->manualClock()->Advance(c.later);
    Step(1);
    EXPECT_EQ(record->Count, c.expectedCount);
    EXPECT_EQ(popup->NextTimeText->text, Shown("UI_Energy_NextAddTime", c.next));
    EXPECT_EQ(popup->FullTimeText->text, Shown("UI_Energy_FullAddTime", c.full));
}

// The time to a full stock is the time to the next point plus a whole period for each further
// missing point. With 7 of 10 and 1790 s gone, 10 s remain to the eighth point and two periods
// follow: 10 + 2 * 1800 = 3610 s, or 01:00:10. Ten seconds later the eighth point is in, a new
// period starts and 3600 s are left.
INSTANTIATE_TEST_SUITE_P(
    , BattlePointPopupTest,
    ::testing::Values(PopupCase{"TenSecondsToTheNext", 7, 29 * 60 + 50, 0, 7, "00:10", "01:00:10"},
                      PopupCase{"TenSecondsLaterAPointCame", 7, 29 * 60 + 50, 10, 8, "30:00", "01:00:00"},
                      PopupCase{"FiveMinutesToTheNextOfSevenOfTen", 7, 25 * 60, 0, 7, "05:00", "01:05:00"},
                      PopupCase{"AFullStock", 10, 3 * 3600, 0, 10, "--:--:--", "--:--:--"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(PurchasePopupTest, TheEnergyPopupAtFullEnergyShowsNoTimes) {
    // 60 is the cap of level 10, so the stock is full before the popup opens and neither time has
    // anything to count.
    Info().Energy = 60;
    Game::BuyEnergyPopupUIControl* popup = Open(true);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->NowTypeIsAP);
    Step(1);
    EXPECT_EQ(popup->NextTimeText->text, Shown("UI_Energy_NextAddTime", "--:--:--"));
    EXPECT_EQ(popup->FullTimeText->text, Shown("UI_Energy_FullAddTime", "--:--:--"));
    // Its close control hides it.
    ASSERT_NE(popup->CloseButton, nullptr);
    ASSERT_TRUE(Screen().Press(*popup->CloseButton));
    EXPECT_FALSE(popup->gameObject().activeSelf());
}

TEST_F(BarFrameTest, WithoutABattlePointRecordTheTextsStayAsTheyAre) {
    Step(2);
    EXPECT_EQ(TextOf("BP"), "");
    EXPECT_EQ(TextOf("BPTime"), "");
}

TEST_F(BarFrameTest, APeriodOfNoneAddsNoPointsAndIsLogged) {
    // Taken literally, a period of 0 would make a point due in each frame. The count has to stay
    // at 50 through five frames, its text is still drawn, and the log entry must not repeat with
    // each update.
    Game::PublicVariableStaticData::InitStaticData("VARIABLE,VALUE,SValue\nBPStaticID,,BP\nBPMax,120,\n"
                                                   "BPRecoverTime,0,\n",
                                                   true);
    const auto record = HoldPoints(50, 100);
    eng::log::Capture capture;
    Step(5);
    EXPECT_EQ(record->Count, 50);
    EXPECT_EQ(TextOf("BP"), "50/120");
    int logged = 0;
    for (const auto& entry : capture.Entries())
        if (entry.message.find("BPRecoverTime") != std::string::npos) ++logged;
    EXPECT_EQ(logged, 1);
}

// ---- energy, level and currencies ----

struct EnergyCase {
    const char* name;
    int energy;
    double sinceLastPoint; // the frame's own step (1/60 s) comes on top
    const char* energyText;
    const char* timeText; // empty: the "full" text
};

class EnergyTextTest : public BarFrameTest, public ::testing::WithParamInterface<EnergyCase> {};

TEST_P(EnergyTextTest, ShowsTheEnergyCapAndCountdown) {
    const EnergyCase& c = GetParam();
    Info().Energy = c.energy;
    Info().LastEnergyTime = Game::TimeHelper::NowTime().AddSeconds(-c.sinceLastPoint);
    Step();
    EXPECT_EQ(TextOf("Energy"), c.energyText);
    EXPECT_EQ(TextOf("MaxEnergy"), "/60");
    EXPECT_EQ(TextOf("EnergyTime"), *c.timeText ? std::string(c.timeText) : Full());
}

// An energy point takes 300 s. In the first case 52 s plus the frame's step leave 247.98 s, cut to
// 247, hence 04:07. With 300.5 s the due point is added first and about 0.52 s carry over, leaving
// 299.48 s, or 04:59. Energy above the cap is kept and counts as full; the number is written out
// up to 999.
INSTANTIATE_TEST_SUITE_P(, EnergyTextTest,
                         ::testing::Values(EnergyCase{"BelowTheCap", 50, 52, "50", "04:07"},
                                           EnergyCase{"APointDueIsAddedFirst", 50, 300.5, "51", "04:59"},
                                           EnergyCase{"AtTheCap", 60, 0, "60", ""},
                                           EnergyCase{"NineHundredNinetyNine", 999, 0, "999", ""},
                                           EnergyCase{"AThousandAndMore", 1000, 0, "999+", ""}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(BarFrameTest, NameLevelExperienceAndCurrenciesFollowTheAccount) {
    Info().Exp = 40;
    Info().Money = 1234;
    // Gold shows both kinds added up: 20 + 5 = 25.
    Info().FreeGold = 20;
    Info().RealGold = 5;
    Step();
    EXPECT_EQ(TextOf("Name"), "Ivy");
    EXPECT_EQ(TextOf("LevelExp"), "LV.10 EXP.40");
    EXPECT_EQ(TextOf("Level"), "10");
    EXPECT_EQ(TextOf("Exp"), "40/100");
    EXPECT_FLOAT_EQ(bar->ExpBar->fillAmount(), 0.4f);
    EXPECT_EQ(TextOf("Money"), "1234");
    EXPECT_EQ(TextOf("Gold"), "25");
    // At the last level.
    Info().Level = 11;
    Step();
    EXPECT_EQ(TextOf("Exp"), Game::LocalizationText::Get("UI_ItemUpgradeMax"));
    EXPECT_FLOAT_EQ(bar->ExpBar->fillAmount(), 1.0f);
}

TEST_F(BarFrameTest, WithoutALevelRowEnergyNeitherRegeneratesNorCountsDown) {
    // Both texts are read before the level changes, so the checks below show that the frame left
    // them untouched, whatever they held.
    const std::string countdown = TextOf("EnergyTime");
    const std::string cap = TextOf("MaxEnergy");
    Info().Level = 30;
    Info().Energy = 10;
    Info().LastEnergyTime = Game::TimeHelper::NowTime().AddSeconds(-3000);
    Step();
    EXPECT_EQ(Info().Energy, 10);
    EXPECT_EQ(TextOf("Energy"), "10");
    EXPECT_EQ(TextOf("EnergyTime"), countdown);
    EXPECT_EQ(TextOf("MaxEnergy"), cap);
    EXPECT_EQ(TextOf("LevelExp"), "LV.30 EXP.0");
}

// ---- a failed re-login (no server answers) ----

class FailedReLoginCounter final : public eng::Component {
public:
    std::string_view TypeName() const override { return "FailedReLoginCounter"; }
    bool WantsUpdate() const override { return false; }
    // Counting enables reveals that a panel was switched off and on again, even though it is
    // active both before and after.
    void OnEnable() override { ++enables; }
    int enables = 0;
};

TEST_F(BarFrameTest, AFailedReLoginStillRunsThePanelOnTopThroughItsEnableHandling) {
    ASSERT_NE(Game::LobbyMainUIControl::Live(), nullptr);
    eng::GameObject* panel = MakePanel("Counted");
    auto* counter = panel->AddComponent<FailedReLoginCounter>();
    bar->ShowPanel(panel, true);
    Step();
    // Showing the panel has already enabled the counter, so this count is the baseline and the
    // test waits for a rise above it.
    const int enables = counter->enables;
    eng::log::Capture capture;
    // An hour-old login, a spent countdown and a NextUpdateTime of 0 together make the re-login
    // due at the next update.
    control->LastLoginTime = Game::TimeHelper::NowTime().AddHours(-1);
    bar->_NextLoginCountDown = 0;
    bar->NextUpdateTime = 0;
    ASSERT_TRUE(StepUntilReal([&] { return counter->enables > enables; }, 10));
    EXPECT_TRUE(capture.Contains(eng::log::Level::Warning, "AccountHandler.Login"));
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(bar->NowPanel(), panel);
}

// ---- analytics ----

class BarAnalyticsTest : public LobbyBarTest {
protected:
    // The fake service and the key are set ahead of the lobby that the test body builds, so the
    // bar's first reports land in the fake.
    BarAnalyticsTest() {
        analytics = std::make_shared<eng::device::FakeAnalytics>();
        device.services().SetAnalytics(analytics);
        Game::MiscSetting::Instance().AnalyticsAppKey = "key";
    }
    int Reports(const char* name) const {
        int count = 0;
        for (const auto& event : analytics->events())
            if (event.name == name) ++count;
        return count;
    }
    // The user profiles set (each report of the user sets the whole profile).
    int Profiles() const { return static_cast<int>(analytics->profiles().size()); }
    eng::device::ServicesOverride device;
    std::shared_ptr<eng::device::FakeAnalytics> analytics;
};

TEST_F(BarAnalyticsTest, TheFirstReadyFrameReportsTheUserAndLevelAndTheNextFollowsTenGameMinutesLater) {
    ASSERT_TRUE(Ready());
    MakeLobby();
    Step();
    EXPECT_EQ(Profiles(), 1);
    EXPECT_EQ(Reports("level"), 1);
    EXPECT_EQ(analytics->userId(), control->AccountManager->AccountData->Info->ID());
    // After 9 minutes the interval is not over and the profile count stays at 1; the further 60 s
    // complete it, and a second profile and level event follow.
    engine->manualClock()->Advance(9 * 60);
    Step();
    EXPECT_EQ(Profiles(), 1);
    engine->manualClock()->Advance(60);
    Step();
    EXPECT_EQ(Profiles(), 2);
    EXPECT_EQ(Reports("level"), 2);
}

TEST(CountdownTextTest, PadsMinutesAndSecondsToTwoDigits) {
    // 247 = 4 * 60 + 7. Minutes are not carried into hours, so 6000 s gives three minute digits.
    EXPECT_EQ(Game::LobbyToolBar::CountdownText(247), "04:07");
    EXPECT_EQ(Game::LobbyToolBar::CountdownText(0), "00:00");
    EXPECT_EQ(Game::LobbyToolBar::CountdownText(6000), "100:00");
}

} // namespace
