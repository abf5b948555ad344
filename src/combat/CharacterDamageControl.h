#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/base/LatestItems.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"

namespace Battle {
class DamageControl;
}

namespace Game {

class CharacterControl;
class EffectControl;
class FlashControl;
class DamageInfo;
class BattleStageControl;
class MissileControl;
class SkillStaticData;
class StatusData;

// The numbers of one push on a fighter: a force that fades by the fighter's friction, or (attracting) a point it is
// pulled toward; over when its time is out. A fighter's damage reception keeps its own pushes' numbers in its push
// list (HitForceList), which hands them out in this form.
struct HitForceState {
    eng::Vector3 HitForce{};
    // Seconds left.
    float NowTime = 0.5f;
    float RepulseTimeRate = 0.2f;
    bool IsAttract = false;
    float AttractForce = 0;
    HitForceState() = default;
    // Made from the hit fighter and the record: the record's HitForce; with a source missile, its RepulseTime
    // (a zero time counts as 0.0001 for the rate) and its pull less the fighter's friction.
    HitForceState(const Game::CharacterControl& fighter, const Game::DamageInfo& record);
    // Update with the frame time given (the same for every push of a fighter).
    void Update(float deltaTime) { NowTime -= deltaTime; }
    bool IsOver() const { return NowTime <= 0; }
};

// One push with the fighter it acts on.
struct HitForceData : HitForceState {
    eng::Ref<Game::CharacterControl> CharacterControl;
    HitForceData(Game::CharacterControl& fighter, const Game::DamageInfo& record);
    using HitForceState::Update;
    // Once per frame: the time left drops by the frame time.
    void Update();
    // The velocity of this frame: toward the pull point at AttractForce, or the push, faded toward zero by
    // frame time x friction x RepulseTimeRate.
    eng::Vector3 GetForce();
    // GetForce with the frame time and the fighter's friction given (the same for every push of a fighter).
    eng::Vector3 GetForce(float deltaTime, float friction);
};

// A fighter's pushes in the order they came. Their times left are kept in a list of their own, beside the rest of
// their numbers, so that the frame's ageing steps several of them at once; pushes over at the front leave by moving
// the list's start, and the lists are moved up only once as many have left as are held. While no push is "odd" (a
// pull, or a push whose coordinates or rate are not finite or -0, which a fade at a rate of zero could change)
// the sum of the forces in list order is kept: a push added joins it, pushes leaving have it worked out again, and
// a fade works out both it and the odd count again. Every write goes through the list.
class HitForceList {
public:
    // Reads a push as HitForceState values.
    class Iterator {
    public:
        Iterator(const HitForceList& list, std::size_t index) : list_(&list), index_(index) {}
        HitForceState operator*() const { return (*list_)[index_]; }
        Iterator& operator++() {
            ++index_;
            return *this;
        }
        bool operator==(const Iterator& other) const { return index_ == other.index_; }

    private:
        const HitForceList* list_;
        std::size_t index_;
    };

    std::size_t size() const { return end_ - first_; }
    bool empty() const { return end_ == first_; }
    HitForceState operator[](std::size_t index) const;
    Iterator begin() const { return {*this, 0}; }
    Iterator end() const { return {*this, size()}; }
    void clear();
    // Adds a push at the end.
    void push_back(const HitForceState& push);
    // push_back(HitForceState(fighter, record)), made in place.
    void Add(const Game::CharacterControl& fighter, const Game::DamageInfo& record);
    template <class It> void assign(It first, It last) {
        clear();
        for (; first != last; ++first)
            push_back(*first);
    }
    // Every push's time left drops by `deltaTime`; those that are over leave, the others keeping their order.
    void Age(float deltaTime);
    // Every push's time left grows by `seconds`.
    void Lengthen(float seconds);
    // This frame's velocity of the pushes without their vertical part, in list order: each push faded toward zero
    // by `fade` (frame time x friction) x its rate and kept faded, each pull toward its point from the owner.
    eng::Vector3 Sum(const Game::CharacterControl* owner, float fade);

private:
    // A push's numbers but its time left; the force and rate load as one register.
    struct alignas(16) Entry {
        float x = 0, y = 0, z = 0, rate = 0;
        float attractForce = 0;
        bool attract = false;
    };
    static bool IsOdd(const Entry& entry);
    void Append(const HitForceState& push);
    // The sum and the odd count worked out again from the lists.
    void Recount();
    // The kept sum worked out again (no push odd).
    void SumAgain();
    // Drops the entries before first_ once as many have left as are held.
    void MoveUp();
    // Moves the pushes held to the lists' front.
    void ShiftToFront();
    // Room for one push more (a push added finds the lists full): the pushes held move to the front, or the room
    // doubles.
    [[gnu::noinline]] void Grow();

