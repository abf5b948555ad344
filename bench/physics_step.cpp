// One fixed physics step of a crowded fight: 100 fighter bodies on a level floor and 500 trigger missiles
// flying between them, plus the cost of a ray query and of a body's move in the same scene.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxSetCollider.h"
#include "engine/physics/CharacterBody.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"

namespace {

constexpr float kArena = 60.0f;

// A small deterministic generator, so every run builds the same scene.
class Lcg {
public:
    float Next() {
        state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<float>((state_ >> 40) & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
    }
    float Range(float lo, float hi) { return lo + (hi - lo) * Next(); }

private:
    std::uint64_t state_ = 12345;
};

struct Fight {
    eng::Engine engine;
    std::vector<eng::Transform*> missiles;
    std::vector<eng::Vector3> velocities;
    std::vector<eng::CharacterBody*> fighters;

    Fight() {
        auto& world = engine.System<eng::PhysicsWorld>();
        eng::LayerPlan plan;
        plan.fighterLayers = {9, 11, 15};
        plan.missileLayers = {10, 12};
        plan.sceneryLayers = {0, 18};
        plan.breakableLayers = {21, 23};
        plan.deadLayer = 14;
        world.ConfigureDefaultMatrix(plan);

        auto* level = eng::GameObject::Create("Level");
        level->SetLayer(18);
        auto* set = level->AddComponent<eng::BoxSetCollider>();
        set->AddBox({{kArena / 2, -0.5f, kArena / 2}, {kArena + 10, 1, kArena + 10}, {}});
        for (int i = 0; i < 20; ++i)
            set->AddBox({{(i % 5) * 12.0f + 6, 1, (i / 5) * 12.0f + 6}, {2, 2, 2}, {}});

        Lcg rng;
        for (int i = 0; i < 100; ++i) {
            auto* g = eng::GameObject::Create("Fighter");
            g->SetLayer(i % 2 ? 9 : 11);
            g->transform().localPosition = {rng.Range(0, kArena), 0.01f, rng.Range(0, kArena)};
            auto* body = g->AddComponent<eng::CharacterBody>();
            body->SetRadius(0.5f);
            body->SetHeight(2.0f);
            fighters.push_back(body);
        }
        for (int i = 0; i < 500; ++i) {
            auto* g = eng::GameObject::Create("Missile");
            g->SetLayer(i % 2 ? 10 : 12);
            g->transform().localPosition = {rng.Range(0, kArena), 1.0f, rng.Range(0, kArena)};
            auto* s = g->AddComponent<eng::SphereCollider>();
            s->SetRadius(0.3f);
            s->SetTrigger(true);
            missiles.push_back(&g->transform());
            velocities.push_back({rng.Range(-15, 15), 0, rng.Range(-15, 15)});
        }
    }

    void MoveMissiles(float step) {
        for (std::size_t i = 0; i < missiles.size(); ++i) {
            eng::Vector3& p = missiles[i]->localPosition;
            p += velocities[i] * step;
            if (p.x < 0 || p.x > kArena) velocities[i].x = -velocities[i].x;
            if (p.z < 0 || p.z > kArena) velocities[i].z = -velocities[i].z;
        }
    }
};

void BM_FixedStep100Fighters500Missiles(benchmark::State& state) {
    Fight fight;
    auto& world = fight.engine.System<eng::PhysicsWorld>();
    for (auto _ : state) {
        fight.MoveMissiles(0.02f);
        world.OnFixedStep(0.02f);
    }
    state.counters["pairs"] = static_cast<double>(world.PairCount());
}
BENCHMARK(BM_FixedStep100Fighters500Missiles)->Unit(benchmark::kMicrosecond);

void BM_RaycastInTheFight(benchmark::State& state) {
    Fight fight;
    auto& world = fight.engine.System<eng::PhysicsWorld>();
    world.autoSyncTransforms = state.range(0) != 0;
    Lcg rng;
    for (auto _ : state) {
        const eng::Vector3 from{rng.Range(0, kArena), 1.0f, rng.Range(0, kArena)};
        benchmark::DoNotOptimize(eng::Physics::Raycast(from, {rng.Range(-1, 1), 0, rng.Range(-1, 1)}, 10.0f));
    }
}
BENCHMARK(BM_RaycastInTheFight)->Arg(1)->Arg(0)->ArgName("autoSync")->Unit(benchmark::kMicrosecond);

void BM_CharacterMoveInTheFight(benchmark::State& state) {
    Fight fight;
    auto& world = fight.engine.System<eng::PhysicsWorld>();
    world.autoSyncTransforms = false;
    world.OnFixedStep(0.02f);
    std::size_t i = 0;
    for (auto _ : state) {
        eng::CharacterBody* body = fight.fighters[i++ % fight.fighters.size()];
        benchmark::DoNotOptimize(body->Move({0.05f, -0.01f, 0.03f}));
    }
}
BENCHMARK(BM_CharacterMoveInTheFight)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
