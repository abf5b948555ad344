#pragma once

#include <map>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// A further follow camera designers may place on a camera object in place of the battle camera. It follows
// CameraFocusGameObject, framing FocusBoss from behind the followed object while IsFocusBoss is on, and shakes with
// the shared shake formula. No code refers to it: it runs only where a scene puts it.
class CameraControl : public eng::Component {
public:
    // The last one that started.
    static CameraControl* Instance();

    eng::Ref<eng::GameObject> CameraFocusGameObject;
    eng::Ref<eng::GameObject> FocusBoss;
    bool IsFocusBoss = true;
    float IsFocusCameraDistance = -11;
    float IsFocusCameraHeight = 2;
    eng::Vector2 IsFocusCenterOffset{};
    eng::Vector3 NotFocusCameraOffset{0, 2, -11};
    eng::Vector3 NotFocusCenterOffset{};
    float CameraFollowSpeed = 4;
    float LookAtPlayerHeight = 3;
    eng::Vector3 ShakeVector{0, 1.5f, 0};
    float ShakeFrequency = 1;
    float ShakeTime = 0;
    // Declared for designers; no operation uses them.
    bool IsTranslucentObject = false;
    std::map<int, int> TransparentRenderMap;
    std::vector<eng::Ref<eng::GameObject>> TransparentProxyList;
    float DistanceFix = 0;
    float HeightFix = 0;
    // The eased position before the shake.
    eng::Vector3 CameraPositionNoShake{};

    void StartShake(eng::Vector3 inShakeVector, float inShakeFrequency, float inShakePeriod);
    // The designer's shake.
    void StartShake() { StartShake(ShakeVector, ShakeFrequency, ShakeTime); }
    void StartMoveCamera(eng::Vector3 inOffset) { NotFocusCameraOffset = inOffset; }

    std::string_view TypeName() const override { return "CameraControl"; }
    void Start() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    eng::Vector3 shakeVector_{0, 3, 0};
    float shakeFrequency_ = 4;
    float shakePeriod_ = 1;
    float shakeRemaining_ = 0;
};
ENG_RECORD_DECLARE(CameraControl)
ENG_REGISTER_COMPONENT(CameraControl)

} // namespace Game
