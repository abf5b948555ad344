/*
 * Drives the stage's statistics directly, without a battle: the tests report hits, kills, traps
 * and seconds by hand and read back totals, text forms and time windows. Events carry no time of
 * their own; the second last given to Update() dates those that feed a window. Windows are
 * optional and have to be attached and configured before the events they are to judge. The debug
 * lines are checked apart, with a fake device and a setting that decide whether they are written.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/DebugInfoSetting.h"
#include "engine/base/Log.h"
#include "engine/device/FakeDevice.h"
#include "engine/device/ServicesOverride.h"
#include "stage/StageMissionControl.h"
#include "support/EngineTest.h"
#include "support/client/ClientTest.h"
#include "support/client/FakeSettings.h"

namespace {

using Game::StageMissionControl;
using Game::TimeCondition;

// Both the largest single amount a report can carry and the value at which the totals stop.
constexpr int kMissionIntMax = std::numeric_limits<int>::max();

// ---- time windows ----

struct WindowCase {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    int window;
    int target;
    std::vector<std::pair<int, int>> reports; // (second, amount), in report order
    // Whether any report brought the sum of its window up to the target.
    bool finished;
    // The largest sum any window reached, which can be more than the last one.
    int best;
};

class TimeWindowTest : public ::testing::TestWithParam<WindowCase> {};

// Each report sums the amounts of the last Time seconds, its own second included, and keeps the
// best sum. In kills_leave_the_window the sums are 1, 2 and 3, then 2 at second 15 (seconds 6 and
// 15), so the best stays 3 and the target of 4 is missed.
TEST_P(TimeWindowTest, JudgesTheWindowEndingAtEachReport) {
    const WindowCase& c = GetParam();
    TimeCondition window;
    window.Time = c.window;
    window.TargetValue = c.target;
    for (const auto& [second, amount] : c.reports)
        window.Update(second, amount);
    EXPECT_EQ(window.IsFinish, c.finished);
    EXPECT_EQ(window.BestValue, c.best);
}

// The edge cases rest on judging only when a report comes. A target of 0 is met by the first
// report but not without one, and a window of 0 seconds covers no second, not even that of the
// report. In the last case two maximal amounts fall into one window, and their sum is cut to the
// limit, which is also the target.
INSTANTIATE_TEST_SUITE_P(
    Windows, TimeWindowTest,
    ::testing::Values(
        // At 14 the window covers 5..14 (all four kills); the kill at 30 comes after it finished and is dropped.
        WindowCase{"finished_at_14_then_frozen", 10, 4, {{5, 1}, {5, 1}, {6, 1}, {14, 1}, {30, 1}, {30, 1}}, true, 4},
        // At 15 the window covers 6..15: the two kills of second 5 have left it.
        WindowCase{"kills_leave_the_window", 10, 4, {{5, 1}, {5, 1}, {6, 1}, {15, 1}}, false, 3},
        WindowCase{"target_zero_finishes_at_once", 10, 0, {{3, 1}}, true, 1},
        WindowCase{"no_report_never_finishes", 10, 0, {}, false, 0},
        WindowCase{"window_zero_sums_nothing", 0, 1, {{3, 5}}, false, 0},
        // Damage amounts add in 64 bits and stay at the 32-bit limit.
        WindowCase{"huge_amounts_saturate",
                   5,
                   kMissionIntMax,
                   {{1, kMissionIntMax}, {2, kMissionIntMax}},
                   true,
                   kMissionIntMax}),
    [](const auto& param) { return std::string(param.param.name); });

// ---- events and text forms ----

TEST(StageMissionTest, AnUntouchedRunGivesEmptyTextFormsAndNoWindows) {
    // Const, so producing the text forms cannot change the statistics. Without entries they are
    // empty strings, with no separators left over.
    const StageMissionControl mission;
    for (const std::string& text :
         {mission.UseSkillMapString(), mission.PetUseSkillMapString(), mission.KillEnemyMapString(),
          mission.SkillKillMapString(), mission.DebuffMapString(), mission.DebuffOnEnemyMapString(),
          mission.TrapListString(), mission.BreakListString()})
        EXPECT_EQ(text, "");
    EXPECT_FALSE(mission.TimeKill);
    EXPECT_FALSE(mission.TimeHurt);
    EXPECT_TRUE(mission.NotFound);
}

// A text form joins key and count with a colon and the pairs with a dash. The place of a key is
// fixed by its first count: z, b, z, z gives z:3-b:1.
TEST(StageMissionTest, MapsWriteTheirPairsInTheOrderKeysWereFirstCounted) {
    StageMissionControl mission;
    // "b" sorts before "z" but is counted later: insertion order, not key order.
    for (const char* skill : {"z", "b", "z", "z"})
        mission.OnUseSkill(skill);
    EXPECT_EQ(mission.UseSkillMapString(), "z:3-b:1");

    // The skill comes first and the enemy second, and one kill feeds both maps. The last skill is
    // overwritten by every kill, so it ends as S2 although S1 came in between.
    mission.OnKillEnemy("S2", "M9");
    mission.OnKillEnemy("S1", "M1");
    mission.OnKillEnemy("S2", "M9");
    EXPECT_EQ(mission.KillEnemyMapString(), "M9:2-M1:1");
    EXPECT_EQ(mission.SkillKillMapString(), "S2:2-S1:1");
    EXPECT_EQ(mission.LastKillSkillID, "S2");
    EXPECT_EQ(mission.KillEnemyCount, 3);

    mission.OnPetUseSkill("P7");
    mission.OnPetUseSkill("P3");
    mission.OnPetUseSkill("P7");
    EXPECT_EQ(mission.PetUseSkillMapString(), "P7:2-P3:1");
    // The sum over all pets: 2 for P7 and 1 for P3.
    EXPECT_EQ(mission.PetSkillTimes(), 3);
}

// ---- counts by key ----

struct CountCase {
    const char* name;
    std::vector<std::string> keys; // counted one each, in order
    std::string text;              // the pairs in the order keys were first counted
};

class CountMapTest : public ::testing::TestWithParam<CountCase> {};

// Each key keeps its own count whatever was counted just before it: a repeated key, keys of the same length, a key
// that begins another, the empty key; a copy goes on counting from where the original was.
TEST_P(CountMapTest, EachKeyKeepsItsOwnCountWhateverWasCountedBefore) {
    const CountCase& c = GetParam();
    Game::OrderedCountMap counts;
    for (const auto& key : c.keys)
        counts.Add(key, 1);
    EXPECT_EQ(counts.ToString(), c.text);
    // A repeated key is checked once per occurrence, always against its full number in the list.
    for (const auto& key : c.keys)
        EXPECT_EQ(counts.Get(key), std::count(c.keys.begin(), c.keys.end(), key)) << key;
    // The copy is taken after counting and then raised in steps of 2, with Add() returning the new
    // count. For D1 counted three times the copy goes 5, 7, 9 while the original must stay at 3,
    // so the two may share no counts.
    Game::OrderedCountMap copy = counts;
    for (const auto& key : c.keys) {
        const int before = copy.Get(key);
        EXPECT_EQ(copy.Add(key, 2), before + 2) << key;
        EXPECT_EQ(counts.Get(key), std::count(c.keys.begin(), c.keys.end(), key)) << key;
    }
}

INSTANTIATE_TEST_SUITE_P(Keys, CountMapTest,
                         ::testing::Values(CountCase{"Repeated", {"D1", "D1", "D1"}, "D1:3"},
                                           CountCase{"Alternating", {"D1", "D2", "D1", "D2", "D2"}, "D1:2-D2:3"},
                                           CountCase{"SameLength", {"ab", "ba", "ab", "ba", "ba"}, "ab:2-ba:3"},
                                           CountCase{"Prefix", {"S1", "S10", "S1", "S10", "S1"}, "S1:3-S10:2"},
                                           CountCase{"EmptyKey", {"", "x", "", ""}, ":3-x:1"},
                                           CountCase{"BackToTheFirst", {"a", "b", "c", "a", "a", "c"}, "a:3-b:1-c:2"}),
                         [](const auto& test) { return std::string(test.param.name); });

// Unlike the maps, these lists carry no counts: a name already listed is not added again, and the
// order is that of the first report.
TEST(StageMissionTest, TrapsAndBrokenObjectsAreListedOnceEach) {
    StageMissionControl mission;
    for (const char* trap : {"Spike", "Fire", "Spike"})
        mission.OnTrap(trap);
    for (const char* crate : {"Crate", "Crate"})
        mission.OnBreakObject(crate);
    EXPECT_EQ(mission.TrapListString(), "Spike-Fire");
    EXPECT_EQ(mission.BreakListString(), "Crate");
}

// A negative amount dealt changes neither the total nor the number of attacks. A negative amount
// taken is added as it is and counts as a hit: 20 - 5 = 15 in two hits.
TEST(StageMissionTest, NegativeDamageIsIgnoredDealtButCountedTaken) {
    StageMissionControl mission;
    mission.OnDamge(-5);
    mission.OnPetDamge(-5);
    EXPECT_EQ(mission.Hurt, 0);
    EXPECT_EQ(mission.AttackTimes, 0);
    EXPECT_EQ(mission.PetHurt, 0);

    mission.OnBeDamge(20);
    mission.OnBeDamge(-5);
    EXPECT_EQ(mission.BeHurt, 15);
    EXPECT_EQ(mission.BeAttackTimes, 2);

    mission.OnDamge(30);
    mission.OnDamge(70);
    EXPECT_EQ(mission.Hurt, 100);
    // The largest single hit, not the total: 70 out of 30 + 70.
    EXPECT_EQ(mission.MaxHurt, 70);
    EXPECT_EQ(mission.AttackTimes, 2);
}

TEST(StageMissionTest, TotalsOfAHugeBossSaturateAtThe32BitLimitInsteadOfWrapping) {
    // A 3,000,000,000-HP boss beaten in hits of the largest 32-bit amount and then some.
    StageMissionControl mission;
    mission.OnDamge(kMissionIntMax);
    // Brings the true sum to 2147483647 + 852516353 = 3000000000, which does not fit into 32 bits.
    mission.OnDamge(852516353);
    EXPECT_EQ(mission.Hurt, kMissionIntMax);
    mission.OnPetDamge(kMissionIntMax);
    mission.OnPetDamge(1);
    EXPECT_EQ(mission.PetHurt, kMissionIntMax);
    mission.OnBeDamge(kMissionIntMax);
    mission.OnBeDamge(kMissionIntMax);
    EXPECT_EQ(mission.BeHurt, kMissionIntMax);
    // From the upper limit the first report gives 2147483647 - 2147483648 = -1, and only the
    // second goes below the range and stops at the lower limit. That is why it takes two.
    mission.OnBeDamge(std::numeric_limits<int>::min());
    mission.OnBeDamge(std::numeric_limits<int>::min());
    EXPECT_EQ(mission.BeHurt, std::numeric_limits<int>::min()) << "and at the lower one";
}

// A lower combo leaves the best one alone. While UpdateTime is false, Update() does not move the
// clock, so FinishTime keeps the 40 from before the hold.
TEST(StageMissionTest, TheBestComboOnlyRisesAndTheClockStopsWhileHeld) {
    StageMissionControl mission;
    mission.OnHIT(12);
    mission.OnHIT(5);
    EXPECT_EQ(mission.Hit, 12);

    mission.Update(40);
    mission.UpdateTime = false;
    mission.Update(120);
    EXPECT_EQ(mission.FinishTime, 40);
}

// At second 9 a window of 5 covers 5 to 9, so the kill and the 60 damage of second 3 have left it.
// The last kill is again at 9, which makes two in one window and finishes it.
TEST(StageMissionTest, KillsAndDamageFeedTheirWindowsAtTheStageClock) {
    StageMissionControl mission;
    mission.TimeKill = std::make_shared<TimeCondition>();
    mission.TimeKill->Time = 5;
    mission.TimeKill->TargetValue = 2;
    mission.TimeHurt = std::make_shared<TimeCondition>();
    mission.TimeHurt->Time = 5;
    mission.TimeHurt->TargetValue = 100;

    mission.Update(3);
    mission.OnKillEnemy("S", "M");
    mission.OnDamge(60);
    mission.Update(9);
    mission.OnKillEnemy("S", "M");
    mission.OnDamge(-50);
    mission.OnDamge(60);
    EXPECT_FALSE(mission.TimeKill->IsFinish) << "3 and 9 are not within 5 seconds";
    EXPECT_EQ(mission.TimeKill->BestValue, 1);
    EXPECT_FALSE(mission.TimeHurt->IsFinish);
    EXPECT_EQ(mission.TimeHurt->BestValue, 60);
    mission.OnKillEnemy("S", "M");
    EXPECT_TRUE(mission.TimeKill->IsFinish);
}

// ---- debug lines ----

class StageMissionLogTest : public gc_test::EngineTest, public gc_test::FreshClientServices {
protected:
    // The "[StageMission]" lines the events write with the switch and the platform given.
    std::vector<std::string> Lines(bool on, eng::device::Platform platform) {
        // Puts the fake device in place of the real one for as long as this scope lives, so the
        // platform has to be set before the events are reported.
        eng::device::ServicesOverride scope;
        auto device = std::make_shared<eng::device::FakeDevice>();
        device->platformKind = platform;
        scope.services().SetDevice(device);
        auto setting = std::make_shared<Game::DebugInfoSetting>();
        setting->ShowStageMissionLog = on;
        gc_test::UseSetting<Game::DebugInfoSetting>(setting);
        // Has to exist before the first event, as it is what collects the messages.
        eng::log::Capture capture;
        StageMissionControl mission;
        mission.OnHIT(3);
        mission.OnHIT(2);
        mission.OnTrap("Spike");
        mission.OnKillEnemy("S1", "M1");
        std::vector<std::string> lines;
        // Other messages may be captured as well, so only those starting with the prefix are kept.
        // The prefix with its space is 15 characters long, which is what substr cuts off.
        for (const auto& entry : capture.Entries())
            if (entry.message.rfind("[StageMission] ", 0) == 0) lines.push_back(entry.message.substr(15));
        return lines;
    }
};

// The switch and the platform are each turned the wrong way once, to show that neither is enough
// alone. One kill writes four lines in a fixed order: total, enemy, skill, last skill. The texts
// are compared word for word, so a changed wording has to be changed here too.
TEST_F(StageMissionLogTest, EventsWriteTheirLinesOnlyInTheEditorWithTheSwitchOn) {
    EXPECT_EQ(
        Lines(true, eng::device::Platform::Editor),
        (std::vector<std::string>{"最高HIT: 3", "中陷阱: Spike", "總殺敵數: 1", "敵方死亡數: CharacterStaticID[M1] x 1",
                                  "技能殺敵數: SkillID[S1] x 1", "最後一擊技能: SkillID[S1]"}))
        << "a smaller combo writes nothing; no window, no window line";
    EXPECT_TRUE(Lines(false, eng::device::Platform::Editor).empty());
    EXPECT_TRUE(Lines(true, eng::device::Platform::Android).empty());
}

} // namespace
