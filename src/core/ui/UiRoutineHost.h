#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace Game {

// The persistent owner of the toolkit's timed routines (toasts, the fight-value popup, picture loads), so that
// a scene change does not stop their timers. By default it is an object of its own that survives scene changes,
// created on first use; the client object can take the role by installing a provider.
class UiRoutineHost final : public eng::Component {
public:
    std::string_view TypeName() const override { return "UiRoutineHost"; }
    bool WantsUpdate() const override { return false; }

    // The host: the provider's component when one is installed and gives one, else the own persistent object.
    static eng::Component& Get();
    // Starts a routine on the host.
    static eng::RoutineHandle Start(eng::Routine routine);
    static void SetProvider(std::function<eng::Component*()> provider);
};

} // namespace Game
