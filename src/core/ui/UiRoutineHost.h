#pragma once

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace Game {

// The persistent owner of the toolkit's timed routines (toasts, the fight-value popup, picture loads), so that
// a scene change does not stop their timers: an object of its own that survives scene changes, created on
// first use.
class UiRoutineHost final : public eng::Component {
public:
    std::string_view TypeName() const override { return "UiRoutineHost"; }
    bool WantsUpdate() const override { return false; }

    // The host, made persistent on first use (again after the engine that held it ended).
    static eng::Component& Get();
    // Starts a routine on the host.
    static eng::RoutineHandle Start(eng::Routine routine);
};

} // namespace Game
