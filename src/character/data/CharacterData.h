#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "character/data/OrderedStatusMap.h"
#include "character/data/TypeNumbers.h"
#include "content/RowKey.h"
#include "content/TableGeneration.h"
#include "engine/reflect/Reflect.h"

namespace Game {

class AccountData;
class AttributeData;
class AttributeStaticData;
class BattleBuff;
class CharacterStaticData;
class ItemData;
class LevelEventStaticData;
class PetFateData;
class PetLevelRefrenceStaticData;
class RoleData;
class RoleRuneData;
class SkillData;
class SkillStaticData;
class SkillTriggerStaticData;
class StatusData;
class StatusStaticData;
class TeamAttributeInfo;

// The battle data of one fighter: a player's role with its equipment, runes and pet, a helper, a monster or a
// boss. It holds identity and level, what the fighter fights with, the effective attribute set Attr, hit points
// with shells and an optional fixed maximum, the statuses by stack type and the power gauge. Fighter components
// change hit points, statuses and the gauge only through the operations here.
//
// Wire form (room messages): the described fields that are not marked not-mapped, null and empty ones left out;
// the receiver reads them into a new record and calls ResetAttribute.
class CharacterData {
public:
    // Called with the id and stack count of a status that ends or is replaced.
    using StatusEndCallback = std::function<void(const std::string& statusId, int stackCount)>;

    std::shared_ptr<AttributeData> RAttr;
    std::vector<std::shared_ptr<ItemData>> EquipItems;
    std::string SkinID;
    std::shared_ptr<ItemData> EquipingPet;
    std::shared_ptr<Game::RoleRuneData> RoleRuneData;
    std::vector<std::shared_ptr<ItemData>> EquipingRuneItems;
    std::map<std::string, float> SkillPlusRate;
    std::shared_ptr<Game::PetFateData> PetFateData;
    std::shared_ptr<Game::BattleBuff> BattleBuff;
    std::vector<std::string> StatusOnStart;
    int LV = 0;
    std::vector<std::shared_ptr<TeamAttributeInfo>> TeamAttributeList;
    float _NowPowerSkillValue = 0;
    mutable std::optional<std::string> _PowerSkillStatusID;
    mutable std::optional<std::string> _PetNormalAttackSkillID;
    mutable std::optional<std::string> _PetSkillStatusID;
    std::string StaticID;
    mutable std::shared_ptr<Game::CharacterStaticData> _CharacterStaticData;
    mutable std::string MODEL_NAME;
    int EXP = 0;
    std::int64_t HP = 0;
    // A fixed maximum of hit points; below 1 means none.
    std::int64_t DynamicMaxHP = -1;
    std::shared_ptr<AttributeData> Attr;
    // Statuses by stack type, in the order they arrived.
    OrderedStatusMap StatusMap;
    std::shared_ptr<StatusData> ShellStatus;
    // The battle buff's row that ResetAttribute adds last: its own, only the battle buff's fields ever set.
    std::shared_ptr<AttributeStaticData> ExBuff;
    float PetFeelProduct = 1;
    std::vector<std::string> _SkillHotKeyList;
    std::string ChargeSkillID;
    std::string ChangeSkillID;
    mutable std::shared_ptr<SkillStaticData> FirstNormalSkill;

    CharacterData();

    // ---- initialisation ----
    // From a character row: the id, the dash skill, half the row's level for a fighter that is not a player role,
    // then ResetAttribute. A missing row leaves after setting the id.
    void Init(const std::string& characterId);
    // From an owned role of an account: its level, skin, worn equipment, runes and pet, its attribute set, learned
    // skills and class start statuses.
    void Init(RoleData& role, const AccountData& account);
    void InitSkillByRole(const LevelEventStaticData* accountLevel);

