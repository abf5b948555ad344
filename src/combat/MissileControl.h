#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/Reflect.h"
#include "engine/routine/Routine.h"
#include "presentation/EffectControl.h"

namespace eng {
class Collider;
struct Collision;
} // namespace eng

namespace Game {

class CharacterControl;
class MissileChain;
class SkillTriggerStaticData;

// The component on every missile's scene object: the way a skill reaches fighters. A skill trigger takes a
// missile template (a parked MissileControl of the template cache), makes a missile from it with
// CreateMissileControl (from the template's pool when one waits) and calls Init. From then on the missile moves
// itself each physics step, collects the fighters staying in its trigger volume, hands each hit to the fighter's
// damage reception once per frame, counts its life down and finishes: it may fire a follow-up trigger of its
// skill, stops its effects and goes back to the pool.
//
// Hit rules: a single-hit missile hits at most one fighter, once, and dies with that hit; a continuous one hits
// every fighter inside it, each at most once per 1 / FREQUENCY seconds (once for its whole life when FREQUENCY is
// 0); hits only happen between DamageDelayTime and the end of the damage window. Main thread only.
class MissileControl : public eng::Component {
public:
    // The speed a template with Speed 0 gets.
    static constexpr float MiniSpeed = 0.03f;
    // Hit sounds of one missile play at most this often (seconds).
    static constexpr float HitSoundInterval = 0.3f;

    // ---- template settings (the defaults are those of a new component) ----
    // Child "Preview" that shows the collider, cached by the creator.
    eng::Ref<eng::GameObject> ColliderPreview;
    // Missiles of one duplicate type from an older skill use are finished when a newer one is created.
    std::string DuplicateType;
    // Lives as long as its skill's CAST_TIME when that is above 0.
    bool DestoryByCastingTime = false;
    // Effect template paths: the missile's own effect, and the (critical) hit effect.
    std::string EffectPrefab;
    std::string ExplosionEffectPrefab;
    std::string CriticalExplosionEffectPrefab;
    bool IsHitEffectRefrenceMissile = false;
    // Growth (positive) or shrink (negative) of the scale per second.
    float ScaleSpeed = 0;
    // Forward speed, units per second.
    float Speed = 30;
    bool IsAttract = false;
    // Placement offset, turned by the relevant rotation.
    eng::Vector3 ShiftPosition{};
    // Side of a square of random horizontal offsets added at placement.
    float RandomShiftRange = 0;
    bool IsRotationRepulseDirection = true;
    float RepulseForce = 2;
    float RepulseTime = 0.2f;
    bool IsRepulseFalloff = false;
    eng::Vector3 FireShakeVector{0, 2, 0};
    float FireShakeFrequency = 80;
    float FireShakePeriod = 0;
    eng::Vector3 HitShakeVector{0, 2, 0};
    float HitShakeFrequency = 80;
    float HitShakeTime = 0;
    bool IsNeedPauseAnimation = false;
    float HitPauseTime = 0.18f;
    bool IsChainNearTarget = false;
    // Upward start speed of a parabolic flight; 0 = no parabola.
    float UpVelocity = 0;
    bool IsFollowTarget = false;
    float FollowTargetRotationSpeed = 40;
    bool IsFollowTargetUseY = true;
    bool IsAtTargetPosition = false;
    // The missile's own animator; while it animates the missile hangs under an extra root object (FakeRoot).
    eng::Ref<eng::Animator> ControlAnimator;
    float LiveTime = 1;
    float DamageDelayTime = 0;
    // Seconds after start after which it collects no more; 0 = the whole life.
    float DamageOffTime = 0;
    float MoveDelayTime = 0;
    // Explosion effects waiting for reuse.
    std::vector<eng::Ref<Game::EffectControl>> CacheExplosionEffects;
    // A source in the missile's own tree, copied once onto the missile and played again at each start.
    eng::Ref<eng::AudioSource> AudioSource;
    // Hit sounds, one of each list drawn per hit: sources in the missile's tree, clip names.
    std::vector<eng::Ref<eng::AudioSource>> HitAudioSourceList;
    std::vector<std::string> HitSoundList;
    // Sounds by name, used when the clip fields below are empty.
    std::string SoundName_OnCreate;
    std::string SoundName_OnMove;
    // Clip names: at creation (played at the source fighter) and when it starts to move.
    std::string Sound_OnCreate;
    std::string Sound_OnMove;
    // Bone of the source the missile is bound to / created at (empty: none).
    std::string BindBoneName;
    std::string CreateOnBoneName;
    bool IsRefrenceBoneRotation = false;
    eng::Vector3 RefrenceBoneRotation{};
    // Finishes when its source dies.
    bool PlayerDeadRecover = true;
    // Follow-up trigger index fired every TriggerPeriod seconds (0 = none).
    int TriggerSkillID_OnTriggerPeriod = 0;
    float TriggerPeriod = 0;
    // Follow-up trigger index fired when it finishes normally (0 = none).
    int TriggerSkillID_OnFinish = 0;
    bool IsTriggerMissileOnGround = false;
    bool IniRadiusHeight = true;
    bool MVsMDamageReduce = true;
    // Finishes when its source stops running the row's skill.
    bool IsDestoryOnSkillEnd = false;
    // Collects fighters of its own camp instead of the others.
    bool OnlyHitTheSameCamp = false;
    bool IsScaleByModelSize = true;

