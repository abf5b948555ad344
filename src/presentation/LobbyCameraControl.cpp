/*
 * Keeps the lobby camera framed on the current model. A mode change fetches a framing into
 * `NowSetting`; LateUpdate then turns `NowQuaternion` towards it and works out the camera's
 * position and aim from the model's position. `PerFrameUpdate` links the two: ApplySettings sets
 * it when a model exists, and LateUpdate clears it once the model is gone or inactive, after which
 * following resumes only through another mode change.
 */
#include "presentation/LobbyCameraControl.h"

#include <cmath>

#include "core/ClientServices.h"
#include "core/MiscSetting.h"
#include "core/model/GameControl.h"
#include "core/ui/LobbyLinks.h"
#include "engine/base/DevelopmentRun.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "lobby/data/CameraShowSettings.h"

namespace Game {

namespace {
// Asked for afresh at each use, because the model can change or vanish between frames.
eng::GameObject* NowTarget() {
    return ClientServices::Current().Get<LobbyLinks>().FramedModel();
}
} // namespace

void LobbyCameraControl::ChangeMode(ECameraMode inMode, const std::string& inRoleID, const std::string& inPetID) {
    transform().SetPosition({});
    CameraMode = inMode;
    // The settings may arrive after this component is destroyed, so the callback holds a reference
    // it can test instead of `this`.
    const eng::Ref<LobbyCameraControl> self(this);
    CameraShowSettings::LoadSettings([self, inMode, inRoleID, inPetID](const std::shared_ptr<CameraShowSettings>& s) {
        if (LobbyCameraControl* camera = self.Get(); camera && s) camera->ApplySettings(*s, inMode, inRoleID, inPetID);
    });
}

void LobbyCameraControl::ApplySettings(const CameraShowSettings& inSettings, ECameraMode inMode,
                                       const std::string& inRoleID, const std::string& inPetID) {
    // The framing of the mode asked for last (a load may finish after a newer ChangeMode).
    if (const LobbyCameraSetting* setting = inSettings.SettingOf(CameraMode)) NowSetting = setting->Clone();
    // Saved before a special entry overwrites `NowSetting`, as that entry may bring no rotation of
    // its own.
    const eng::Quaternion modeRotation = NowSetting.Quaternion;
    if (const LobbyCameraSettingSpecial* special = inSettings.FindSpecial(inMode, inRoleID, inPetID)) {
        NowSetting = special->Setting.Clone();
        if (NowSetting.IsRotationUnset()) NowSetting.Quaternion = modeRotation;
    }
    if (NowSetting.IsRotationUnset()) NowSetting.Quaternion = eng::Quaternion::identity;
    if (eng::Camera* camera = eng::Camera::main()) camera->fieldOfView = static_cast<float>(NowSetting.FOV);
    if (eng::GameObject* target = NowTarget()) {
        target->transform().localScale = {NowSetting.CharacterSize, NowSetting.CharacterSize, NowSetting.CharacterSize};
        // LateUpdate never reads the model's rotation, so a model left turned would be seen from
        // the wrong side.
        target->transform().SetRotation(eng::Quaternion::identity);
        PerFrameUpdate = true;
    } else {
        PerFrameUpdate = false;
    }
}

void LobbyCameraControl::Start() {
    if (eng::Camera* camera = eng::Camera::main(); camera && camera->clearFlags != eng::CameraClearFlags::Skybox) {
        camera->clearFlags = eng::CameraClearFlags::Skybox;
        camera->backgroundColor = eng::Color::Opaque(0, 0, 0);
    }
    ChangeMode(ECameraMode::Equip, "", "");
}

void LobbyCameraControl::Update() {
    if (!eng::DevelopmentRun::IsOn()) return;
    const eng::Input& input = eng::Input::Get();
    const float turn = MiscSetting::Instance().RollOperatorSpeed * eng::Time::deltaTime();
    // Multiplying from the left turns about the world's vertical axis, whatever the current tilt.
    // Only the goal changes here; LateUpdate eases the camera to it.
    if (input.GetKey(eng::KeyCode::RightArrow))
        NowSetting.Quaternion = eng::Quaternion::AngleAxis(-turn, eng::Vector3::up) * NowSetting.Quaternion;
    if (input.GetKey(eng::KeyCode::LeftArrow))
        NowSetting.Quaternion = eng::Quaternion::AngleAxis(turn, eng::Vector3::up) * NowSetting.Quaternion;
}

void LobbyCameraControl::LateUpdate() {
    GameControl* control = GameControl::Existing();
    if (!control || !control->GameReady || !PerFrameUpdate) return;
    eng::GameObject* target = NowTarget();
    if (!target) {
        PerFrameUpdate = false;
        return;
    }
    // An inactive model is still framed this once, then following stops.
    PerFrameUpdate = target->activeInHierarchy();
    NowQuaternion = eng::Quaternion::Lerp(NowQuaternion, NowSetting.Quaternion,
                                          eng::Time::deltaTime() * MiscSetting::Instance().CameraRotationSpeed);
    // Each Lerp starts from the last result, so a NaN left here would persist in every later
    // frame.
    if (std::isnan(NowQuaternion.x)) NowQuaternion = eng::Quaternion::identity;
    const eng::Vector3 targetPosition = target->transform().position();
    // With no rotation, a forward of (0, 0, 1), Length 3 and Height 1, a model at the origin puts
    // the camera at (0, 1, -3).
    const eng::Vector3 position = targetPosition - (NowQuaternion * eng::Vector3::forward) * NowSetting.Length +
                                  eng::Vector3{0, NowSetting.Height, 0};
    transform().SetPosition(position);
    // FixOffset shifts only the point looked at, not the camera's place.
    const eng::Vector3 look = targetPosition + NowSetting.FixOffset() - position;
    transform().SetRotation(eng::Quaternion::LookRotation(look, eng::Vector3::up));
}

ENG_RECORD_DEFINE(LobbyCameraControl, ENG_FIELD(CameraMode), ENG_FIELD(NowSetting), ENG_FIELD(PerFrameUpdate))

} // namespace Game
