#pragma once

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"

namespace Game {

// The event list panel. So far only its registry name, under which screens find it on the top canvas.
class ActivityListPanel final : public eng::Component {
public:
    static constexpr const char* Name = "UI/Activity/ActivityListPanel";

    std::string_view TypeName() const override { return "ActivityListPanel"; }
    bool WantsUpdate() const override { return false; }
};
ENG_REGISTER_COMPONENT(ActivityListPanel)

} // namespace Game
