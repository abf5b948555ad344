#pragma once

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace Game {

// A fighter's damage reception. So far what the fighter's body motion reads of it: the end of the hit pause, the
// hit shake and the sum of the hit forces; hits, pushes and shakes land with the damage reception.
class CharacterDamageControl : public eng::Component {
public:
    // Game time until which the fighter is held in a hit pause.
    float PauseAnimationOverTime = -1;

    // Stops the damage routines and drops the running shakes and pushes.
    void Init();
    bool IsShaking() const { return false; }
    // The hit shake's offset velocity; `fallback` while the fighter does not shake.
    eng::Vector3 GetShakeValue(eng::Vector3 fallback) const { return fallback; }
    // The active hit forces without their vertical part, plus the shake offset while the fighter shakes or else
    // `fallVelocity`.
    eng::Vector3 GetAllHitForce(eng::Vector3 fallVelocity) const { return fallVelocity; }

    std::string_view TypeName() const override { return "CharacterDamageControl"; }
    bool WantsUpdate() const override { return false; }
};
ENG_REGISTER_COMPONENT(CharacterDamageControl)

} // namespace Game
