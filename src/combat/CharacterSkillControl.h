#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "content/RowKey.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"

namespace eng {
class GameObject;
class Template;
class Transform;
} // namespace eng

namespace Game {

class CharacterControl;
class MissileChain;
class MissileControl;
class SkillStaticData;
class SkillTriggerStaticData;
class UseSkillInfo;
enum class CampEnum;

// A fighter's skill runner: whether a skill may start, its start, casting and fire phases with the animator
// wrapper, the fighter's cooldowns, the queued next skill of a combo, and the questions others ask about the
// running skill. All on the main thread; the phases are routines of this component.
class CharacterSkillControl : public eng::Component {
public:
    enum class CooldownTimeType { Skill = 0, BonusSkill = 1, PetSkill = 2 };
    struct CooldownTimeData {
        CooldownTimeType Type = CooldownTimeType::Skill;
        std::string ID;
        // Game time at which the cooldown ends.
        float Time = 0;
    };

    // At most one entry per type and id; clearing it resets every cooldown.
    std::vector<CooldownTimeData> SkillCoolDownList;
    // Set by the animator wrapper when a skill with a start clip begins.
    bool IsSkillStart = false;
    // The running skill, or none.
    std::shared_ptr<SkillStaticData> NowSkillStaticData;
    // The skill queued to start when the running one ends.
    std::shared_ptr<SkillStaticData> NextSkillStaticData;
    // The request of the last skill whose fire routine recorded it.
    std::shared_ptr<UseSkillInfo> NowUseSkillInfo;
    eng::Ref<Game::CharacterControl> CharacterControl;
    // Warning positions of the running skill's triggers.
    std::map<int, eng::Vector3> MissilePosMap;
    // The local scale recorded when the runner set up, and the scale it grows toward with the fighter.
    eng::Vector3 InitScale{1, 1, 1};
    eng::Vector3 TargetScale{1, 1, 1};
    float LastCheckNoStopSkillTime = 0;
    std::shared_ptr<SkillStaticData> LastCheckSkillStaticData;
    // A missile of this fighter fires a follow-up trigger of its skill (its period, or its finish with the fighter
    // it hit): the missile, the trigger index, the hit fighter or none. Filled by the trigger firing.
    std::function<void(MissileControl*, int, Game::CharacterControl*)> MissileFollowUp;

    // Stops every routine, clears the running skill and every cooldown.
    void Init();
    // Starts the skill of the request (refused: false, nothing changed). With `ResetPosition` the fighter is
    // placed at the origin first; `isIgnoreCheck` skips the refusal rules but not a missing row.
    bool UseSkill(const std::shared_ptr<UseSkillInfo>& info, bool ResetPosition = false, bool isIgnoreCheck = false);
    // Starts the skill without any check.
    void StartProcessSkill(const std::shared_ptr<UseSkillInfo>& info);
    // Ends the running skill at once; delayed triggers run on and the queued skill is kept.
    void StopUsingSkill();
    // Pauses the fighter's animation for a hit pause unless it is paused already.
    void StartHitPause(float seconds);

    // ---- skill triggers and missiles (CharacterSkillTriggers.cpp) ----
    // Fires the running skill's trigger of that index (animation events, death skills).
    void OnSkillTrigger(int index);
    // Fires a trigger row: its missile, or a fan of MISSILE_COUNT of them, once the template is ready.
    void OnSkillTrigger(const std::shared_ptr<SkillTriggerStaticData>& trigger);
    // A follow-up of a missile's own skill fired at that missile (its period, or its finish with the fighter it
    // hit last); a chaining missile passes the chain on to the nearest enemy it has not visited.
    void OnSkillTrigger(MissileControl* triggering, int index, Game::CharacterControl* hit);
    // Creates one missile of the trigger from the template at the placement worked out from the template's
    // settings; `at` replaces the fighter as the base position. The missile joins the chain at that generation
    // (none: a chain of its own, as a firing). None when the missile could not be made.
    MissileControl* CreateMissile(const std::shared_ptr<SkillTriggerStaticData>& trigger, MissileControl* prefab,
                                  eng::Quaternion rotation, eng::Transform* at,
                                  std::shared_ptr<MissileChain> chain = nullptr, int generation = 0);
    // The fighter of the battle nearest to the position that the camp may attack, skipping `skip`; none without
    // a battle stage or a candidate.
    static Game::CharacterControl* GetNearEnemy(eng::Vector3 position, CampEnum sourceCamp,
                                                const std::set<Game::CharacterControl*>& skip);
    // The missile's fire shake of the battle camera, when the missile wants one.
    static void ProcessFireShake(MissileControl* missile);
    // Works out the warning positions of the running skill's triggers (MissilePosMap) at the skill's start.
    void CreateMissileWarnningTips(const UseSkillInfo& info);
    // Effect animation events: a named effect, the running skill's numbered effect, an effect template.
    void EffectTriggerEvent(const std::string& effectName, bool bind);
    void EffectTriggerEvent(int effectIndex, bool bind);
    eng::GameObject* EffectTriggerEventByPrefab(const eng::Template* effect, bool bind);
    // Fires trigger 0 of the skill whose id is the number and deactivates the fighter's object.
    void DeadSkillTriggerEvent(int skillNumber);
    // Uses the role's power-up skill; the power value is emptied only when it starts.
    bool StartPowerUpSkill();
    // Uses the fighter data's switch-in skill (ChangeSkillID).
    bool StartChangeSkill();
    // The HP item: applied here outside rooms, sent through the room replica inside one.
    void OnUseHPItem();
    // Restores HP in full and plays the HP-item effect on the fighter.
    void ProcessUseHPItem();
    // `position` when a ray from it along the fighter's downward direction meets the ground layer within 10
    // units, else `fallback`.
    eng::Vector3 CheckPositionGrounded(eng::Vector3 fallback, eng::Vector3 position);

