#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/RowGroups.h"
#include "engine/reflect/Reflect.h"

namespace Game {

class AttributeStaticData;

// A row of "StaticData/AttributeGroup": one attribute value by attribute name. A group's rows sum to one
// attribute row.
class AttributeGroupStaticData {
public:
    std::string GroupID;
    std::string AttributeName;
    float AddupValue = 0;
    std::string AddupValue2;

    // Appends every row to its group's list, in table order; returns at once when filled and force is false.
    static void InitStaticData(std::string_view text, bool force);
    // The group's rows, or null for a group the table lacks.
    static const std::vector<std::shared_ptr<AttributeGroupStaticData>>*
    GetAttributeGroupData(const std::string& groupId);
    // A new row holding the group's sum; a blank row for a group the table lacks.
    static std::shared_ptr<AttributeStaticData> GetAttributeStaticData(const std::string& groupId);

private:
    static RowGroups<AttributeGroupStaticData>& Groups();
};
ENG_RECORD_DECLARE(AttributeGroupStaticData)

} // namespace Game