    std::vector<Entry> entries_;
    std::vector<float> times_;
    // The pushes held are those from first_ to end_; the lists' room is their size.
    std::size_t first_ = 0;
    std::size_t end_ = 0;
    std::size_t odd_ = 0;
    // The forces added up in list order from +0, lane by lane; of use while odd_ is 0.
    Entry sum_;
};

// A fighter's damage reception: every hit or heal arrives here (missile hits, pet hits, direct and ready-made
// records), is worked out into a damage record and applied by the damage routine (HP through the shell, vampire,
// statuses, statistics, death, pushes and hit reactions). Sources: CharacterDamageControl.cpp (reception) and
// CharacterDamageRoutine.cpp (the routine, pushes and shakes). Main thread.
class CharacterDamageControl : public eng::Component {
public:
    // Game time until which the fighter is held in a hit pause.
    float PauseAnimationOverTime = -1;
    // The freeze tint is held (a freezing status is on).
    bool IsFreezeTint = false;
    eng::Ref<Game::CharacterControl> CharacterControl;
    // The hit flash on the same object, looked up on first use (and again once it is gone). While the object is
    // active a look-up that found none is remembered until a flash wakes on the object.
    eng::Ref<Game::FlashControl> _FlashControl;
    Game::FlashControl* FlashControl();
    // A flash woke on the object (FlashControl::Awake): the next FlashControl() looks again.
    void ForgetFlashMiss() { flashMissed_ = false; }
    // The fighter's pushes in the order they came: every frame ages and fades each of them, and those that are over
    // leave in one pass that keeps the order of the others.
    HitForceList HitForceDataList;
    // Template value: hit effects appear at the missile's position.
    bool IsHitEffectOnMissle = false;
    // The bone swell on the same object, found when the component starts.
    eng::Ref<Battle::DamageControl> DamageControl;
    // This fighter's own hit effects waiting for reuse, and the collect skills' effects shown on it.
    std::vector<eng::Ref<Game::EffectControl>> CacheHitEffects;
    std::map<std::string, eng::Ref<Game::EffectControl>> CacheCollectSkillEffectMap;
    // Game time until which the body shakes, and the time run during the current shake.
    float HitShakeTime = 0;
    float NowTime = 0;

    // What the damage record of a missile hit gave. The history keeps this rather than the record itself, which
    // is freed once the hit is done: holding the records made every hit free one that had long left the caches.
    struct MissileHitOutcome {
        std::int64_t Damage = 0;
        bool IsCriticalHit = false;
        bool IsMiss = false;
    };
    // A missile hit taken: the skill, trigger index and game time, kept after the missile goes back to its pool.
    struct MissileHit {
        eng::Ref<Game::MissileControl> Missile;
        eng::Ref<eng::Component> Proxy;
        std::string SkillID;
        int TriggerIndex = 0;
        float Time = 0;
        // What its damage record gave, or none when the fighter ignored it.
        std::optional<MissileHitOutcome> Outcome;
    };
    // The latest missile hits taken, oldest first: a fixed ring, so that a long battle neither grows it nor
    // allocates on a hit.
    static constexpr std::size_t MaxMissileHits = 16;
    eng::LatestItems<MissileHit, MaxMissileHits> MissileHits;

    // Stops the damage routines, push waits and shakes (the pushes in the list stay) and finds the fighter.
    void Init();
    bool IsPauseAnimation() const;
    bool IsInHitForce() const { return !HitForceDataList.empty(); }

    // A missile hit on this fighter (on the body part, or none): the damage record, or none when the fighter has
    // no battle data or working it out failed.
    std::shared_ptr<DamageInfo> OnMissileHit(Game::MissileControl* missile, eng::Component* proxy);
    // A status tick: the status damage from its source (nothing for a remote player, a networked fighter, a
    // status without a source fighter or in a fight against a stored team).
    void OnStatusHit(const std::shared_ptr<StatusData>& status);
    // A pet's hit of a fixed amount.
    void OnPetHit(Game::CharacterControl* source, int damage);
    // Applies a ready-made record (replays, room messages, push-away statuses).
    void ProcessDamage(std::shared_ptr<DamageInfo> record, bool showHitText);
    // Applies the record and hands it to the fighter's room link, when it has one.
    void DirectDamage(std::shared_ptr<DamageInfo> record, bool showHitText);
    // Holds the freeze tint of the hit flash (every flash component of the fighter's tree).
    void DamageFreeze();
    // Destroys the collect skills' effects that still exist (the map keeps its entries).
    void StopAllCollectEffect();

