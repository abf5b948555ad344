// Animator controller documents from packages. A controller that parses must only hold indices that point into
// its own lists, since animators index with them without further checks: each layer's default state, each
// state's clip and speed parameter, each transition's destination and each condition's parameter.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/anim/AnimatorController.h"
#include "support/FuzzSupport.h"

namespace {

bool Within(int index, std::size_t count) {
    return index >= 0 && static_cast<std::size_t>(index) < count;
}

void CheckTransition(const eng::AnimatorTransition& transition, std::size_t states, std::size_t parameters) {
    GC_FUZZ_CHECK(Within(transition.destination, states));
    for (const auto& condition : transition.conditions)
        GC_FUZZ_CHECK(Within(condition.parameter, parameters));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    gc_fuzz::QuietLogs();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto controller = eng::AnimatorController::Parse(text, "Fuzz/Controller");
    if (!controller) return 0;

    const std::size_t parameters = controller->parameters().size();
    const std::size_t clips = controller->clips().size();
    GC_FUZZ_CHECK(!controller->layers().empty());
    for (const auto& layer : controller->layers()) {
        const std::size_t states = layer.states.size();
        GC_FUZZ_CHECK(Within(layer.defaultState, states));
        for (const auto& state : layer.states) {
            GC_FUZZ_CHECK(state.clip == -1 || Within(state.clip, clips));
            GC_FUZZ_CHECK(state.speedParameter == -1 || Within(state.speedParameter, parameters));
            for (const auto& transition : state.transitions)
                CheckTransition(transition, states, parameters);
            for (const auto& behaviour : state.behaviours)
                GC_FUZZ_CHECK(behaviour.fields != nullptr);
        }
        for (const auto& transition : layer.anyStateTransitions)
            CheckTransition(transition, states, parameters);
    }
    for (const auto& clip : controller->clips())
        GC_FUZZ_CHECK(clip != nullptr);
    return 0;
}
