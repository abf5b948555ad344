#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace eng {
class Random;
}

namespace Game {

// One row of "StaticData/RuneLevelGroup": one level of a rune level group, its weight when a new rune's level is
// drawn, the experience from it to the next level, the money per point of material experience at it and the
// sell-price factor. Every fill clears and reloads the table, whatever the flag.
class RuneLevelGroupStaticData {
public:
    static constexpr std::string_view TableName = "StaticData/RuneLevelGroup";

    std::string GroupID;
    int Level = 0;
    float Weight = 0;
    int CostExp = 0;
    float CostMoney = 0;
    float SellRate = 0;

    static void InitStaticData(std::string_view text, bool force);
    // The group's rows in table order, or null for a group without rows.
    static const std::vector<std::shared_ptr<RuneLevelGroupStaticData>>* GetStaticDataList(const std::string& group);
    // The group's first row of that level, or null.
    static std::shared_ptr<RuneLevelGroupStaticData> GetStaticData(const std::string& group, int level);
    // A level drawn by weight over the group's rows; 1 when nothing is drawn (also for a group without rows).
    static int CreateLevelByGroup(const std::string& group);
    static int CreateLevelByGroup(const std::string& group, eng::Random& random);

    // The largest Level of this row's group; 0 when the group has no rows.
    int MaxLevel() const;
    bool IsMaxLevel() const { return Level == MaxLevel(); }
};
ENG_RECORD_DECLARE(RuneLevelGroupStaticData)

} // namespace Game
