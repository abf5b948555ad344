// One fixed physics step of a crowded fight: 100 fighter bodies on a level floor and 500 trigger missiles
// flying between them, plus the cost of a ray query and of a body's move in the same scene, and the frame of a
// crowd of 25 to 400 moving bodies.
#include <benchmark/benchmark.h>

#include <cmath>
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

// Side of the square floor, which runs from 0 to here in x and z; fighters, missiles and ray
// starts are drawn from the same range.
constexpr float kArena = 60.0f;

// A small deterministic generator, so every run builds the same scene.
class Lcg {
public:
    // The state advances modulo 2^64 by unsigned wrap-around. The result uses the top 24 bits,
    // since the low bits of such a generator repeat after short periods, and dividing by 2^24 - 1
    // gives a value from 0 to 1, both included.
    float Next() {
        state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<float>((state_ >> 40) & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
    }
    float Range(float lo, float hi) { return lo + (hi - lo) * Next(); }

private:
    // Each generator starts here, so one made in a benchmark repeats the sequence that placed the
    // scene's bodies.
    std::uint64_t state_ = 12345;
};

// `engine` is declared first, so it exists before the constructor body fills the scene and is
// destroyed after the vectors. Those hold plain pointers, and missiles[i] belongs with
// velocities[i].
struct Fight {
    eng::Engine engine;
    std::vector<eng::Transform*> missiles;
    std::vector<eng::Vector3> velocities;
    std::vector<eng::CharacterBody*> fighters;

    Fight() {
        auto& world = engine.System<eng::PhysicsWorld>();
        // The layers set on the objects below come from this plan: 18 for the level, 9 and 11 for
        // fighters, 10 and 12 for missiles. Change them together.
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
        // Read as centre and size, the floor's top lies at -0.5 + 0.5 = 0, just under the
        // fighters' 0.01, and it reaches 5 past the arena on each side.
        set->AddBox({{kArena / 2, -0.5f, kArena / 2}, {kArena + 10, 1, kArena + 10}, {}});
        // Five columns by four rows, 12 apart; the row comes from integer division. Box 7 is
        // column 2, row 1, so it stands at x 30, z 18.
        for (int i = 0; i < 20; ++i)
            set->AddBox({{(i % 5) * 12.0f + 6, 1, (i / 5) * 12.0f + 6}, {2, 2, 2}, {}});

        Lcg rng;
        for (int i = 0; i < 100; ++i) {
            auto* g = eng::GameObject::Create("Fighter");
            g->SetLayer(i % 2 ? 9 : 11);
            // Braces evaluate left to right, so x is drawn before z whatever the compiler, which
            // keeps the scene the same.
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

    // The velocity turns after the missile has crossed an edge, so it overshoots by at most 15 *
    // 0.02 = 0.3 and the next equal step brings it back. A shorter step could leave it outside,
    // where it would turn again.
    void MoveMissiles(float step) {
        for (std::size_t i = 0; i < missiles.size(); ++i) {
            auto& p = missiles[i]->localPosition;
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
        // Moving first gives every timed step changed missile positions to deal with.
        fight.MoveMissiles(0.02f);
        world.OnFixedStep(0.02f);
    }
    // Read once after the loop, so it describes the last step, not an average.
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
        // Both ends of the ray are drawn inside the timed loop, so the generator's small cost is
        // part of the figure.
        benchmark::DoNotOptimize(eng::Physics::Raycast(from, {rng.Range(-1, 1), 0, rng.Range(-1, 1)}, 10.0f));
    }
}
// Runs with the sync on, then off; the argument's name appears in the reported benchmark name.
BENCHMARK(BM_RaycastInTheFight)->Arg(1)->Arg(0)->ArgName("autoSync")->Unit(benchmark::kMicrosecond);

void BM_CharacterMoveInTheFight(benchmark::State& state) {
    Fight fight;
    auto& world = fight.engine.System<eng::PhysicsWorld>();
    world.autoSyncTransforms = false;
    // The loop below does not step the world and automatic sync is off, so one step is run before
    // the timing starts.
    world.OnFixedStep(0.02f);
    std::size_t i = 0;
    for (auto _ : state) {
        // Takes the fighters in turn, so the figure averages over their different surroundings.
        eng::CharacterBody* body = fight.fighters[i++ % fight.fighters.size()];
        benchmark::DoNotOptimize(body->Move({0.05f, -0.01f, 0.03f}));
    }
}
BENCHMARK(BM_CharacterMoveInTheFight)->Unit(benchmark::kMicrosecond);

// N fighter bodies (each with a trigger volume on a child, as fighters carry) spread at a constant density, each
// moved once, then the fixed step: the frame of a crowd. `per_fighter` stays flat when nothing in a move grows
// with the number of colliders.
// One frame of the crowd; callgrind counts it alone with --collect-atstart=no
// --toggle-collect='*MeasuredCrowdFrame*' (docs/battle-frame.md).
[[gnu::noinline]] void MeasuredCrowdFrame(eng::PhysicsWorld& world, const std::vector<eng::CharacterBody*>& fighters,
                                          int round) {
    // Odd rounds move one way and even rounds back by the same amount, so the crowd keeps its
    // spread however many iterations run.
    const float d = (round % 2) ? 0.03f : -0.03f;
    for (eng::CharacterBody* body : fighters)
        benchmark::DoNotOptimize(body->Move({d, -0.01f, d * 0.5f}));
    world.OnFixedStep(0.02f);
}

void BM_CrowdFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    eng::Engine engine;
    auto& world = engine.System<eng::PhysicsWorld>();
    // The area grows with the count, leaving 36 square units a fighter: sides of 30, 60 and 120
    // for 25, 100 and 400.
    const float arena = 6.0f * std::sqrt(static_cast<float>(count));
    auto* level = eng::GameObject::Create("Level");
    level->AddComponent<eng::BoxSetCollider>()->AddBox(
        {{arena / 2, -0.5f, arena / 2}, {arena + 10, 1, arena + 10}, {}});
    Lcg rng;
    std::vector<eng::CharacterBody*> fighters;
    for (int i = 0; i < count; ++i) {
        auto* g = eng::GameObject::Create("Fighter");
        g->transform().localPosition = {rng.Range(0, arena), 0.01f, rng.Range(0, arena)};
        // Created as a child of the fighter, so it belongs to the moving body; its radius is
        // slightly larger than the body's 0.5.
        auto* volume = eng::GameObject::Create("Volume", g)->AddComponent<eng::SphereCollider>();
        volume->SetRadius(0.6f);
        volume->SetTrigger(true);
        auto* body = g->AddComponent<eng::CharacterBody>();
        body->SetRadius(0.5f);
        body->SetHeight(2.0f);
        fighters.push_back(body);
    }
    // Whatever the first step after building the scene costs stays outside the timing.
    world.OnFixedStep(0.02f);
    int round = 0;
    for (auto _ : state)
        MeasuredCrowdFrame(world, fighters, round++);
    // The rate is fighters moved a second, and inverting it gives seconds a fighter: 1,000 frames
    // of 100 fighters in 0.5 s are 200,000 a second, so 5 microseconds each.
    state.counters["per_fighter"] = benchmark::Counter(static_cast<double>(state.iterations()) * count,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
// Each size is four times the last, so a frame that takes four times as long leaves `per_fighter`
// level.
BENCHMARK(BM_CrowdFrame)->Arg(25)->Arg(100)->Arg(400)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
