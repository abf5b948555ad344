#pragma once

#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/reflect/Reflect.h"
#include "lobby/data/LobbyCameraSetting.h"

namespace Game {

class CameraShowSettings;

// The lobby camera, on the main camera's object: a screen picks a mode, the camera takes that mode's framing
// from "Camera/CameraShowSettings" (a role's or pet's special entry first) and, late in each frame, eases around
// the model the mode shows (LobbyLinks::FramedModel): at once to the new distance and height, then swinging
// to the new viewing direction, fast at first and slowing down.
class LobbyCameraControl : public eng::Component {
public:
    using ECameraMode = LobbyCameraMode;

    // The mode last asked for.
    ECameraMode CameraMode = ECameraMode::Skill;
    // The framing being eased to: a private copy, never the asset's own record.
    LobbyCameraSetting NowSetting;
    // The rotation reached so far.
    eng::Quaternion NowQuaternion = eng::Quaternion::identity;
    // Whether the camera follows its target each frame; armed by ChangeMode when a target exists.
    bool PerFrameUpdate = true;

    // Moves the camera to the origin, records the mode and, once the settings asset is held (at once, or after
    // its load), takes the mode's framing (None and BattleWin keep the current one), a special entry of the same
    // mode for inRoleID or inPetID over it (a special with rotation (0, 0, 0, 0) keeps the mode's direction), sets
    // the field of view and scales and un-turns the target; without a target the camera stops following.
    void ChangeMode(ECameraMode inMode, const std::string& inRoleID, const std::string& inPetID);

    std::string_view TypeName() const override { return "LobbyCameraControl"; }
    void Start() override;
    // Development runs only: the arrow keys turn the framing's rotation about the vertical axis.
    void Update() override;
    void LateUpdate() override;

private:
    void ApplySettings(const CameraShowSettings& inSettings, ECameraMode inMode, const std::string& inRoleID,
                       const std::string& inPetID);
};
ENG_RECORD_DECLARE(LobbyCameraControl)
ENG_REGISTER_COMPONENT(LobbyCameraControl)

} // namespace Game
