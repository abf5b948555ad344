#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace Game {

class LevelEventStaticData;

// A row of "StaticData/EquipLevelGroup": one level of a level group, the experience that leaves it, the money per
// point of experience fed at it and the sell-price factor. The group's rows come in level order from 1, the last
// row's level being the group's cap. Reloaded on every fill.
class EquipLevelGroupStaticData {
public:
    static constexpr std::string_view TableName = "StaticData/EquipLevelGroup";

    std::string GroupID;
    int Level = 1;
    int CostExp = 0;
    float CostMoney = 0;
    float SellRate = 0;

    static void InitStaticData(std::string_view text, bool IsFouce);
    // The group's rows in table order, or null for an unknown group.
    static const std::vector<std::shared_ptr<EquipLevelGroupStaticData>>* GetStaticDataList(const std::string& group);
    // The group's first row of that level, or null.
    static std::shared_ptr<EquipLevelGroupStaticData> GetStaticData(const std::string& group, int level);

    // The level of the group's last row, lowered to the account level row's EuipLvRestrict when a row is given
    // and that is smaller.
    int MaxLevel(const LevelEventStaticData* accountLevel) const;
    bool IsMaxLevel(const LevelEventStaticData* accountLevel) const { return Level == MaxLevel(accountLevel); }
    // The level of the group's last row.
    int ClassUpLevel() const;
};
ENG_RECORD_DECLARE(EquipLevelGroupStaticData)

} // namespace Game
