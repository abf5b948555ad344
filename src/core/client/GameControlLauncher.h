#pragma once

#include "engine/core/Component.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// Placed in the login scene: asks for the client object when the scene starts, which makes it and runs its
// start-up.
class GameControlLauncher : public eng::Component {
public:
    void Start() override;
    bool WantsUpdate() const override { return false; }
};

} // namespace Game
