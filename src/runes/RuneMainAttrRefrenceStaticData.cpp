/*
 * Stores the rows as one list per ID, with the levels side by side in it, and turns a row into
 * attributes scaled by its AttributeRate. Loading refills the whole table, and both lookups read
 * from it.
 */
#include "runes/RuneMainAttrRefrenceStaticData.h"

#include <unordered_map>

#include "character/AttributeData.h"
#include "character/AttributeStaticData.h"
#include "character/TableRowReader.h"

namespace Game {

ENG_RECORD_DEFINE(RuneMainAttrRefrenceStaticData, ENG_FIELD(ID), ENG_FIELD(Level), ENG_FIELD(AttributeID),
                  ENG_FIELD(AttributeRate))

namespace {
std::unordered_map<std::string, std::vector<std::shared_ptr<RuneMainAttrRefrenceStaticData>>>& Map() {
    static std::unordered_map<std::string, std::vector<std::shared_ptr<RuneMainAttrRefrenceStaticData>>> map;
    return map;
}
} // namespace

void RuneMainAttrRefrenceStaticData::InitStaticData(std::string_view text, bool /*force*/) {
    // Emptied on each load whatever the flag says, because rows are appended and a second load
    // would otherwise duplicate them.
    Clear();
    for (auto& row : TableRowReader::Read<RuneMainAttrRefrenceStaticData>(text))
        Map()[row->ID].push_back(std::move(row));
}

void RuneMainAttrRefrenceStaticData::Clear() {
    Map().clear();
}

std::shared_ptr<RuneMainAttrRefrenceStaticData> RuneMainAttrRefrenceStaticData::GetStaticData(std::string_view id,
                                                                                              int level) {
    const auto it = Map().find(std::string(id));
    if (it == Map().end()) return nullptr;
    // Scans in load order, so the first of two rows with the same level wins.
    for (const auto& row : it->second) {
        if (row->Level == level) return row;
    }
    return nullptr;
}

std::shared_ptr<AttributeStaticData> RuneMainAttrRefrenceStaticData::AttributeStaticData() const {
    AttributeData sum;
    // The values come from the table's row for this ID and Level, not from this object's own
    // fields; without a match nothing is added to the sum.
    if (const auto row = GetStaticData(ID, Level)) {
        sum.CalculateAttr(Game::AttributeStaticData::GetStaticData(row->AttributeID), row->AttributeRate);
    }
    return sum.AttributeStaticData();
}

} // namespace Game
