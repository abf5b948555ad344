#pragma once

#include <map>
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

// One row of "StaticData/RuneSubAttrGroup": a candidate sub-attribute of a rune; the value a rune keeps for it is
// the rate of its attribute row. Every fill clears and reloads the table, whatever the flag.
class RuneSubAttrGroupStaticData {
public:
    static constexpr std::string_view TableName = "StaticData/RuneSubAttrGroup";

    std::string ID;
    std::string GroupID;
    std::string AttributeID;
    float ValueMin = 0;
    float ValueMax = 0;
    float Weight = 0;
    // 1 or more: given before any weighted draw, larger first; below 1: part of the weighted draw.
    int Absolute = 0;

    static StaticTable<RuneSubAttrGroupStaticData>& Table();
    // Keyed by ID (a later row of the same ID replaces the earlier one) and grouped by GroupID in table order.
    static void InitStaticData(std::string_view text, bool force);
    static void Clear();
    static std::shared_ptr<RuneSubAttrGroupStaticData> GetStaticData(std::string_view id);
    // The group's rows; empty for a group without rows.
    static std::vector<std::shared_ptr<RuneSubAttrGroupStaticData>> GetStaticDataList(const std::string& group);
    // The sub-attributes of a new rune: `count` passes, each giving the next absolute row (largest Absolute first)
    // or else one row drawn by weight from the weighted rows not given yet, its value uniform in
    // [ValueMin, ValueMax). No row is given twice; passes beyond the rows add nothing.
    static std::map<std::string, float> CreateRuneValueDataByGroup(const std::string& group, int count);
    static std::map<std::string, float> CreateRuneValueDataByGroup(const std::string& group, int count,
                                                                   eng::Random& random);
};
ENG_RECORD_DECLARE(RuneSubAttrGroupStaticData)

} // namespace Game
