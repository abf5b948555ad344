#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "character/data/OrderedStatusMap.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Game {

class CharacterControl;
class CharacterStaticData;
class SkillStaticData;
class StatusData;
class StatusStaticData;

// The statuses on one fighter: whether a status is accepted, applying it to the fighter's battle data (which
// holds the status map and stacks), its reactions (dizzy, freeze tint, pause), effects and texts, the receiver's
// bonus skills, the ticks each frame (damage over time, push-back, auras), the ends by time or used-up shell with
// the statuses chained to them, and the three flags the fighter obeys (move, use skills, animation paused).
//
// The fighter's status effect and its pet follower's effect of one slot are kept in two maps, so that neither can
// outlive the status whichever finishes loading first; removing a slot's effect removes both.
class CharacterStatusControl : public eng::Component {
public:
    // Id and stack type of the damage-reduction status that damage reception gives the main character after a
    // heavy hit.
    static constexpr const char* DamageReduceStatusType = "68";
    // Logged, followed by the id, for a status id without a row.
    static constexpr const char* NotExistStatusError = "not exist  Status ID :";
    // The notice shown over a player who is immune to a status (first argument: the status's text).
    static constexpr const char* ImmunityTipsKey = "UI_BONUS_SKILL_BSKillTipsImmunity";

    eng::Ref<Game::CharacterControl> CharacterControl;
    // The effect shown for each stack type, and the pet follower's effect for each stack type.
    std::map<std::string, eng::Ref<eng::GameObject>> EffectMap;
    std::map<std::string, eng::Ref<eng::GameObject>> FairyEffectMap;
    // The character row the fighter has been changed into by a status, or none; set by the model change.
    std::shared_ptr<CharacterStaticData> ChangeCharacterStaticData;
    // The rider a model change carries along.
    eng::Ref<eng::GameObject> RiderObject;

    // Stops the routines, destroys every kept effect and lets the fighter move and use skills.
    void Init();
    bool CanMove() const { return canMove_; }
    bool CanUseSkill() const { return canUseSkill_; }
    bool IsPauseAnimator() const { return isPauseAnimator_; }

    // AddStatusNoNetSync, and when accepted on a fighter with a room link, the status goes to the room.
    bool AddStatusWithNetSync(const std::shared_ptr<StatusData>& status);
    // The checked add: a row must exist, an invincible fighter refuses debuffs, the acceptance formula decides
    // (a refusal may show the immunity notice); an accepted status gets its end time, is counted by the stage
    // statistics and is applied. True when accepted.
    bool AddStatusNoNetSync(const std::shared_ptr<StatusData>& status);
    // The same for a new status of the row (a row of the status table) given by `source` through `skill` (none for
    // either allowed).
    bool AddStatusNoNetSync(const std::shared_ptr<StatusStaticData>& row, Game::CharacterControl* source,
                            const SkillStaticData* skill);
    // The add without checks (the room layer applies other clients' statuses with it); nothing without a battle
    // stage.
    void DirectAddStatus(std::shared_ptr<StatusData> status);
    // A skill has started: every status that ends on skill use loses one stack.
    void OnSkill();
    // One stack off the first status (in map order) whose row has the id; nothing when none.
    void RemoveStatus(const std::string& statusId);
    // One stack off the status held in its slot.
    void RemoveStatus(const std::shared_ptr<StatusData>& status);
    // One stack off the status in that stack slot; nothing when the slot is empty.
    void RemoveStatusByStackType(const std::string& stackType);
    // One stack off every status that is not a buff, and off every status.
    void RemoveAllBadStatus();
    // Removes one stack of every status (a death, a change of king).
    void RemoveAllStatus();
    bool ContainStatusID(const std::string& statusId) const;
    bool ContainStatus(const std::string& stackType) const;
    void ProcessPowerValue(const StatusData& status);

