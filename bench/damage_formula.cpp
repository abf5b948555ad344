// The combat formulas on a busy fight: missile hits between two fighters that carry statuses and bonus skills,
// each hit followed by the status acceptance, a status tick, the bonus-skill roll and the power value, as the
// fighter components call them. Reports calculations (missile hits) per second.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "character/data/AttributeData.h"
#include "character/data/AttributeStaticData.h"
#include "character/data/BonusSkillInfo.h"
#include "character/data/BonusSkillStaticData.h"
#include "character/data/CharacterData.h"
#include "character/data/CharacterStaticData.h"
#include "combat/DamageInfo.h"
#include "combat/FightCalculator.h"
#include "combat/data/SkillLevelGroupStaticData.h"
#include "combat/data/SkillStaticData.h"
#include "combat/data/SkillTriggerStaticData.h"
#include "combat/data/StatusData.h"
#include "combat/data/StatusStaticData.h"
#include "content/PublicVariableStaticData.h"
#include "core/MathHelper.h"
#include "engine/base/Random.h"

namespace {

using namespace Game;

// Loads small static tables, builds a hero and a monster from them, and times the combat formulas
// with the hero striking the monster. The tables come first, because the fighters, the trigger and
// the statuses are then looked up by ID. One benchmark runs the whole chain of a hit, changing
// both fighters as it goes; the other runs the hit formula alone. Each builds its own fighters and
// reseeds the shared random generator, so neither starts from what the other left behind.
struct Arena {
    std::shared_ptr<CharacterData> hero;
    std::shared_ptr<CharacterData> monster;
    std::shared_ptr<SkillTriggerStaticData> trigger;
    std::shared_ptr<StatusStaticData> burn;

