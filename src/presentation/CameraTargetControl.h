#pragma once

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/reflect/Reflect.h"

namespace Game {

class CharacterControl;
class GameCameraControl;

// The battle camera's target choice, beside the battle camera on its object. So far: the closest living, visible
// fighter of another camp than the main character's; doors and the choice's range land with the battle camera.
class CameraTargetControl : public eng::Component {
public:
    // Makes the closest suitable fighter the camera's focus target (none when there is none); returns it.
    Game::CharacterControl* SelectNewTarget();
    // Makes the fighter the focus target.
    void DirectSetSelect(Game::CharacterControl* fighter);

    std::string_view TypeName() const override { return "CameraTargetControl"; }
    bool WantsUpdate() const override { return false; }

    // The battle camera's target choice, added to it on first use; none without a battle camera.
    static CameraTargetControl* Of(Game::GameCameraControl* camera);
};
ENG_REGISTER_COMPONENT(CameraTargetControl)

} // namespace Game
