#pragma once

#include <initializer_list>
#include <memory>
#include <string_view>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Animator;
class AnimationClip;
class AnimatorOverride;
} // namespace eng

namespace Game {

class CharacterControl;
class SkillStaticData;

// Drives a fighter's animator: running and walking, turning, death, revival, victory and entrance, the animation
// speeds, the hit pause, and the state queries the fighter asks (idle, moving, limited, invincible). So far what
// the fighter component and the battle stage call; the skill clips, hit reactions, daze and dizzy motions and the
// state callbacks land with battle presentation. The controllers name their states under "Base Layer." (see
// resources/Animators/Fighter.json).
class CharacterAnimatorControl : public eng::Component {
public:
    eng::Ref<Game::CharacterControl> CharacterControl;
    // Game time until which the fighter is invincible, held by a missile, limited in motion, or paused.
    float InvincibilityTime = -1;
    bool IsIdleHit = false;
    float MotionMoveLimitTime = -1;
    float BindMissileTime = -1;
    float AnimationPauseTime = -1;

    // The animator on the fighter's own object, else the first among its children; looked up once.
    eng::Animator* Animator();

    // Loads the animation events of the fighter's skills; the event assets land with the skill clips.
    void InitAnimationEvent();
    // Sets the bool of the fighter's walk type ("Move", "Walk_front", "Walk_back", "Walk_left", "Walk_right"),
    // clearing the others; a walk direction already set is left alone.
    void Move();
    // Clears the move and walk bools except the one named.
    void StopMove(std::string_view keep = {});
    void SetRunMotionSpeed(float ratio);
    void SetAttackSpeed(float speed);
    void Turn(bool left);
    void ResetTurn();
    void Dead();
    // Fires "Revive" when in the dead state; clears "Dead" and "DeadOnAir".
    void Revive();
    void Victor();
    void ResetVictor();
    void Enter();
    void DazeStop();
    // Switches the dizzy state: at once through the bool "DizzyDirect", else through the triggers "DizzyStart" and
    // "DizzyEnd". Nothing without an animator, nor when switching on for a dead fighter.
    void Dizzy(bool on, bool atOnce);
    void PauseAnimator(float seconds);
    bool IsAnimationPause();

    bool IsInvincibility() const;
    // The animator is off or has no controller, a thrown state is current or next, or (after an idle hit) the
    // motion-limit time has not passed.
    bool MotionMoveLimit();
    bool IsInThrowState();
    // The animator is off or has no controller, or the fighter spins in the air.
    bool IsOnAir();
    bool IsInWalkMoveState();
    // Whether layer 0 is in a transition; `speed` receives the fighter's NowSpeed.
    bool GetMoveTransitionSpeed(float& speed);
    bool IsIdle();
    // The current state of layer 0 is "Base Layer." + name.
    bool IsInState(std::string_view name);

    // Skill clips. The controller plays a skill through the slots "SkillStart", "SkillCasting", "SkillFire" and
    // "SkillFireNext" (two fire states, so that a skill can follow another in fire), replaced by the running
    // skill's clips. SkillAnimation puts them in place, holds the casting state while the skill has a CAST_TIME
    // and sets "MagicTrigger" (a skill with a start clip) or "SkillTrigger"; false when the animator has no
    // current clip.
    bool SkillAnimation(const SkillStaticData& skill);
    // A clip of the fighter's controller by name, or null.
    std::shared_ptr<eng::AnimationClip> GetClip(std::string_view name);
    // The seconds as a normalized time of the clip (the seconds themselves when the clip is missing or empty).
    float GetAnimationUsingTimeRate(std::string_view clipName, float seconds);
    // Normalized time of a skill fire state, current or else next on the first layer; -1 in neither.
    float GetNowSkillStateNormalizedTime();
    bool IsInCastingState();
    bool IsInSkillState();
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name);

    std::string_view TypeName() const override { return "CharacterAnimatorControl"; }
    void Update() override;

private:
    void SetBool(std::string_view name, bool value);
    bool StateIsOneOf(bool includeNext, std::initializer_list<std::string_view> fullPaths);

    eng::Ref<eng::Animator> animator_;
    std::shared_ptr<eng::AnimatorOverride> skillOverride_;
    bool animatorLooked_ = false;
};
ENG_REGISTER_COMPONENT(CharacterAnimatorControl)

} // namespace Game
