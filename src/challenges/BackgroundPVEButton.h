#pragma once

#include <string_view>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"

namespace Game {

// A pointer button whose own handlers do nothing; it answers whether this client waits in a co-operative room.
class BackgroundPVEButton : public eng::Component {
public:
    // A room link exists whose lobby controller is in a room of a PVE scene.
    static bool IsPVEWaiting();

    std::string_view TypeName() const override { return "BackgroundPVEButton"; }
    bool WantsUpdate() const override { return false; }
};
ENG_REGISTER_COMPONENT(BackgroundPVEButton)

} // namespace Game