    // ---- derived values ----
    std::shared_ptr<Game::CharacterStaticData> CharacterStaticData() const;
    // The same row without a shared copy, for the checks made on every hit; valid until the next call of either.
    // Looked up again when StaticID or the tables have changed since.
    const Game::CharacterStaticData* CharacterRow() const {
        return KeptRowHolds() ? _CharacterStaticData.get() : FindCharacterRow();
    }
    bool IsPlayer() const {
        if (!KeptRowHolds()) FindCharacterRow();
        return rowIsPlayer_;
    }
    bool IsMonster() const {
        if (!KeptRowHolds()) FindCharacterRow();
        return rowIsMonster_;
    }
    // The model path; filled from the character row when empty.
    const std::string& ModelName() const;
    // Stores "Player/" + name for a name that begins with "P", else "Monster/" + name.
    void SetModelName(const std::string& name);
    int NowLevel() const { return LV; }
    int NowExp() const { return EXP; }
    std::int64_t NowHP() const { return HP; }
    std::int64_t NowDynamicMaxHP() const { return DynamicMaxHP; }
    float NowPowerSkillValue() const { return _NowPowerSkillValue; }
    std::int64_t ShellValue() const;
    bool HaveShell() const;
    const std::vector<std::string>& SkillHotKeyList() const { return _SkillHotKeyList; }
    void SetSkillHotKeyList(std::vector<std::string> list) { _SkillHotKeyList = std::move(list); }
    const std::vector<std::string>& NormalSkillList() const { return _NormalSkillList; }
    void SetNormalSkillList(std::vector<std::string> list) {
        _NormalSkillList = std::move(list);
        LearnedSkillsChanged();
    }
    // The learned skills (the account's records copied for the fighter), read-only: the list and its records'
    // genres and levels are written through SetUsedSkills and EditUsedSkills only, which count a change.
    std::size_t UsedSkillCount() const { return UsedSkills.size(); }
    const SkillData* UsedSkill(std::size_t index) const { return UsedSkills[index].get(); }
    void SetUsedSkills(std::vector<std::shared_ptr<SkillData>> list) {
        UsedSkills = std::move(list);
        LearnedSkillsChanged();
    }
    // Hands the list to `edit`, which may change it and its records in place.
    template <class Edit> void EditUsedSkills(Edit&& edit) {
        edit(UsedSkills);
        LearnedSkillsChanged();
    }
    int NormalSkillPriority() const;
    // The stack type of the power-up skill's first status; none when a row on the way is missing.
    const std::optional<std::string>& PowerSkillStatusID() const;
    // The pet level row's normal attack and skill status; empty without a pet.
    std::string PetNormalAttackSkillID() const;
    std::string PetSkillStatusID() const;
    std::shared_ptr<PetLevelRefrenceStaticData> PetLevelRow() const;
    std::vector<std::string> EquipSetEffectList() const;
    std::vector<std::string> EquipSetEffectName_Lobbys() const;
    std::vector<std::string> RuneSetBuffIDs() const;
    int FightValue() const;
    // The character row's element number (0 without a row).
    int CharacterElement() const;

    // ---- attributes and skills ----
    // Rebuilds Attr: battle buff row, base row, team bonuses, statuses, pet, battle buff, fixed maximum.
    void ResetAttribute();
    // The level rate of a skill for this fighter; `level` receives the level used. Kept per skill while the level,
    // the learned skills, the normal combo, the attribute row's skill level-ups and the tables are those it was
    // worked out from.
    float GetSkillRate(const SkillStaticData* skill, int& level) const;
    void CalculatSkillPlusRate();
    float GetDamagePlusRate(const SkillTriggerStaticData& trigger) const;

