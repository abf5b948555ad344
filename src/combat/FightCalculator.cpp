#include "combat/FightCalculator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "character/data/AttributeData.h"
#include "character/data/AttributeStaticData.h"
#include "character/data/BonusSkillInfo.h"
#include "character/data/BonusSkillStaticData.h"
#include "character/data/CharacterData.h"
#include "character/data/CharacterStaticData.h"
#include "character/data/FloatMath.h"
#include "character/data/SharedServices.h"
#include "combat/BonusSkillRoll.h"
#include "combat/DamageInfo.h"
#include "combat/data/SkillStaticData.h"
#include "combat/data/SkillTriggerStaticData.h"
#include "combat/data/StatusData.h"
#include "combat/data/StatusStaticData.h"
#include "content/PublicVariableStaticData.h"
#include "core/MathHelper.h"
#include "core/TextFormat.h"
#include "pets/data/PetLevelRefrenceStaticData.h"

namespace Game {

namespace {

using PV = PublicVariableStaticData;

template <class... Args>
[[gnu::noinline]] void LogLine(std::vector<std::string>& logs, std::string_view format, const Args&... args) {
    logs.push_back(TextFormat::TryFormatWith(format, args...).value_or(std::string(format)));
}

// A step's line when the steps are logged; without a log (every hit but the editor's) nothing is passed on.
template <class... Args>
[[gnu::always_inline]] inline void Log(std::vector<std::string>* logs, std::string_view format, const Args&... args) {
    if (logs != nullptr) LogLine(*logs, format, args...);
}

// The cap value: MaxDamageRate x MAX_HP in 64 bits, saturated.
std::int64_t CapValue(int maxDamageRate, std::int64_t maxHp) {
    std::int64_t out = 0;
    if (__builtin_mul_overflow(static_cast<std::int64_t>(maxDamageRate), maxHp, &out)) {
        return (maxDamageRate < 0) != (maxHp < 0) ? std::numeric_limits<std::int64_t>::min()
                                                  : std::numeric_limits<std::int64_t>::max();
    }
    return out;
}

// The line of a status a bonus-skill roll gave (the rolls that give one are few: kept out of the roll's loop).
[[gnu::noinline]] void AddRollLine(std::vector<std::string>& lines, const CharacterData& source,
                                   const BonusSkillStaticData& row, const std::string& statusId) {
    const auto character = source.CharacterStaticData();
    lines.push_back((character ? character->NAME : std::string()) + "被動技能 " + row.ID + " 因為 " +
                    row.GetConditionString() + " 觸發了狀態 " + statusId);
}

} // namespace

std::shared_ptr<DamageInfo> FightCalculator::CalculatMissileDamageInfo(CharacterData& target, CharacterData& source,
                                                                       const SkillTriggerStaticData& trigger,
                                                                       FightCalculatorExtraInfo& extra) {
    if (!extra.DamageInfo) {
        extra.DamageInfo = std::make_shared<DamageInfo>();
    }
    WriteMissileDamage(target, source, trigger, extra, *extra.DamageInfo);
    return extra.DamageInfo;
}

void FightCalculator::WriteMissileDamage(CharacterData& target, CharacterData& source,
                                         const SkillTriggerStaticData& trigger, const FightCalculatorExtraInfo& extra,
                                         DamageInfo& hit) {
    std::vector<std::string>* logs = extra.Logs;
    const SkillStaticData* skill = extra.SkillRow != nullptr ? extra.SkillRow : trigger.KeptSkillRow();
    const AttributeData& from = *source.Attr;
    const AttributeData& to = *target.Attr;

    // 1. Skill rate; a pet's normal attack uses the pet level row's rate and constant.
    int level = 0;
    float rate = source.GetSkillRate(skill, level);
    int petConstant = 0;
    if (source.EquipingPet && hit.SourceSkillID == source.PetNormalAttackSkillID()) {
        if (const auto petLevel = source.PetLevelRow()) {
            rate = petLevel->NormalSkillRate;
            petConstant = petLevel->NormalSkillConstant;
        }
    }
    if (logs != nullptr) {
        logs->push_back("SkillID: " + trigger.SKILL_ID + ", Level :" + std::to_string(level) +
                        " , SkillLevel Rate:" + TextFormat::GeneralFloat(rate));
    }

    // 2. Base damage; the real attack is drawn here.
    const int realAttack = from.REAL_ATTACK();
    float damage = ((rate * trigger.DMG_RATE + 0.0f) * static_cast<float>(realAttack)) +
                   rate * static_cast<float>(trigger.DMG_CONSTANT) + static_cast<float>(petConstant);
    Log(logs,
        "{0} = RealAtk{1} * ( (SkillDmgRate{2}* SkillLevelRate{4})) + (SkillDmg_Constant{3}* SkillLevelRate{4}) "
        "+ PetNormalContanct{5}",
        damage, realAttack, trigger.DMG_RATE, trigger.DMG_CONSTANT, rate, petConstant);

    // Each set's kept values checked once (nothing below writes a set); the same values the getters give.
    const AttributeData::Derived& fromKept = from.Kept();
    const AttributeData::Derived& toKept = to.Kept();

    // 3. Critical chance, then the critical draw.
    const float srcCrt = fromKept.crtRate;
    const float tgtResist = toKept.crtResistRate;
    const float chance = srcCrt - tgtResist + extra.ExtraCriticalRate;
    Log(logs, "CriticalRate{0} = CharacterCRT_RATE{1} - TargetCRT_ResistRate{2} + ExtraCritical{3}", chance, srcCrt,
        tgtResist, extra.ExtraCriticalRate);
    const float draw = MathHelper::RandomFloat(0.0f, 1.0f);

    // 4. A base of 2 or less is never critical.
    hit.IsCriticalHit = false;
    if (damage > 2.0f && chance >= draw) {
        hit.IsCriticalHit = true;
        const float before = damage;
        const float critRate = fromKept.crtDmgRate;
        damage = damage * (critRate + 1.0f);
        Log(logs, "發生爆擊! {0} > Random Value{1}", chance, draw);
        Log(logs, "{0} = Damage{1} * (1 + CharacterCRT_DMG_Rate{2})", damage, before, critRate);
    }

    // 5. Reduction by the target's defence against the source's level, then its flat defence.
    const float reduce = toKept.ReduceRate(to, source.NowLevel());
    const int defense = toKept.defense;
    {
        const float before = damage;
        // The flat part is ConstantReduce x defence, kept with the set.
        damage = damage * (1.0f - reduce) - toKept.flatReduction;
        // The constants are read for the lines only when there are lines.
        if (logs != nullptr) {
            Log(logs,
                "減傷率{0} = DamageReduce{1} + ( DEFENSE{2} / (DEFENSE{3} + Level{4} * LEVEL_POWER{5} + "
                "CONSTANT_DEFENSE{6}))",
                reduce, to.AttributeStaticData()->DamageReduce, defense, defense, target.NowLevel(), PV::LEVEL_POWER(),
                PV::CONSTANT_DEFENSE());
            Log(logs, "{0} = ({1} * (1 - 減傷率{2})) - (CharacterDefense{3} * ConstantReduce{4})", damage, before,
                reduce, defense, PV::ConstantReduce());
        }
    }

    // 6. Element rate of the skill, never averaged.
    {
        const float element = target.GetElementDamageRate(&source, skill, false, logs);
        const float before = damage;
        damage = damage * (1.0f + element);
        Log(logs, "{0} = {1} * ( 1 + MagicDamageRate {2})", damage, before, element);
    }

    // 7. Fight-value and body-part multipliers.
    {
        float before = damage;
        damage = damage * extra.FightValueDamageRate;
        Log(logs, "{0} = {1} * 戰力差計算 {2}", damage, before, extra.FightValueDamageRate);
        before = damage;
        damage = damage * extra.ExtraDamageRate;
        Log(logs, "{0} = {1} * ExtraDamageRate {2}", damage, before, extra.ExtraDamageRate);
    }

    // 8. Share of the target's maximum hit points.
    const std::int64_t targetMaxHp = toKept.maxHp;
    {
        const float before = damage;
        damage = damage + trigger.DMG_MaxHpRate * static_cast<float>(targetMaxHp);
        Log(logs, "{0} = {1} + MaxHP({2}) * DMG_MaxHpRate {3}", damage, before, targetMaxHp, trigger.DMG_MaxHpRate);
    }

    // 9. The cap value, in 64 bits so that a large maximum cannot wrap into a negative cap.
    const std::int64_t cap = CapValue(trigger.MaxDamageRate, targetMaxHp);

    // 10. Minimum 1 (never critical), else the cap for attackers not far above the target.
    if (damage < 1.0f) {
        hit.IsCriticalHit = false;
        damage = 1.0f;
    } else if (trigger.MaxDamageRate >= 1 && (source.NowLevel() - target.NowLevel()) < PV::MaxDamageActiveLevel() &&
               damage > static_cast<float>(cap)) {
        damage = static_cast<float>(cap);
    }

    // 11. Nearest integer, halves to even, saturated to 32 bits.
    hit.Damage = SharedServices::RoundToInt(damage);

    // 12. Life steal.
    const int steal = FloatMath::FloorToInt(fromKept.vampire * static_cast<float>(hit.Damage));
    hit.VampireValue = FloatMath::Saturate<int>(static_cast<double>(steal) + fromKept.vampireValue);
}

int FightCalculator::CalculatStatusDamage(const CharacterData& target, const CharacterData* source,
                                          const StatusData& status) {
    const auto row = status.StatusStaticData();
    if (!row) {
        return 0;
    }
    if (target.IsImmunity(*row)) {
        return 1;
    }
    const int attack = source != nullptr ? source->Attr->REAL_ATTACK() : 0;
    const int scaled = FloatMath::TruncToInt(row->DMG_RATE * static_cast<float>(attack));
    return FloatMath::Saturate<int>(static_cast<double>(row->DMG_CONSTANT) + scaled);
}

bool FightCalculator::CalculatStatus(const CharacterData& target, const CharacterData* source, StatusData& status) {
    // Asked for every status a hit gives: the rows are read without shared copies (the records hold them).
    const StatusStaticData* row = status.StatusRow();
    return row && CalculatStatus(target, source, status, *row);
}

bool FightCalculator::CalculatStatus(const CharacterData& target, const CharacterData* source, StatusData& status,
                                     const StatusStaticData& row) {
    float rate = 1;
    float duration = 0;
    if (!AcceptStatus(target, source, row, rate, duration)) return false;
    status.DamageRate = rate;
    status.EndTime = duration;
    return true;
}

bool FightCalculator::AcceptStatus(const CharacterData& target, const CharacterData* source,
                                   const StatusStaticData& row, float& rate, float& duration) {
    const auto held = target.StatusMap.find(row.STACK_TYPE);
    const StatusStaticData* heldRow =
        held != target.StatusMap.end() && held->second ? held->second->StatusRow() : nullptr;
    return AcceptStatus(target, source, row, heldRow, rate, duration);
}

bool FightCalculator::AcceptStatus(const CharacterData& target, const CharacterData* source,
                                   const StatusStaticData& newRow, const StatusStaticData* heldRow, float& rate,
                                   float& duration) {
    const StatusStaticData* row = &newRow;
    if (target.IsImmunity(*row) || target.IsAttributeImmunity(*row)) {
        return false;
    }
    // Most sets limit no animation type: their empty text is not split.
    const AttributeStaticData& set = *target.Attr->AttributeStaticData();
    if (!set.ImmunityStatusAnimationLimitType.empty()) {
        const auto& limits = set.ImmunityStatusAnimationLimitTypes();
        if (std::find(limits.begin(), limits.end(), std::to_string(row->AnimationLimitType)) != limits.end())
            return false;
    }
    if (heldRow && heldRow->STACK_LEVEL > row->STACK_LEVEL) {
        return false;
    }
    rate = source != nullptr ? target.GetElementDamageRate(source, row->TypeSet(), true) : 1.0f;
    duration = std::max(rate * row->PERIOD, row->TRIGGER_TIME + 0.1f);
    return true;
}

std::vector<std::string> FightCalculator::RandomBonusSkill(BonusSkillInfo& info, const CooldownChecker& checker,
                                                           const CooldownStarter& starter) {
    // An empty check lets every row roll; an empty start starts nothing.
    const auto check = [&checker](const std::string& id) { return !checker || checker(id); };
    const auto start = [&starter](const BonusSkillStaticData& row) {
        if (starter) starter(row);
    };
    return RollBonusSkill(info, check, start);
}

std::vector<std::string> FightCalculator::RollBonusSkill(BonusSkillInfo& info, CooldownCheck checker,
                                                         CooldownStart starter) {
    return RollBonusSkillRows(info, checker, starter);
}

void bonus_skill_roll::RollRow(BonusSkillInfo& info, const BonusSkillStaticData& row, std::vector<std::string>& lines) {
    for (const auto& statusId :
         row.GetRandomBonusSkill(info.Types(), info.TypeSet(), info.GENRE, info.Source->StatusMap)) {
        const auto status = StatusStaticData::GetStaticData(statusId);
        if (!status) {
            continue;
        }
        info.ResultStatusList.push_back(status);
        AddRollLine(lines, *info.Source, row, statusId);
    }
}

void FightCalculator::CalculatePowerValue(CharacterData& target, CharacterData& source) {
    // Only players have a gauge (AddPowerSkillValue takes nothing for the others): their amounts are not worked out.
    if (target.IsPlayer()) target.AddPowerSkillValue(PV::PassivehitCountPower() * target.Attr->POWER_VALUE_RATE());
    if (source.IsPlayer()) source.AddPowerSkillValue(PV::HitCountPower() * source.Attr->POWER_VALUE_RATE());
}

} // namespace Game
