#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/FunctionRef.h"

namespace Game {

class BonusSkillInfo;
class BonusSkillStaticData;
class CharacterData;
class DamageInfo;
class SkillStaticData;
class SkillTriggerStaticData;
class StatusData;
class StatusStaticData;

// The per-hit inputs that belong to neither fighter, and the hit record the formula fills.
class FightCalculatorExtraInfo {
public:
    std::shared_ptr<Game::DamageInfo> DamageInfo;
    float ExtraCriticalRate = 0;
    float ExtraDamageRate = 1;
    float FightValueDamageRate = 1;
    // When set, every step appends a readable line.
    std::vector<std::string>* Logs = nullptr;
    // The trigger's skill row when the caller has looked it up for this hit (none: the formula looks it up).
    const SkillStaticData* SkillRow = nullptr;
};

// The combat formulas over two fighters' battle data. Single-precision arithmetic in a fixed order; every random
// number comes from the shared generator, so the order of the steps decides which draw each step gets and a
// fight replays the same for a seed.
class FightCalculator {
public:
    using CooldownChecker = std::function<bool(const std::string& bonusSkillId)>;
    using CooldownStarter = std::function<void(const BonusSkillStaticData& row)>;

    // The damage of one missile hit of the trigger, written into the extra info's hit record (made when it has
    // none), which is returned. Draws: the real attack, then the critical roll.
    static std::shared_ptr<Game::DamageInfo> CalculatMissileDamageInfo(CharacterData& target, CharacterData& source,
                                                                       const SkillTriggerStaticData& trigger,
                                                                       FightCalculatorExtraInfo& extra);
    // The same written into the record given (the extra info's record is not used): the damage reception works
    // out every missile hit into the record it has made.
    static void WriteMissileDamage(CharacterData& target, CharacterData& source, const SkillTriggerStaticData& trigger,
                                   const FightCalculatorExtraInfo& extra, Game::DamageInfo& hit);
    // One tick of a damaging status: 1 on a target immune to its type.
    static int CalculatStatusDamage(const CharacterData& target, const CharacterData* source, const StatusData& status);
    // Whether the status takes hold; when it does, sets its DamageRate and EndTime (a duration in seconds).
    static bool CalculatStatus(const CharacterData& target, const CharacterData* source, StatusData& status);
    // The same for a status whose row the caller has read (`row` is its id's row).
    static bool CalculatStatus(const CharacterData& target, const CharacterData* source, StatusData& status,
                               const StatusStaticData& row);
    // The same formula for a status of the row without a record: when it takes hold, `rate` is its element rate
    // and `duration` its seconds.
    static bool AcceptStatus(const CharacterData& target, const CharacterData* source, const StatusStaticData& row,
                             float& rate, float& duration);
    // The same where the caller has looked up the row of the record held in the row's slot (null for none).
    static bool AcceptStatus(const CharacterData& target, const CharacterData* source, const StatusStaticData& row,
                             const StatusStaticData* heldRow, float& rate, float& duration);
    // Rolls the source's bonus skills against the event; fills ResultStatusList and returns one line per status.
    // After each row that passed the filters, the starter runs for it whenever ResultStatusList is not empty.
    static std::vector<std::string> RandomBonusSkill(BonusSkillInfo& info, const CooldownChecker& checker,
                                                     const CooldownStarter& starter);
    // The same roll with both a check and a start, passed as references to callables: nothing is made per roll
    // (every missile hit rolls twice).
    using CooldownCheck = eng::reflect::FunctionRef<bool(const std::string& bonusSkillId)>;
    using CooldownStart = eng::reflect::FunctionRef<void(const BonusSkillStaticData& row)>;
    static std::vector<std::string> RollBonusSkill(BonusSkillInfo& info, CooldownCheck checker, CooldownStart starter);
    // The power value of one hit for both fighters, target first.
    static void CalculatePowerValue(CharacterData& target, CharacterData& source);
};

} // namespace Game
