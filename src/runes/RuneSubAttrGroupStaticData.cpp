/*
 * Stores sub-attribute candidate rows in one process-wide map that loading, clearing and lookup
 * share through Map. Lookups go by a row's own ID, not by its GroupID.
 */
#include "runes/RuneSubAttrGroupStaticData.h"

#include <unordered_map>

#include "character/TableRowReader.h"

namespace Game {

ENG_RECORD_DEFINE(RuneSubAttrGroupStaticData, ENG_FIELD(ID), ENG_FIELD(GroupID), ENG_FIELD(AttributeID),
                  ENG_FIELD(ValueMin), ENG_FIELD(ValueMax), ENG_FIELD(Weight), ENG_FIELD(Absolute))

namespace {
std::unordered_map<std::string, std::shared_ptr<RuneSubAttrGroupStaticData>>& Map() {
    static std::unordered_map<std::string, std::shared_ptr<RuneSubAttrGroupStaticData>> map;
    return map;
}
} // namespace

void RuneSubAttrGroupStaticData::InitStaticData(std::string_view text, bool force) {
    TableRowReader::FillKeyed(Map(), text, force, [](const RuneSubAttrGroupStaticData& row) { return row.ID; });
}

// Drops the map's references; a row that a caller still holds through a shared pointer stays
// alive.
void RuneSubAttrGroupStaticData::Clear() {
    Map().clear();
}

std::shared_ptr<RuneSubAttrGroupStaticData> RuneSubAttrGroupStaticData::GetStaticData(std::string_view id) {
    // The map's keys are std::string, so the view is copied into one for the search.
    const auto it = Map().find(std::string(id));
    return it == Map().end() ? nullptr : it->second;
}

} // namespace Game