    // ---- element rates and resistance ----
    float GetElementDamageRate(const CharacterData* source, const std::vector<std::string>& types, bool average,
                               std::vector<std::string>* log = nullptr) const;
    // The same with the types read as numbers.
    float GetElementDamageRate(const CharacterData* source, const TypeNumbers& types, bool average,
                               std::vector<std::string>* log = nullptr) const;
    // The skill form: the skill's types, or the source's character element when the skill is overwritten by
    // the character; never averaged.
    float GetElementDamageRate(const CharacterData* source, const SkillStaticData* skill, bool average,
                               std::vector<std::string>* log = nullptr) const;
    // Every one of the types (at least one) is resisted by a held status.
    bool IsImmunity(const std::vector<std::string>& types) const;
    bool IsImmunity(std::span<const std::string> types, const TypeNumbers& numbers) const;
    // A held status lists the type among its resistance types (the held statuses' types are gathered once for
    // every check until the statuses or the tables change).
    bool IsImmunity(std::string_view type) const;
    // The same for the row's TYPE, read through the row's kept number.
    bool IsImmunity(const StatusStaticData& row) const;
    // Shrugs off the status by chance through the immunity map (one draw when its first tag is mapped).
    bool IsAttributeImmunity(const StatusData& status) const;
    // The same for a status of the row.
    bool IsAttributeImmunity(const StatusStaticData& row) const;
    bool HasImmunityAllBuff() const;

    // ---- hit points ----
    std::int64_t MaxHP() const;
    void ResetHP();
    bool IsFullHP() const;
    void DirectSetHP(std::int64_t value) { HP = value; }
    void DirectSetDynamicMaxHP(std::int64_t value);
    // Applies a change through the shell, clamps HP to 0..maximum and returns the change that passed.
    std::int64_t AddHP(std::int64_t change, int element);
    std::int64_t ProcessShellAddHP(std::int64_t change, int element);
    void DirectSetShellValue(std::int64_t value);

    // ---- statuses ----
    // Stores or stacks the status; `status` is replaced by the stored one.
    void AddStatus(std::shared_ptr<StatusData>& status, const StatusEndCallback& onEnd);
    // The same for a status whose row the caller has read (`row` is its id's row); returns the stored record's row.
    const StatusStaticData& AddStatus(std::shared_ptr<StatusData>& status, const StatusStaticData& row,
                                      const StatusEndCallback& onEnd);
    // The slot of a status of the row that would only gain the record held there a stack (held in the row's slot at
    // the row's stack level, the row stacking); its held row is null when the status would be stored.
    using StackSlot = StatusStackSlot;
    StackSlot StackedSlot(const StatusStaticData& row) const;
    // That stack more, for a status of the row that took hold with the end time, without a record of its own (the
    // one AddStatus would take only the end time from): `held` is set to the held record and the answer is its row;
    // null, and nothing done, when the status would be stored. The slot found earlier is taken while the map's
    // entries are unchanged, found again otherwise.
    const StatusStaticData* AddStack(const StackSlot& slot, const StatusStaticData& row, float endTime,
                                     std::shared_ptr<StatusData>& held);
    // Removes one stack.
    void RemoveStatus(const std::shared_ptr<StatusData>& status, const StatusEndCallback& onEnd);

    // ---- power value ----
    void AddPowerSkillValue(float amount);

    // 1-based position of the id in the combo, 0 when absent.
    int GetNormalSkillStep(const std::string& skillId) const;

    // Copies of the items, in order, with ids "1", "2", ...; missing entries are left out and take no number.
    static std::vector<std::shared_ptr<ItemData>>
    CompressItemDatas(const std::vector<std::shared_ptr<ItemData>>& items);
    // Equipment as compressed copies, the pet as a copy with id "f".
    void CompressCharacterData();
    // A member-wise copy: the lists are copied, the records in them and the attribute sets are shared.
    std::shared_ptr<CharacterData> Clone() const;

private:
    ENG_REFLECT_FRIEND(CharacterData)

    // Written through the setters above (the described fields keep their wire names).
    std::vector<std::shared_ptr<SkillData>> UsedSkills;
    std::vector<std::string> _NormalSkillList;

    // Counts every write of any fighter's learned skills or normal combo: records are shared between a fighter and
    // its clones, so one count for all tells each fighter that what it worked out from them may have changed. They
    // are written when fighters are made and when skills level up, never during a fight.
    static inline std::atomic<std::uint64_t> learnedSkillEdits_{0};
    static void LearnedSkillsChanged() { learnedSkillEdits_.fetch_add(1, std::memory_order_relaxed); }

