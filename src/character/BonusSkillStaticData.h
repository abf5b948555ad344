#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace Game {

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

    // The row's roll against one event: empty when the type, genre or stack filter fails (no draw); otherwise one
    // draw from the shared generator gives the whole status list when it is below PROBABILITY.
    std::vector<std::string> GetRandomBonusSkill(const std::vector<std::string>& types, const std::string& genre,
                                                 const std::vector<std::string>& stackTypes) const;

private:
    mutable std::optional<std::vector<std::string>> types_;
    mutable std::optional<std::vector<std::string>> genres_;
    mutable std::optional<std::vector<std::string>> stackTypes_;
    mutable std::optional<std::vector<std::string>> statuses_;
};
ENG_RECORD_DECLARE(BonusSkillStaticData)

} // namespace Game
