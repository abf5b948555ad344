// One engine frame with many active components updating.
#include <benchmark/benchmark.h>

#include <spdlog/spdlog.h>

#include "engine/core/Engine.h"

namespace {

// Fills the engine with components whose Update does one small addition, then times whole frames,
// so the result is mostly the engine's cost of reaching each component.
class Spinner : public eng::Component {
public:
    float angle = 0;
    void Update() override { angle += 90.0f * eng::Time::deltaTime(); }
};

void BM_FrameWithUpdatingComponents(benchmark::State& state) {
    spdlog::set_level(spdlog::level::warn);
    eng::Engine engine;
    // Should be a multiple of 100, since objects are made by whole hundreds: 10000 gives 100
    // objects, but 250 would give only 200 components.
    const int count = static_cast<int>(state.range(0));
    // 100 objects of 100 components each keeps the hierarchy realistic.
    for (int i = 0; i < count / 100; ++i) {
        auto* go = eng::GameObject::Create("Obj" + std::to_string(i));
        for (int j = 0; j < 100; ++j)
            go->AddComponent<Spinner>();
    }
    engine.Step();
    for (auto _ : state)
        engine.Step(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameWithUpdatingComponents)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
