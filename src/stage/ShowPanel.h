#pragma once

#include "core/ui/Panel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// The story player panel. So far only whether it shows.
class ShowPanel : public Panel<ShowPanel> {
public:
    static constexpr const char* Name = "UI/Show/ShowPanel";

    // Registered on the main canvas and its object active.
    static bool IsShow();
};
ENG_RECORD(ShowPanel)
ENG_REGISTER_COMPONENT(ShowPanel)

} // namespace Game
