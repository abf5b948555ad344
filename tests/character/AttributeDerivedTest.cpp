/*
 * Checks the combat values that a set of attributes derives from its summed row and the tuning
 * constants, such as health, attack, critical rates and damage reduction. The first tests compare
 * results with worked figures. The later ones guard the values a set keeps between reads: they
 * read a set, change its row or refill the constants, and compare it bit for bit with a fresh set
 * that received the same row through CopyRow. The fixture fills the constants before each test,
 * and a test that needs others refills the static table itself.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "character/data/AttributeData.h"
#include "character/data/AttributeStaticData.h"
#include "character/data/SharedServices.h"
#include "content/PublicVariableStaticData.h"
#include "core/MathHelper.h"
#include "engine/base/Random.h"
#include "support/client/ClientTest.h"

namespace {

using Game::AttributeData;
using Game::AttributeStaticData;
using Game::SharedServices;

// The figures in the tests below are worked out from these values, so changing one means
// recalculating them. ATK_RANDOM_VALUE is absent, which leaves attacks without a random band.
// Tests append rows to this text, and a later row replaces an earlier one of the same name.
constexpr const char* kConstants = "VARIABLE,VALUE,SValue\n"
                                   "StaToHP,10,\n"
                                   "StrToDMG,2,\n"
                                   "AgiToDefense,1.5,\n"
                                   "AgiToCRTValue,0.5,\n"
                                   "StrToCRTValue,1,\n"
                                   "StaToResistValue,0.4,\n"
                                   "CRTChange,100,\n"
                                   "CRTDMGChange,200,\n"
                                   "CONSTANT_DEFENSE,100,\n"
                                   "LEVEL_POWER,10,\n"
                                   "DAMAGE_REDUCE,0.6,\n"
                                   "ValueATK,2,\n"
                                   "ValueCRT,1,\n"
                                   "ValueSkillUp,5,\n"
                                   "ValueHP,0.1,\n"
                                   "ValueDEF,3,\n"
                                   "ConstantReduce,0.5,\n";

class AttributeDerivedTest : public ::testing::Test, public gc_test::FreshClientServices {
protected:
    void SetUp() override {
        Game::PublicVariableStaticData::InitStaticData(kConstants, true);
        // Only the bonus skill X has a value, 7. Other ids return nullopt, which lets a test
        // include an unknown skill.
        SharedServices::SetBonusSkillValueSource(
            [](const std::string& id) { return id == "X" ? std::optional<float>(7.0f) : std::nullopt; });
    }
    // The source is shared static state, so it is taken out again after each test.
    void TearDown() override { SharedServices::SetBonusSkillValueSource(nullptr); }

    // A set holding one row added at rate 1.
    static AttributeData SetOf(const AttributeStaticData& row) {
        AttributeData set;
        set.CalculateAttr(&row, 1.0f);
        return set;
    }

    // Every stat that the derived formulas combine is nonzero and mostly different, so a swapped
    // or missing term changes a result.
    static AttributeStaticData Fighter() {
        AttributeStaticData r;
        r.Strength = 10;
        r.Agility = 20;
        r.Stamina = 5;
        r.MAX_HP = 1000;
        r.ATTACK = 100;
        r.DEFENSE = 50;
        r.HP_RATE = 0.1f;
        r.ATK_RATE = 0.2f;
        r.CRT_RATE = 0.05f;
        r.CRT_Value = 30;
        r.CRT_DMG_Rate = 0.5f;
        r.CRT_DMG_Value = 40;
        r.CRT_Resist_Rate = 0.1f;
        r.CRT_Resist_Value = 20;
        return r;
    }
};

TEST_F(AttributeDerivedTest, AnEmptySetHasZeroStrengthAndUnitRates) {
    AttributeData set;
    EXPECT_EQ(set.ATTACK(), 0);
    EXPECT_EQ(set.DEFENSE(), 0);
    EXPECT_EQ(set.MAX_HP(), 0);
    EXPECT_EQ(set.FightValue(), 0);
    // The stored sums are zero, but these three read as 1, so a set without rows leaves speed,
    // size and power unchanged instead of cancelling them.
    EXPECT_EQ(set.ATK_SPEED(), 1.0f);
    EXPECT_EQ(set.Scale(), 1.0f);
    EXPECT_EQ(set.POWER_VALUE_RATE(), 1.0f);
}

TEST_F(AttributeDerivedTest, DerivedValuesMatchFiguresWorkedOutByHand) {
    const auto set = SetOf(Fighter());
    // The share from the primary stat is added before the percentage is applied: 1000 + 50 = 1050,
    // then 1050 * 1.1 = 1155. Scaling only the base would give 1150.
    EXPECT_EQ(set.MAX_HP(), 1155);                  // (1000 + 5 * 10) * 1.1
    EXPECT_EQ(set.ATTACK(), 144);                   // (100 + 10 * 2) * 1.2
    EXPECT_EQ(set.DEFENSE(), 80);                   // (50 + 20 * 1.5) * 1
    EXPECT_NEAR(set.CRT_RATE(), 0.45, 1e-6);        // 0.05 + 20 * 0.5 / 100 + 30 / 100
    EXPECT_NEAR(set.CRT_DMG_Rate(), 0.75, 1e-6);    // 0.5 + 10 * 1 / 200 + 40 / 200
    EXPECT_NEAR(set.CRT_Resist_Rate(), 0.32, 1e-6); // 0.1 + 5 * 0.4 / 100 + 20 / 100
    EXPECT_EQ(set.FlatReduction(), 40.0f);          // ConstantReduce 0.5 * DEFENSE 80
}

TEST_F(AttributeDerivedTest, AMissingCriticalDivisorIsGuardedInsteadOfInfinite) {
    // The refill leaves out CRTChange, the divisor of the critical rate, while agility and the
    // critical value still have to be divided by it.
    Game::PublicVariableStaticData::InitStaticData("VARIABLE,VALUE\nAgiToCRTValue,0.5\n", true);
    const auto set = SetOf(Fighter());
    const float rate = set.CRT_RATE();
    EXPECT_TRUE(std::isfinite(rate));
    // A missing divisor is replaced by 0.0001, so the result is huge but finite: 0.05 + 100000 +
    // 300000. The tolerance of 1 leaves room for single precision at that size.
    EXPECT_NEAR(rate, 0.05 + 20 * 0.5 / 0.0001 + 30 / 0.0001, 1.0);
    EXPECT_TRUE(std::isfinite(set.CRT_Resist_Rate()));
}

TEST_F(AttributeDerivedTest, DamageReduceRateIsCappedOnlyFromAbove) {
    auto row = Fighter();
    // d = 80 at level 2: 80 / (100 + (10 * 2 + 80)) = 0.4
    EXPECT_NEAR(SetOf(row).GetDAMAGE_REDUCE_RATE(2), 0.4, 1e-6);
    // 0.4 + 0.35 = 0.75 is cut to the DAMAGE_REDUCE limit of 0.6.
    row.DamageReduce = 0.35f;
    EXPECT_NEAR(SetOf(row).GetDAMAGE_REDUCE_RATE(2), 0.6, 1e-6);
    // 0.4 - 2 = -1.6 passes through unchanged, so a negative reduction raises the damage taken.
    row.DamageReduce = -2.0f;
    EXPECT_NEAR(SetOf(row).GetDAMAGE_REDUCE_RATE(2), -1.6, 1e-6);
}

TEST_F(AttributeDerivedTest, FightValueCountsSkillUpsWithRepeatsAndEachBonusSkillOnce) {
    AttributeStaticData row;
    row.ATTACK = 100;
    row.MAX_HP = 1000;
    row.DEFENSE = 50;
    row.CRT_RATE = 0.05f;
    row.Strength = 1000; // primary stats never count
    // Skill-ups count with repeats, so A, A and B make 3 and add 5 * 3 = 15.
    row.SKILLUP = "A-A-B";
    // X is listed twice but adds its 7 once, and Unknown has no value and adds nothing.
    row.BONUS_SKILL = "X-X-Unknown";
    const auto set = SetOf(row);
    EXPECT_EQ(set.AttackValue(), 227); // 2 * 100 + 0.05 * 1 * 100 + 5 * 3 + 7
    EXPECT_EQ(set.AliveValue(), 250);  // 0.1 * 1000 + 3 * 50
    EXPECT_EQ(set.FightValue(), 477);
}

TEST_F(AttributeDerivedTest, RealAttackStaysWithinTheRandomBand) {
    // Appended in place: g++ 12 at -O2 warns falsely about the moved temporary of a concatenation.
    std::string constants(kConstants);
    // This row opens a band of 10 percent to either side of the attack.
    constants += "ATK_RANDOM_VALUE,0.1,\n";
    Game::PublicVariableStaticData::InitStaticData(constants, true);
    // The generator is shared, so a fixed seed makes the 200 draws the same on each run, whatever
    // ran before.
    Game::MathHelper::Generator().Seed(7);
    const auto set = SetOf(Fighter());
    int lowest = 1 << 30;
    int highest = 0;
    for (int i = 0; i < 200; ++i) {
        const int a = set.REAL_ATTACK();
        lowest = std::min(lowest, a);
        highest = std::max(highest, a);
    }
    // The bounds are the whole numbers inside the band from 129.6 to 158.4.
    EXPECT_GE(lowest, 130);  // 144 * 0.9 = 129.6
    EXPECT_LE(highest, 158); // 144 * 1.1 = 158.4
    // Without this, an attack that ignored the band and always returned 144 would pass.
    EXPECT_LT(lowest, highest);
}

TEST_F(AttributeDerivedTest, RealAttackWithoutBandIsTheAttack) {
    // With no ATK_RANDOM_VALUE row the band has no width, so the roll returns the plain 144.
    EXPECT_EQ(SetOf(Fighter()).REAL_ATTACK(), 144);
}

// The values a hit derives from a set, floats as their bits.
struct DerivedBits {
    // Comparing bits demands exactly the same float, so a kept value that differs in the last
    // place from a recomputed one is found. The defaulted comparison covers each member, and a
    // value added here must also be filled in BitsOf, in the same order.
    std::int64_t maxHp;
    int attack;
    int defense;
    std::uint32_t crtRate;
    std::uint32_t crtDmgRate;
    std::uint32_t crtResistRate;
    std::uint32_t reduce;
    std::uint32_t flatReduction;
    std::uint32_t vampire;
    int vampireValue;
    bool operator==(const DerivedBits&) const = default;
};

// Besides taking the snapshot, this reads each value once, so whatever the set keeps between reads
// is filled afterwards. The damage reduction is taken for level 3 throughout, which makes two
// snapshots comparable.
DerivedBits BitsOf(const AttributeData& set) {
    return {set.MAX_HP(),
            set.ATTACK(),
            set.DEFENSE(),
            std::bit_cast<std::uint32_t>(set.CRT_RATE()),
            std::bit_cast<std::uint32_t>(set.CRT_DMG_Rate()),
            std::bit_cast<std::uint32_t>(set.CRT_Resist_Rate()),
            std::bit_cast<std::uint32_t>(set.GetDAMAGE_REDUCE_RATE(3)),
            std::bit_cast<std::uint32_t>(set.FlatReduction()),
            std::bit_cast<std::uint32_t>(set.VAMPIRE()),
            set.VAMPIRE_Value()};
}

struct WriteCase {
    const char* name;
    std::function<void(AttributeData& set)> write;
};

// GoogleTest finds this function by argument lookup and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const WriteCase& c, std::ostream* os) {
    *os << c.name;
}

// A set of another row than the fixture's fighter.
AttributeData OtherSet() {
    AttributeStaticData r;
    r.Strength = 3;
    r.Agility = 70;
    r.Stamina = 40;
    r.MAX_HP = 9000;
    r.ATTACK = 20;
    r.DEFENSE = 300;
    r.CRT_Value = 70;
    r.CRT_DMG_Rate = 1.5f;
    r.CRT_Resist_Value = 45;
    r.VAMPIRE = 0.3f;
    r.VAMPIRE_Value = 12;
    AttributeData set;
    set.CalculateAttr(&r, 1.0f);
    return set;
}

// The fixture already derives from Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class WriteOfTheSet : public AttributeDerivedTest, public ::testing::WithParamInterface<WriteCase> {};

// The set's derived values are read before each write; after it they are those of a set that holds the written
// row and was never read.
TEST_P(WriteOfTheSet, GivesTheValuesOfAFreshSetOfTheWrittenRow) {
    auto set = SetOf(Fighter());
    // This read is essential: it fills the kept values before the write. Without it, the set would
    // compute everything anew afterwards, and a write that failed to drop old values would go
    // unnoticed.
    const DerivedBits before = BitsOf(set);
    const std::uint64_t version = set.Version();

    GetParam().write(set);

    // A new set takes over only the row, so its values are computed from the row as it now stands.
    AttributeData fresh;
    fresh.CopyRow(set);
    const DerivedBits after = BitsOf(set);
    EXPECT_TRUE(after == BitsOf(fresh));
    EXPECT_FALSE(after == before) << "the write changes what a hit reads";
    EXPECT_EQ(after.maxHp, fresh.MAX_HP());
    // Each write must also raise the version, so that a holder of the old number can tell that the
    // set has changed.
    EXPECT_GT(set.Version(), version);
}

// Each case has to change at least one value in DerivedBits, or the check against the earlier
// snapshot fails. DamageReduceEdited shows how close that can be: at level 3 the fighter's
// reduction is 80 / 210, about 0.381, and adding 0.2 gives 0.581, still under the cap of 0.6. A
// further way of writing to a set belongs in this table.
INSTANTIATE_TEST_SUITE_P(
    Table, WriteOfTheSet,
    ::testing::Values(
        WriteCase{"Cleared", [](AttributeData& set) { set.Clear(); }},
        WriteCase{"RowAdded", [](AttributeData& set) { set.CalculateAttr(OtherSet().AttributeStaticData(), 0.5f); }},
        WriteCase{"MaximumSet", [](AttributeData& set) { set.SetMaxHP(7000); }},
        WriteCase{"Edited",
                  [](AttributeData& set) {
                      // Several inputs change in one edit, so more than one derived value has to
                      // be renewed: defence, for example, goes from 80 to 50 + 90 * 1.5 = 185.
                      set.Edit([](AttributeStaticData& row) {
                          row.Agility = 90;
                          row.CRT_Value = 5;
                          row.CRT_DMG_Value = 9;
                          row.CRT_Resist_Value = 1;
                      });
                  }},
        // Only the flat reduction, which the kept reduction against a level holds.
        WriteCase{"DamageReduceEdited",
                  [](AttributeData& set) { set.Edit([](AttributeStaticData& row) { row.DamageReduce = 0.2f; }); }},
        // Only the life steal, which the formula reads from the kept values.
        WriteCase{"VampireEdited",
                  [](AttributeData& set) {
                      set.Edit([](AttributeStaticData& row) {
                          row.VAMPIRE = 0.25f;
                          row.VAMPIRE_Value = 9;
                      });
                  }},
        // Only the defence, and with it the flat reduction.
        WriteCase{"DefenceEdited",
                  [](AttributeData& set) { set.Edit([](AttributeStaticData& row) { row.DEFENSE = 10; }); }},
        WriteCase{"RowCopiedIn", [](AttributeData& set) { set.CopyRow(OtherSet()); }},
        WriteCase{"Assigned", [](AttributeData& set) { set = OtherSet(); }}),
    [](const ::testing::TestParamInfo<WriteCase>& param) { return std::string(param.param.name); });

TEST_F(AttributeDerivedTest, TheDerivedValuesFollowTheTuningConstantsFilledAgain) {
    const auto set = SetOf(Fighter());
    const DerivedBits before = BitsOf(set);
    std::string constants(kConstants);
    // These rows repeat names already in the text, and the later value applies. All six
    // conversions from primary stats change at once.
    constants += "StaToHP,30,\nStrToDMG,4,\nAgiToDefense,3,\nAgiToCRTValue,2,\nStrToCRTValue,3,\n"
                 "StaToResistValue,2,\n";
    Game::PublicVariableStaticData::InitStaticData(constants, true);
    AttributeData fresh;
    fresh.CopyRow(set);
    // The set itself was not written to, so it must notice by another way that the constants were
    // refilled after its values were first read.
    EXPECT_TRUE(BitsOf(set) == BitsOf(fresh));
    EXPECT_FALSE(BitsOf(set) == before);
    EXPECT_EQ(set.MAX_HP(), 1265); // (1000 + 5 * 30) * 1.1
}

TEST_F(AttributeDerivedTest, TheFlatReductionFollowsTheConstantReduceFilledAgain) {
    const auto set = SetOf(Fighter());
    EXPECT_EQ(set.FlatReduction(), 40.0f); // 0.5 * 80
    std::string constants(kConstants);
    const std::string was = "ConstantReduce,0.5,";
    // The value is replaced in place here. Should the text no longer contain the old row, find
    // returns npos and replace throws, so the test cannot pass unchanged.
    constants.replace(constants.find(was), was.size(), "ConstantReduce,0.25,");
    Game::PublicVariableStaticData::InitStaticData(constants, true);
    EXPECT_EQ(set.FlatReduction(), 20.0f) << "the defence stays 80, the constant changed";
    EXPECT_EQ(set.DEFENSE(), 80);
}

TEST_F(AttributeDerivedTest, TheDamageReductionFollowsTheAttackersLevel) {
    const auto set = SetOf(Fighter());
    // The levels change and come back, so a reduction kept for one level and returned for another
    // would differ from the fresh set. Level 0 is included as the lowest one, giving 80 / 180.
    for (const int level : {2, 7, 2, 0, 7}) {
        AttributeData fresh;
        fresh.CopyRow(set);
        EXPECT_EQ(std::bit_cast<std::uint32_t>(set.GetDAMAGE_REDUCE_RATE(level)),
                  std::bit_cast<std::uint32_t>(fresh.GetDAMAGE_REDUCE_RATE(level)))
            << "level " << level;
    }
    EXPECT_NEAR(set.GetDAMAGE_REDUCE_RATE(2), 0.4, 1e-6); // 80 / (100 + (10 * 2 + 80))
    // 10 * 7 + 80 = 150 on top of the constant 100 makes the divisor 250, so the result is 0.32.
    EXPECT_NEAR(set.GetDAMAGE_REDUCE_RATE(7), 80.0 / 250.0, 1e-6);
}

TEST_F(AttributeDerivedTest, ACopyOwnsItsRow) {
    const auto set = SetOf(Fighter());
    const DerivedBits before = BitsOf(set);
    AttributeData copy(set);
    EXPECT_TRUE(BitsOf(copy) == before);
    // Both ways of writing are tried on the copy. If the two sets shared a row, the original's
    // attack would drop from 100 to 1.
    copy.SetMaxHP(1);
    copy.Edit([](AttributeStaticData& row) { row.ATTACK = 1; });
    EXPECT_EQ(set.AttributeStaticData()->ATTACK, 100);
    EXPECT_TRUE(BitsOf(set) == before);
    // The exact product is 25.2, and the attack drops the fraction.
    EXPECT_EQ(copy.ATTACK(), 25); // (1 + 10 * 2) * 1.2
}

} // namespace
