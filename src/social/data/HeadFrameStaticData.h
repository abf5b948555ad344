#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/reflect/Reflect.h"

namespace Game {

// One row of the head-frame table "StaticData/HeadFrame": a frame, earned by a number of finished achievements.
class HeadFrameStaticData {
public:
    static constexpr std::string_view TableName = "StaticData/HeadFrame";
    static constexpr std::string_view IconPath = "Icon/HeadFrame/";

    std::string ID;
    std::string IconName;
    int AchievementCount = 0;

    std::string IconFullName() const { return std::string(IconPath) + IconName; }

    // Reads the table unless it holds rows and the read is not forced.
    static void InitStaticData(std::string_view text, bool force);
    static void Clear();
    // The row of the id (an empty id stands for "1"), or null.
    static std::shared_ptr<HeadFrameStaticData> GetStaticData(std::string_view id);
    // The frame that many finished achievements have earned: walking the rows in table order, the last row before
    // the first one that needs more; null when the first row already needs more.
    static std::shared_ptr<HeadFrameStaticData> GetStaticDataByAchievementCount(int count);
    // The row after this one in table order; null for the last row (or a row not in the table).
    std::shared_ptr<HeadFrameStaticData> GetNextLvStaticData() const;
};

ENG_RECORD(HeadFrameStaticData, ENG_FIELD(ID), ENG_FIELD(IconName), ENG_FIELD(AchievementCount))

} // namespace Game
