#pragma once

#include "core/ui/Panel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// The event list panel. So far only its registry name, under which screens find it on the top canvas.
class ActivityListPanel final : public Panel<ActivityListPanel> {
public:
    static constexpr const char* Name = "UI/Activity/ActivityListPanel";
};
ENG_RECORD(ActivityListPanel)
ENG_REGISTER_COMPONENT(ActivityListPanel)

} // namespace Game