    // An effect of the status has loaded: kept for its slot while the slot still holds that very record,
    // destroyed otherwise. The status effect and the pet follower's effect are kept apart.
    void OnStatusEffectReady(const std::shared_ptr<StatusData>& status, eng::GameObject* effect);
    void OnFairyEffectReady(const std::shared_ptr<StatusData>& status, eng::GameObject* effect);

    std::string_view TypeName() const override { return "CharacterStatusControl"; }
    void Update() override;
    void OnDestroy() override;

private:
    Game::CharacterControl* Fighter() const { return CharacterControl.Get(); }
    // The record held in the status's slot is that very record.
    bool IsHeld(const std::shared_ptr<StatusData>& status) const;
    // The checks of an add of a status of the row given by `source`: a fighter with battle data, no invincibility
    // against a debuff, the acceptance formula (a refusal may show the immunity notice); when it takes hold, its
    // element rate and duration.
    // A stack's slot (CharacterData::StackedSlot) hands the formula the held record's row.
    bool Accepts(const StatusStaticData& row, Game::CharacterControl* source, float& rate, float& duration,
                 const StatusStackSlot* slot = nullptr);
    // The stage's count of an accepted status.
    void CountDebuff(const std::string& statusId);
    // The checked add of a status whose row is read (its id's row): the checks, the end time, the stage's count and
    // the add.
    bool Accept(const std::shared_ptr<StatusData>& status, const StatusStaticData& row);
    // The same for a status of the row that gains the held record of its slot a stack (CharacterData::StackedSlot),
    // without a record of its own.
    bool AcceptStack(const StatusStackSlot& slot, const std::shared_ptr<StatusStaticData>& row,
                     Game::CharacterControl* source, const std::string& skillId);
    // The add of DirectAddStatus for a status of the row.
    void DirectAdd(std::shared_ptr<StatusData> status, const StatusStaticData& row);
    // What follows an add on the fighter (the heal shown, the effects, bonus skills, reactions, texts and flags), for
    // the record held in the slot and its row; `before` is the fighter's hit points before the add.
    void Applied(const std::shared_ptr<StatusData>& status, const StatusStaticData& row, std::int64_t before);
    std::vector<std::shared_ptr<StatusData>> Statuses() const;
    void OnSelfStatusRemove(const std::string& statusId, int count);
    bool ProcessAnimationLimit(const StatusData& status);
    void UndoAnimationLimit(const StatusStaticData& row);
    void ProcessStatusEffect(const std::shared_ptr<StatusData>& status);
    // The same for the held record of that row.
    void ProcessStatusEffect(const std::shared_ptr<StatusData>& status, const StatusStaticData& row);
    void RemoveEffect(const std::string& stackType);
    void ProcessBonusSkill(const StatusData& status, const StatusStaticData& row);
    void ProcessFlags();
    void ProcessTick(const std::shared_ptr<StatusData>& status);
    // The push-back and the aura of a held status's tick, from its row.
    void ProcessPushBack(const StatusData& status, const StatusStaticData& row);
    void ProcessAura(const StatusData& status, const StatusStaticData& row);
    void ShowHitText(const std::string& text);
    // The model change to the character, as a routine on the battle stage's object.
    void StartModelChange(const std::shared_ptr<CharacterStaticData>& character);

    bool canMove_ = true;
    bool canUseSkill_ = true;
    bool isPauseAnimator_ = false;
    // What the statuses' pass found of the map's records, with the map's version and the tables' generation then.
    struct Walk {
        bool known = false;
        bool allHeld = false;
        bool anyShell = false;
        std::uint64_t statuses = 0;
        std::uint64_t tables = 0;
    };
    Walk walk_;
    // The three flags as the held statuses set them, with the map's version, the tables' generation and the
    // fighter's exemption from the skill ban then.
    struct Flags {
        bool known = false;
        bool canMove = true;
        bool canUseSkill = true;
        bool pauseAnimator = false;
        bool alwaysCanUseSkill = false;
        std::uint64_t statuses = 0;
        std::uint64_t tables = 0;
    };
    Flags flags_;
};
ENG_REGISTER_COMPONENT(CharacterStatusControl)

} // namespace Game
