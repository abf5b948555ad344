/*
 * Checks the timed events that raise drop counts and drop rates. A count event holds a list of
 * rules, each narrowed by item, tag, source, scene or activity, and applies them either to one
 * count or to a whole roll. These two paths combine rules differently, which several tests pin
 * down with numbers. Event times are compared with the game clock, which the fixture sets by hand.
 * Later tests cover the banner widget, the rate event table and the rate texts.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <set>
#include <string>

#include "activities/data/ActivityStaticData.h"
#include "content/LocalizationText.h"
#include "core/ClientServices.h"
#include "core/TimeHelper.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "items/ExtraDropCountSetting.h"
#include "items/ExtraDropRateDataList.h"
#include "items/data/DropRollResult.h"
#include "items/data/ExtraDropCountData.h"
#include "items/data/ExtraDropRateData.h"
#include "items/data/ExtraDropRateStaticData.h"
#include "items/data/ItemStaticData.h"
#include "items/ui/widgets/ExtraDropCountUI.h"
#include "progression/ProgressionInstall.h"
#include "progression/data/SceneStaticData.h"
#include "support/EngineTest.h"
#include "support/client/ClientTest.h"

namespace {

using Game::ExtraDropCountData;
using Game::ExtraDropCountSetting;

// The tags steer the matching: Rare reaches 7002 alone, Material both dusts and ore, and Equip the
// sword.
constexpr const char* kDropItems = "ID,TYPE,NAME,STACK_LIMIT,DropTag\n"
                                   "7001,16,Ore,999,Material\n"
                                   "7002,16,Dust,999,Material-Rare\n"
                                   "2001,2,Sword,1,Equip\n";

// The parts must form a valid date, since the result is dereferenced without a check.
eng::DateTime At(int y, int mo, int d, int h = 0) {
    return *eng::DateTime::FromYMDHMS(y, mo, d, h, 0, 0);
}

// The filter fields keep their defaults, and such a rule applies to the items here with source 0
// and no scene. Tests narrow it by setting one field.
std::shared_ptr<ExtraDropCountData> Rule(int addCount, int addMultiple) {
    auto rule = std::make_shared<ExtraDropCountData>();
    rule->AddCount = addCount;
    rule->AddMultiple = addMultiple;
    return rule;
}

// The game clock stands at 2024/6/1 12:00; the event runs from a day before to a day after.
class ExtraDropCountTest : public gc_test::EngineTest, public gc_test::FreshClientServices {
protected:
    ExtraDropCountTest() {
        Game::ItemStaticData::InitStaticData(kDropItems, true);
        SetGameNow(At(2024, 6, 1, 12));
        setting.StartTime = At(2024, 5, 31, 12);
        setting.EndTime = At(2024, 6, 2, 12);
    }
    void SetGameNow(eng::DateTime game) {
        // The engine clock runs on UTC while events use game time, so the zone offset is taken off
        // first. Without this the start and end checks would be shifted by the offset.
        engine->manualClock()->SetUtcNow(game.AddHours(-Game::TimeHelper::TimeZoneUtcOffset()));
    }

    ExtraDropCountSetting setting;
};

TEST_F(ExtraDropCountTest, ARuleWithoutAmountsDoublesACount) {
    setting.SettingList = {Rule(0, 0)};
    // A multiple of 0 counts as 1, so the rule adds 5 to 5. A rule with just a fixed amount
    // behaves alike: Rule(1, 0) adds 1 + 4 to a count of 4.
    EXPECT_EQ(setting.GetNewCount("7001", 5, 0, nullptr), 10);
}

TEST_F(ExtraDropCountTest, TwoRulesQuadrupleEachRolledCountButTripleASingleCount) {
    setting.SettingList = {Rule(0, 1), Rule(0, 1)};
    Game::DropRollResult roll;
    roll.Add("7001", 3, false);
    roll.Add("7001", 5, false);
    roll.Add("2001", 1, false);
    // In a roll each rule works on the result of the one before: 3 becomes 6, then 12, and 5
    // becomes 10, then 20.
    setting.GetNewDrop(roll, 0);
    EXPECT_EQ(*roll.Find("7001"), (std::vector<int>{12, 20}));
    EXPECT_EQ(*roll.Find("2001"), (std::vector<int>{4}));
    // For a single count each rule works on the original 3, so the sum is 3 + 3 + 3 = 9.
    EXPECT_EQ(setting.GetNewCount("7001", 3, 0, nullptr), 9);
}

TEST_F(ExtraDropCountTest, AFixedAmountIsAddedBeforeTheNextRuleMultiplies) {
    setting.SettingList = {Rule(2, 1), Rule(0, 2)};
    Game::DropRollResult roll;
    roll.Add("7001", 3, false);
    setting.GetNewDrop(roll, 0);
    EXPECT_EQ(*roll.Find("7001"), (std::vector<int>{24})); // 3 + 2 + 3 = 8, then 8 + 16
    // The first rule adds 2 + 3 = 5 and the second 3 * 2 = 6, both from the original 3. The total
    // is 14, against 24 for the chained roll above.
    EXPECT_EQ(setting.GetNewCount("7001", 3, 0, nullptr), 3 + 5 + 6);
}

TEST_F(ExtraDropCountTest, RulesApplyOnlyToMatchingItemsSourcesAndScenes) {
    auto byTag = Rule(1, 0);
    byTag->Tags = "Rare";
    auto bySource = Rule(0, 1);
    bySource->ItemSource = 7;
    auto byScene = Rule(0, 1);
    byScene->SceneType = "3";
    auto unknown = Rule(0, 1);
    unknown->ItemID = "9999";
    // All four rules are active together, so each check below also proves that the other three
    // stayed out.
    setting.SettingList = {byTag, bySource, byScene, unknown};
    Game::SceneStaticData scene;
    scene.SceneType = "3";

    EXPECT_EQ(setting.GetNewCount("7002", 4, 0, nullptr), 4 + 5); // the tag rule only
    EXPECT_EQ(setting.GetNewCount("7001", 4, 7, nullptr), 4 + 4); // the source rule only
    EXPECT_EQ(setting.GetNewCount("7001", 4, 0, &scene), 4 + 4);  // the scene rule only
    EXPECT_EQ(setting.GetNewCount("9999", 4, 0, nullptr), 4);     // not in the item table
    Game::DropRollResult roll;
    roll.Add("7001", 4, false);
    setting.GetNewDrop(roll, 0);
    EXPECT_EQ(*roll.Find("7001"), (std::vector<int>{4})); // no scene: the scene rule never applies to a roll
}

// The shipped wiring: progression's install gives the extra-drop rules each scene's activity row.
class ExtraDropActivityTest : public ExtraDropCountTest {
protected:
    // Two activities of different types let one rule be tested against a matching and a
    // non-matching scene.
    ExtraDropActivityTest() { Game::ActivityStaticData::InitStaticData("ID,Type\nA1,Abyss\nA2,Tower\n", true); }
};

TEST_F(ExtraDropActivityTest, ARuleNamingAnActivityTypeAppliesOnlyInScenesOfThatActivity) {
    // Has to run before the counts below, because the activity type is found through the wiring it
    // installs.
    Game::InstallProgression(Game::ClientServices::Current());
    auto byActivity = Rule(0, 1);
    byActivity->ActivityType = "Abyss";
    setting.SettingList = {byActivity};
    Game::SceneStaticData abyss;
    abyss.Activity = "A1";
    Game::SceneStaticData tower;
    tower.Activity = "A2";
    const Game::SceneStaticData noActivity;

    // The scene's Activity is an ID, not a type: A1 leads to the row with type Abyss, which the
    // rule names. A scene without an activity, or no scene at all, does not match such a rule.
    EXPECT_EQ(setting.GetNewCount("7001", 4, 0, &abyss), 4 + 4);
    EXPECT_EQ(setting.GetNewCount("7001", 4, 0, &tower), 4);
    EXPECT_EQ(setting.GetNewCount("7001", 4, 0, &noActivity), 4);
    EXPECT_EQ(setting.GetNewCount("7001", 4, 0, nullptr), 4);
}

TEST_F(ExtraDropCountTest, AnEventRunsFromItsStartUpToButNotAtItsEnd) {
    setting.SettingList = {Rule(0, 1)};
    SetGameNow(setting.StartTime);
    EXPECT_TRUE(setting.CheckTime());
    SetGameNow(setting.EndTime);
    EXPECT_FALSE(setting.CheckTime());
    // Both calls check the time themselves, so outside the event the count and the roll come back
    // unchanged, with no CheckTime needed beforehand.
    EXPECT_EQ(setting.GetNewCount("7001", 5, 0, nullptr), 5);
    Game::DropRollResult roll;
    roll.Add("7001", 5, false);
    setting.GetNewDrop(roll, 0);
    EXPECT_EQ(*roll.Find("7001"), (std::vector<int>{5}));
}

TEST_F(ExtraDropCountTest, HugeAmountsSaturateInsteadOfOverflowing) {
    setting.SettingList = {Rule(0, 1'000'000)};
    // The product is 10^12, far above the int maximum of 2,147,483,647, so the result is held at
    // that maximum.
    EXPECT_EQ(setting.GetNewCount("7001", 1'000'000, 0, nullptr), std::numeric_limits<int>::max());
}

TEST_F(ExtraDropCountTest, TheBannerShowsTheEventsTextAndHidesOnceItEnds) {
    auto* banner = eng::GameObject::Create("Banner");
    auto* ui = banner->AddComponent<Game::ExtraDropCountUI>();
    // The text control is assigned before SetData, which writes the event's text into it.
    ui->Info = eng::GameObject::Create("Text", banner)->AddComponent<eng::ui::Text>();
    // The event is a copy that shares the fixture's end time, so moving the clock to
    // setting.EndTime below ends this event as well.
    auto event = std::make_shared<ExtraDropCountSetting>(setting);
    event->Info.ValueList = {{"CHT", "雙倍"}, {"ENG", "Double drops"}};
    Game::LocalizationText::SetCurrentLanguage(Game::Languages::ENG);
    ui->SetData(event);
    EXPECT_EQ(ui->Info->text, "Double drops");
    Step();
    EXPECT_TRUE(banner->activeSelf());
    // Moving the clock is not enough by itself; the banner is checked after another frame has run.
    SetGameNow(setting.EndTime);
    Step();
    EXPECT_FALSE(banner->activeSelf());
}

class ExtraDropRateTest : public ExtraDropCountTest {
protected:
    ExtraDropRateTest() {
        // ID 2 appears twice to test replacement, with an ID 1 row between them to test the order.
        Game::ExtraDropRateStaticData::InitStaticData("ID,NameKey,Tags\n"
                                                      "2,Name_Two,Material--Rare\n"
                                                      "1,Name_One,Equip\n"
                                                      "2,Name_Two_B,Material\n",
                                                      true);
    }
    // Clears the static table so that its rows do not reach tests that run afterwards.
    ~ExtraDropRateTest() override { Game::ExtraDropRateStaticData::Clear(); }
};

TEST_F(ExtraDropRateTest, ALaterRowReplacesAnEarlierOneAndTheTableKeepsItsOrder) {
    const auto row = Game::ExtraDropRateStaticData::GetStaticData("2");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->NameKey, "Name_Two_B");
    const auto names = Game::ExtraDropRateStaticData::GetIDNameList();
    ASSERT_EQ(names.size(), 2u);
    // rfind with position 0 is a starts-with test. ID 2 comes first because it keeps the place of
    // its first row, although the later row supplies its data.
    EXPECT_EQ(names[0].rfind("2: ", 0), 0u);
    EXPECT_EQ(names[1].rfind("1: ", 0), 0u);
}

TEST_F(ExtraDropRateTest, RateEventsMatchAnyTagAndRunOnTheGameClock) {
    Game::ExtraDropRateData rate;
    rate.StaticID = "1";
    rate.StartTime = setting.StartTime;
    rate.EndTime = setting.EndTime;
    EXPECT_TRUE(rate.CheckTags(std::set<std::string>{"Boss", "Equip"}));
    EXPECT_FALSE(rate.CheckTags(std::set<std::string>{"Material"}));
    // One shared tag is enough, even inside an alternative: Equip matches although Gem does not.
    EXPECT_TRUE(rate.CheckTags(Game::ExtraDropRateData::TagQuery{{"Boss"}, {"Gem", "Equip"}}));
    rate.StaticID = "missing";
    // A StaticID without a table row matches nothing, not even a tag that matched a moment ago.
    EXPECT_FALSE(rate.CheckTags(std::set<std::string>{"Equip"}));

    Game::ExtraDropRateDataList list;
    auto running = std::make_shared<Game::ExtraDropRateData>(rate);
    auto ended = std::make_shared<Game::ExtraDropRateData>(rate);
    // The end is set to exactly the current game time. As the end is exclusive, this event already
    // counts as over.
    ended->EndTime = At(2024, 6, 1, 12);
    list.List = {ended, running};
    EXPECT_EQ(list.GetRunningDataList(), (std::vector<std::shared_ptr<Game::ExtraDropRateData>>{running}));
    EXPECT_EQ(list.QueryCD, 270.0f);
}

TEST(ExtraDropRateStringTest, RatesReadAsMultipliedOrPlusPercent) {
    Game::ExtraDropRateData rate;
    rate.ERateType = Game::ExtraDropRateData::RateType::Multiplied;
    rate.Rate = 1.5f;
    EXPECT_EQ(rate.RateString(), "x 1.5");
    rate.ERateType = Game::ExtraDropRateData::RateType::Plus;
    rate.Rate = 20;
    // Whole rates are written without decimals, so 20 does not read as 20.0.
    EXPECT_EQ(rate.RateString(), "+ 20 %");
}

} // namespace
