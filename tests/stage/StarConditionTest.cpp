/*
 * Judges star conditions against a StageMissionControl whose counters, player slots and clock the
 * tests set directly. CheckCondition takes one row and gives a verdict plus a progress text;
 * GetStarCount runs it over a scene's table rows and builds the star string. TimeKill and TimeHurt
 * rows also need a window, which InitTimeConditions creates from the table before events are
 * counted. The static tables are shared by the whole process, so the fixture loads its own for
 * each test and a test that needs star rows loads them over the empty table.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "StageFixture.h"
#include "character/data/AttributeStaticData.h"
#include "character/data/CharacterData.h"
#include "character/data/CharacterStaticData.h"
#include "content/LocalizationText.h"
#include "engine/core/GameObject.h"
#include "stage/StageMissionControl.h"
#include "stage/data/StarConditionStaticData.h"

namespace {

using Game::StageMissionControl;
using Game::StarConditionStaticData;

// A slot carries only the ids that the conditions read: the character id, which also leads to the
// element through the character table, and an optional pet id.
std::shared_ptr<Game::EasyCharacterInfo> StarSlot(const std::string& id, const std::string& pet = {}) {
    auto info = std::make_shared<Game::EasyCharacterInfo>();
    info->ID = id;
    info->PetID = pet;
    return info;
}

// A battle stage with characters "C11" (element 11) and "C12" (element 12), fighters of 1000 HP and the two
// labels read as "OK" and "NO".
class StarConditionTest : public stage_test::StageTest {
protected:
    // The tables are loaded before a condition is judged, since element, HP and label lookups go
    // through them. Localization rows use "@" between key and value, unlike the comma-separated
    // tables.
    StarConditionTest() {
        Game::CharacterStaticData::InitStaticData("ID,Element\nC11,11\nC12,12\n", true);
        Game::AttributeStaticData::InitStaticData("ID,MAX_HP\nHP1000,1000\n", true);
        Game::LocalizationText::InitStaticData(
            Game::LocalizationText::CurrentLanguage(),
            "KEY@VALUE\nUI_Stage_ConditionFinish@OK\nUI_Stage_ConditionNoFinish@NO\n", true);
        // Only the header is loaded, so rows left by an earlier test cannot count towards this
        // one's scene.
        StarConditionStaticData::InitStaticData("SceneID,Star\n", true);
    }

    // The mission belongs to the stage, so this must not be called after a test has destroyed the
    // stage object.
    StageMissionControl& Mission() { return *stage->StageMissionControl; }

    // Builds a row in memory and bypasses the table loader. Rules that depend on how a cell is
    // read, such as a StrValue of 0, must therefore be tested through InitStaticData instead.
    static StarConditionStaticData Row(const std::string& key, float value, const std::string& strValue = {}) {
        StarConditionStaticData row;
        row.SceneID = "S";
        row.Star = 1;
        row.FunctionKey = key;
        row.Value = value;
        row.StrValue = strValue;
        return row;
    }
    // A fighter of 1000 HP with the given HP left.
    static Game::CharacterControl* FighterAt(const std::string& name, std::int64_t hp) {
        Game::CharacterControl* fighter = Fighter(name);
        auto data = std::make_shared<Game::CharacterData>();
        data->RAttr = std::make_shared<Game::AttributeData>();
        // The maximum comes from the attribute row, so it is calculated before ResetAttribute, and
        // the wanted HP is set last so that no earlier step can change it.
        data->RAttr->CalculateAttr(Game::AttributeStaticData::GetStaticData("HP1000").get(), 1.0f);
        data->ResetAttribute();
        data->DirectSetHP(hp);
        fighter->CharacterData = data;
        return fighter;
    }
};

// One condition row, the events that precede it and the expected outcome. The test applies setUp
// first and then makes a single CheckCondition call.
struct KindCase {
    const char* name;
    // Keys match without regard to case, as the "nOtRaPhIt" case shows, and a key of no known kind
    // yields an unmet condition.
    const char* key;
    float value;
    // Kinds that take several ids read them as a list joined by "-", so "A-B" means A and B. Elem
    // takes an element number here and TimeKill its kill target.
    const char* strValue;
    // May be null for a case that judges the untouched mission; the test checks before calling,
    // because calling an empty std::function throws.
    std::function<void(StageMissionControl&)> setUp;
    // Tells the check whether the stage is over. LastSkill depends on it: the same kill with "B"
    // gives NO during the fight and OK after the end, since a later kill could still replace it.
    bool isEndGame;
    bool met;
    // Counting kinds write "current/target", yes-or-no kinds write one of the two labels, and PASS
    // writes nothing.
    const char* progress;
};

// Each case gets a freshly built stage and mission, so counters raised by one setUp never reach
// the next case.
class StarKindTest : public StarConditionTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(StarKindTest, JudgesTheRowAndWritesItsProgress) {
    const KindCase& c = GetParam();
    if (c.setUp) c.setUp(Mission());
    // A leftover text is passed in to show that the check overwrites it, even for PASS, whose
    // progress is empty.
    std::string progress = "stale";
    EXPECT_EQ(Mission().CheckCondition(Row(c.key, c.value, c.strValue), c.isEndGame, progress), c.met);
    EXPECT_EQ(progress, c.progress);
}

// Moves the mission's clock by the whole time in a single update, so a case can land exactly on a
// limit or one second past it.
void StarClock(StageMissionControl& m, int seconds) {
    m.Update(seconds);
}

// The limits differ by kind. TIME is met up to and including its value, so 90/90 passes and 91/90
// fails, while HIT is met from its value on. Death counts must stay below the value: with 2, one
// death passes and two fail. A value of 0 is the exception and demands none, since nothing is
// below 0. UseSkill adds up the uses of listed skills: A, C, B, A against "A-B" gives 3, as C is
// ignored.
INSTANTIATE_TEST_SUITE_P(
    Kinds, StarKindTest,
    ::testing::Values(
        KindCase{"pass", "PASS", 0, "", nullptr, false, true, ""},
        KindCase{"time_met_at_90", "TIME", 90, "", [](auto& m) { StarClock(m, 90); }, false, true, "90/90"},
        KindCase{"time_missed_at_91", "TIME", 90, "", [](auto& m) { StarClock(m, 91); }, false, false, "91/90"},
        KindCase{"dead_0_without_death", "PlayerDead", 0, "", nullptr, false, true, "0/0"},
        KindCase{"dead_0_with_death", "PlayerDead", 0, "", [](auto& m) { m.Dead = 1; }, false, false, "1/0"},
        KindCase{"dead_1_with_death", "PlayerDead", 1, "", [](auto& m) { m.Dead = 1; }, false, false, "1/1"},
        KindCase{"dead_2_with_one_death", "PlayerDead", 2, "", [](auto& m) { m.Dead = 1; }, false, true, "1/2"},
        // Value is truncated: 2.9 acts as 2.
        KindCase{"value_truncated", "PlayerDead", 2.9f, "", [](auto& m) { m.Dead = 2; }, false, false, "2/2"},
        KindCase{"all_dead_sums_both", "AllDead", 3, "", [](auto& m) { m.Dead = 1, m.AIDead = 2; }, false, false,
                 "3/3"},
        KindCase{"ai_count_0_in_a_stage_run", "AICount", 0, "", nullptr, false, true, "0/0"},
        KindCase{"hit_at_least", "HIT", 30, "", [](auto& m) { m.OnHIT(30); }, false, true, "30/30"},
        KindCase{"last_skill_not_while_running", "LastSkill", 0, "A-B",
                 [](auto& m) { m.OnKillEnemy("B", "M"); }, false, false, "NO"},
        KindCase{"last_skill_after_the_end", "LastSkill", 0, "A-B", [](auto& m) { m.OnKillEnemy("B", "M"); }, true,
                 true, "OK"},
        KindCase{"last_skill_unlisted", "LastSkill", 0, "A-B", [](auto& m) { m.OnKillEnemy("C", "M"); }, true, false,
                 "NO"},
        KindCase{"no_trap_key_in_any_case", "nOtRaPhIt", 0, "", nullptr, false, true, "OK"},
        KindCase{"no_trap_after_a_trap", "NoTrapHit", 0, "", [](auto& m) { m.OnTrap("Spike"); }, false, false, "NO"},
        KindCase{"unknown_key_fails", "NoSuchKind", 0, "", nullptr, true, false, "NO"},
        KindCase{"time_kill_without_window", "TimeKill", 10, "3", nullptr, false, false, "NO"},
        KindCase{"time_kill_finished", "TimeKill", 10, "2",
                 [](auto& m) {
                     // The window is made by hand because no table is loaded here. Two kills
                     // inside its 10 seconds reach the target of 2 and finish it; the case above
                     // has no window and reports NO whatever its row says.
                     m.TimeKill = std::make_shared<Game::TimeCondition>();
                     m.TimeKill->Time = 10, m.TimeKill->TargetValue = 2;
                     m.OnKillEnemy("S", "M"), m.OnKillEnemy("S", "M");
                 },
                 false, true, "2/2"},
        KindCase{"use_skill_sums_listed", "UseSkill", 3, "A-B",
                 [](auto& m) { m.OnUseSkill("A"), m.OnUseSkill("C"), m.OnUseSkill("B"), m.OnUseSkill("A"); }, false,
                 true, "3/3"},
        KindCase{"break_object_counts_found", "BreakObject", 2, "X-Y", [](auto& m) { m.OnBreakObject("X"); }, false,
                 false, "1/2"},
        KindCase{"battle_player_all_listed", "BattlePlayer", 0, "C11", [](auto& m) { m.P1 = {}; }, false, false,
                 "NO"},
        KindCase{"battle_player_with_slot", "BattlePlayer", 0, "C11",
                 [](auto& m) { m.P1 = StarSlot("C11"); }, false, true, "OK"},
        KindCase{"battle_player_one_missing", "BattlePlayer", 0, "C11-C12",
                 [](auto& m) { m.P1 = StarSlot("C11"); }, false, false, "NO"},
        KindCase{"battle_pet_by_pet_id", "BattlePet", 0, "PET",
                 [](auto& m) { m.P1 = StarSlot("C11", "PET"); }, false, true, "OK"},
        KindCase{"elem_counts_slots", "Elem", 1, "11", [](auto& m) { m.P1 = StarSlot("C11"); }, false,
                 true, "1/1"},
        // A slot whose id names no character row is skipped.
        KindCase{"elem_skips_rowless_slot", "Elem", 1, "11", [](auto& m) { m.P1 = StarSlot("C99"); },
                 false, false, "0/1"},
        KindCase{"elem_not_an_integer", "Elem", 1, "fire", [](auto& m) { m.P1 = StarSlot("C11"); },
                 false, false, "0/1"},
        KindCase{"no_elem_of_another", "NoElem", 0, "12", [](auto& m) { m.P1 = StarSlot("C11"); },
                 false, true, "OK"},
        KindCase{"no_elem_of_own", "NoElem", 0, "11", [](auto& m) { m.P1 = StarSlot("C11"); }, false,
                 false, "NO"},
        KindCase{"one_player_clear", "OnePlayerClear", 0, "", [](auto& m) { m.P1 = StarSlot("C11"); },
                 false, true, "OK"},
        KindCase{"not_found_cleared", "NotFound", 0, "", [](auto& m) { m.NotFound = false; }, false, false, "NO"},
        KindCase{"be_hurt_none", "BeHurt", 100, "", nullptr, false, true, "0/100"},
        KindCase{"be_hurt_over", "BeHurt", 100, "", [](auto& m) { m.OnBeDamge(150); }, false, false, "150/100"},
        KindCase{"pet_kill_count", "PetKillCount", 1, "", [](auto& m) { m.OnPetKillEnemy(); }, false, true, "1/1"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(StarConditionTest, AnElemCellOfZeroReadsAsEmptyAndFailsAndATimeKillOfZeroGetsNoWindow) {
    // These rows go through the loader on purpose, because the meaning of a 0 in the StrValue cell
    // is settled when the table is read.
    StarConditionStaticData::InitStaticData("SceneID,Star,DescKey,FunctionKey,Value,StrValue\n"
                                            "S,1,,Elem,1,0\n"
                                            "S,2,,TimeKill,10,0\n",
                                            true);
    Mission().P1 = StarSlot("C11");
    std::string progress;
    EXPECT_FALSE(Mission().CheckCondition(*StarConditionStaticData::GetStaticData("S", 1), false, progress));
    // The slot does hold a character with an element, but the row names none to compare with, so
    // the count stays 0 against a target of 1.
    EXPECT_EQ(progress, "0/1");
    Game::BattleStageControl::InitTimeConditions(Mission(), "S");
    EXPECT_FALSE(Mission().TimeKill);
    // Without a window the progress falls back to the label rather than to a count such as "0/0",
    // which would look met.
    EXPECT_EQ(Mission().GetConditionProgressString("S", 2), "NO");
}

// Progress is the lower HP percentage of the main character and the partner, rounded down, against
// the row's rate as a percentage. A missing main character fails the condition, while a missing
// partner is left out of the comparison.
TEST_F(StarConditionTest, HealthRateNeedsTheMainCharacterAndThePartnerAtTheThreshold) {
    const auto rate = Row("HPRate", 0.5f);
    std::string progress;
    EXPECT_FALSE(Mission().CheckCondition(rate, false, progress)) << "no main character";
    EXPECT_EQ(progress, "0/50");

    stage->MainPlayerControl.Reset(FighterAt("Main", 600));
    EXPECT_TRUE(Mission().CheckCondition(rate, false, progress)) << "no partner";
    EXPECT_EQ(progress, "60/50");

    Game::CharacterControl* partner = FighterAt("Partner", 400);
    stage->HelperControl.Reset(partner);
    EXPECT_FALSE(Mission().CheckCondition(rate, false, progress));
    EXPECT_EQ(progress, "40/50");

    partner->CharacterData->DirectSetHP(550);
    EXPECT_TRUE(Mission().CheckCondition(rate, false, progress));
    EXPECT_EQ(progress, "55/50") << "the lower of the two";

    // 499 of 1000 HP is 49.9 %, which is shown as 49 and misses the threshold of 50; the partner
    // at 55 % does not make up for it.
    stage->MainPlayerControl->CharacterData->DirectSetHP(499);
    EXPECT_FALSE(Mission().CheckCondition(rate, false, progress));
    EXPECT_EQ(progress, "49/50");

    // 290 of 1000 HP is 29 %, exactly at the threshold (290 / 1000 * 100 in floating point is 28.999...).
    stage->MainPlayerControl->CharacterData->DirectSetHP(290);
    // The partner is put at full HP so that the main character alone sets the lower value.
    partner->CharacterData->DirectSetHP(1000);
    EXPECT_TRUE(Mission().CheckCondition(Row("HPRate", 0.29f), false, progress));
    EXPECT_EQ(progress, "29/29");
}

// GetStarCount returns how many rows are met and writes one digit for each star, placed by table
// order and not by star number. A scene without rows is told apart from one with no star met by
// the result -1.
TEST_F(StarConditionTest, TheStarStringHasOneDigitPerRowInTableOrder) {
    std::string stars = "stale";
    EXPECT_EQ(Mission().GetStarCount("S", stars, false), -1) << "a scene without rows";
    EXPECT_EQ(stars, "000");

    // Star 2 comes first in the table; a later row of star 2 replaces it in its place.
    StarConditionStaticData::InitStaticData("SceneID,Star,DescKey,FunctionKey,Value,StrValue\n"
                                            "S,2,,PlayerDead,1,\n"
                                            "S,1,,LastSkill,0,A\n"
                                            "S,2,,NoTrapHit,0,\n"
                                            "T,1,,PASS,0,\n",
                                            true);
    // The replaced star 2 now asks for no trap hit and is met, giving the first digit 1. Star 1
    // waits for the end of the stage, giving 0, so the string is "10".
    EXPECT_EQ(Mission().GetStarCount("S", stars, false), 1);
    EXPECT_EQ(stars, "10");
    // The kill makes "A" the last skill, which counts only because the next call passes true for
    // the end of the stage.
    Mission().OnKillEnemy("A", "M");
    EXPECT_EQ(Mission().GetStarCount("S", stars, true), 2);
    EXPECT_EQ(stars, "11");
    Mission().OnTrap("Spike");
    Mission().OnDead("C11"); // no current level: counts nowhere, so star 2 is still the trap row's verdict
    // The trap turns the first digit to 0 while the last skill still holds, so "11" becomes "01"
    // and the count drops to 1.
    EXPECT_EQ(Mission().GetStarCount("S", stars, true), 1);
    EXPECT_EQ(stars, "01");
}

TEST_F(StarConditionTest, OutsideABattleEveryCallGivesNoStars) {
    // PASS is met without any event, so the later -1 can come only from the missing battle and not
    // from an unmet row.
    StarConditionStaticData::InitStaticData("SceneID,Star,DescKey,FunctionKey,Value,StrValue\nS,1,,PASS,0,\n", true);
    const StageMissionControl sweep; // as a sweep makes one for the end-of-stage log
    std::string stars;
    EXPECT_EQ(sweep.GetStarCount("S", stars, false), 1) << "the battle's object exists yet";
    // The stage object is gone only after a frame has been stepped; asking before that could still
    // find the battle.
    eng::Destroy(&stage->gameObject());
    Step(1);
    EXPECT_EQ(sweep.GetStarCount("S", stars, false), -1);
    EXPECT_EQ(stars, "000");
}

// Describes table rows and the windows they should produce. The time and target are compared only
// when a kill window is expected, so they are 0 in the other cases; for the hurt window only its
// existence is checked.
struct WindowRowCase {
    const char* name;
    // Rows are separated by ";" and leave out the scene, star and description cells, which the
    // test puts in front of each.
    const char* rows; // FunctionKey,Value,StrValue per line
    bool kill;
    int time;
    int target;
    bool hurt;
};

class StageTimeWindowSetUpTest : public StarConditionTest, public ::testing::WithParamInterface<WindowRowCase> {};

TEST_P(StageTimeWindowSetUpTest, RowsWithAnIntegerTargetGiveTheWindows) {
    const WindowRowCase& c = GetParam();
    std::string table = "SceneID,Star,DescKey,FunctionKey,Value,StrValue\n";
    int star = 1;
    std::string rows = c.rows;
    // Turns "timekill,5,2;timehurt,5,900" into "S,1,,timekill,5,2" and "S,2,,timehurt,5,900". Each
    // row gets its own star number, because a repeated star would replace the earlier row. For the
    // last row find returns npos, and substr cuts the oversized length at the end of the text.
    for (std::size_t at = 0; at < rows.size();) {
        const std::size_t end = rows.find(';', at);
        table += "S," + std::to_string(star++) + ",," + rows.substr(at, end - at) + "\n";
        at = end == std::string::npos ? rows.size() : end + 1;
    }
    StarConditionStaticData::InitStaticData(table, true);
    Game::BattleStageControl::InitTimeConditions(Mission(), "S");
    // An assertion is used here because the lines below dereference the window, which would crash
    // if it were missing.
    ASSERT_EQ(static_cast<bool>(Mission().TimeKill), c.kill);
    if (c.kill) {
        EXPECT_EQ(Mission().TimeKill->Time, c.time);
        EXPECT_EQ(Mission().TimeKill->TargetValue, c.target);
        EXPECT_FALSE(Mission().TimeKill->IsFinish);
    }
    EXPECT_EQ(static_cast<bool>(Mission().TimeHurt), c.hurt);
}

// Value is cut to whole seconds, 10.9 to 10, while the target must be an integer, so 3.5 gives no
// window at all. Of several valid rows the last one counts; the third TimeKill row has the target
// "x" and leaves the 20-second window of the second in place.
INSTANTIATE_TEST_SUITE_P(
    Rows, StageTimeWindowSetUpTest,
    ::testing::Values(WindowRowCase{"truncated_value", "TimeKill,10.9,3", true, 10, 3, false},
                      WindowRowCase{"lower_case_key", "timekill,5,2;timehurt,5,900", true, 5, 2, true},
                      WindowRowCase{"not_an_integer", "TimeKill,10,3.5;TimeHurt,5,lots", false, 0, 0, false},
                      WindowRowCase{"last_row_wins", "TimeKill,10,3;TimeKill,20,7;TimeKill,30,x", true, 20, 7, false},
                      WindowRowCase{"other_kinds_ignored", "TIME,90,;HIT,10,5", false, 0, 0, false}),
    [](const auto& param) { return std::string(param.param.name); });

} // namespace
