// One engine frame with 100 animators, each a three-state controller with trigger, bool and exit-time
// transitions, a looping clip with an event, and a parameter changed every frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"

namespace {

// Gives 100 objects one shared parsed controller, an animator and a message receiver, then times a
// loop that sets parameters and steps the engine. Clip events arrive through OnMessage and add up
// in a counter local to the benchmark function. The reported counters are worked out after the
// timing ends.
constexpr const char* kController = R"({
  "parameters": [{"name": "Attack", "type": "Trigger"}, {"name": "Move", "type": "Bool"},
                 {"name": "Speed", "type": "Float", "default": 1}],
  "clips": [{"name": "Idle", "length": 1, "loop": true, "events": [{"time": 0.5, "function": "OnStep"}]},
            {"name": "Run", "length": 0.8, "loop": true}, {"name": "Attack", "length": 0.6}],
  "layers": [{"name": "Base Layer", "default": "Idle", "states": [
    {"name": "Idle", "clip": "Idle", "speedParameter": "Speed", "transitions": [
      {"to": "Run", "conditions": [{"parameter": "Move", "mode": "If"}], "duration": 0.1},
      {"to": "Attack", "conditions": [{"parameter": "Attack", "mode": "If"}]}]},
    {"name": "Run", "clip": "Run", "transitions": [
      {"to": "Idle", "conditions": [{"parameter": "Move", "mode": "IfNot"}], "duration": 0.1},
      {"to": "Attack", "conditions": [{"parameter": "Attack", "mode": "If"}]}]},
    {"name": "Attack", "clip": "Attack", "transitions": [{"to": "Idle", "exitTime": 0.9, "duration": 0.1}]}]}]
})";

// Receives the clip event, as game components do.
struct StepCounter : eng::Component {
    // Set right after AddComponent, before the first step, because OnMessage writes through it
    // whenever OnStep arrives.
    long* count = nullptr;
    bool WantsUpdate() const override { return false; }
    bool OnMessage(std::string_view name, const eng::MessageArg&) override {
        if (name != "OnStep") return false;
        ++*count;
        return true;
    }
};

void BM_AnimatorFrame(benchmark::State& state) {
    eng::log::SetLevel(eng::log::Level::Error);
    eng::Engine engine;
    auto controller = eng::AnimatorController::Parse(kController, "bench");
    std::vector<eng::Animator*> animators;
    long events = 0;
    for (int i = 0; i < 100; ++i) {
        auto* unit = eng::GameObject::Create("Unit");
        unit->AddComponent<StepCounter>()->count = &events;
        auto* a = unit->AddComponent<eng::Animator>();
        a->SetController(controller);
        animators.push_back(a);
    }
    // Runs outside the timed loop, so that start-up work is not measured; the event count is not
    // reset afterwards.
    engine.Step(1.0f / 60.0f, 2);
    long frame = 0;
    for (auto _ : state) {
        // Vary the parameters so that every state and transition gets used.
        for (std::size_t i = 0; i < animators.size(); ++i) {
            // Staggers the animators over a 120-frame cycle: in frame 70, animator 0 is at phase
            // 70 with Move off, while animator 50 is at phase 0 with Move on.
            const long phase = (frame + static_cast<long>(i)) % 120;
            animators[i]->SetBool("Move", phase < 60);
            // The 100 offsets differ modulo 120, so at most one animator is triggered in a frame:
            // animator 90 in frame 0, none in frames 91 to 110.
            if (phase == 90) animators[i]->SetTrigger("Attack");
        }
        engine.Step(1.0f / 60.0f, 1);
        ++frame;
    }
    // A snapshot after the last frame, so it depends on where in the cycle the run stops.
    long attacking = 0;
    for (auto* a : animators)
        attacking += a->GetCurrentAnimatorStateInfo(0).IsName("Attack") ? 1 : 0;
    state.counters["events_per_frame"] = static_cast<double>(events) / static_cast<double>(frame);
    state.counters["attacking_at_end"] = static_cast<double>(attacking);
    state.SetItemsProcessed(state.iterations() * static_cast<long>(animators.size()));
}
BENCHMARK(BM_AnimatorFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
