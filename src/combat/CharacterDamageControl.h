#pragma once

#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace Game {

class MissileControl;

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

    // A missile hit taken, as recorded until the damage reception applies it.
    struct MissileHit {
        eng::Ref<Game::MissileControl> Missile;
        eng::Ref<eng::Component> Proxy;
        // Skill and trigger index of the hit, kept after the missile goes back to its pool.
        std::string SkillID;
        int TriggerIndex = 0;
        // Game time of the hit.
        float Time = 0;
    };
    std::vector<MissileHit> MissileHits;
    // A missile hit this fighter (on the body part, or none): recorded in MissileHits.
    void OnMissileHit(Game::MissileControl* missile, eng::Component* proxy);

    std::string_view TypeName() const override { return "CharacterDamageControl"; }
    bool WantsUpdate() const override { return false; }
};
ENG_REGISTER_COMPONENT(CharacterDamageControl)

} // namespace Game
