#pragma once

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"

namespace Game {

// The movement companion of a networked fighter. So far sending the movement state on demand (counted here);
// the room message and the periodic send land with the rooms.
class GNetMoveCharacter : public eng::Component {
public:
    int SyncCount = 0;
    bool LastForcePosition = false;

    // Sends the movement state now; with the flag the receivers take the position as it is.
    void SyncMoveToServer(bool forcePosition) {
        ++SyncCount;
        LastForcePosition = forcePosition;
    }

    std::string_view TypeName() const override { return "GNetMoveCharacter"; }
    bool WantsUpdate() const override { return false; }
};
ENG_REGISTER_HEADER_COMPONENT(GNetMoveCharacter)

} // namespace Game
