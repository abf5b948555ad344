#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationEvent.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/routine/Routine.h"

namespace eng {
class Animator;
class AnimationClip;
class AnimatorController;
class AnimatorOverride;
} // namespace eng

namespace Game {

class CharacterControl;
class FSMAIControl;
class SkillStaticData;

// Drives a fighter's animator: running and walking, turning, hit reactions, throws and knock-downs, daze and
// dizzy motions, death, revival, victory, entrance and leave, the animation speeds, the skill clips put into the
// override slots, the skills' event tables and the hit pause. The controllers name their states under
// "Base Layer." (see resources/Animators/Fighter.json).
class CharacterAnimatorControl : public eng::Component {
public:
    // Folder of the event assets that the skill rows name.
    static constexpr const char* AssetBundleResourcePath = "AnimationKeys";

    CharacterAnimatorControl();

    eng::Ref<Game::CharacterControl> CharacterControl;
    // Game time until which the fighter is invincible, held by a missile, limited in motion, or paused.
    float InvincibilityTime = -1;
    bool IsIdleHit = false;
    float MotionMoveLimitTime = -1;
    float BindMissileTime = -1;
    float AnimationPauseTime = -1;
    // The last throw power and flinch index asked, kept for the damage code's checks.
    float LastHitFlyPower = 0;
    int LastHitIndex = -1;

    // Clips of the override controller by name, and the skills' event tables by event key (times in seconds).
    std::map<std::string, std::shared_ptr<eng::AnimationClip>, std::less<>> AnimationClipMap;
    std::map<std::string, std::vector<eng::AnimationEvent>, std::less<>> AnimationEventKeyMap;
    std::shared_ptr<eng::AnimatorOverride> OverrideController;

    // The animator on the fighter's own object, else the first among its children; looked up once (and again
    // once the found one is destroyed). The kept answer is read inline: the reaction to every hit asks it.
    eng::Animator* Animator() {
        if (animatorLooked_ && !animator_.IsDestroyed()) return animator_.Get();
        return FindAnimator();
    }

    // Rebuilds the override controller over the base controller and the clip map from its clips.
    void InitOverrideAnimator();
    // Makes the override the base controller (a model change), then rebuilds the override and plays the base.
    void SetDefaultAnimatorControl(std::shared_ptr<eng::AnimatorOverride> controller);
    // Requests the event tables of the fighter's skills, one per skill phase whose clip the fighter has.
    void InitAnimationEvent();
    // Loads "AnimationKeys/<path>" and stores its events under the key, times scaled by the clip's length.
    void ProcessLoadAnimationEvent(std::shared_ptr<eng::AnimationClip> clip, const std::string& path,
                                   const std::string& key);
    const std::vector<eng::AnimationEvent>* GetCurrentAnimationEvents(std::string_view key) const;
    // A clip of the clip map, or null; with `withEvents`, the running skill's table for that clip becomes its
    // event list.
    std::shared_ptr<eng::AnimationClip> GetClip(std::string_view name, bool withEvents = false);
    // Fills override slots with clips by name (index by index) and plays the override controller.
    void ChangeAnimatorStateClip(std::span<const std::string_view> slots, std::span<const std::string> clips);
    // Plays the base controller again and re-sends "AttackSpeed".
    void ResetAnimatorClip();

    // Sets the bool of the fighter's walk type ("Move", "Walk_front", "Walk_back", "Walk_left", "Walk_right"),
    // clearing the others; a walk direction already set is left alone.
    void Move();
    // Clears the move and walk bools except the one named.
    void StopMove(std::string_view keep = {});
    void SetRunMotionSpeed(float ratio);
    void SetAttackSpeed(float speed);
    // Both of the above in that order, the animator and its parameters found once (every speed reset sends both).
    void SetSpeeds(float ratio, float attackSpeed);
    void Turn(bool left);
    void ResetTurn();
    void Stand(bool value);
    void Taunt();
    void Enter();
    void Leave();
    void Victor();
    void ResetVictor();
    void Dead();
    // Fires "Revive" when in the dead state; clears "Dead" and "DeadOnAir".
    void Revive();

