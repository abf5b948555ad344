// One battle frame with injected hits: fighters in two camps take the hits of missiles through their damage
// reception (the damage formula, trigger statuses, bonus-skill rolls, statistics, pushes, hit effects behind their
// gates, reactions), then the engine runs the frame (pushes aged, fighters moved, animators stepped). The missiles
// never fly: their hits are handed to the fighters directly. BM_BattleFrame/hits:500 is 100 fighters and 500 hits;
// BM_BattleFrame/hits:0 is the same battle (the fighters, their 500 missiles) handing no hits, so that the cost of
// one hit is the difference of the two frames over 500. BM_BattleFrameScaling runs 25 to 400 fighters with five
// hits each and reports the cost per fighter, which should stay flat (nothing that grows with the square of the
// fighters). Reports hits per second.
#include <benchmark/benchmark.h>

#include <spdlog/spdlog.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "character/data/AttributeData.h"
#include "character/data/AttributeStaticData.h"
#include "character/data/BonusSkillStaticData.h"
#include "character/data/CharacterData.h"
#include "character/data/CharacterStaticData.h"
#include "combat/CharacterControl.h"
#include "combat/CharacterDamageControl.h"
#include "combat/CharacterSkillControl.h"
#include "combat/CharacterStatusControl.h"
#include "combat/MissileControl.h"
#include "combat/data/SkillStaticData.h"
#include "combat/data/SkillTriggerStaticData.h"
#include "combat/data/StatusStaticData.h"
#include "content/PublicVariableStaticData.h"
#include "core/ClientServices.h"
#include "core/CustomSetting.h"
#include "core/MathHelper.h"
#include "core/MiscSetting.h"
#include "engine/anim/Animator.h"
#include "engine/assets/EngineComponents.h"
#include "engine/assets/Resources.h"
#include "engine/base/Folders.h"
#include "engine/base/Random.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterBody.h"
#include "presentation/CharacterAnimatorControl.h"
#include "stage/BattleRegistration.h"
#include "stage/BattleStageControl.h"
#include "stage/StageEntry.h"

namespace {

using namespace Game;

void LoadTables() {
    PublicVariableStaticData::InitStaticData("VARIABLE,VALUE,SValue\n"
                                             "ATK_RANDOM_VALUE,0.1,\nCRTChange,100,\nCRTDMGChange,100,\n"
                                             "CONSTANT_DEFENSE,200,\nLEVEL_POWER,10,\nDAMAGE_REDUCE,0.6,\n"
                                             "ConstantReduce,0.5,\nMaxDamageActiveLevel,10,\nMaxPowerValue,100,\n"
                                             "HitCountPower,2,\nPassivehitCountPower,1,\nReduceStartRate,0.5,\n",
                                             true);
    // Fighters that do not die during the run, carrying bonus skills that fire now and then.
    AttributeStaticData::InitStaticData("ID,MAX_HP,ATTACK,DEFENSE,CRT_RATE,CRT_DMG_Rate,WEIGHT,SPEED,Walk_Speed,"
                                        "BONUS_SKILL\n"
                                        "A_FIGHTER,2000000000,300,80,0.3,0.5,100,6,2,BS_BURN-BS_GUARD\n",
                                        true);
    CharacterStaticData::InitStaticData("ID,MODEL_NAME,ATTRIBUTE_ID\nFIGHTER,P_FIGHTER,A_FIGHTER\n", true);
    SkillStaticData::InitStaticData("ID,TYPE\nSK_HIT,11\n", true);
    SkillTriggerStaticData::InitStaticData("SKILL_ID,INDEX,DMG_RATE,DMG_CONSTANT,IRT_VALUE,FLY_VALUE,PROBABILITY,"
                                           "STATUS_IDs\n"
                                           "SK_HIT,0,1.5,40,80,50,0.1,ST_BURN\n",
                                           true);
    StatusStaticData::InitStaticData("ID,STACK_TYPE,STACK_LEVEL,STACK_COUNT,TYPE,PERIOD,TRIGGER_TIME,DMG_CONSTANT\n"
                                     "ST_BURN,BURN,1,3,11,5,1,5\n"
                                     "ST_GUARD,GUARD,1,1,5,4,0.5,0\n",
                                     true);
    BonusSkillStaticData::InitStaticData("ID,CONDITION,TYPE,GENRE,PROBABILITY,STATUS,TriggerCDTime\n"
                                         "BS_BURN,0,11,,0.3,ST_BURN,1\n"
                                         "BS_GUARD,1,,,0.1,ST_GUARD,1\n",
                                         true);
}

struct BenchBattle {
    ClientServices services;
    ClientServices::Scope scope{services};
    eng::Engine engine;
    std::vector<CharacterControl*> fighters;
    std::vector<MissileControl*> missiles;
    // The fighters' animator controller was found (the program finds resources/ from its own folder).
    bool animated = false;