    // ---- run-time state ----
    // The template it was made from.
    eng::Ref<MissileControl> m_Prefab;
    eng::Ref<Game::CharacterControl> m_SourceCharacter;
    eng::Ref<Game::CharacterControl> m_TargetCharacter;
    // Fighter collected for a single hit.
    eng::Ref<Game::CharacterControl> m_HitPlayer;
    std::shared_ptr<Game::SkillTriggerStaticData> SkillTriggerStaticData;
    // The firing of a trigger this missile came from, directly or through follow-ups, and its generation there
    // (0: made by the firing itself); none once the missile is put away.
    std::shared_ptr<Game::MissileChain> Chain;
    int ChainGeneration = 0;
    // The missile's own effect object, destroyed when it is put away.
    eng::Ref<eng::GameObject> OwnEffect;
    eng::Ref<eng::AudioSource> AudioSourceInstance;
    float UpAcceleration = 0;
    float InitY = 0;
    eng::Ref<eng::GameObject> FakeRoot;
    int NowEffectCount = 0;
    float NowDamageDelayTime = 0;
    float NowDamageOffTime = 0;
    float NowMoveDelayTime = 0;
    float NowLiveTime = 1;
    float NowTriggerTime = 0;
    // Fighters collected since the last hit pass, in collection order.
    std::vector<eng::Ref<Game::CharacterControl>> m_HitPlayerMap;
    // Fighter to the game time before which it is not collected again.
    std::vector<std::pair<eng::Ref<Game::CharacterControl>, float>> m_IgnoreHitPlayerMap;
    std::vector<eng::Ref<Game::EffectControl>> m_AllEffects;
    // Fighters that follow-up chains skip.
    std::set<Game::CharacterControl*> ChainPlayers;
    bool IsMoving = false;
    float LastSoundTime = 0;
    // A hit effect already played its sound this frame.
    bool IsNowUpdateHit = false;

    // ---- statics ----
    // A missile from the template's pool (the last waiting one) or a new copy, placed, scaled (the template's
    // scale, times `scale` for IsScaleByModelSize) and active; none when the template cannot be copied.
    static MissileControl* CreateMissileControl(MissileControl* prefab, eng::Vector3 position, eng::Quaternion rotation,
                                                eng::Vector3 scale);
    // A new copy of the template, placed, scaled and active, remembering its template; none when it fails.
    static MissileControl* InstantiateMissile(MissileControl* prefab, eng::Vector3 position, eng::Quaternion rotation,
                                              eng::Vector3 scale);
    // Puts a missile away: effects stopped, maps emptied, detached, inactive, back in its pool (or destroyed).
    static void DestoryMissile(MissileControl* missile);
    // Empties the pool map; missiles finished afterwards are destroyed. Called when the battle stage goes; the
    // pools and the name registry also end with the run (RunState).
    static void ClearAllCache();
    static void OnStartMissile(MissileControl* missile);
    static MissileControl* GetMissile(const std::string& name);
    // Unregisters the missile of that name and destroys its object.
    static void OnMissileEnd(const std::string& name);
    // How many missiles wait in the template's pool (0 for none).
    static std::size_t PooledCount(const MissileControl* prefab);

    // ---- per missile ----
    // Readies a created missile for its source, target (or none) and trigger row.
    void Init(Game::CharacterControl* source, Game::CharacterControl* target,
              std::shared_ptr<Game::SkillTriggerStaticData> trigger);
    // Makes the missile one of the chain's at that generation, leaving the chain it was in.
    void JoinChain(std::shared_ptr<Game::MissileChain> chain, int generation);
    void LeaveChain();
    // Ends the missile; a normal end fires the finish follow-up with the hit fighter.
    void Finish(Game::CharacterControl* hit, bool normalEnd = true);
    bool IsPlayerSameCamp() const;
    bool IsNeedFireShake() const;
    bool IsNeedHitShake() const;
    // Adds to the remaining life and the remaining damage window.
    void AddNowLiveTime(float seconds);
    // A cached explosion effect, reactivated, placed and restarted; none when the cache is empty.
    Game::EffectControl* GetCacheExplosionEffect(eng::Vector3 position, eng::Quaternion rotation);
    // Animation event: plays the move sound and, with a ControlAnimator, releases the missile from its fake root.
    void OnDisableAnimator();

    std::string_view TypeName() const override { return "MissileControl"; }
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void OnTriggerStay(eng::Collider& other) override;
    void OnCollisionEnter(const eng::Collision& collision) override;
    void OnDestroy() override;
    // "OnDisableAnimator" from the missile's animation.
    bool OnMessage(std::string_view name, const eng::MessageArg& arg) override;

private:
    void SetupParabola();
    void BindBone();
    void CreateOnBone();
    void MakeFakeRoot(eng::GameObject* parent, eng::Vector3 position, eng::Quaternion rotation);
    void Move(float dt);
    void Collect(Game::CharacterControl* fighter);
    // The hit pass of one frame; true when the missile finished with its hit.
    bool ProcessHit();
    void Hit(Game::CharacterControl& fighter);
    void PlayHitSound(Game::CharacterControl& fighter);
    void FireFollowUp(int index, Game::CharacterControl* hit);
    bool IsIgnored(const Game::CharacterControl* fighter) const;
    eng::Routine ReleaseAnimator();

    bool started_ = false;
    bool movedOnce_ = false;
    // Put away since its last Init.
    bool finished_ = false;
};
ENG_RECORD_DECLARE(MissileControl)
ENG_REGISTER_COMPONENT(MissileControl)

} // namespace Game
