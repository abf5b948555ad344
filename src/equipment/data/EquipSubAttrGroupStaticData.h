#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/RowGroups.h"
#include "content/StaticTable.h"
#include "engine/reflect/Reflect.h"

namespace eng {
class Random;
}

namespace Game {

class AttributeStaticData;

// A row of "StaticData/EquipSubAttrGroup": one sub-attribute a group may give a new piece, with the range of its
// multiplier and its draw rule (Absolute 1 or more: drawn first, higher first; else by Weight). Indexes: ID (a
// later row replaces the earlier one) and group (every row, in table order). Reloaded on every fill.
class EquipSubAttrGroupStaticData {
public:
    static constexpr std::string_view TableName = "StaticData/EquipSubAttrGroup";

    std::string ID;
    std::string GroupID;
    std::string AttributeID;
    float ValueMin = 0;
    float ValueMax = 0;
    float Weight = 0;
    int Absolute = 0;

    static StaticTable<EquipSubAttrGroupStaticData>& Table();
    static void InitStaticData(std::string_view text, bool IsFouce);
    static std::shared_ptr<EquipSubAttrGroupStaticData> GetStaticData(const std::string& id);
    // The group's rows in table order, or null.
    static const std::vector<std::shared_ptr<EquipSubAttrGroupStaticData>>* GetGroup(const std::string& group);

    // The sub-attributes of a new piece: `count` draws over the group's rows. Absolute rows not named in
    // `existingAbsoluteIds` come first, highest Absolute first, one draw each; every further draw picks a weighted
    // row (the absolute rows already present join the weighted ones), and a row picked again adds its new value to
    // the one stored. A draw over weights that sum to nothing adds nothing. Values are uniform in
    // [ValueMin, ValueMax). Empty for an unknown group. Draws from the shared generator, or from `random`.
    static std::map<std::string, float>
    CreateEquipSubAttrValueDataByGroup(const std::string& group, int count,
                                       const std::vector<std::string>& existingAbsoluteIds);
    static std::map<std::string, float>
    CreateEquipSubAttrValueDataByGroup(const std::string& group, int count,
                                       const std::vector<std::string>& existingAbsoluteIds, eng::Random& random);

    // The attribute row the value multiplies, or null.
    std::shared_ptr<Game::AttributeStaticData> AttributeStaticData() const;

private:
    static RowGroups<EquipSubAttrGroupStaticData>& Groups();
};
ENG_RECORD_DECLARE(EquipSubAttrGroupStaticData)

} // namespace Game