    BenchBattle(int fighterCount, int missileCount) {
        eng::RegisterEngineComponents();
        RegisterBattleComponents();
        services.Set<MiscSetting>(std::make_shared<MiscSetting>()); // the initial values, not the asset
        // The shipped client installs its stage entry (here one with no running level, as in a battle without a
        // stage row): without one every hit's question of the stage's kind went through the missing-service default.
        services.Set<StageEntry>(std::make_shared<StageEntry::Default>());
        CustomSetting().SetIsShowEffect(true);
        LoadTables();
        MathHelper::Generator().Seed(7);
        eng::Resources::AddDocument("Effect/FX_BenchHit",
                                    R"({"name": "FX_BenchHit", "components": [{"type": "EffectControl",
                                        "fields": {"LiveTime": 0.5}}]})");

        auto* stage = eng::GameObject::Create("BattleStage")->AddComponent<BattleStageControl>();
        stage->SetEnabled(false);
        stage->IsBattleCalculate = true;

        // One controller for every fighter, loaded as the fighters' templates load it (the resources keep it).
        const auto controller = eng::Resources::LoadController("Animators/Fighter");
        animated = controller != nullptr;
        for (int i = 0; i < fighterCount; ++i) {
            eng::GameObject* object = eng::GameObject::Create("Fighter" + std::to_string(i));
            object->AddComponent<CharacterSkillControl>();
            object->AddComponent<CharacterStatusControl>();
            object->AddComponent<CharacterAnimatorControl>();
            object->AddComponent<eng::CharacterBody>();
            eng::GameObject::Create("Model", object)->AddComponent<eng::Animator>()->SetController(controller);
            auto* fighter = object->AddComponent<CharacterControl>();
            auto data = std::make_shared<CharacterData>();
            data->Init("FIGHTER");
            data->ResetHP();
            fighter->Init(data, i % 2 == 0 ? CampEnum::PLAYER_CAMP : CampEnum::ENEMY_CAMP, true);
            fighter->transform().SetPosition({static_cast<float>(i % 10) * 3, 0, static_cast<float>(i / 10) * 3});
            fighters.push_back(fighter);
        }
        if (!fighters.empty()) stage->MainPlayerControl = fighters[0];

        auto* holder = eng::GameObject::Create("MissileTemplates");
        holder->SetActive(false);
        auto* prefab = eng::GameObject::Create("Shot", holder)->AddComponent<MissileControl>();
        prefab->Speed = 0;
        prefab->LiveTime = 1e9f;
        prefab->MoveDelayTime = 1e9f;
        prefab->ExplosionEffectPrefab = "FX_BenchHit";
        const auto trigger = SkillTriggerStaticData::GetStaticData("SK_HIT", 0);
        for (int i = 0; i < missileCount; ++i) {
            CharacterControl* source = fighters[static_cast<std::size_t>(i % fighterCount)];
            MissileControl* missile = MissileControl::CreateMissileControl(
                prefab, source->transform().position() + eng::Vector3{0, 1, 1}, {}, {1, 1, 1});
            missile->Init(source, nullptr, trigger);
            missiles.push_back(missile);
        }
        engine.Step();
    }

    // The first `hits` missiles each hit a fighter of the other camp, then the frame runs.
    void Frame(int round, std::size_t hits) {
        for (std::size_t i = 0; i < hits && i < missiles.size(); ++i) {
            MissileControl* missile = missiles[i];
            const std::size_t target = (i + static_cast<std::size_t>(round) * 2 + 1) % fighters.size();
            missile->NowEffectCount = 0;
            fighters[target]->CharacterDamageControl->OnMissileHit(missile, nullptr);
        }
        engine.Step(1.0f / 60.0f);
    }
};

// The measured frames only (not the warm-up), for counting instructions under callgrind:
// --collect-atstart=no --toggle-collect='*MeasuredFrame*' (docs/battle-frame.md).
[[gnu::noinline]] void MeasuredFrame(BenchBattle& battle, int round, std::size_t hits) {
    battle.Frame(round, hits);
}

// `missileCount` missiles, of which the first `hitCount` hit once a frame.
void RunFrames(benchmark::State& state, int fighterCount, int missileCount, int hitCount) {
    spdlog::set_level(spdlog::level::err);
    const auto data = std::filesystem::temp_directory_path() / "bench_battle_frame";
    eng::Folders::SetPersistentData(data.string());
    {
        BenchBattle battle(fighterCount, missileCount);
        // Without the controller the fighters would run a lighter frame than a battle's.
        if (!battle.animated) state.SkipWithError("no animator controller: resources/ not found from the program");
        const auto hits = static_cast<std::size_t>(hitCount);
        int round = 0;
        for (int i = 0; battle.animated && i < 30; ++i)
            battle.Frame(round++, hits); // the pools, caches and pushes reach their steady sizes
        for (auto _ : state)
            MeasuredFrame(battle, round++, hits);
        state.SetItemsProcessed(state.iterations() * hitCount);
        state.counters["fighters"] = fighterCount;
        state.counters["per_fighter"] = benchmark::Counter(static_cast<double>(state.iterations()) * fighterCount,
                                                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    }
    eng::Folders::SetPersistentData({});
}

void BM_BattleFrame(benchmark::State& state) {
    RunFrames(state, 100, 500, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_BattleFrame)->ArgName("hits")->Arg(500)->Arg(0)->Unit(benchmark::kMicrosecond);

void BM_BattleFrameScaling(benchmark::State& state) {
    const int fighters = static_cast<int>(state.range(0));
    RunFrames(state, fighters, fighters * 5, fighters * 5);
}
BENCHMARK(BM_BattleFrameScaling)->Arg(25)->Arg(50)->Arg(100)->Arg(200)->Arg(400)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
