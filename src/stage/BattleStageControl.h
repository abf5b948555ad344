#pragma once

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"

namespace Game {

class BattleHUDControl;
class CharacterControl;
class GameCameraControl;
class LevelDesignControl;

// The battle stage of the current battle scene. So far only what the client core reads: the current instance
// (set when the component awakes, cleared when it is destroyed), its display, level design, camera and the
// player's own fighter, and the camera's initial setting.
class BattleStageControl : public eng::Component {
public:
    // The battle stage of the current scene, or null outside battle scenes.
    static BattleStageControl* Instance();

    eng::Ref<Game::BattleHUDControl> BattleHUDControl;
    eng::Ref<Game::LevelDesignControl> LevelDesignControl;
    eng::Ref<Game::GameCameraControl> GameCameraControl;
    eng::Ref<Game::CharacterControl> MainPlayerControl;
    // A wave has set its own camera; the initial setting is then left alone.
    bool IsWaveCameraSetting = false;

    // Places the battle camera between the far and the near preset at the local setting CameraValue; nothing
    // without a camera or while a wave's own camera holds.
    void SetInitCameraSetting();

    std::string_view TypeName() const override { return "BattleStageControl"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;
    void OnDestroy() override;
};
ENG_REGISTER_COMPONENT(BattleStageControl)

} // namespace Game
