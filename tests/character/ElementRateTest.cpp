/*
 * Checks the rate by which elements change damage: the attacker's mastery less the struck
 * fighter's resistance, never below -1 for one element, then summed or averaged over the listed
 * types. A fixture provides an attacker with masteries and a target with resistances, plus a
 * status that resists fire outright. Table cases fix the numbers, and two exhaustive tests compare
 * the calls with and without a log, which must agree to the bit. The remaining tests cover
 * resisting by type, by chance and through bonus skills.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "FighterFixture.h"
#include "combat/data/StatusData.h"

namespace {

using Game::AttributeStaticData;
using Game::CharacterData;

class ElementRateTest : public gc_test::FighterTest {
protected:
    void SetUp() override {
        // The base fixture runs first; the forced loads that follow then replace its status and
        // attribute rows with the ones these tests need.
        FighterTest::SetUp();
        Game::StatusStaticData::InitStaticData("ID,STACK_TYPE,RESISTANCE_TYPE,ATTRIBUTE_ID,AttributeRate\n"
                                               "FIREWARD,WARD,11,,0\n"
                                               "STEADY,STEADY,,A_STEADY,1\n"
                                               "HALFSTEADY,HALF,,A_DAZE,1\n",
                                               true);
        Game::AttributeStaticData::InitStaticData("ID,ImmunityStatusAnimationLimitType\n"
                                                  "A_STEADY,Freeze-Daze\n"
                                                  "A_DAZE,Daze\n",
                                                  true);

        AttributeStaticData src;
        src.MASTER_LIGHT = 0.1f;
        src.MASTER_FIRE = 0.5f;
        src.MASTER_WATER = 0.3f;
        src.MASTER_WIND = 0.2f;
        source = Fighter(src);
        AttributeStaticData tgt;
        tgt.RESIST_FIRE = 0.25f;
        // Water is resisted by more than 1 above the attacker's mastery, 0.3 - 1.8 = -1.5, so this
        // value brings the floor of -1 into play.
        tgt.RESIST_WATER = 1.8f;
        target = Fighter(tgt);
    }
    // A fighter resisting every element by its own amount, holding the fire ward.
    std::shared_ptr<CharacterData> ResistingFighter() {
        AttributeStaticData tgt;
        tgt.RESIST_LIGHT = 0.05f;
        // A negative resistance is subtracted like the others and so raises the rate instead of
        // lowering it.
        tgt.RESIST_DARK = -0.4f;
        tgt.RESIST_FIRE = 0.25f;
        tgt.RESIST_WATER = 1.8f;
        tgt.RESIST_THUNDER = 0.7f;
        tgt.RESIST_WIND = 0.125f;
        auto resisting = Fighter(tgt);
        auto ward = std::make_shared<Game::StatusData>(Game::StatusStaticData::GetStaticData("FIREWARD"));
        resisting->AddStatus(ward, nullptr);
        return resisting;
    }
    std::shared_ptr<CharacterData> source;
    std::shared_ptr<CharacterData> target;
};

// One question to a fighter. The types are numbers written as text, with the six elements counted
// from 2 on the buff side and from 9 for a hit on another, so fire is "4" or "11".
struct RateCase {
    const char* name;
    std::vector<std::string> types;
    bool self; // the asked fighter is the source (buff side)
    bool average;
    float expected;
};

class ElementRateTable : public ElementRateTest, public ::testing::WithParamInterface<RateCase> {};

TEST_P(ElementRateTable, GivesTheRateOfTheTypeList) {
    const RateCase& c = GetParam();
    // The source is passed as the attacker in both cases; on the buff side the asked fighter and
    // the attacker are therefore the same object.
    const CharacterData& asked = c.self ? *source : *target;
    EXPECT_FLOAT_EQ(asked.GetElementDamageRate(source.get(), c.types, c.average), c.expected);
}

// On the buff side the average is 0.5 / 2 = 0.25: the last element's mastery is divided by the
// number of matched elements, although light's 0.1 was never added. A neutral "0" in the list
// overrides fire and gives 1. With no match the result is 0 even when averaging, so nothing is
// divided by a count of zero. The names become test names, so they must be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(
    Table, ElementRateTable,
    ::testing::Values(RateCase{"NeutralIsOne", {"11", "0"}, false, false, 1.0f},
                      // max(0.5 - 0.25, -1); the physical "8" does not count once an element matched.
                      RateCase{"FireAndPhysicalOnAnother", {"11", "8"}, false, false, 0.25f},
                      RateCase{"OnlyPhysicalOnAnotherIsZero", {"8"}, false, false, 0.0f},
                      // fire 0.25 and water max(0.3 - 1.8, -1) = -1, averaged.
                      RateCase{"FireAndWaterAveraged", {"11", "12"}, false, true, -0.375f},
                      RateCase{"FireAndWaterSummed", {"11", "12"}, false, false, -0.75f},
                      // The buff side takes the last element's mastery alone.
                      RateCase{"LightAndFireOnSelfIsFireMastery", {"2", "4"}, true, false, 0.5f},
                      RateCase{"LightAndFireOnSelfAveraged", {"2", "4"}, true, true, 0.25f},
                      RateCase{"PhysicalOnSelfIsOne", {"1"}, true, false, 1.0f},
                      RateCase{"NoKnownNumberIsZero", {"99"}, false, true, 0.0f},
                      // Types are matched as texts: a number written otherwise names no element.
                      RateCase{"PaddedOrSignedNumbersNameNoElement", {"011", "+12", " 11", "0x0"}, false, false, 0.0f},
                      RateCase{"AnElementAmongOtherTexts", {"FIRE", "100", "11"}, false, false, 0.25f}),
    [](const ::testing::TestParamInfo<RateCase>& param) { return std::string(param.param.name); });

TEST_F(ElementRateTest, WithoutASourceTheRateIsOne) {
    // The target resists fire by 0.25, yet without an attacker there is no mastery to set against
    // it and the neutral 1 comes back.
    EXPECT_FLOAT_EQ(target->GetElementDamageRate(nullptr, std::vector<std::string>{"11"}, false), 1.0f);
}

TEST_F(ElementRateTest, AResistedElementCountsInTheDivisorButAddsNothing) {
    auto ward = std::make_shared<Game::StatusData>(Game::StatusStaticData::GetStaticData("FIREWARD"));
    target->AddStatus(ward, nullptr);
    std::vector<std::string> log;
    // fire resisted; wind max(0.2 - 0, -1) = 0.2; two elements.
    EXPECT_FLOAT_EQ(target->GetElementDamageRate(source.get(), std::vector<std::string>{"11", "14"}, true, &log), 0.1f);
    // The log gains an entry for the resisted fire and none for the wind that counted.
    EXPECT_EQ(log, std::vector<std::string>{"免疫屬性 Fire_Debuff"});
}

// The rate asked without a log takes a shorter way: every list of elements (of either side, with the physical
// and unknown numbers beside them), summed and averaged, resisted or not, gives the logged rate to the bit.
TEST_F(ElementRateTest, EveryElementListGivesTheSameRateWithAndWithoutALog) {
    const auto resisting = ResistingFighter();
    // The three fighters cover the buff side, a target without a ward, and one with six
    // resistances and the fire ward.
    for (const auto* asked : {source.get(), target.get(), resisting.get()}) {
        // The number is a mask over the six elements: 5, binary 101, picks the first and third.
        // Zero leaves just the extra type, or an empty list.
        for (int elements = 0; elements < 64; ++elements) {
            for (const char* extra : {"", "1", "8", "99"}) {
                std::vector<std::string> types;
                if (*extra != 0) types.emplace_back(extra);
                // The elements are numbered from 2 when the source asks about itself and from 9
                // otherwise, so the list matches the side being asked.
                const int first = asked == source.get() ? 2 : 9;
                for (int i = 0; i < 6; ++i)
                    if ((elements >> i) & 1) types.push_back(std::to_string(first + i));
                for (const bool average : {false, true}) {
                    SCOPED_TRACE(testing::Message() << "list " << testing::PrintToString(types) << ", average "
                                                    << average << ", asked " << (asked == source.get()));
                    std::vector<std::string> log;
                    const float logged = asked->GetElementDamageRate(source.get(), types, average, &log);
                    const float plain = asked->GetElementDamageRate(source.get(), types, average);
                    // Comparing the bits is stricter than comparing floats: it tells 0 from -0 and
                    // accepts no rounding difference, so the order of additions has to be the same
                    // in both ways.
                    EXPECT_EQ(std::bit_cast<std::uint32_t>(plain), std::bit_cast<std::uint32_t>(logged));
                }
            }
        }
    }
}

// The skill form asked without a log takes its own way for a hit on another fighter: every skill's list of
// elements (with the neutral, physical and unknown numbers beside them), resisted or not, gives the rate of the
// logged skill form to the bit.
TEST_F(ElementRateTest, EverySkillsElementsGiveTheSameRateWithAndWithoutALog) {
    const auto resisting = ResistingFighter();
    for (const auto* asked : {source.get(), target.get(), resisting.get()}) {
        for (int elements = 0; elements < 64; ++elements) {
            for (const char* extra : {"", "0", "1", "8", "99"}) {
                // Both numberings are tried on each fighter, so a skill whose elements belong to
                // the other side is covered too.
                for (const int first : {2, 9}) {
                    std::vector<std::string> types;
                    if (*extra != 0) types.emplace_back(extra);
                    for (int i = 0; i < 6; ++i)
                        if ((elements >> i) & 1) types.push_back(std::to_string(first + i));
                    // A new skill for each list, since the type text is built by appending; 8 and
                    // 11 become 8-11.
                    Game::SkillStaticData skill;
                    for (const auto& type : types)
                        skill.TYPE += (skill.TYPE.empty() ? "" : "-") + type;
                    SCOPED_TRACE(testing::Message() << "skill types " << skill.TYPE << ", asked "
                                                    << (asked == source.get() ? "source" : "another"));
                    std::vector<std::string> log;
                    const float logged = asked->GetElementDamageRate(source.get(), &skill, true, &log);
                    const float plain = asked->GetElementDamageRate(source.get(), &skill, true);
                    EXPECT_EQ(std::bit_cast<std::uint32_t>(plain), std::bit_cast<std::uint32_t>(logged));
                }
            }
        }
    }
}

// The held statuses' resistances are gathered once and kept: a resisting status taken or ended between two hits
// of the same skill changes the second.
TEST_F(ElementRateTest, ASkillsRateFollowsAResistingStatusTakenAndEnded) {
    Game::SkillStaticData skill;
    skill.TYPE = "11-14";
    EXPECT_FLOAT_EQ(target->GetElementDamageRate(source.get(), &skill, false), 0.45f) << "fire 0.25, wind 0.2";
    auto ward = std::make_shared<Game::StatusData>(Game::StatusStaticData::GetStaticData("FIREWARD"));
    target->AddStatus(ward, nullptr);
    EXPECT_FLOAT_EQ(target->GetElementDamageRate(source.get(), &skill, false), 0.2f) << "fire resisted";
    // The map is keyed by the stack type WARD, not by the ID FIREWARD. The pointer is copied out
    // first so that the status stays alive while its entry is removed.
    const auto held = target->StatusMap.at("WARD");
    target->RemoveStatus(held, nullptr);
    EXPECT_FLOAT_EQ(target->GetElementDamageRate(source.get(), &skill, false), 0.45f) << "fire again";
}

TEST_F(ElementRateTest, ASkillOverwrittenByTheCharacterUsesTheCharactersElementAndNeverAverages) {
    Game::CharacterStaticData::InitStaticData("ID,TYPE,Element\nFIREMAGE,3,11\n", true);
    // The overwriting element is looked up through the attacker's static ID, so the source needs a
    // row in the character table.
    source->StaticID = "FIREMAGE";
    Game::SkillStaticData skill;
    skill.TYPE = "12-11";
    // Passing true does not average here: 0.25 for fire and -1 for water add up to -0.75, where
    // the list form would give -0.375.
    EXPECT_FLOAT_EQ(target->GetElementDamageRate(source.get(), &skill, true), -0.75f) << "water and fire summed";
    skill.IsOverwriteByCharacter = true;
    EXPECT_FLOAT_EQ(target->GetElementDamageRate(source.get(), &skill, true), 0.25f) << "fire alone";
}

TEST_F(ElementRateTest, ResistingByTypeNeedsEveryTypeAndAnEmptyListIsNotResisted) {
    auto ward = std::make_shared<Game::StatusData>(Game::StatusStaticData::GetStaticData("FIREWARD"));
    target->AddStatus(ward, nullptr);
    EXPECT_TRUE(target->IsImmunity(std::string("11")));
    EXPECT_FALSE(target->IsImmunity(std::vector<std::string>{"11", "8"}));
    // "All types resisted" would hold trivially for an empty list, so that case has to be refused
    // explicitly.
    EXPECT_FALSE(target->IsImmunity(std::vector<std::string>{}));
    EXPECT_FALSE(source->IsImmunity(std::string("11")));
}

TEST_F(ElementRateTest, ResistingByChanceDrawsOnlyForAMappedFirstTag) {
    // The forced load drops the rows of the fixture, FIREWARD included, for the rest of this test.
    Game::StatusStaticData::InitStaticData("ID,STACK_TYPE,Tags\nSTUN,STUN,Control-Fire\nBARE,BARE,\n", true);
    Game::StatusData stun(Game::StatusStaticData::GetStaticData("STUN"));
    Game::StatusData bare(Game::StatusStaticData::GetStaticData("BARE"));
    AttributeStaticData half;
    half.ImmunityTags = "Control";
    half.ImmunityRates = "0.5";
    auto fighter = Fighter(half);
    auto& generator = Game::MathHelper::Generator();
    int resisted = 0;
    for (int i = 0; i < 400; ++i)
        resisted += fighter->IsAttributeImmunity(stun) ? 1 : 0;
    // With a chance of 0.5, 400 draws give 200 on average with a standard deviation of 10, so both
    // limits lie six deviations away and a chance failure is practically ruled out.
    EXPECT_GT(resisted, 140);
    EXPECT_LT(resisted, 260);
    // The generator is held by reference, so its state can be compared around the call; an extra
    // draw here would shift the results of whatever draws next.
    const auto before = generator.State();
    EXPECT_FALSE(fighter->IsAttributeImmunity(bare));
    EXPECT_EQ(generator.State(), before) << "a status without tags draws nothing";
}

TEST_F(ElementRateTest, ImmunityToAllBuffsNeedsOneStatusImmuneToBothFreezeAndDaze) {
    Game::BonusSkillStaticData::InitStaticData("ID,STATUS\nBS_HALF,HALFSTEADY\nBS_FULL,STEADY\n", true);
    AttributeStaticData half;
    half.BONUS_SKILL = "BS_HALF";
    // BS_HALF leads to HALFSTEADY and on to A_DAZE, which stops Daze but not Freeze, so it is not
    // enough.
    EXPECT_FALSE(Fighter(half)->HasImmunityAllBuff());
    AttributeStaticData full;
    // With two bonus skills in the list, the complete one, reaching Freeze-Daze through STEADY, is
    // enough beside the partial one.
    full.BONUS_SKILL = "BS_HALF-BS_FULL";
    EXPECT_TRUE(Fighter(full)->HasImmunityAllBuff());
}

} // namespace
