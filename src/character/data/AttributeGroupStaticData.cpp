/*
 * Keeps attribute rows grouped by GroupID and merges a group into one attribute row. Rows are
 * first combined per attribute name, numbers by adding and texts by joining with a dash, and the
 * result is handed to AddAllValue once.
 */
#include "character/data/AttributeGroupStaticData.h"

#include <map>

#include "character/data/AttributeStaticData.h"

namespace Game {

ENG_RECORD_DEFINE(AttributeGroupStaticData, ENG_FIELD(GroupID), ENG_FIELD(AttributeName), ENG_FIELD(AddupValue),
                  ENG_FIELD(AddupValue2))

RowGroups<AttributeGroupStaticData>& AttributeGroupStaticData::Groups() {
    static RowGroups<AttributeGroupStaticData> groups;
    return groups;
}

void AttributeGroupStaticData::InitStaticData(std::string_view text, bool force) {
    if (!Groups().Empty() && !force) return;
    Groups().Fill(text, [](const AttributeGroupStaticData& row) { return row.GroupID; });
}

const std::vector<std::shared_ptr<AttributeGroupStaticData>>*
AttributeGroupStaticData::GetAttributeGroupData(const std::string& groupId) {
    return Groups().Find(groupId);
}

std::shared_ptr<AttributeStaticData> AttributeGroupStaticData::GetAttributeStaticData(const std::string& groupId) {
    auto result = std::make_shared<AttributeStaticData>();
    const auto* rows = GetAttributeGroupData(groupId);
    if (rows == nullptr) {
        return result;
    }
    std::map<std::string, AttributeGroupStaticData> values;
    for (const auto& row : *rows) {
        // The first row of a name creates a zeroed entry; later rows of that name reach the same
        // entry.
        auto [it, inserted] = values.try_emplace(row->AttributeName);
        auto& value = it->second;
        if (row->AddupValue2.empty()) {
            value.AddupValue += row->AddupValue;
        } else if (inserted) {
            value.AddupValue2 = row->AddupValue2;
        } else {
            value.AddupValue2 += "-" + row->AddupValue2;
        }
    }
    // Adding before this call matters for integer fields: two rows of 1.5 arrive as 3.0, so no
    // fraction is lost per row.
    result->AddAllValue(values);
    return result;
}

} // namespace Game
