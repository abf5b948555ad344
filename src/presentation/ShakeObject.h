#pragma once

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// Shakes a user-interface object about its local position at creation. Runs in unscaled time, so a shake plays
// while the game is paused or slowed.
class ShakeObject : public eng::Component {
public:
    eng::Vector3 _ShakeVector{0, 3, 0};
    float _ShakeFrequency = 4;
    float _ShakeTime = 1;
    // Seconds of the running shake still to play; counts down.
    float _UpdateShakeTime = 0;
    eng::Vector3 DefaultPos{};
    // A designer switch: the next frame starts a sample shake and clears it.
    bool Test = false;

    // Starts a shake of `inShakePeriod` seconds; a running one is replaced.
    void StartShake(eng::Vector3 inShakeVector, float inShakeFrequency, float inShakePeriod);

    std::string_view TypeName() const override { return "ShakeObject"; }
    void Awake() override;
    void Update() override;
};
ENG_RECORD_DECLARE(ShakeObject)
ENG_REGISTER_COMPONENT(ShakeObject)

} // namespace Game
