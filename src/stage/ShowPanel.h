#pragma once

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"

namespace Game {

// The story player panel. So far only whether it shows.
class ShowPanel : public eng::Component {
public:
    static constexpr const char* Name = "UI/Show/ShowPanel";

    // Registered on the main canvas and its object active.
    static bool IsShow();

    std::string_view TypeName() const override { return "ShowPanel"; }
    bool WantsUpdate() const override { return false; }
};
ENG_REGISTER_COMPONENT(ShowPanel)

} // namespace Game
