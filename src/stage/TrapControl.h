#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "character/data/CampEnum.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/routine/Routine.h"

namespace eng {
class Animator;
class BoxCollider;
} // namespace eng

namespace Game {

class CharacterControl;
class FlashControl;

// A trap of a level design: it hurts the fighters inside its trigger volume by DamageValue plus a share of their
// maximum HP, with a push away from the trap, optionally a hit reaction, an effect on the victim, its attack
// animation and a flash of the trap itself. Each fighter is hurt at most once per DamageFrequency seconds; the
// stage statistics record the trap's name when the main player is hurt. Always armed; the timed and spike traps
// below arm themselves by their own rules. Main thread only.
class TrapControl : public eng::Component {
public:
    // The state of the attack animator in which the trap is at rest.
    static constexpr const char* NormalState = "Base Layer.Normal";

    // PLAYER_CAMP: hurts bodies off the main player's layer; ENEMY_CAMP: bodies on it; NONE: everybody.
    CampEnum Camp = CampEnum::ENEMY_CAMP;
    int DamageValue = 0;
    float DamageRate = 0;
    float DamageFrequency = 1;
    // Seconds between accepting a hit and dealing it.
    float DamageDelayTime = 0;
    float RepulseForce = 0;
    bool IsShowHitAnimation = false;
    // Asset path of the effect played on the victim, bound to it; empty for none.
    std::string ExplosionEffectPrefab;
    eng::Ref<eng::Animator> AttackAnimator;
    std::string AttackTriggerName = "ATK";
    bool IsDamageFlash = false;
    // Run time: for each fighter hurt, the game time before which it cannot be hurt again.
    std::vector<std::pair<eng::Ref<Game::CharacterControl>, double>> HitTimeMap;
    eng::Ref<Game::FlashControl> FlashControl;

    // The damage for a maximum HP: DamageValue plus the floor of DamageRate of it, in 64 bits.
    std::int64_t DamageFor(std::int64_t maxHP) const;
    // One damage attempt for the body: cheap rejections (no main player, the camp rule, no fighter, invincible,
    // hurt less than DamageFrequency ago) before a routine deals the damage after DamageDelayTime.
    void ProcessTrap(eng::Collider& body);

    std::string_view TypeName() const override { return "TrapControl"; }
    bool WantsUpdate() const override { return false; }
    void Start() override;
    void OnTriggerEnter(eng::Collider& other) override;
    void OnTriggerStay(eng::Collider& other) override;

protected:
    // The camp rule by layer, relative to the main player; false without a main player.
    bool IsCampAccepted(const eng::GameObject& body) const;
    // The fighter of a body (a body part stands for its owner), or none.
    static Game::CharacterControl* FighterOf(const eng::GameObject& body);

private:
    eng::Routine DealDamage(eng::Ref<Game::CharacterControl> victim);
};
// Described in TrapControl.cpp, where the animator and flash component are complete.
ENG_RECORD_DECLARE(TrapControl)
ENG_REGISTER_COMPONENT(TrapControl)

// A trap that lies dormant until a body steps on it: after StartWaitTime it shows itself (ShowHideObject) for
// EndWaitTime and hurts whoever is inside meanwhile; with IsOnceDestory it destroys itself after that one cycle.
// Every entry while it is hidden starts a further cycle, so cycles can overlap.
class TimeTrapControl : public TrapControl {
public:
    float StartWaitTime = 1;
    float EndWaitTime = 2;
    bool IsOnceDestory = false;
    eng::Ref<eng::GameObject> ShowHideObject;
    // Run time: the trap is shown and hurts.
    bool IsShow = false;

    std::string_view TypeName() const override { return "TimeTrapControl"; }
    void Start() override;
    void OnTriggerEnter(eng::Collider& other) override;
    void OnTriggerStay(eng::Collider& other) override;

private:
    eng::Routine ProcessCycle();
    void SetShown(bool shown);
};
ENG_RECORD_DECLARE_DERIVED(TimeTrapControl, TrapControl)
ENG_REGISTER_COMPONENT(TimeTrapControl)

// A trap that fires its attack animation every ChangeTime seconds and hurts only while the spikes are out: its
// DamageCollider is on exactly while the attack animator is out of its rest state.
class SpikeTrapControl : public TrapControl {
public:
    float ChangeTime = 3;
    eng::Ref<eng::BoxCollider> DamageCollider;

    std::string_view TypeName() const override { return "SpikeTrapControl"; }
    bool WantsUpdate() const override { return true; }
    void Start() override;
    void Update() override;

private:
    eng::Routine ProcessAttack();
};
ENG_RECORD_DECLARE_DERIVED(SpikeTrapControl, TrapControl)
ENG_REGISTER_COMPONENT(SpikeTrapControl)

} // namespace Game
