/*
 * Runs the battle camera from wanted values and eased ones. Most setters change only what is
 * wanted: the distance settings, TargetQuaternion or the shake values. FollowFrame then moves the
 * live distances, follow point and yaw toward them and rebuilds the camera's position from the
 * result. DirectSetPosition skips the easing and writes the transform at once. Because the
 * position is rebuilt each frame, a shake offset added at the end does not carry over into the
 * next one.
 */
#include "presentation/GameCameraControl.h"

#include <algorithm>

#include "character/data/CharacterData.h"
#include "combat/CharacterControl.h"
#include "combat/CharacterSkillControl.h"
#include "core/CustomSetting.h"
#include "core/MiscSetting.h"
#include "core/model/GameControl.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "presentation/BloodControl.h"
#include "presentation/CameraTargetControl.h"
#include "presentation/PostProcessingControl.h"
#include "presentation/Shake.h"
#include "stage/BattleStageControl.h"
#include "stage/LevelDesignControl.h"

namespace Game {

namespace {

// The yaw of a rotation as a pure rotation about the vertical axis.
eng::Quaternion YawOf(const eng::Quaternion& rotation) {
    return eng::Quaternion::Euler(0, rotation.EulerAngles().y, 0);
}

// Looked up afresh on each call, so a replaced main player is picked up at once; the result may be
// null.
Game::CharacterControl* MainPlayer() {
    BattleStageControl* stage = BattleStageControl::Instance();
    return stage ? stage->MainPlayerControl.Get() : nullptr;
}

} // namespace

// Constructor and destructor are defined here because the header only forward-declares the types
// its unique_ptr members own, and deleting them needs the complete types.
GameCameraControl::GameCameraControl() : CameraTargetControl(std::make_unique<Battle::CameraTargetControl>()) {}
GameCameraControl::~GameCameraControl() = default;

Battle::PostProcessingControl& GameCameraControl::PostProcessingControl() {
    if (!_PostProcessingControl) _PostProcessingControl = std::make_unique<Battle::PostProcessingControl>(this);
    return *_PostProcessingControl;
}

// The reference is stored first because UpdateNowCameraSetting reads it. The listener is called
// for null and for an unchanged target too.
void GameCameraControl::SetFocusTarget(Game::CharacterControl* target) {
    _FocusTarget.Reset(target);
    UpdateNowCameraSetting();
    if (target && target->BloodUI) target->BloodUI->OnTargetSet();
    if (onFocusChange) onFocusChange(target);
}

void GameCameraControl::UpdateNowCameraSetting() {
    Game::CharacterControl* target = _FocusTarget.Get();
    BattleStageControl* stage = BattleStageControl::Instance();
    const LevelDesignControl* design = stage ? stage->LevelDesignControl.Get() : nullptr;
    if (!target || !design || !design->IsChangeViewByTarget) {
        NowCameraSetting = InitCameraSetting.Clone();
        return;
    }
    // A tall target pulls the camera back and up so that it stays in the picture.
    const float x = std::max(0.0f, (target->BloodUIHeight - 2) * MiscSetting::Instance().CameraRateToTargetHeight);
    // With a BloodUIHeight of 4 and a rate of 0.5, x is 1: the look point rises by 1, the camera
    // sinks by 1 and moves back by 1.3. With a positive rate, heights up to 2 change nothing.
    NowCameraSetting.TargetOffset = InitCameraSetting.TargetOffset + x;
    NowCameraSetting.Height = InitCameraSetting.Height - x;
    NowCameraSetting.Length = InitCameraSetting.Length + 1.3f * x;
}

Game::CharacterControl* GameCameraControl::GetNowSelect() {
    BattleStageControl* stage = BattleStageControl::Instance();
    Game::GameCameraControl* camera = stage ? stage->GameCameraControl.Get() : nullptr;
    return camera ? camera->FocusTarget() : nullptr;
}

void GameCameraControl::SetInitCameraSetting(const Battle::CameraSetting* inCameraSetting) {
    if (!inCameraSetting) return;
    InitCameraSetting.SetValue(*inCameraSetting);
    // Setting the same focus again rebuilds NowCameraSetting from the new base; it also calls the
    // focus listener although the target is the same.
    SetFocusTarget(FocusTarget());
}

// Only the wanted yaw changes, so the camera swings round over the next frames. A focus target
// that is far enough away overrides it in the next FollowFrame.
void GameCameraControl::SetForward() {
    const Game::CharacterControl* player = MainPlayer();
    TargetQuaternion = YawOf(player ? player->transform().rotation() : transform().rotation());
}

void GameCameraControl::DirectSetPosition() {
    const Game::CharacterControl* player = MainPlayer();
    if (!player) return;
    // The eased rotation and the follow point are overwritten as well, so the next FollowFrame
    // continues from here instead of gliding in from the old place.
    TargetQuaternion = NowQuaternion = player->transform().rotation();
    FollowPosition = player->transform().position();
    const eng::Vector3 position =
        FollowPosition - (NowQuaternion * eng::Vector3::forward) * Length + eng::Vector3{0, Height, 0};
    transform().SetPosition(position);
    const eng::Vector3 look = FollowPosition + eng::Vector3{0, TargetOffset, 0} - position;
    if (look.SqrMagnitude() > 0) transform().SetRotation(eng::Quaternion::LookRotation(look));
}

void GameCameraControl::FaceTo(const eng::GameObject& target) {
    const Game::CharacterControl* player = MainPlayer();
    if (!player) return;
    eng::Vector3 direction = target.transform().position() - player->transform().position();
    direction.y = 0;
    // A target straight above or below the player leaves no horizontal direction, so the wanted
    // yaw stays.
    if (direction.SqrMagnitude() > 0) TargetQuaternion = eng::Quaternion::LookRotation(direction);
}

// Total and remaining time start equal. A period of 0 or less ends a running shake, since
// PrcoessShake then returns at once.
void GameCameraControl::StartShake(eng::Vector3 inShakeVector, float inShakeFrequency, float inShakePeriod) {
    _ShakeVector = inShakeVector;
    _ShakeFrequency = inShakeFrequency;
    _ShakeTime = inShakePeriod;
    _UpdateShakeTime = inShakePeriod;
}

// Has to run after the frame's placement: it adds to the current position, and a later SetPosition
// would wipe the offset out.
void GameCameraControl::PrcoessShake() {
    if (_UpdateShakeTime <= 0) return;
    const eng::Vector3 offset =
        StepShake(_ShakeVector, _ShakeFrequency, _ShakeTime, _UpdateShakeTime, eng::Time::deltaTime());
    transform().SetPosition(transform().position() + offset);
}

// Replaces a running zoom including its remaining time, so a short call cuts a longer one off.
// Values are taken as they are, without the greater-than-0 filter of the base setting.
void GameCameraControl::SetKeyCameraControl(float inTime, float inLength, float inHeight, float inTargetOffset) {
    KeyCameraSetting.Length = inLength;
    KeyCameraSetting.Height = inHeight;
    KeyCameraSetting.TargetOffset = inTargetOffset;
    KeyControlTime = inTime;
}

void GameCameraControl::SetKeyCameraControl(float inTime, const Battle::CameraSetting& inSetting) {
    SetKeyCameraControl(inTime, inSetting.Length, inSetting.Height, inSetting.TargetOffset);
}

void GameCameraControl::ProcessKeyCameraControl() {
    const float dt = eng::Time::deltaTime();
    const MiscSetting& misc = MiscSetting::Instance();
    if (KeyControlTime > 0) {
        // The step is a share of the remaining distance: at speed 5 and a 0.02 s frame t is 0.1,
        // so a Length of 12 heading for 8 becomes 11.6, then 11.24.
        const float t = dt * misc.CameraZoomInSpeed;
        Length = eng::Mathf::Lerp(Length, KeyCameraSetting.Length, t);
        Height = eng::Mathf::Lerp(Height, KeyCameraSetting.Height, t);
        TargetOffset = eng::Mathf::Lerp(TargetOffset, KeyCameraSetting.TargetOffset, t);
        KeyControlTime -= dt;
        return;
    }
    const Game::CharacterControl* player = MainPlayer();
    // Only Length grows with the player's scale: a setting of 12 at scale 2 eases toward 24, while
    // Height and TargetOffset ignore it.
    const float scale = player ? player->TargetScale.z : 1.0f;
    const float t = dt * misc.CameraZoomOutSpeed;
    // A distance the base setting leaves unset keeps its value: easing toward -1 would put the camera in front of
    // the player, looking back at it.
    if (InitCameraSetting.Length > 0) Length = eng::Mathf::Lerp(Length, NowCameraSetting.Length * scale, t);
    if (InitCameraSetting.Height > 0) Height = eng::Mathf::Lerp(Height, NowCameraSetting.Height, t);
    if (InitCameraSetting.TargetOffset > 0)
        TargetOffset = eng::Mathf::Lerp(TargetOffset, NowCameraSetting.TargetOffset, t);
}

void GameCameraControl::Awake() {
    CameraTargetControl->GameCamera.Reset(this);
    SetForward();
    eng::Camera* camera = eng::Camera::main();
    if (!camera) camera = gameObject().GetComponent<eng::Camera>();
    MainCamera.Reset(camera);
    if (!camera) return;
    camera->farClipPlane = MiscSetting::Instance().CameraFloorFarPlane;
    camera->nearClipPlane = 0.1f;
    for (int layer = 0; layer < 30; ++layer)
        camera->layerCullDistances[static_cast<std::size_t>(layer)] = 100;
    // The scene, the floor, bosses and the player are drawn up to the far plane.
    using Layer = GameControl::LayerEnum;
    // Must follow the loop, which would put 100 back on any of these layers below 30.
    for (Layer layer : {Layer::StaticScene, Layer::Floor, Layer::EnemyBoss, Layer::Player})
        camera->layerCullDistances[static_cast<std::size_t>(layer)] = 0;
}

void GameCameraControl::LateUpdate() {
    const GameControl* client = GameControl::Existing();
    if (client && client->GameReady && MainPlayer()) FollowFrame();
}

void GameCameraControl::FollowFrame() {
    Game::CharacterControl* player = MainPlayer();
    if (!player) return;
    const float dt = eng::Time::deltaTime();
    const MiscSetting& misc = MiscSetting::Instance();

    // Runs before the placement so that the position below uses this frame's distances.
    ProcessKeyCameraControl();
    if (Game::CharacterControl* focus = FocusTarget();
        focus && focus->CharacterData && focus->CharacterData->NowHP() == 0) {
        // The old focus is cleared before a new one is sought, so the listener hears null first.
        // FocusTarget is read again below, so a replacement already steers the yaw in this frame.
        SetFocusTarget(nullptr);
        if (Game::CustomSetting().IsAutoTarget()) CameraTargetControl->SelectNewTarget();
    }

    eng::Vector3 lookAhead{};
    const bool charging = player->CharacterSkillControl && player->CharacterSkillControl->IsChargeSkill();
    // A charging skill looks ahead even while the player stands still.
    if (player->m_MoveDirection != eng::Vector3::zero || charging)
        lookAhead = (player->m_Rotation * eng::Vector3::forward) * misc.CameraPreTargetLen;
    const eng::Vector3 playerPosition = player->transform().position();
    FollowPosition = eng::Vector3::Lerp(FollowPosition, playerPosition + lookAhead, dt * misc.CameraMoveSpeed);

    if (const Game::CharacterControl* focus = FocusTarget()) {
        // The limit of 4.5 applies to the squared distance, about 2.12 units: an offset of (1, 0,
        // 1) gives 2 and keeps the yaw, (3, 0, 0) gives 9 and turns it.
        const eng::Vector3 d = focus->transform().position() - playerPosition;
        // A target standing on the player would spin the camera: keep the last yaw.
        if (d.SqrMagnitude() > 4.5f) TargetQuaternion = eng::Quaternion::LookRotation({d.x, 0, d.z});
    } else if (RollState == ECameraRollState::Right) {
        // Multiplying from the left turns about the world's vertical axis. A speed of 90 over 0.02
        // s gives an angle of -1.8 here and +1.8 for Left.
        TargetQuaternion =
            eng::Quaternion::AngleAxis(-misc.RollOperatorSpeed * dt, eng::Vector3::up) * TargetQuaternion;
    } else if (RollState == ECameraRollState::Left) {
        TargetQuaternion = eng::Quaternion::AngleAxis(misc.RollOperatorSpeed * dt, eng::Vector3::up) * TargetQuaternion;
    }
    NowQuaternion = eng::Quaternion::Lerp(NowQuaternion, TargetQuaternion, dt * misc.CameraRotationSpeed);

    const eng::Vector3 position =
        FollowPosition - (NowQuaternion * eng::Vector3::forward) * Length + eng::Vector3{0, Height, 0};
    transform().SetPosition(position);
    // The weight is the bare frame time, so a 0.02 s frame closes 2% of the remaining gap.
    UpVector = eng::Vector3::Lerp(UpVector, TargetUpVector, dt);
    const eng::Vector3 look = FollowPosition + eng::Vector3{0, TargetOffset, 0} - position;
    if (look.SqrMagnitude() > 0) transform().SetRotation(eng::Quaternion::LookRotation(look, UpVector));
    // Comes after the rotation is set, so a shake shifts the camera without changing its view
    // direction.
    PrcoessShake();
}

ENG_RECORD_DEFINE(GameCameraControl, ENG_FIELD(PresetFraction))

} // namespace Game