    // The resistance types of the held statuses, gathered: plain numbers as bits, the other texts listed. Holds
    // while the status map and the tables are those it was gathered from.
    struct HeldResistances {
        bool gathered = false;
        std::uint64_t tables = 0;
        std::uint64_t statuses = 0;
        std::uint64_t numbers = 0;
        std::vector<std::string> others;
    };
    // Asked by every hit and every status that takes hold: the check is inline, the gathering out of line.
    const HeldResistances& Resistances() const {
        const HeldResistances& held = resistances_;
        if (held.gathered && held.tables == StaticTableGeneration() && held.statuses == StatusMap.Version())
            return held;
        return GatherResistances();
    }
    const HeldResistances& GatherResistances() const;
    // The end of an add: the shell, the attribute set, the hit points and the power gauge follow the stored record.
    void FinishAdd(const std::shared_ptr<StatusData>& stored, const StatusStaticData& storedRow, bool addsNoAttribute,
                   std::uint64_t statusesBefore);

    // The skill rates worked out, with what they were worked out from: the tables, the count of learned-skill
    // writes, the level and the attribute row with its skill level-ups.
    struct SkillRates {
        struct Rate {
            const SkillStaticData* skill = nullptr;
            float rate = 1;
            int level = 0;
        };
        bool known = false;
        std::uint64_t tables = 0;
        std::uint64_t learnedEdits = 0;
        int level = 0;
        const AttributeStaticData* row = nullptr;
        std::string skillUps;
        std::vector<Rate> rates;
    };
    // The rate of a skill that is not kept, or of one whose kept rates no longer hold: emptied first then.
    float FindSkillRate(const SkillStaticData* skill, int& level) const;
    float WorkOutSkillRate(const SkillStaticData& skill, int& level) const;

    // The kept character row is the one of StaticID in the tables of now. `rowId_` is the kept row's id (none
    // without a row), `rowTables_` the tables' count it was found at.
    bool KeptRowHolds() const {
        return rowId_ != nullptr && rowTables_ == StaticTableGeneration() && SameRowKey(*rowId_, StaticID);
    }
    // Looks the row of StaticID up, keeps it with its type, and returns it (none without a row).
    const Game::CharacterStaticData* FindCharacterRow() const;
    mutable const std::string* rowId_ = nullptr;
    mutable std::uint64_t rowTables_ = 0;
    mutable bool rowIsPlayer_ = false;
    mutable bool rowIsMonster_ = false;

    // The state every hit reads, derived from the fields above, kept together.
    mutable HeldResistances resistances_;
    mutable SkillRates skillRates_;

    // HP rescaled after a change of the maximum; a maximum below 1 keeps HP, clamped to the new maximum.
    void RescaleHP(std::int64_t oldMax, float healRate);

    // What the last ResetAttribute read besides the statuses, and the set and status map as it left them. While
    // they are all the same, a status change that adds or takes away no attribute leaves the set as a rebuild
    // would make it, and none is made.
    struct AttributeBuild {
        bool known = false;
        const AttributeData* set = nullptr;
        std::uint64_t setVersion = 0;
        std::uint64_t tables = 0;
        std::uint64_t statuses = 0;
        const Game::CharacterStaticData* row = nullptr;
        const AttributeData* base = nullptr;
        std::uint64_t baseVersion = 0;
        const Game::BattleBuff* buff = nullptr;
        double buffCrt = 0;
        double buffDef = 0;
        bool buffSta = false;
        bool buffAtk = false;
        std::int64_t dynamicMaxHP = 0;
    };
    AttributeBuild attributeBuild_;
    // The set is the one the last rebuild made, and a rebuild now would read the same, the status map aside, which
    // must be as the rebuild left it until `statusesBefore`.
    bool AttributeBuildHolds(std::uint64_t statusesBefore) const;
    // After a status change: ResetAttribute, unless the change adds or takes away no attribute and the build holds.
    void RebuildAfterStatusChange(bool addsNoAttribute, std::uint64_t statusesBefore);
    std::vector<std::string> SetEffects(bool lobby) const;
};
ENG_RECORD_DECLARE(CharacterData)

} // namespace Game
