/*
 * Checks FightCalculator against figures worked out by hand: missile damage, status damage and
 * acceptance, bonus skill rolls and the power gauge. A test fills the static tables it needs from
 * small CSV texts, builds fighters from attribute rows, calls the calculator and compares the
 * result. The tables and the random generator are shared by the whole process, so rows go in
 * before the fighters or statuses that look them up, and a test that depends on a draw saves,
 * restores or seeds the generator itself. Several tests change a table between two calls on the
 * same fighter, to show that nothing resolved from the old rows is still used.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "FighterFixture.h"
#include "character/data/BonusSkillInfo.h"
#include "combat/DamageInfo.h"
#include "combat/FightCalculator.h"
#include "combat/data/StatusData.h"
#include "items/data/ItemData.h"
#include "pets/data/PetData.h"
#include "pets/data/PetLevelRefrenceStaticData.h"

namespace {

using Game::AttributeStaticData;
using Game::CharacterData;
using Game::FightCalculator;
using Game::FightCalculatorExtraInfo;
using Game::SkillTriggerStaticData;

// One missile hit worked out by hand. The skill is physical ("8"), so its element rate is 0; the source has no
// learned skill and no level group, so the skill rate is 1; with no attack spread the real attack is the attack.
struct MissileCase {
    // Becomes the last part of the generated test name, so it must be unique in the table and keep
    // to letters and digits.
    const char* name;
    int attack;
    float dmgRate;
    int dmgConstant;
    // Compared with a random draw. The rows use -1 where the draw must not give a critical hit and
    // 5 where it must pass.
    float critRate;    // source CRT_RATE
    float critDmgRate; // source CRT_DMG_Rate
    int targetDefense; // reduction 100 / (100 + 100) = 0.5 and 0.5 per point when 100
    // Caps the hit at this multiple of targetMaxHp: with 1 and 100 hit points a hit of 300 becomes
    // 100. Zero means no cap.
    int maxDamageRate;
    std::int64_t targetMaxHp;
    // The target is made at level 0, so this is also the whole level gap that decides whether the
    // cap applies.
    int sourceLevel;
    // Multiplies the hit before rounding, and halves go to the even neighbour: 5 x 0.5 = 2.5 gives
    // 2, 7 x 0.5 = 3.5 gives 4. A neutral row needs 1 here, not 0.
    float extraDamageRate;
    float vampire;
    int vampireValue;
    std::int64_t damage;
    bool critical;
    int vampireResult;
};

// GoogleTest finds this overload by argument type and prints the case's name in a failure message
// instead of the raw bytes of the struct.
void PrintTo(const MissileCase& c, std::ostream* os) {
    *os << c.name;
}

class MissileDamage : public gc_test::FighterTest, public ::testing::WithParamInterface<MissileCase> {
protected:
    // The skill row goes in after the base setup, so that whatever the base puts in place cannot
    // replace it.
    void SetUp() override {
        FighterTest::SetUp();
        Game::SkillStaticData::InitStaticData("ID,TYPE,HitCount\nSK_PHYS,8,1\n", true);
    }
};

TEST_P(MissileDamage, GivesTheFigureWorkedOutByHand) {
    const MissileCase& c = GetParam();
    AttributeStaticData src;
    src.ATTACK = c.attack;
    src.CRT_RATE = c.critRate;
    src.CRT_DMG_Rate = c.critDmgRate;
    src.VAMPIRE = c.vampire;
    src.VAMPIRE_Value = c.vampireValue;
    AttributeStaticData tgt;
    tgt.DEFENSE = c.targetDefense;
    tgt.MAX_HP = c.targetMaxHp;
    auto source = Fighter(src, c.sourceLevel);
    // Level 0 keeps the gap equal to c.sourceLevel. The "active below 10" rows rely on this: 5 is
    // capped and 10 is not.
    auto target = Fighter(tgt, 0);

    SkillTriggerStaticData trigger;
    trigger.SKILL_ID = "SK_PHYS";
    trigger.DMG_RATE = c.dmgRate;
    trigger.DMG_CONSTANT = c.dmgConstant;
    trigger.MaxDamageRate = c.maxDamageRate;
    FightCalculatorExtraInfo extra;
    extra.ExtraDamageRate = c.extraDamageRate;
    // The target is the first argument and the source the second. Swapping them still compiles,
    // since both are fighters, but would hit the attacker with the target's attack.
    const auto hit = FightCalculator::CalculatMissileDamageInfo(*target, *source, trigger, extra);

    // Fatal on purpose: the lines below dereference the result.
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->Damage, c.damage);
    EXPECT_EQ(hit->IsCriticalHit, c.critical);
    EXPECT_EQ(hit->VampireValue, c.vampireResult);
}

// The ceiling for both damage and life steal in the saturation row, although the damage field
// itself is 64 bits wide.
constexpr int kMax = std::numeric_limits<int>::max();

// The values are positional, in the field order of MissileCase, so a field inserted in the middle
// shifts the rows that follow the old order. A row leaves the factors it does not test neutral:
// extra rate 1, cap 0, defence 0, chance -1. That way a failing name points at one rule.
INSTANTIATE_TEST_SUITE_P(
    Table, MissileDamage,
    ::testing::Values(
        // attack x rate + constant, nothing else.
        MissileCase{"PlainHit", 100, 1.5f, 20, -1, 0, 0, 0, 1000, 0, 1, 0, 0, 170, false, 0},
        // A base of exactly 2 is never critical, whatever the chance.
        MissileCase{"BaseOfTwoIsNeverCritical", 0, 1, 2, 5, 1, 0, 0, 1000, 0, 1, 0, 0, 2, false, 0},
        MissileCase{"CriticalMultipliesByOnePlusCriticalDamage", 100, 1, 0, 5, 0.5f, 0, 0, 1000, 0, 1, 0, 0, 150, true,
                    0},
        // 20 critical, then 20 x (1 - 0.5) - 100 x 0.5 = -40: one point, not critical.
        MissileCase{"ResultBelowOneDealsOneAndIsNotCritical", 10, 1, 0, 5, 1, 100, 0, 1000, 0, 1, 0, 0, 1, false, 0},
        // 300 against a maximum of 100, attacker 5 levels above with the cap active below 10.
        MissileCase{"LevelGapBelowTheActiveLevelIsCapped", 300, 1, 0, -1, 0, 0, 1, 100, 5, 1, 0, 0, 100, false, 0},
        MissileCase{"LevelGapAtTheActiveLevelIsNotCapped", 300, 1, 0, -1, 0, 0, 1, 100, 10, 1, 0, 0, 300, false, 0},
        MissileCase{"MaxDamageRateZeroHasNoCap", 300, 1, 0, -1, 0, 0, 0, 100, 0, 1, 0, 0, 300, false, 0},
        MissileCase{"TwoAndAHalfRoundsToTwo", 0, 1, 5, -1, 0, 0, 0, 1000, 0, 0.5f, 0, 0, 2, false, 0},
        MissileCase{"ThreeAndAHalfRoundsToFour", 0, 1, 7, -1, 0, 0, 0, 1000, 0, 0.5f, 0, 0, 4, false, 0},
        // floor(0.15 x 101) + 5 = 20.
        MissileCase{"VampireIsFlooredRateTimesDamagePlusFlat", 0, 1, 101, -1, 0, 0, 0, 1000, 0, 1, 0.15f, 5, 101, false,
                    20},
        // 4e9 saturates to the 32-bit limit, and so does the life steal.
        MissileCase{"DamageBeyondThirtyTwoBitsSaturates", 2000000000, 2, 0, -1, 0, 0, 0, 1000, 0, 1, 1, 5, kMax, false,
                    kMax},
        // 3 x 1e9 does not fit in 32 bits; computed in 64 it is no cap at all for a hit of 5000.
        MissileCase{"ACapBeyondThirtyTwoBitsDoesNotWrap", 5000, 1, 0, -1, 0, 0, 3, 1000000000, 0, 1, 0, 0, 5000, false,
                    0}),
    [](const ::testing::TestParamInfo<MissileCase>& param) { return std::string(param.param.name); });

// Reuses the skill table of MissileDamage for plain TEST_F tests. These have no parameter, so they
// must not call GetParam().
class MissileDraws : public MissileDamage {};

TEST_F(MissileDraws, ACriticalChanceEqualToTheDrawIsCriticalAndJustBelowItIsNot) {
    // Step 2 draws the attack factor, step 3 the critical number: predict the second draw.
    auto& generator = Game::MathHelper::Generator();
    // Looking ahead consumes two numbers, so the state is kept and put back for the hit to meet
    // the same draws.
    const auto state = generator.State();
    // Stands for the attack factor, which is drawn even when the attack has no spread. Without
    // this call the prediction would take the wrong number.
    generator.Value();
    const float draw = generator.Value();
    generator.SetState(state);

    SkillTriggerStaticData trigger;
    trigger.SKILL_ID = "SK_PHYS";
    trigger.DMG_RATE = 1;
    AttributeStaticData src;
    src.ATTACK = 100;
    // Exactly the number the hit will draw: the comparison must include equality for this to be
    // critical.
    src.CRT_RATE = draw;
    auto target = Fighter(AttributeStaticData());
    FightCalculatorExtraInfo extra;
    // The source is built after the state was restored, so building a fighter must not draw from
    // the generator, or the predicted number would be off by that many draws.
    EXPECT_TRUE(FightCalculator::CalculatMissileDamageInfo(*target, *Fighter(src), trigger, extra)->IsCriticalHit);

    // The first hit used up its two numbers; rewinding gives the second hit the same critical
    // draw.
    generator.SetState(state);
    // The closest float below the draw, so the two hits differ by the smallest step a float chance
    // can take.
    src.CRT_RATE = std::nextafter(draw, 0.0f);
    FightCalculatorExtraInfo again;
    EXPECT_FALSE(FightCalculator::CalculatMissileDamageInfo(*target, *Fighter(src), trigger, again)->IsCriticalHit);
}

TEST_F(MissileDraws, AHitTakesExactlyTwoDrawsSoAFightReplaysTheSameForASeed) {
    auto& generator = Game::MathHelper::Generator();
    SkillTriggerStaticData trigger;
    trigger.SKILL_ID = "SK_PHYS";
    trigger.DMG_RATE = 1;
    AttributeStaticData src;
    src.ATTACK = 1000;
    src.CRT_RATE = 0.5f;
    src.CRT_DMG_Rate = 1;
    auto source = Fighter(src);
    auto target = Fighter(AttributeStaticData());
    // Gives the attack a spread, so that the first draw shows in the damage too and not just the
    // critical draw.
    Game::PublicVariableStaticData::InitStaticData(std::string(gc_test::kFightConstants) + "ATK_RANDOM_VALUE,0.1,\n",
                                                   true);
    // Both fighters are made outside and reused, so the numbers drawn between seeding and the end
    // of a run come from the hits alone.
    auto run = [&]() {
        std::vector<std::int64_t> damages;
        for (int i = 0; i < 20; ++i) {
            FightCalculatorExtraInfo extra;
            damages.push_back(FightCalculator::CalculatMissileDamageInfo(*target, *source, trigger, extra)->Damage);
        }
        return damages;
    };
    generator.Seed(7);
    const auto first = run();
    // Taken straight after the first run: any later draw would spoil the comparison with 40 bare
    // draws.
    const auto after = generator.State();
    generator.Seed(7);
    // 20 hits x 2 draws. Comparing the states catches a draw too many as well as one too few, for
    // instance if the critical draw were skipped for some hits.
    for (int i = 0; i < 40; ++i)
        generator.Value();
    EXPECT_EQ(generator.State(), after) << "20 hits draw 40 numbers";
    generator.Seed(7);
    EXPECT_EQ(run(), first);
    // Guards the replay check above, which would prove nothing if the 20 damages were all equal.
    EXPECT_NE(std::set<std::int64_t>(first.begin(), first.end()).size(), 1u) << "the spread and criticals vary";
}

TEST_F(MissileDraws, WithoutAPetTheHitUsesTheSkillRateAndTheLogNamesTheSkillAndItsLevel) {
    // Without a pet an empty hit-record skill id does not select the pet formula.
    SkillTriggerStaticData trigger;
    trigger.SKILL_ID = "SK_PHYS";
    trigger.DMG_RATE = 2;
    trigger.DMG_CONSTANT = 10;
    AttributeStaticData src;
    src.ATTACK = 50;
    src.CRT_RATE = -1;
    std::vector<std::string> logs;
    FightCalculatorExtraInfo extra;
    // The calculator writes into this vector through a plain pointer, so it has to outlive the
    // call.
    extra.Logs = &logs;
    extra.DamageInfo = std::make_shared<Game::DamageInfo>();
    extra.DamageInfo->SourceSkillID = "";
    const auto hit =
        FightCalculator::CalculatMissileDamageInfo(*Fighter(AttributeStaticData()), *Fighter(src), trigger, extra);
    // 50 x 2 + 10 with a skill rate of 1.
    EXPECT_EQ(hit->Damage, 110);
    ASSERT_FALSE(logs.empty());
    // The skill is not learned, hence level 0, and it still fights at rate 1. The exact text is
    // pinned, spacing included.
    EXPECT_EQ(logs.front(), "SkillID: SK_PHYS, Level :0 , SkillLevel Rate:1");
}

TEST_F(MissileDraws, APetsNormalAttackUsesThePetLevelRateAndConstant) {
    // Two rows of the same pet with very different figures: if the item's level 5 were used for
    // the lookup, 9 and 90 would give a result far from 65.
    Game::PetLevelRefrenceStaticData::InitStaticData(
        "ID,Level,NormalSkillID,NormalSkillRate,NormalSkillConstant\nP1,1,PET_ATK,0.5,10\nP1,5,PET_ATK,9,90\n", true);
    SkillTriggerStaticData trigger;
    trigger.SKILL_ID = "SK_PHYS";
    trigger.DMG_RATE = 2;
    trigger.DMG_CONSTANT = 10;
    AttributeStaticData src;
    src.ATTACK = 50;
    src.CRT_RATE = -1;
    auto source = Fighter(src);
    source->EquipingPet = std::make_shared<Game::ItemData>();
    // The pet's level is its FeelLevel (1), not the item's level.
    source->EquipingPet->Level = 5;
    // The pet's own level is left at its default, and that default picks the first row of the
    // table.
    source->EquipingPet->PetData = std::make_shared<Game::PetData>();
    source->EquipingPet->PetData->PetID = "P1";
    auto target = Fighter(AttributeStaticData());
    // The hit record's SourceSkillID is the sole difference between the two calls: the pet formula
    // applies when it equals the NormalSkillID of the pet's row.
    auto hitBy = [&](const std::string& skillId) {
        FightCalculatorExtraInfo extra;
        extra.DamageInfo = std::make_shared<Game::DamageInfo>();
        extra.DamageInfo->SourceSkillID = skillId;
        return FightCalculator::CalculatMissileDamageInfo(*target, *source, trigger, extra)->Damage;
    };
    // (0.5 x 2) x 50 + 0.5 x 10 + 10.
    EXPECT_EQ(hitBy("PET_ATK"), 65);
    // Same pet, another skill id: the plain formula again, 50 x 2 + 10.
    EXPECT_EQ(hitBy("SK_PHYS"), 110);
    // Empties the pet table, which is static and would otherwise still hold P1 for the tests that
    // run later. The checks above are non-fatal, so this is reached even when one fails.
    Game::PetLevelRefrenceStaticData::InitStaticData("ID,Level\n", true);
}

// ---- statuses ----

class StatusFormula : public gc_test::FighterTest {
protected:
    // BURN1 and BURN2 share a stack type and differ in level, for the stacking rule. WARD resists
    // type 11, the type of both burns. STUN has an animation limit and two tags, for the
    // immunities, and a trigger time of 1.5 to set its shortest duration.
    void SetUp() override {
        FighterTest::SetUp();
        Game::StatusStaticData::InitStaticData(
            "ID,STACK_TYPE,STACK_LEVEL,STACK_COUNT,TYPE,RESISTANCE_TYPE,PERIOD,TRIGGER_TIME,DMG_RATE,DMG_CONSTANT,"
            "AnimationLimitType,Tags\n"
            "BURN1,BURN,1,1,11,,5,1,0.2,5,0,Fire\n"
            "BURN2,BURN,2,1,11,,5,1,0.2,5,0,Fire\n"
            "WARD,WARD,1,1,5,11,5,1,0,0,0,\n"
            "STUN,STUN,1,1,8,,5,1.5,0,0,1,Control-Fire\n",
            true);
    }
    // Makes a new record from the table row of the moment. CalculatStatus writes a rate and an end
    // time into the record it is given, so a fresh one keeps calls independent.
    static std::shared_ptr<Game::StatusData> Make(const std::string& id) {
        return std::make_shared<Game::StatusData>(Game::StatusStaticData::GetStaticData(id));
    }
};

TEST_F(StatusFormula, ATickDealsItsConstantPlusItsRateOfTheRealAttackAndOneOnAnImmuneTarget) {
    AttributeStaticData src;
    // Chosen so that the result tells truncation from rounding: 5 + 20.6 would round to 26.
    src.ATTACK = 103;
    auto source = Fighter(src);
    auto target = Fighter(AttributeStaticData());
    // 5 + trunc(0.2 x 103 = 20.6).
    EXPECT_EQ(FightCalculator::CalculatStatusDamage(*target, source.get(), *Make("BURN1")), 25);
    auto ward = Make("WARD");
    target->AddStatus(ward, nullptr);
    // WARD's resistance type equals the burn's type, and the tick falls from 25 to 1 rather than
    // to 0.
    EXPECT_EQ(FightCalculator::CalculatStatusDamage(*target, source.get(), *Make("BURN1")), 1);
}

TEST_F(StatusFormula, ALowerLevelIsRefusedWhileAHigherOneIsHeldAndAHigherOneIsAccepted) {
    auto target = Fighter(AttributeStaticData());
    auto source = Fighter(AttributeStaticData());
    auto high = Make("BURN2");
    ASSERT_TRUE(FightCalculator::CalculatStatus(*target, source.get(), *high));
    // CalculatStatus decides but does not attach, so the test adds the status itself before asking
    // about the next one.
    target->AddStatus(high, nullptr);
    EXPECT_FALSE(FightCalculator::CalculatStatus(*target, source.get(), *Make("BURN1")));
    // An equal level is accepted: just a lower one than the held level is refused.
    EXPECT_TRUE(FightCalculator::CalculatStatus(*target, source.get(), *Make("BURN2")));

    // A second target, because the first still holds level 2 and could not show a rise from 1 to
    // 2.
    auto other = Fighter(AttributeStaticData());
    auto low = Make("BURN1");
    other->AddStatus(low, nullptr);
    EXPECT_TRUE(FightCalculator::CalculatStatus(*other, source.get(), *Make("BURN2")));
}

TEST_F(StatusFormula, TheDurationIsTheRateTimesThePeriodButAtLeastTheTriggerTimePlusATenth) {
    AttributeStaticData src;
    // The burn's type 11 is a fire type, so this becomes its element rate.
    src.MASTER_FIRE = 0.6f;
    auto source = Fighter(src);
    auto target = Fighter(AttributeStaticData());
    auto burn = Make("BURN1");
    ASSERT_TRUE(FightCalculator::CalculatStatus(*target, source.get(), *burn));
    EXPECT_FLOAT_EQ(burn->DamageRate, 0.6f);
    // 0.6 x 5 = 3.0, well above the floor of 1 + 0.1 = 1.1, so the floor plays no part here.
    EXPECT_FLOAT_EQ(burn->EndTime, 3.0f);
    // A physical status has element rate 0: the floor applies.
    auto stun = Make("STUN");
    ASSERT_TRUE(FightCalculator::CalculatStatus(*target, source.get(), *stun));
    // 0 x 5 = 0 would end the status before its first trigger at 1.5; the floor gives 1.6.
    EXPECT_FLOAT_EQ(stun->EndTime, 1.5f + 0.1f);
    // Without a source the rate is 1.
    auto plain = Make("BURN1");
    // A null source is allowed: 1 x 5 = 5.0.
    ASSERT_TRUE(FightCalculator::CalculatStatus(*target, nullptr, *plain));
    EXPECT_FLOAT_EQ(plain->EndTime, 5.0f);
}

TEST_F(StatusFormula, ATypeResistanceAnAnimationLimitImmunityOrATagImmunityRefuses) {
    auto source = Fighter(AttributeStaticData());
    auto warded = Fighter(AttributeStaticData());
    auto ward = Make("WARD");
    warded->AddStatus(ward, nullptr);
    EXPECT_FALSE(FightCalculator::CalculatStatus(*warded, source.get(), *Make("BURN1")));

    AttributeStaticData steady;
    // Matches the AnimationLimitType of 1 in STUN's row.
    steady.ImmunityStatusAnimationLimitType = "1";
    EXPECT_FALSE(FightCalculator::CalculatStatus(*Fighter(steady), source.get(), *Make("STUN")));

    // Only the first tag counts: "Control" mapped at 1 always resists, "Fire" (second tag) never does.
    AttributeStaticData immune;
    immune.ImmunityTags = "Control";
    // Rates pair with ImmunityTags by position, both lists split at the dash.
    immune.ImmunityRates = "1";
    EXPECT_FALSE(FightCalculator::CalculatStatus(*Fighter(immune), source.get(), *Make("STUN")));
    AttributeStaticData second;
    // STUN's tags are "Control-Fire". Its first tag has no entry here, and the certain immunity to
    // "Fire" is not consulted, so the status gets through.
    second.ImmunityTags = "Missing-Fire";
    second.ImmunityRates = "0-1";
    EXPECT_TRUE(FightCalculator::CalculatStatus(*Fighter(second), source.get(), *Make("STUN")));
}

TEST_F(StatusFormula, ATypeResistanceFollowsTheHeldStatusesAndTheRowOfTheTablesOfNow) {
    // Types appear both as a number and as a name, and WARD's resistance list mixes the two, so
    // both ways of matching are covered.
    Game::StatusStaticData::InitStaticData("ID,STACK_TYPE,TYPE,RESISTANCE_TYPE,PERIOD\n"
                                           "BURN,BURN,11,,5\n"
                                           "HOLY,HOLY,Holy,,5\n"
                                           "WARD,WARD,5,11-Holy,5\n",
                                           true);
    auto source = Fighter(AttributeStaticData());
    auto target = Fighter(AttributeStaticData());
    // Asks without attaching, and makes the status anew on each call, so the answer depends on the
    // held statuses and the current table alone.
    const auto accepts = [&](const std::string& id) {
        return FightCalculator::CalculatStatus(*target, source.get(), *Make(id));
    };
    // A plain type number and a written type name, each asked before and while a status resisting it is held.
    EXPECT_TRUE(accepts("BURN"));
    EXPECT_TRUE(accepts("HOLY"));
    auto ward = Make("WARD");
    target->AddStatus(ward, nullptr);
    EXPECT_FALSE(accepts("BURN"));
    EXPECT_FALSE(accepts("HOLY"));
    target->RemoveStatus(ward, nullptr);
    EXPECT_TRUE(accepts("BURN"));
    EXPECT_TRUE(accepts("HOLY"));

    target->AddStatus(ward, nullptr);
    // Confirms the refusal right before the table changes, so the acceptance afterwards can come
    // from nothing but the new rows.
    EXPECT_FALSE(accepts("BURN"));
    // A new run's table gives the id a row of another type: the resistance to the old type no longer refuses it.
    Game::StatusStaticData::InitStaticData("ID,STACK_TYPE,TYPE,RESISTANCE_TYPE,PERIOD\n"
                                           "BURN,BURN,12,,5\n"
                                           "HOLY,HOLY,Dark,,5\n",
                                           true);
    // The ward is still held, though the new table has no row for it. A resistance answer
    // remembered by status id would still refuse here; type 12 is not in the ward's list.
    EXPECT_TRUE(accepts("BURN"));
    EXPECT_TRUE(accepts("HOLY"));
}

// ---- bonus skills ----

class BonusSkillRoll : public gc_test::FighterTest {
protected:
    // A probability of 1 passes the roll and 0 fails it, which makes the outcome independent of
    // the seed. Condition 0 is the hit event, so OTHER, on condition 1, stays out unless its bit
    // is raised. NOROW is deliberately missing from the status table.
    void SetUp() override {
        FighterTest::SetUp();
        Game::StatusStaticData::InitStaticData("ID,STACK_TYPE\nGAIN,GAIN\nMORE,MORE\n", true);
        Game::BonusSkillStaticData::InitStaticData("ID,CONDITION,PROBABILITY,STATUS,TriggerCDTime\n"
                                                   "SURE,0,1,GAIN-NOROW,2\n"
                                                   "NEVER,0,0,MORE,2\n"
                                                   "LATER,0,0,MORE,2\n"
                                                   "OTHER,1,1,MORE,2\n",
                                                   true);
    }
    // The list is a dash-separated string in the attribute row, and rows are rolled in its order.
    std::shared_ptr<CharacterData> Holder(const std::string& bonusSkills) {
        AttributeStaticData row;
        row.BONUS_SKILL = bonusSkills;
        return Fighter(row);
    }
};

TEST_F(BonusSkillRoll, EveryRowThatPassedTheFiltersStartsItsCooldownOnceAnEarlierRowGaveStatuses) {
    // The order matters: NEVER stands before the row that gives a status and LATER after it, with
    // the same condition and probability, so position alone explains why one starts its cooldown
    // and the other does not.
    auto holder = Holder("NEVER-SURE-LATER-OTHER");
    Game::BonusSkillInfo info(holder);
    info.TriggerTypes = Game::BonusSkillStaticData::ConditionBit(Game::BonusSkillStaticData::Condition_Hit);
    std::vector<std::string> started;
    // The first callback says whether a row may roll, true meaning it is off cooldown. The second
    // is told which rows start one.
    const auto lines = FightCalculator::RandomBonusSkill(
        info, [](const std::string&) { return true; },
        [&started](const Game::BonusSkillStaticData& row) { started.push_back(row.ID); });

    ASSERT_EQ(info.ResultStatusList.size(), 1u) << "a status id without a row is skipped";
    EXPECT_EQ(info.ResultStatusList[0]->ID, "GAIN");
    EXPECT_EQ(started, (std::vector<std::string>{"SURE", "LATER"}))
        << "NEVER came before any status; LATER rolled nothing after SURE gave one; OTHER's condition was not raised";
    ASSERT_EQ(lines.size(), 1u);
    // One line per status given, naming the row, the event and the status; the skipped NOROW
    // leaves none.
    EXPECT_EQ(lines[0], "被動技能 SURE 因為 擊中目標 觸發了狀態 GAIN");
}

TEST_F(BonusSkillRoll, ARowOnCooldownIsNeitherRolledNorStartedAndDrawsNothing) {
    auto holder = Holder("NEVER-SURE");
    Game::BonusSkillInfo info(holder);
    info.TriggerTypes = Game::BonusSkillStaticData::ConditionBit("0");
    auto& generator = Game::MathHelper::Generator();
    // An unchanged state shows that no number was drawn for a blocked row, which would otherwise
    // shift all later draws of the fight.
    const auto before = generator.State();
    int starts = 0;
    FightCalculator::RandomBonusSkill(
        info, [](const std::string&) { return false; }, [&starts](const Game::BonusSkillStaticData&) { ++starts; });
    EXPECT_EQ(starts, 0);
    EXPECT_TRUE(info.ResultStatusList.empty());
    EXPECT_EQ(generator.State(), before);
}

TEST_F(BonusSkillRoll, WithoutACheckEveryRaisedRowRollsAndWithoutAStartNothingStarts) {
    auto holder = Holder("NEVER-SURE-OTHER");
    Game::BonusSkillInfo info(holder);
    info.TriggerTypes = Game::BonusSkillStaticData::ConditionBit("0");
    // Calling an empty std::function throws std::bad_function_call, so both callbacks must be
    // tested before use.
    FightCalculator::RandomBonusSkill(info, {}, {});
    ASSERT_EQ(info.ResultStatusList.size(), 1u);
    EXPECT_EQ(info.ResultStatusList[0]->ID, "GAIN");
}

TEST_F(BonusSkillRoll, TheRollFollowsTheBonusSkillTableWhenItChangesAfterTheFirstRoll) {
    auto holder = Holder("SURE-OTHER");
    // Keeps one holder across the rolls but makes a new info each time, so results do not pile up
    // while anything stored with the holder stays in play.
    const auto roll = [&holder](Game::BonusSkillStaticData::ConditionSet conditions) {
        Game::BonusSkillInfo info(holder);
        info.TriggerTypes = conditions;
        FightCalculator::RandomBonusSkill(
            info, [](const std::string&) { return true; }, [](const Game::BonusSkillStaticData&) {});
        std::vector<std::string> ids;
        for (const auto& status : info.ResultStatusList)
            ids.push_back(status->ID);
        return ids;
    };
    const auto hit = Game::BonusSkillStaticData::ConditionBit("0");
    EXPECT_EQ(roll(hit), std::vector<std::string>{"GAIN"});
    // Swaps the conditions of the two rows while the holder's list stays the same: the hit now
    // raises OTHER instead of SURE.
    Game::BonusSkillStaticData::InitStaticData("ID,CONDITION,PROBABILITY,STATUS,TriggerCDTime\n"
                                               "SURE,1,1,GAIN,2\n"
                                               "OTHER,0,1,MORE,2\n",
                                               true);
    EXPECT_EQ(roll(hit), std::vector<std::string>{"MORE"}) << "the refilled rows, not the ones first resolved";
    Game::BonusSkillStaticData::InitStaticData("ID,CONDITION,PROBABILITY,STATUS,TriggerCDTime\nOTHER,0,1,MORE,2\n",
                                               true);
    // Both bits are raised, so SURE would qualify under either of its former conditions; it is
    // absent because its row is gone.
    EXPECT_EQ(roll(hit | Game::BonusSkillStaticData::ConditionBit("1")), std::vector<std::string>{"MORE"})
        << "an id whose row went away is skipped";
}

// The rows a roll asks about, kept with the holder's attribute row between rolls, follow each change of the list
// and of the table: after each change the kept holder asks exactly the rows the event raises.
TEST_F(BonusSkillRoll, TheRowsARollAsksFollowEachChangeOfTheListAndOfTheTable) {
    using Game::BonusSkillStaticData;
    struct Change {
        const char* name;
        std::function<void(CharacterData&)> apply;
        // The ids the check callback must receive after the change, in list order.
        std::vector<std::string> asked;
    };
    // Returns a function that ignores its fighter and refills the shared table. It keeps the bare
    // pointer, which is fine for string literals since they live as long as the program.
    const auto refill = [](const char* rows) {
        return [rows](CharacterData&) {
            BonusSkillStaticData::InitStaticData(std::string("ID,CONDITION,PROBABILITY,STATUS\n") + rows, true);
        };
    };
    // Goes through Edit on the same set, clearing the row before writing the list, so the holder
    // and its set object stay the same while the contents change.
    const auto relist = [](const char* list) {
        return [list](CharacterData& holder) {
            holder.Attr->Edit([list](AttributeStaticData& row) {
                row.Clear();
                row.BONUS_SKILL = list;
            });
        };
    };
    const Change changes[] = {
        {"nothing", [](CharacterData&) {}, {"SURE"}},
        {"the table swaps the rows' conditions", refill("SURE,1,1,GAIN\nOTHER,0,1,MORE\n"), {"OTHER"}},
        {"the table takes the event's condition from every listed row", refill("SURE,1,1,GAIN\nOTHER,1,1,MORE\n"), {}},
        {"the table gives every listed row the event's condition",
         refill("SURE,0,1,GAIN\nOTHER,0,1,MORE\n"),
         {"SURE", "OTHER"}},
        {"the set summed again with a list of another row on the event's condition", relist("OTHER-NEVER"), {"NEVER"}},
        {"the set summed again with a list of rows on other conditions", relist("OTHER"), {}},
        {"the set summed again without a list", relist(""), {}},
    };
    const auto hit = BonusSkillStaticData::ConditionBit(BonusSkillStaticData::Condition_Hit);
    const auto ask = [hit](const std::shared_ptr<CharacterData>& holder) {
        Game::BonusSkillInfo info(holder);
        info.TriggerTypes = hit;
        std::vector<std::string> asked;
        FightCalculator::RandomBonusSkill(
            info,
            [&asked](const std::string& id) {
                asked.push_back(id);
                // Refusing after recording keeps the row from rolling or starting, so asking has
                // no effect on the next question.
                return false;
            },
            [](const BonusSkillStaticData&) {});
        return asked;
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(change.name);
        // The table is static and still holds the previous case's rows, so each round begins by
        // restoring it. The empty holder is a mere argument, as the refill does not use it.
        refill("SURE,0,1,GAIN\nOTHER,1,1,MORE\nNEVER,0,0,MORE\n")(*Holder(""));
        auto holder = Holder("SURE-OTHER");
        // Not just a baseline: this first roll is what makes the holder resolve its rows before
        // the change, without which stale rows could not show up.
        ASSERT_EQ(ask(holder), std::vector<std::string>{"SURE"});
        change.apply(*holder);
        EXPECT_EQ(ask(holder), change.asked);
    }
}

TEST_F(BonusSkillRoll, EachHitGivesTheTargetAndTheSourceTheirPowerValueScaledByTheirRate) {
    // Links the hero to its gauge step by step: character row to skill PWR, skill to status POWER,
    // status to the stack type POWER_UP. All three tables must be filled before Init.
    Game::CharacterStaticData::InitStaticData("ID,TYPE,PowerUpSkill\nHERO,3,PWR\n", true);
    Game::SkillStaticData::InitStaticData("ID,STATUS_IDs\nPWR,POWER\n", true);
    Game::StatusStaticData::InitStaticData("ID,STACK_TYPE\nPOWER,POWER_UP\n", true);
    auto hero = [] {
        auto data = std::make_shared<CharacterData>();
        data->Init("HERO");
        return data;
    };
    auto target = hero();
    auto source = hero();
    // Changes the source alone, so the target's 1.0 below is the gain at the default rate.
    source->Attr->Edit([](AttributeStaticData& row) { row.PowerValueRate = 0.5f; });
    FightCalculator::CalculatePowerValue(*target, *source);
    EXPECT_FLOAT_EQ(target->NowPowerSkillValue(), 1.0f);
    EXPECT_FLOAT_EQ(source->NowPowerSkillValue(), 3.0f);
    // A monster has no gauge.
    auto monster = Fighter(AttributeStaticData());
    FightCalculator::CalculatePowerValue(*monster, *source);
    EXPECT_FLOAT_EQ(monster->NowPowerSkillValue(), 0.0f);
}

} // namespace
