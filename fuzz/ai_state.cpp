// AI state machine documents ("AI/<name>", shipped and patched): parsed with the depth limit every outside
// document gets, then read into a machine. Runners follow its state pointers without further checks, so every
// state the machine names (its entry and any-state, each transfer's source and target) must be one of its own,
// every transfer keeps the conditions it lists, and the look-ups by name and by place agree.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include <nlohmann/json.hpp>

#include "combat/AIStateContainer.h"
#include "engine/reflect/JsonDepth.h"
#include "support/FuzzSupport.h"

namespace {

bool Owns(const Game::AIStateContainer& machine, const Game::AIState* state) {
    for (const auto& own : machine.AIStates)
        if (own.get() == state) return true;
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    gc_fuzz::QuietLogs();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const nlohmann::ordered_json document = eng::reflect::JsonDepth::Parse(text);
    if (document.is_discarded()) return 0;
    const auto machine = Game::ReadAIStateContainer(document, "AI/Fuzz");
    if (!machine) {
        GC_FUZZ_CHECK(!document.is_object());
        return 0;
    }
    GC_FUZZ_CHECK(!machine->DefaultState || Owns(*machine, machine->DefaultState));
    GC_FUZZ_CHECK(!machine->AnyState || Owns(*machine, machine->AnyState));
    GC_FUZZ_CHECK(machine->GetAllStateStrings().size() == machine->AIStates.size());
    for (const auto& state : machine->AIStates) {
        GC_FUZZ_CHECK(state != nullptr);
        const Game::AIState* found = machine->FindState(state->Name);
        GC_FUZZ_CHECK(found != nullptr && found->Name == state->Name);
        for (const auto& transfer : state->Transfers) {
            GC_FUZZ_CHECK(transfer != nullptr);
            GC_FUZZ_CHECK(transfer->Target != nullptr && Owns(*machine, transfer->Target));
            GC_FUZZ_CHECK(!transfer->Source || Owns(*machine, transfer->Source));
            for (const auto& condition : transfer->Conditions)
                GC_FUZZ_CHECK(condition != nullptr);
            (void)state->ContainTransfer(transfer->Target);
        }
        // Walking the action list ends after its last action.
        std::size_t steps = 0;
        for (const Game::FSMAction* action = state->GetNextAction(nullptr); action;
             action = state->GetNextAction(action)) {
            GC_FUZZ_CHECK(++steps <= state->Actions.size());
        }
        (void)machine->ContainTransfer(state.get());
    }
    return 0;
}
