#pragma once

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"

#include <string>

namespace Game {

// The AI state machine of a fighter the player does not steer. So far only the clearing of the data its
// machines share across a stage, which the battle start calls; the machines themselves land with the AI.
class FSMAIControl : public eng::Component {
public:
    // Forgets what the AI machines share across fighters (flags, targets) before a stage starts.
    static void ClearStaticData();

    // Asset path of the AI data this machine runs; empty keeps the fighter template's own.
    std::string AIContainer;
    // Whether StartAI has run since the last stop.
    bool IsStarted = false;

    // Stops the machine's routines and starts it again from its entry state.
    void StartAI();
    // Stops the machine: its scheduled tasks and routines end.
    void StopAI();
    // Checks the current state's transfers at once (a hit or a knock-up happened); without machines, nothing.
    void ProcessTransfer();

    std::string_view TypeName() const override { return "FSMAIControl"; }
    bool WantsUpdate() const override { return false; }
};
ENG_REGISTER_COMPONENT(FSMAIControl)

} // namespace Game
