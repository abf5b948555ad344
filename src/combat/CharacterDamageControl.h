#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace Game {

class DamageInfo;
class MissileControl;
class StatusData;

// A fighter's damage reception. So far what the fighter's body motion and its statuses ask of it: the end of the
// hit pause, the hit forces (a push lasts half a second), the status tick's damage, a plain damage record (its
// HP change, hit number and push), the freeze tint's hold, and the missile hits recorded until the damage
// reception applies them; shakes and the damage routine's reactions land with the damage reception.
class CharacterDamageControl : public eng::Component {
public:
    // Seconds a hit force pushes without a missile.
    static constexpr float DefaultRepulseTime = 0.5f;

    // Game time until which the fighter is held in a hit pause.
    float PauseAnimationOverTime = -1;
    // The freeze tint is held (a freezing status is on).
    bool IsFreezeTint = false;

    // Stops the damage routines and drops the running shakes and pushes.
    void Init();
    bool IsShaking() const { return false; }
    // The hit shake's offset velocity; `fallback` while the fighter does not shake.
    eng::Vector3 GetShakeValue(eng::Vector3 fallback) const { return fallback; }
    // The active hit forces without their vertical part, plus `fallVelocity`.
    eng::Vector3 GetAllHitForce(eng::Vector3 fallVelocity) const;

    // A status tick: the status damage from its source (nothing for a remote player, a networked fighter or a
    // status without a source fighter).
    void OnStatusHit(const std::shared_ptr<StatusData>& status);
    // Applies a damage record: its damage (through the shell), its hit number when asked, and its push.
    void ProcessDamage(const std::shared_ptr<DamageInfo>& info, bool showHitText);
    // Holds the freeze tint of the hit flash (every flash component of the fighter's tree).
    void DamageFreeze();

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
    void Update() override;

private:
    struct HitForce {
        eng::Vector3 force;
        float remaining = 0;
    };
    std::vector<HitForce> hitForces_;
};
ENG_REGISTER_COMPONENT(CharacterDamageControl)

} // namespace Game
