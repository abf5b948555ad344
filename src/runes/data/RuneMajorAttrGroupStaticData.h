#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/StaticTable.h"
#include "engine/reflect/Reflect.h"

namespace eng {
class Random;
}

namespace Game {

// One row of "StaticData/RuneMajorAttrGroup": a candidate main attribute of a rune and the reference that gives
// its attribute at each level. Every fill clears and reloads the table, whatever the flag.
class RuneMajorAttrGroupStaticData {
public:
    static constexpr std::string_view TableName = "StaticData/RuneMajorAttrGroup";

    std::string ID;
    std::string GroupID;
    std::string MainAttrRefrence;
    float Weight = 0;

    static StaticTable<RuneMajorAttrGroupStaticData>& Table();
    // Keyed by ID (a later row of the same ID replaces the earlier one) and grouped by GroupID in table order.
    static void InitStaticData(std::string_view text, bool force);
    static void Clear();
    static std::shared_ptr<RuneMajorAttrGroupStaticData> GetStaticData(std::string_view id);
    // The group's rows; empty for a group without rows.
    static std::vector<std::shared_ptr<RuneMajorAttrGroupStaticData>> GetStaticDataList(const std::string& group);
    // A main attribute id drawn by weight over the group's rows; the group's first row when the walk draws none,
    // the empty text for a group without rows.
    static std::string CreateIDByGroup(const std::string& group);
    static std::string CreateIDByGroup(const std::string& group, eng::Random& random);
};
ENG_RECORD_DECLARE(RuneMajorAttrGroupStaticData)

} // namespace Game
