#pragma once

#include <string>

#include "character/data/CampEnum.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/routine/Routine.h"

namespace eng {
class Animator;
}

namespace Game {

// A breakable of a level design (a crate, a barrel, a pillar): it takes Blood hits from missiles or bodies of the
// allowed side, shakes on each, and on the last plays its break animation (trigger "Break"), tells the stage
// statistics its name and goes out 5 s later. It may show an HP bar. Its break animation plays sounds and effects
// through OnSound and OnEffectLink. The level design keeps every breakable in its breakable map by unique name.
// Main thread only.
class BreakObjectControl : public eng::Component {
public:
    // The layers a breakable stands on; any other is replaced by the first at set-up.
    static constexpr int BreakLayer = 21;
    static constexpr int BreakByEnemyMissileLayer = 23;
    // The effect that sits on the breakable's own object; the hit effect moves toward the camera by its depth.
    static constexpr float DefaultHitEffectDepth = 1;

    // The visible part that breaks; without it no animator, shadow or HP-bar set-up.
    eng::Ref<eng::GameObject> BreakObject;
    // NONE: only missiles, of either camp; PLAYER_CAMP: hitters of the main player's camp; ENEMY_CAMP: the others.
    CampEnum CanBreakCamp = CampEnum::NONE;
    // Hits left; a hit that brings it to 0 or below breaks the object.
    int Blood = 1;
    // The break animator plays from the start; otherwise it is off until the object breaks.
    bool HaveStartAnimation = false;
    // When unset, the first animator among BreakObject's descendants, inactive ones included.
    eng::Ref<eng::Animator> BreakAnimator;
    bool IsHPBar = false;
    float HPBarHeight = 5;
    // Run time: a hit is being processed, or the object is broken.
    bool IsBreaking = false;

    // Animation events of the break animation: a sound by name at the breakable (none for an empty name), and
    // the object template at that asset path instantiated at the breakable while effects are shown.
    void OnSound(const std::string& inSoundName);
    void OnEffectLink(const std::string& inTemplatePath);

    std::string_view TypeName() const override { return "BreakObjectControl"; }
    bool WantsUpdate() const override { return false; }
    void Start() override;
    void OnTriggerEnter(eng::Collider& other) override;
    bool OnMessage(std::string_view name, const eng::MessageArg& arg) override;

private:
    // The hitter may break it: missiles only for NONE, else its camp (read from its layer) against the main
    // player's.
    bool Accepts(int hitterLayer, CampEnum mainCamp) const;
    // The explosion of a missile that hit, moved toward the battle camera.
    void CreateHitEffect(const std::string& inEffectPrefab);
    eng::Routine ProcessBreak(bool inSurvived);
};
// Described in BreakObjectControl.cpp, where the animator is complete.
ENG_RECORD_DECLARE(BreakObjectControl)
ENG_REGISTER_COMPONENT(BreakObjectControl)

} // namespace Game
