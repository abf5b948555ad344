/*
 * Checks which statuses an event wins from a bonus-skill row. The row's type, genre and stack
 * filters are tested first, and only a row that passes them draws against its probability.
 * BonusSkillInfo supplies the event side, built from a skill or a status, while an attribute row
 * supplies the rows by resolving its BONUS_SKILL list and keeping the result. Condition bits let
 * the rows' conditions be joined into one mask. The fixture refills the bonus-skill table for each
 * test, and the test of the kept rows refills it again for each change.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "FighterFixture.h"
#include "character/data/AttributeStaticData.h"
#include "character/data/BonusSkillInfo.h"
#include "character/data/OrderedStatusMap.h"
#include "combat/data/StatusData.h"
#include "combat/data/StatusStaticData.h"

namespace {

using Game::BonusSkillStaticData;

// Each row isolates one rule: ANY has no filter, FIRE lists types, SKILLA lists genres, POISONED
// needs a stack type and NEVER has probability 0. An empty filter cell accepts any event, and
// dashes separate the entries of a list. Probability 1 in the other rows lets a passed filter show
// up as a win.
constexpr const char* kBonusSkills = "ID,CONDITION,TYPE,GENRE,StackTypeID,PROBABILITY,STATUS,TriggerCDTime\n"
                                     "ANY,,,,,1,S1-S2,0.5\n"
                                     "FIRE,0,11-12,,,1,S1,3\n"
                                     "SKILLA,5,,SK_A-SK_B,,1,S1,3\n"
                                     "POISONED,13,,,POISON,1,S1,3\n"
                                     "NEVER,0,,,,0,S1,3\n";

class BonusSkillTest : public gc_test::FighterTest {
protected:
    void SetUp() override {
        FighterTest::SetUp();
        BonusSkillStaticData::InitStaticData(kBonusSkills, true);
    }
    // Runs one roll and copies the won statuses into strings for comparison. The id must be in the
    // table: GetStaticData returns null for an unknown one and the result is dereferenced
    // unchecked.
    static std::vector<std::string> Roll(const std::string& id, const std::vector<std::string>& types,
                                         const std::string& genre, const std::vector<std::string>& stacks) {
        // Indexing the map creates an entry without a real status behind it; the stack filter only
        // needs the key to be present.
        Game::OrderedStatusMap held;
        for (const auto& stack : stacks)
            held[stack];
        const auto won = BonusSkillStaticData::GetStaticData(id)->GetRandomBonusSkill(types, genre, held);
        return {won.begin(), won.end()};
    }
};

// Cooldowns below one are raised to 1 on loading, so 0.5 becomes 1 while 3 stays. Unlike the
// attribute table, which answers an unknown id with a blank row, this one gives null.
TEST_F(BonusSkillTest, TheTableRaisesShortCooldownsAndAnEmptyConditionIsTheAttackersHit) {
    const auto any = BonusSkillStaticData::GetStaticData("ANY");
    ASSERT_TRUE(any);
    EXPECT_FLOAT_EQ(any->TriggerCDTime, 1.0f);
    EXPECT_EQ(any->CONDITION, BonusSkillStaticData::Condition_Hit);
    EXPECT_FLOAT_EQ(BonusSkillStaticData::GetStaticData("FIRE")->TriggerCDTime, 3.0f);
    EXPECT_EQ(BonusSkillStaticData::GetStaticData("missing"), nullptr);
}

struct ConditionText {
    const char* condition;
    const char* text;
};

class ConditionTexts : public ::testing::TestWithParam<ConditionText> {};

TEST_P(ConditionTexts, NameTheCondition) {
    EXPECT_EQ(BonusSkillStaticData::ConditionText(GetParam().condition), GetParam().text);
}

// Numbers outside 0 to 15 and an empty text give an empty name instead of failing.
INSTANTIATE_TEST_SUITE_P(Table, ConditionTexts,
                         ::testing::Values(ConditionText{"0", "擊中目標"}, ConditionText{"4", "被冰陳"},
                                           ConditionText{"9", "自身血量低於30%"},
                                           ConditionText{"15", "目標血量低於100%"}, ConditionText{"16", ""},
                                           ConditionText{"-1", ""}, ConditionText{"", ""}));

// The rows an attribute row resolves for its fighter's rolls, kept between rolls, follow every change they depend
// on: after each change the kept row answers the rows a row never read before answers.
TEST_F(BonusSkillTest, TheResolvedRowsFollowEachChangeTheyDependOn) {
    using Game::AttributeStaticData;
    // One step that may make the kept rows stale. The name labels a failure, and apply gets the
    // row under test, which the steps that only refill a table ignore.
    struct Change {
        const char* name;
        std::function<void(AttributeStaticData&)> apply;
    };
    const Change changes[] = {
        {"nothing", [](AttributeStaticData&) {}},
        {"the bonus-skill table filled again with the same rows",
         [](AttributeStaticData&) { BonusSkillStaticData::InitStaticData(kBonusSkills, true); }},
        {"the bonus-skill table filled again without a listed row",
         [](AttributeStaticData&) {
             // ANY disappears from the table, so the kept list must shrink to FIRE alone.
             BonusSkillStaticData::InitStaticData("ID,CONDITION,PROBABILITY,STATUS\nFIRE,0,1,S1\n", true);
         }},
        {"the bonus-skill table filled again with the missing row",
         [](AttributeStaticData&) {
             // MISSING was skipped when the list was first resolved; now that it has a row, it
             // must appear. A list that remembered only the rows it found would not notice.
             BonusSkillStaticData::InitStaticData("ID,CONDITION,PROBABILITY,STATUS\nANY,,1,S1\nFIRE,0,1,S1\n"
                                                  "MISSING,1,1,S2\n",
                                                  true);
         }},
        {"the bonus-skill table filled again with the listed rows on other conditions",
         [](AttributeStaticData&) {
             // The ids stay the same and only the conditions move, so comparing ids would not
             // reveal a stale condition mask.
             BonusSkillStaticData::InitStaticData("ID,CONDITION,PROBABILITY,STATUS\nANY,13,1,S1\nFIRE,1,1,S1\n", true);
         }},
        {"another table filled",
         [](AttributeStaticData&) { Game::StatusStaticData::InitStaticData("ID\nS9\n", true); }},
        {"the row cleared and given another list",
         [](AttributeStaticData& row) {
             // Clear has to come first, because it empties BONUS_SKILL along with the other
             // fields.
             row.Clear();
             row.BONUS_SKILL = "NEVER-ANY";
         }},
        {"the row cleared and given a list of rows on other conditions",
         [](AttributeStaticData& row) {
             // These rows react to conditions 5 and 13, so the mask has to change together with
             // the list.
             row.Clear();
             row.BONUS_SKILL = "SKILLA-POISONED";
         }},
        {"the row cleared and given the same list",
         [](AttributeStaticData& row) {
             // The text ends up equal to the one resolved before, and the row must still answer
             // correctly after the clear.
             row.Clear();
             row.BONUS_SKILL = "ANY-MISSING-FIRE";
         }},
        {"the row cleared and left without a list", [](AttributeStaticData& row) { row.Clear(); }},
    };
    const auto ids = [](const AttributeStaticData::BonusSkillRowList& rows) {
        std::vector<std::string> out;
        for (const auto& row : rows)
            out.push_back(row->ID);
        return out;
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(change.name);
        // Refilled for each change, so that a table altered by the previous one does not leak into
        // this one.
        BonusSkillStaticData::InitStaticData(kBonusSkills, true);
        AttributeStaticData kept;
        kept.BONUS_SKILL = "ANY-MISSING-FIRE";
        // Holding this pointer keeps the first list alive, so it can be compared again after the
        // change.
        const auto before = kept.BonusSkillRows();
        ASSERT_EQ(ids(*before), (std::vector<std::string>{"ANY", "FIRE"}));
        ASSERT_EQ(kept.BonusSkillRows(), before) << "kept between reads";
        change.apply(kept);
        // A row that was never read has nothing kept and resolves from the current tables, which
        // makes it the yardstick for the kept row.
        AttributeStaticData fresh;
        fresh.BONUS_SKILL = kept.BONUS_SKILL;
        // The conditions the rows roll on, asked before the rows themselves: the union of the fresh rows'.
        BonusSkillStaticData::ConditionSet conditions = 0;
        for (const auto& row : *fresh.BonusSkillRows())
            conditions |= BonusSkillStaticData::ConditionBit(row->CONDITION);
        // Had BonusSkillRows been called on the kept row first, it would already have refreshed
        // the list; in this order the conditions call has to notice the change by itself.
        EXPECT_EQ(kept.BonusSkillConditions(), conditions);
        // The same rows of the table, not only the same ids: a list kept over a fill names the rows it replaced.
        EXPECT_EQ(*kept.BonusSkillRows(), *fresh.BonusSkillRows());
        // A change must lead to a new list, not an edit of the old one, since a caller may still
        // be holding it.
        EXPECT_EQ(ids(*before), (std::vector<std::string>{"ANY", "FIRE"})) << "a list once returned stays as it was";
    }
    // The rolls read the list in place with its conditions, in one check: the same answers after each change.
    for (const auto& change : changes) {
        SCOPED_TRACE(std::string("in place: ") + change.name);
        BonusSkillStaticData::InitStaticData(kBonusSkills, true);
        AttributeStaticData kept;
        kept.BONUS_SKILL = "ANY-MISSING-FIRE";
        // Filled by KeptBonusSkillRows together with the list. The call after the change has to
        // overwrite the mask left by the first call.
        std::uint32_t conditions = 0;
        ASSERT_EQ(ids(kept.KeptBonusSkillRows(conditions)), (std::vector<std::string>{"ANY", "FIRE"}));
        change.apply(kept);
        AttributeStaticData fresh;
        fresh.BONUS_SKILL = kept.BONUS_SKILL;
        // This is a reference into the kept row, not a shared list that stays as it was, so it is
        // taken only after the change has been applied.
        const auto& inPlace = kept.KeptBonusSkillRows(conditions);
        EXPECT_EQ(inPlace, *fresh.BonusSkillRows());
        EXPECT_EQ(conditions, fresh.BonusSkillConditions());
        // Equal addresses alone show that the list object is the same one; the checks above cover
        // its content.
        EXPECT_EQ(&kept.KeptBonusSkillRows(conditions), &inPlace) << "kept between reads";
    }
}

// One shared type is enough: {8, 12} meets FIRE's 11-12 at 12, while {8} alone meets nothing. ANY
// has no type list and also accepts an event without types.
TEST_F(BonusSkillTest, ATypeListNeedsOneOfTheEventsTypes) {
    EXPECT_EQ(Roll("FIRE", {"8", "12"}, "", {}), std::vector<std::string>{"S1"});
    EXPECT_TRUE(Roll("FIRE", {"8"}, "", {}).empty());
    EXPECT_EQ(Roll("ANY", {}, "", {}), (std::vector<std::string>{"S1", "S2"}));
}

TEST_F(BonusSkillTest, AGenreRowNeverTriggersOnAStatusEventAndOnlyOnTheSkillsItNames) {
    EXPECT_TRUE(Roll("SKILLA", {}, "", {}).empty()) << "a status event has no genre";
    EXPECT_TRUE(Roll("SKILLA", {}, "SK_C", {}).empty());
    EXPECT_EQ(Roll("SKILLA", {}, "SK_B", {}), std::vector<std::string>{"S1"});
    EXPECT_EQ(Roll("ANY", {}, "SK_C", {}), (std::vector<std::string>{"S1", "S2"})) << "no genre: any event";
}

TEST_F(BonusSkillTest, AStackRowNeedsTheFighterToHoldOneOfItsStackTypes) {
    // Holding some other stack type does not help. In the next check the extra BURN does no harm,
    // because one match is enough.
    EXPECT_TRUE(Roll("POISONED", {}, "", {"BURN"}).empty());
    EXPECT_EQ(Roll("POISONED", {}, "", {"BURN", "POISON"}), std::vector<std::string>{"S1"});
}

TEST_F(BonusSkillTest, AFailedFilterDrawsNothingAndAPassedOneDrawsOnce) {
    auto& generator = Game::MathHelper::Generator();
    // The generator's state reveals the number of draws. A row rejected by a filter must leave it
    // untouched, or adding such a row would shift the random results that follow.
    const auto start = generator.State();
    Roll("FIRE", {"8"}, "", {});
    EXPECT_EQ(generator.State(), start);
    EXPECT_TRUE(Roll("NEVER", {}, "", {}).empty()) << "probability 0 never gives";
    // Goes back to the start, because the roll just above has already drawn, then records the
    // state after exactly one draw. NEVER must reach the same state: it passes the filters and
    // draws even though probability 0 cannot win.
    generator.SetState(start);
    generator.Value();
    const auto afterOne = generator.State();
    generator.SetState(start);
    Roll("NEVER", {}, "", {});
    EXPECT_EQ(generator.State(), afterOne);
}

TEST_F(BonusSkillTest, AnEventOfASkillCarriesTheCharacterElementWhenOverwrittenAndTheRollSeesTheHeldStackTypes) {
    // The character's element 13 differs from the skill's own type 11, so the result shows which
    // of the two was used.
    Game::CharacterStaticData::InitStaticData("ID,TYPE,Element\nMAGE,3,13\n", true);
    // The status carries both a stack type, which the roll's filter looks for, and a type list,
    // which the event made from it must split.
    Game::StatusStaticData::InitStaticData("ID,STACK_TYPE,TYPE\nPOISON1,POISON,14-8\n", true);
    auto fighter = Fighter(Game::AttributeStaticData());
    fighter->StaticID = "MAGE";
    auto poison = std::make_shared<Game::StatusData>(Game::StatusStaticData::GetStaticData("POISON1"));
    fighter->AddStatus(poison, nullptr);
    Game::SkillStaticData skill;
    skill.ID = "SK_A";
    skill.TYPE = "11";
    skill.IsOverwriteByCharacter = true;
    const auto bySkill = Game::BonusSkillInfo::CreateBySkill(fighter, skill, BonusSkillStaticData::ConditionBit("5"));
    // With the overwrite flag set, the character's element replaces the skill's 11 instead of
    // joining it. The flag is switched off further down to get 11 back.
    EXPECT_EQ(std::vector<std::string>(bySkill.Types().begin(), bySkill.Types().end()), std::vector<std::string>{"13"});
    EXPECT_EQ(bySkill.GENRE, "SK_A");
    EXPECT_EQ(Roll("POISONED", {}, "", {"POISON"}), std::vector<std::string>{"S1"});
    const auto row = BonusSkillStaticData::GetStaticData("POISONED");
    // Unlike Roll, this passes the map that AddStatus filled, which shows that real statuses can
    // be found by stack type. POISONED has no type or genre filter, so the event's 13 and SK_A do
    // not matter.
    const auto won = row->GetRandomBonusSkill(bySkill.Types(), bySkill.GENRE, fighter->StatusMap);
    EXPECT_EQ(won.size(), 1u) << "the fighter's poison passes the stack filter";
    const auto byStatus = Game::BonusSkillInfo::CreateByStatus(
        fighter, *Game::StatusStaticData::GetStaticData("POISON1"), BonusSkillStaticData::ConditionBit("12"));
    EXPECT_EQ(std::vector<std::string>(byStatus.Types().begin(), byStatus.Types().end()),
              (std::vector<std::string>{"14", "8"}));
    // The empty genre is what keeps rows with a genre list from triggering on status events.
    EXPECT_EQ(byStatus.GENRE, "");
    EXPECT_EQ(byStatus.TriggerTypes, BonusSkillStaticData::ConditionBit("12"));
    skill.IsOverwriteByCharacter = false;
    const auto ownTypes = Game::BonusSkillInfo::CreateBySkill(fighter, skill, 0);
    EXPECT_EQ(std::vector<std::string>(ownTypes.Types().begin(), ownTypes.Types().end()),
              std::vector<std::string>{"11"});
    EXPECT_TRUE(Game::BonusSkillInfo(fighter).Types().empty()) << "an event without types has none";
}

struct ConditionBitCase {
    const char* condition;
    Game::BonusSkillStaticData::ConditionSet bit;
};

class ConditionBits : public ::testing::TestWithParam<ConditionBitCase> {};

// Only the exact condition numbers raise a bit: a row whose condition is other text never fires, as before.
TEST_P(ConditionBits, StandForTheConditionNumbers) {
    // Condition n stands for bit n, so "9" gives 1 << 9, and text that is not an exact condition
    // number gives 0.
    EXPECT_EQ(BonusSkillStaticData::ConditionBit(GetParam().condition), GetParam().bit);
    Game::BonusSkillStaticData row;
    row.CONDITION = GetParam().condition;
    // With all bits raised, a row fires exactly when it has a bit of its own. The next check
    // raises all bits but that one; for a bit of 0 this is again the full set, and the row must
    // still stay silent.
    EXPECT_EQ(row.IsRaisedBy(~Game::BonusSkillStaticData::ConditionSet{0}), GetParam().bit != 0);
    EXPECT_FALSE(row.IsRaisedBy(~GetParam().bit));
}

// "01", " 1" and "1a" would pass a lenient number parser as 1 but must give no bit here. "16" is
// the first number past the last condition, and "100" guards against reading only the leading
// digits.
INSTANTIATE_TEST_SUITE_P(Table, ConditionBits,
                         ::testing::Values(ConditionBitCase{"0", 1u}, ConditionBitCase{"1", 2u},
                                           ConditionBitCase{"9", 1u << 9}, ConditionBitCase{"10", 1u << 10},
                                           ConditionBitCase{"15", 1u << 15}, ConditionBitCase{"16", 0},
                                           ConditionBitCase{"01", 0}, ConditionBitCase{"-1", 0},
                                           ConditionBitCase{" 1", 0}, ConditionBitCase{"", 0},
                                           ConditionBitCase{"100", 0}, ConditionBitCase{"1a", 0}));

} // namespace
