#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "character/data/TypeNumbers.h"
#include "engine/reflect/Reflect.h"

namespace Game {

class OrderedStatusMap;

// A passive skill carried in an attribute set ("StaticData/BONUS_SKILL"): on one of its trigger conditions, after
// its cooldown, it may give statuses by chance.
class BonusSkillStaticData {
public:
    static constexpr std::string_view TableName = "StaticData/BONUS_SKILL";
    static constexpr float MinCDTime = 1.0f;

    static constexpr const char* Condition_Hit = "0";
    static constexpr const char* Condition_OnHit = "1";
    static constexpr const char* Condition_OnCritical = "2";
    static constexpr const char* Condition_OnState_Dizzy = "3";
    static constexpr const char* Condition_OnState_Freeze = "4";
    static constexpr const char* Condition_OnSkill = "5";
    static constexpr const char* Condition_Critical = "6";
    static constexpr const char* Condition_OnCurse = "7";
    static constexpr const char* Condition_OnHitFly = "8";
    static constexpr const char* Condition_OnHP30_Self = "9";
    static constexpr const char* Condition_OnHP50_Self = "10";
    static constexpr const char* Condition_OnHP100_Self = "11";
    static constexpr const char* Condition_OnStatus = "12";
    static constexpr const char* Condition_OnHP30_Target = "13";
    static constexpr const char* Condition_OnHP50_Target = "14";
    static constexpr const char* Condition_OnHP100_Target = "15";

    // The conditions one event raised: bit n stands for condition number n.
    using ConditionSet = std::uint32_t;
    static constexpr int ConditionCount = 16;

    // The bit of a condition number ("0" to "15"); 0 for any other text, which no event raises.
    static constexpr ConditionSet ConditionBit(std::string_view condition) {
        if (condition.empty() || condition.size() > 2 || (condition.size() == 2 && condition[0] == '0')) return 0;
        int number = 0;
        for (const char c : condition) {
            if (c < '0' || c > '9') return 0;
            number = number * 10 + (c - '0');
        }
        return number < ConditionCount ? ConditionSet{1} << number : 0;
    }

    std::string ID;
    std::string CONDITION = "0";
    std::string TYPE;
    std::string GENRE;
    std::string StackTypeID;
    float PROBABILITY = 0;
    std::string STATUS;
    float SkillValue = 0;
    std::string BSkillTips;
    float TriggerCDTime = 0;

    // Fills the table; returns at once when it holds rows and force is false. Cooldowns below MinCDTime are
    // raised to it.
    static void InitStaticData(std::string_view text, bool force);
    static std::shared_ptr<BonusSkillStaticData> GetStaticData(const std::string& id);
    // The text of a condition number; empty for an unknown one.
    static std::string ConditionText(std::string_view condition);

    const std::vector<std::string>& TYPEs() const;
    const std::vector<std::string>& GnereList() const;
    const std::vector<std::string>& StackTypes() const;
    const std::vector<std::string>& StatusList() const;
    // BSkillTips through the localized texts.
    std::string Tip() const;
    std::string GetConditionString() const { return ConditionText(CONDITION); }
    // The bit of the row's condition (cached).
    ConditionSet ConditionBits() const {
        if (!conditionBits_) conditionBits_ = ConditionBit(CONDITION);
        return *conditionBits_;
    }
    // Whether the row's condition is among those an event raised.
    bool IsRaisedBy(ConditionSet raised) const { return (raised & ConditionBits()) != 0; }

    // The row's roll against one event of the given types and genre (a skill id; empty for a status event), the
    // fighter holding the stack types of `held`: empty when the type, genre or stack filter fails (no draw);
    // otherwise one draw from the shared generator gives the whole status list when it is below PROBABILITY.
    std::span<const std::string> GetRandomBonusSkill(std::span<const std::string> types, std::string_view genre,
                                                     const OrderedStatusMap& held) const;
    // The same with the event's types also read as numbers.
    std::span<const std::string> GetRandomBonusSkill(std::span<const std::string> types, const TypeNumbers& numbers,
                                                     std::string_view genre, const OrderedStatusMap& held) const;

    // Counts every change of the table's rows (fills, additions, clears), so that a list resolved from it can
    // tell it went stale.
    static std::uint64_t TableGeneration();

private:
    mutable std::optional<ConditionSet> conditionBits_;
    mutable std::optional<TypeNumbers> typeSet_;
    mutable std::optional<std::vector<std::string>> types_;
    mutable std::optional<std::vector<std::string>> genres_;
    mutable std::optional<std::vector<std::string>> stackTypes_;
    mutable std::optional<std::vector<std::string>> statuses_;
};
ENG_RECORD_DECLARE(BonusSkillStaticData)

} // namespace Game