    // The damage routine of one record.
    void CoProcessDamage(std::shared_ptr<DamageInfo> record, bool showHitText);
    // Every fighter on this object and below it gets HP 0 and starts its death.
    void OnDeadAfterDamage();
    // The active pushes without their vertical part, plus GetShakeValue(fallVelocity).
    eng::Vector3 GetAllHitForce(eng::Vector3 fallVelocity);
    // The body-shake velocity while the fighter shakes (not the main character), else the fall velocity.
    eng::Vector3 GetShakeValue(eng::Vector3 fallVelocity);
    // Lengthens every active push.
    void AddPauseTime(float seconds);
    // Jiggles the fighter's position a few frames.
    void StartShake();

    // Reaction values of a record against the fighter: interrupt and fly from the source's attributes and the
    // trigger row.
    struct Reaction {
        float Interrupt = 0;
        float Fly = 0;
    };
    static Reaction GetReaction(const DamageInfo& record);

    // Bonus skills of a knock-up: this fighter rolls its knock-up bonus skills against the attacker's skill.
    void ProcessBonusSkillOnHitForce(DamageInfo& record);
    // Bonus skills of a status tick: this fighter and the status's giver roll on this fighter's HP band.
    void ProcessBonusSkillHpCondition(const StatusData& status, DamageInfo& record);

    // Seconds a missile template's hit effect stays away from this fighter, and this fighter's own hit effect.
    static constexpr float ExplosionEffectInterval = 0.55f;
    static constexpr float HitEffectInterval = 0.8f;
    // A missile makes at most this many hit effects.
    static constexpr int MaxEffectCountPerMissile = 4;

    std::string_view TypeName() const override { return "CharacterDamageControl"; }
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // An open request for a record's missile template.
    struct MissileRequest;

    bool flashMissed_ = false;
    // Effect template to the game time before which it may not appear on this fighter again. Entries are only
    // added or set, never erased, so the gate keeps the entry it asked for last (most hits ask the same template).
    std::unordered_map<std::string, float> m_EffectHitCharacterTimeMap;
    mutable const std::pair<const std::string, float>* lastGate_ = nullptr;

    // `invincible`: the fighter's IsInvincibility at the hit; `skill` receives the record's skill row (SkillRow),
    // looked up once for the whole hit.
    std::shared_ptr<DamageInfo> CalculateMissileDamage(Game::MissileControl& missile, eng::Component* proxy,
                                                       bool invincible, const SkillStaticData*& skill);
    void CalculateMissileStatus(DamageInfo& record, bool invincible);
    // source: the record's source fighter, read once by the caller (a missile hit's record changes no source).
    void ProcessBonusSkillMissileHit(DamageInfo& record, const SkillStaticData* skill, Game::CharacterControl* source);
    void ProcessBattleCalculate(const DamageInfo& record, Game::CharacterControl* source);
    void CalculateMissileRepulseDirection(const Game::MissileControl& missile, DamageInfo& record);
    void ProcessMissileHit(const std::shared_ptr<DamageInfo>& record);
    void ProcessOnHitEffect(const DamageInfo& record);
    // The effect template may appear on this fighter now.
    bool CheckHitEffect(const std::string& effectTemplate) const;
    // Hands the record to the fighter's room link, when it has one.
    void HandToRoom(const DamageInfo& record);
    // The damage routine from its HP change on (after any wait for the record's missile template).
    void ApplyDamage(const std::shared_ptr<DamageInfo>& record, bool showHitText);
    // source: the record's source fighter as read by the caller with nothing changed in the record since.
    void ApplyDamage(const std::shared_ptr<DamageInfo>& record, bool showHitText, Game::CharacterControl* source);
    eng::Routine AwaitMissileTemplate(std::shared_ptr<DamageInfo> record, bool showHitText,
                                      std::shared_ptr<MissileRequest> request);
    void ProcessCombo(const DamageInfo& record);
    // The battle stage and its main character, read once for the steps of one record.
    struct StageParts {
        BattleStageControl* stage = nullptr;
        Game::CharacterControl* main = nullptr;
    };
    void ApplyHP(DamageInfo& record, bool showHitText, Game::CharacterControl* source, const StageParts& parts);
    void ProcessReward(Game::CharacterControl* source, const StageParts& parts);
    void ProcessStageMission(const DamageInfo& record, const StageParts& parts);
    void ProcessHitStatus(const DamageInfo& record, Game::CharacterControl* source);
    void ProcessReaction(DamageInfo& record, bool invincible);
    bool CheckInterrupt(float interrupt, float weight, bool& idle);
    eng::Routine ProcessHitForce(std::shared_ptr<DamageInfo> record);
    eng::Routine PositionShake();
};
ENG_REGISTER_COMPONENT(CharacterDamageControl)

} // namespace Game