    // The refusal rules; true when the skill may start.
    bool CheckUseSkill(const SkillStaticData* skill);
    // 4 the power-up skill, 3 the charge skill, else PROPERTY; 0 for none.
    int GetSkillPriority(const SkillStaticData* skill);
    bool CheckUseSkillPriority(const SkillStaticData* now, const SkillStaticData* next);

    // Seconds left, never below 0. Each bonus-skill roll asks for every row it considers: the scan is inline.
    float GetCooldownTime(CooldownTimeType type, const std::string& id) const {
        for (const auto& entry : SkillCoolDownList)
            if (entry.Type == type && SameRowKey(entry.ID, id)) return SecondsLeft(entry.Time);
        return 0;
    }
    void SetSkillCDTime(CooldownTimeType type, const std::string& id);
    bool CheckSkillNotInCooldownTime(const std::string& id) const;

    bool IsSkillUsing();
    bool IsSkillStarting() const;
    bool IsSkillInMotion();
    bool IsCanCacheSkill();
    bool CheckCacheSkill();
    bool IsChargeSkill() const;
    bool IsMainPlayerControl() const;
    // The battle stage's stand-by partner is this fighter.
    bool IsHelperControl() const;
    // The animator's current clip is the fire clip of the fighter's charge skill.
    bool IsInCharge();
    // The fighter's attack speed while a skill runs, else 1.
    float GetSkillAttackSpeed();
    // The stored warning position of a trigger index, or the zero vector.
    eng::Vector3 GetMissilePos(int index) const;
    bool CanMove();
    bool IsInvincibility();
    bool IsUseSkill(const std::string& id);

    std::string_view TypeName() const override { return "CharacterSkillControl"; }
    void Start() override;
    void Update() override;
    // "ProcessUseHPItem" (the room's answer to an HP-item use), "ProcessPetSkill" (the room's answer to a pet-skill
    // request: the pet's skill runs) and "DeadSkillTriggerEvent" (skill number).
    bool OnMessage(std::string_view name, const eng::MessageArg& arg) override;

private:
    // The seconds from now to a cooldown's end, never below 0 (inline: every cooldown a roll asks for).
    static float SecondsLeft(float end) { return std::max(0.0f, end - static_cast<float>(eng::Time::time())); }
    // The fire clip's normalized time within which the running skill counts as in use.
    float UsingRate();
    float NormalizedFireTime();
    void ProcessSkillStatus(const UseSkillInfo& info);
    void ProcessBonusSkill();
    void SkillFaceToTarget();
    void CheckNoStopSkill();
    void SetCastingStop();
    eng::Routine ProcessSkill(std::shared_ptr<UseSkillInfo> info);
    eng::Routine PerFrameCheckSkill();
    eng::Routine ProcessDelayMissile(std::string skillId, int index, float delay);
    eng::Routine DelayMissileTimeStopUsingSkill(std::shared_ptr<SkillStaticData> skill);

    // Asks the template cache for a trigger's missile template; `answer` gets it, or none (logged) when missing.
    void RequestMissilePrefab(const std::shared_ptr<SkillTriggerStaticData>& trigger,
                              std::function<void(MissileControl*)> answer);
    // The fan after the first missile: rotations +1, -1, +3, -3 ... times ANGLE; `place` adjusts each missile.
    void CreateMissileFan(const std::shared_ptr<SkillTriggerStaticData>& trigger, MissileControl* prefab,
                          eng::Quaternion rotation, eng::Transform* at,
                          const std::function<void(MissileControl&)>& place, const std::shared_ptr<MissileChain>& chain,
                          int generation);

    eng::RoutineHandle fireRoutine_;
    eng::RoutineHandle checkRoutine_;
};
ENG_REGISTER_COMPONENT(CharacterSkillControl)

} // namespace Game