    // A light hit from the front (index 0) or back; ignored while the movement is limited.
    void OnHit(int index, bool idle);
    // Thrown up with the power (hit again while thrown: "HitFlyRolling"); "GetUp" after 1.5 s.
    void HitFly(float power);
    // Knocked down; "GetUp" after 0.1 s.
    void HitDown();
    // Fires "GetUp" after the seconds (run by StartHitDownTimer, which cancels a waiting one).
    eng::Routine ProcessHitDownTime(float seconds);
    void StartHitDownTimer(float seconds);
    // Plays a motion clip through the daze slots, looping or once; false (nothing changed) when refused.
    bool Daze(const std::string& motion, bool loop);
    void DazeStop();
    // Switches the dizzy state: at once through the bool "DizzyDirect", else through the triggers "DizzyStart" and
    // "DizzyEnd". Nothing without an animator, nor when switching on for a dead fighter.
    void Dizzy(bool on, bool atOnce);

    // Puts the running skill's clips into the skill slots and starts it ("MagicTrigger" with a start clip, else
    // "SkillTrigger"); false when layer 0 has no current clip, true without an animator.
    bool SkillAnimation(const SkillStaticData& skill);

    void PauseAnimator(float seconds);
    bool IsAnimationPause();
    // The game clock as the float the timestamps are kept in has not passed InvincibilityTime.
    bool IsInvincibility() const { return static_cast<float>(eng::Time::time()) <= InvincibilityTime; }
    // The animator is off or has no controller, a thrown state is current or next, or (after an idle hit) the
    // motion-limit time has not passed.
    bool MotionMoveLimit();
    bool IsInThrowState();
    // The animator is off or has no controller, or the fighter spins in the air.
    bool IsOnAir();
    bool IsInWalkMoveState();
    bool IsIdle();
    // The current state of layer 0 is "Base Layer." + name.
    bool IsInState(std::string_view name);
    bool IsInSubState(std::string_view fullName);
    bool IsInSkillState();
    bool IsInCastingState();
    // Normalized time of "skill_fire_b", current or else next on the first layer; -1 in neither.
    float GetNowSkillStateNormalizedTime();
    // The seconds as a normalized time of the clip (the seconds themselves when the clip is missing or empty).
    float GetAnimationUsingTimeRate(std::string_view clipName, float seconds);
    // Whether layer 0 is in a transition; `speed` receives the fighter's NowSpeed.
    bool GetMoveTransitionSpeed(float& speed);
    bool IsParameterExist(std::string_view name);

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name);

    std::string_view TypeName() const override { return "CharacterAnimatorControl"; }
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetBool(std::string_view name, bool value);
    void SetFloat(std::string_view name, float value);
    bool GetBool(std::string_view name);
    // Builds the override controller and clip map when the set-up step has not run yet.
    void EnsureOverride();
    bool StateIn(std::span<const int> hashes, bool includeNext);
    void SendAttackSpeed();
    void AfterThrow();
    // The float parameters the two speeds go to, found once for each controller the animator plays (a status that
    // takes hold or ends sends both).
    struct SpeedParameters {
        std::shared_ptr<const eng::AnimatorController> controller;
        int speed = -1;
        int attackSpeed = -1;
    };
    const SpeedParameters& KeptSpeedParameters(eng::Animator& animator);

    eng::Animator* FindAnimator();
    eng::Ref<eng::Animator> animator_;
    bool animatorLooked_ = false;
    eng::Ref<Game::FSMAIControl> m_AI;
    // The base controller: a plain controller, or an override over one.
    std::shared_ptr<const eng::AnimatorController> baseController_;
    std::shared_ptr<eng::AnimatorOverride> baseOverride_;
    eng::RoutineHandle hitDownRoutine_;
    std::vector<int> thrownHashes_, skillHashes_, movingHashes_;
    int castingHash_ = 0, spiralHash_ = 0, fireBHash_ = 0;
    SpeedParameters speedParameters_;
};
ENG_REGISTER_COMPONENT(CharacterAnimatorControl)

} // namespace Game
