#pragma once

#include <functional>
#include <memory>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/Reflect.h"
#include "presentation/CameraSetting.h"

namespace eng {
class Camera;
class GameObject;
} // namespace eng

namespace Battle {
class CameraTargetControl;
class PostProcessingControl;
} // namespace Battle

namespace Game {

class CharacterControl;

// How the view buttons turn the camera while nothing is in focus.
enum class ECameraRollState { None = 0, Right = 1, Left = 2 };
ENG_ENUM(ECameraRollState, None, Right, Left)

// The battle camera on the scene's main camera, one per battle scene. After every frame's updates it follows the
// main player from behind and above with a little look-ahead while the player moves, turns its yaw toward the focus
// target (or by the view buttons while nothing is in focus), eases its distances toward the stage's setting or a
// temporary zoom, and shakes.
class GameCameraControl : public eng::Component {
public:
    GameCameraControl();
    ~GameCameraControl() override;

    // Called after every change of the focus target; one listener, assigning replaces it.
    std::function<void(Game::CharacterControl*)> onFocusChange;
    ECameraRollState RollState = ECameraRollState::None;
    std::unique_ptr<Battle::CameraTargetControl> CameraTargetControl;
    // The stage's base setting, the base corrected for the focus target, and a temporary zoom.
    Battle::CameraSetting InitCameraSetting;
    Battle::CameraSetting NowCameraSetting;
    Battle::CameraSetting KeyCameraSetting;
    // Seconds the temporary zoom still holds.
    float KeyControlTime = 0;
    // The eased distances the camera is placed by.
    float Length = 12;
    float Height = 4;
    float TargetOffset = 2;
    eng::Vector3 UpVector{0, 1, 0};
    eng::Vector3 TargetUpVector{0, 1, 0};
    // The smoothed point the camera follows.
    eng::Vector3 FollowPosition{};
    // The wanted yaw and the eased yaw.
    eng::Quaternion TargetQuaternion = eng::Quaternion::identity;
    eng::Quaternion NowQuaternion = eng::Quaternion::identity;
    eng::Ref<eng::Camera> MainCamera;
    // The running shake; _UpdateShakeTime counts down.
    eng::Vector3 _ShakeVector{0, 3, 0};
    float _ShakeFrequency = 4;
    float _ShakeTime = 1;
    float _UpdateShakeTime = 0;
    // The player's camera value (0 near, 1 far) of the last base setting the battle stage blended.
    float PresetFraction = 0;

    // Created on first use and kept by the camera.
    Battle::PostProcessingControl& PostProcessingControl();

    // The fighter the camera focuses on, or none.
    Game::CharacterControl* FocusTarget() const { return _FocusTarget.Get(); }
    // Sets the focus target and recomputes NowCameraSetting; shows the new target's HP bar and tells the listener.
    void SetFocusTarget(Game::CharacterControl* target);
    // The battle camera's focus target; none without a battle camera.
    static Game::CharacterControl* GetNowSelect();

    // Copies each field of the setting that is greater than 0 into the base setting; none is ignored.
    void SetInitCameraSetting(const Battle::CameraSetting* inCameraSetting);
    // The wanted yaw becomes the main player's (the camera's own without a main player).
    void SetForward();
    // Puts the camera behind the main player at once: no look-ahead, no easing, no shake.
    void DirectSetPosition();
    // Turns the wanted yaw toward the object, seen from the main player (height ignored).
    void FaceTo(const eng::GameObject& target);
    // A new shake replaces the running one at once.
    void StartShake(eng::Vector3 inShakeVector, float inShakeFrequency, float inShakePeriod);
    bool IsShaking() const { return _UpdateShakeTime > 0; }
    // One frame of the shake on the camera's position.
    void PrcoessShake();
    // A temporary zoom for inTime seconds.
    void SetKeyCameraControl(float inTime, float inLength, float inHeight, float inTargetOffset);
    void SetKeyCameraControl(float inTime, const Battle::CameraSetting& inSetting);
    // The temporary zoom ends 0.2 s later.
    void ClearKeyCameraControl() { KeyControlTime = 0.2f; }
    // One frame of distance easing.
    void ProcessKeyCameraControl();

    // One camera frame with the last frame time: distances, a dead focus dropped, follow, yaw, placing, up
    // direction and shake. LateUpdate runs it once the client is ready and the stage has a main player.
    void FollowFrame();

    std::string_view TypeName() const override { return "GameCameraControl"; }
    void Awake() override;
    void LateUpdate() override;

private:
    void UpdateNowCameraSetting();

    std::unique_ptr<Battle::PostProcessingControl> _PostProcessingControl;
    eng::Ref<Game::CharacterControl> _FocusTarget;
};
ENG_RECORD_DECLARE(GameCameraControl)
ENG_REGISTER_COMPONENT(GameCameraControl)

} // namespace Game