    Arena() {
        PublicVariableStaticData::InitStaticData("VARIABLE,VALUE,SValue\n"
                                                 "ATK_RANDOM_VALUE,0.1,\nCRTChange,100,\nCRTDMGChange,100,\n"
                                                 "CONSTANT_DEFENSE,200,\nLEVEL_POWER,10,\nDAMAGE_REDUCE,0.6,\n"
                                                 "ConstantReduce,0.5,\nMaxDamageActiveLevel,10,\nMaxPowerValue,100,\n"
                                                 "HitCountPower,2,\nPassivehitCountPower,1,\n",
                                                 true);
        // A_HERO and A_MON belong to the fighters. A_ARMOUR belongs to no character: ST_BURN names
        // it as its attribute row, and DEF_RATE is its one nonzero value.
        AttributeStaticData::InitStaticData("ID,MAX_HP,ATTACK,DEFENSE,CRT_RATE,CRT_DMG_Rate,MASTER_FIRE,RESIST_FIRE,"
                                            "VAMPIRE,BONUS_SKILL,DEF_RATE\n"
                                            "A_HERO,5000,300,80,0.3,0.5,0.4,0,0.05,BS_BURN-BS_GUARD-BS_SKILL,0\n"
                                            "A_MON,900000,120,150,0.1,0.3,0,0.2,0,BS_GUARD,0\n"
                                            "A_ARMOUR,0,0,0,0,0,0,0,0,,-0.1\n",
                                            true);
        CharacterStaticData::InitStaticData("ID,TYPE,LEVEL,ATTRIBUTE_ID,PowerUpSkill,Element,NormalSkills\n"
                                            "HERO,3,1,A_HERO,SK_P,11,SK_N1-SK_N2\n"
                                            "MON,2,60,A_MON,,14,\n",
                                            true);
        SkillStaticData::InitStaticData("ID,TYPE,IsOverwriteByCharacter,LevelGroup,HitCount,STATUS_IDs\n"
                                        "SK_N1,1-11,0,LG,1,\nSK_N2,1-11,0,LG,1,\n"
                                        "SK_A,11,1,LG,3,ST_BURN\nSK_P,4,0,,1,ST_POWER\n",
                                        true);
        // The measured hits use this row, fetched below by skill SK_A and index 0.
        SkillTriggerStaticData::InitStaticData("SKILL_ID,INDEX,DMG_RATE,DMG_CONSTANT,DMG_MaxHpRate,MaxDamageRate\n"
                                               "SK_A,0,2.5,40,0.001,1\n",
                                               true);
        SkillLevelGroupStaticData::InitStaticData("Group,Level,Rate\nLG,1,1\nLG,10,1.3\nLG,20,1.6\n", true);
        StatusStaticData::InitStaticData(
            "ID,STACK_TYPE,STACK_LEVEL,STACK_COUNT,AttributeStack,TYPE,RESISTANCE_TYPE,ATTRIBUTE_ID,AttributeRate,"
            "PERIOD,TRIGGER_TIME,DMG_RATE,DMG_CONSTANT,Tags\n"
            "ST_BURN,BURN,1,3,1,11,,A_ARMOUR,1,5,1,0.2,5,Debuff-Fire\n"
            "ST_GUARD,GUARD,1,1,0,5,13,,0,4,0.5,0,0,Buff\n"
            "ST_POWER,POWER,1,1,0,4,,,0,10,0.5,0,0,Buff\n",
            true);
        // The hero's BONUS_SKILL column names all three rows, the monster's only BS_GUARD.
        BonusSkillStaticData::InitStaticData("ID,CONDITION,TYPE,GENRE,PROBABILITY,STATUS,TriggerCDTime\n"
                                             "BS_BURN,0,11,,0.3,ST_BURN,1\n"
                                             "BS_GUARD,1,,,0.1,ST_GUARD,1\n"
                                             "BS_SKILL,5,,SK_A,0.5,ST_BURN,1\n",
                                             true);
        // A fixed seed starts every run on the same random sequence, which keeps runs comparable.
        MathHelper::Generator().Seed(42);
        hero = std::make_shared<CharacterData>();
        hero->Init("HERO");
        // The HERO row has LEVEL 1; the benchmark fights at 20, a level that group LG lists with
        // its own rate.
        hero->LV = 20;
        hero->SetNormalSkillList({"SK_N1", "SK_N2"});
        hero->ResetHP();
        monster = std::make_shared<CharacterData>();
        monster->Init("MON");
        monster->ResetHP();
        trigger = SkillTriggerStaticData::GetStaticData("SK_A", 0);
        burn = StatusStaticData::GetStaticData("ST_BURN");
        auto guard = std::make_shared<StatusData>(StatusStaticData::GetStaticData("ST_GUARD"));
        // Added before any hit, so both benchmarks calculate with an attacker that already holds a
        // status.
        hero->AddStatus(guard, nullptr);
    }
};

void BM_MissileHitWithStatusesAndBonusSkills(benchmark::State& state) {
    Arena arena;
    CharacterData& hero = *arena.hero;
    CharacterData& monster = *arena.monster;
    // The condition set and the skill are fetched once, outside the loop, so that their lookup is
    // not part of a hit's cost.
    const BonusSkillStaticData::ConditionSet onHit =
        BonusSkillStaticData::ConditionBit(BonusSkillStaticData::Condition_Hit);
    const auto skill = arena.trigger->SkillStaticData();
    // Stand in for the fighter components: the check accepts every string, and the start callback
    // does nothing, so no bonus skill is really launched.
    auto always = [](const std::string&) { return true; };
    auto start = [](const BonusSkillStaticData&) {};
    std::int64_t total = 0;
    for (auto _ : state) {
        FightCalculatorExtraInfo extra;
        // The target comes first and the attacker second, as in the status and power calls below.
        // The extra info is new for each hit, so nothing carries over from the one before.
        const auto hit = FightCalculator::CalculatMissileDamageInfo(monster, hero, *arena.trigger, extra);
        total += hit->Damage;
        monster.AddHP(-hit->Damage, 4);
        // Refilled at zero so that the target lasts the whole run: with the table's 900000 HP,
        // hits of 900 would use it up after 1000 of the million iterations.
        if (monster.NowHP() == 0) monster.ResetHP();

        BonusSkillInfo info = BonusSkillInfo::CreateBySkill(arena.hero, *skill, onHit);
        FightCalculator::RandomBonusSkill(info, always, start);
        for (const auto& row : info.ResultStatusList) {
            auto status = std::make_shared<StatusData>(row);
            // Acceptance is asked before the status is added; a refused one is dropped and causes
            // no tick.
            if (FightCalculator::CalculatStatus(monster, &hero, *status)) {
                monster.AddStatus(status, nullptr);
                // Tick damage goes into the total only. The monster's HP falls by the missile hit
                // alone.
                total += FightCalculator::CalculatStatusDamage(monster, &hero, *status);
            }
        }
        // Keep the status map small and steady, as statuses expire in a fight.
        if (monster.StatusMap.size() > 1) {
            // Copied out of the map, not referenced, because the entry it comes from goes away
            // during the removal. At most one status is removed per iteration.
            const auto held = monster.StatusMap.begin()->second;
            monster.RemoveStatus(held, nullptr);
        }
        FightCalculator::CalculatePowerValue(monster, hero);
        // Spends 100, the table's MaxPowerValue, once that much is reached, so that later hits
        // still have room to gain power.
        if (hero.NowPowerSkillValue() >= 100) hero.AddPowerSkillValue(-100);
        // Keeps the compiler from dropping the calculations, whose results nothing else reads.
        benchmark::DoNotOptimize(total);
    }
    state.counters["calculations/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
// The count is fixed, not chosen by the library, so each run works through the same million hits
// from the seed.
BENCHMARK(BM_MissileHitWithStatusesAndBonusSkills)->Iterations(1000000)->Unit(benchmark::kNanosecond);

void BM_MissileHitOnly(benchmark::State& state) {
    Arena arena;
    std::int64_t total = 0;
    for (auto _ : state) {
        FightCalculatorExtraInfo extra;
        // Only the damage is read. No HP is taken and no status added here, so the benchmark
        // itself leaves the fighters unchanged between hits.
        total += FightCalculator::CalculatMissileDamageInfo(*arena.monster, *arena.hero, *arena.trigger, extra)->Damage;
        benchmark::DoNotOptimize(total);
    }
    state.counters["calculations/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MissileHitOnly)->Iterations(1000000)->Unit(benchmark::kNanosecond);

} // namespace

BENCHMARK_MAIN();
