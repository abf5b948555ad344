#pragma once

#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/Reflect.h"
#include "engine/routine/Routine.h"

namespace Game {

// Receives the events of a camera sequence's animations: shakes (of the battle camera or of this object), the
// camera's up direction, the ambient colours, motion blur, voices, story shows, the boss name, closing a wave and
// changing the scene. Each event takes one text argument; an argument that does not parse is ignored with a
// warning. It also runs its own shake after every frame's updates.
class CameraShakeControl : public eng::Component {
public:
    bool IsDirectCallCamera = false;
    bool IsBackToInitPosition = false;
    float Freq = 70;
    eng::Vector3 InitPosition{};
    eng::Vector3 _ShakeVector{0, 3, 0};
    float _ShakeFrequency = 4;
    float _ShakeTime = 1;
    float _UpdateShakeTime = 0;

    void StartShake(eng::Vector3 inShakeVector, float inShakeFrequency, float inShakePeriod);

    // "a_p": amplitude and period.
    void OnShake(const std::string& inValue);
    // "x,y,z": the battle camera's wanted up direction.
    void OnUpVector(const std::string& inValue);
    // Three, six or nine numbers 0 to 255 joined by "_": sky, equator and ground colours.
    void OnSkyColor(const std::string& inValue);
    // Seconds of rising chromatic aberration, then its fade.
    void MotionBlur(const std::string& inValue);
    // Sound names joined by ",": one, chosen at random, plays as a voice.
    void OnSound(const std::string& inValue);
    void OnShow(const std::string& inValue);
    void OnShowBossName();
    void OnCloseWave(const std::string& inValue);
    void OnChangeScene(const std::string& inValue);

    // The ambient-colour routine: 600 frames easing toward the targets.
    static eng::Routine SkyColorRoutine(eng::Color inSky, eng::Color inEquator, eng::Color inGround);
    // The motion-blur routine, run on the battle stage's object.
    static eng::Routine MotionBlurRoutine(float inSeconds);

    std::string_view TypeName() const override { return "CameraShakeControl"; }
    void Awake() override;
    void LateUpdate() override;
    bool OnMessage(std::string_view name, const eng::MessageArg& arg) override;
};
ENG_RECORD_DECLARE(CameraShakeControl)
ENG_REGISTER_COMPONENT(CameraShakeControl)

} // namespace Game
