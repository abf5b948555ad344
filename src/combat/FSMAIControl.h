#pragma once

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"

namespace Game {

// The AI state machine of a fighter the player does not steer. So far only the clearing of the data its
// machines share across a stage, which the battle start calls; the machines themselves land with the AI.
class FSMAIControl : public eng::Component {
public:
    // Forgets what the AI machines share across fighters (flags, targets) before a stage starts.
    static void ClearStaticData();

    std::string_view TypeName() const override { return "FSMAIControl"; }
    bool WantsUpdate() const override { return false; }
};
ENG_REGISTER_COMPONENT(FSMAIControl)

} // namespace Game
