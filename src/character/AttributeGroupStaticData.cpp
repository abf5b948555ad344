/*
 * Keeps the attribute rows in lists by GroupID and folds one group into a single
 * AttributeStaticData on request. InitStaticData fills the shared map that the lookups read, so a
 * group asked for before loading counts as unknown.
 */
#include "character/AttributeGroupStaticData.h"

#include <map>

#include "character/AttributeStaticData.h"
#include "character/TableRowReader.h"

namespace Game {

ENG_RECORD_DEFINE(AttributeGroupStaticData, ENG_FIELD(GroupID), ENG_FIELD(AttributeName), ENG_FIELD(AddupValue),
                  ENG_FIELD(AddupValue2))

std::unordered_map<std::string, std::vector<std::shared_ptr<AttributeGroupStaticData>>>&
AttributeGroupStaticData::Map() {
    static std::unordered_map<std::string, std::vector<std::shared_ptr<AttributeGroupStaticData>>> map;
    return map;
}

void AttributeGroupStaticData::InitStaticData(std::string_view text, bool force) {
    auto& map = Map();
    // A filled map is the only sign of a finished load, so a text that gave no rows is read again
    // on the next call.
    if (!map.empty() && !force) {
        return;
    }
    map.clear();
    for (auto& row : TableRowReader::Read<AttributeGroupStaticData>(text)) {
        map[row->GroupID].push_back(std::move(row));
    }
}

const std::vector<std::shared_ptr<AttributeGroupStaticData>>*
AttributeGroupStaticData::GetAttributeGroupData(const std::string& groupId) {
    // The pointer leads into the shared map; a forced reload clears the lists, so it must not be
    // kept across one.
    const auto it = Map().find(groupId);
    return it == Map().end() ? nullptr : &it->second;
}

std::shared_ptr<AttributeStaticData> AttributeGroupStaticData::GetAttributeStaticData(const std::string& groupId) {
    // An unknown group returns this fresh object, not null.
    auto result = std::make_shared<AttributeStaticData>();
    const auto* rows = GetAttributeGroupData(groupId);
    if (rows == nullptr) {
        return result;
    }
    std::map<std::string, AttributeGroupStaticData> values;
    for (const auto& row : *rows) {
        auto [it, inserted] = values.try_emplace(row->AttributeName);
        auto& value = it->second;
        // Rows naming the same attribute merge into one entry. Those without AddupValue2 add up
        // their AddupValue; the others are chained as text in table order, so "10", "20" and "30"
        // become "10-20-30".
        if (row->AddupValue2.empty()) {
            value.AddupValue += row->AddupValue;
        } else if (inserted) {
            value.AddupValue2 = row->AddupValue2;
        } else {
            value.AddupValue2 += "-" + row->AddupValue2;
        }
    }
    result->AddAllValue(values);
    return result;
}

} // namespace Game
