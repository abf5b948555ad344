/*
 * Keeps the equipment set rows in one process-wide map keyed by SetID, filled from table text and
 * read by id.
 */
#include "equipment/EquipsetStaticData.h"

#include <unordered_map>

#include "character/TableRowReader.h"

namespace Game {

ENG_RECORD_DEFINE(EquipsetStaticData, ENG_FIELD(SetID), ENG_FIELD(SetAttrID_2), ENG_FIELD(SetAttrID_4),
                  ENG_FIELD(SetAttrID_6), ENG_FIELD(WholeGoldEffectList), ENG_FIELD(WholePurpleEffectList),
                  ENG_FIELD(LobbyGoldEffectList), ENG_FIELD(LobbyPurpleEffectList))

namespace {
std::unordered_map<std::string, std::shared_ptr<EquipsetStaticData>>& Map() {
    // Built on first use, so it does not depend on the initialisation order of other files.
    static std::unordered_map<std::string, std::shared_ptr<EquipsetStaticData>> map;
    return map;
}
} // namespace

void EquipsetStaticData::InitStaticData(std::string_view text, bool force) {
    TableRowReader::FillKeyed(Map(), text, force, [](const EquipsetStaticData& row) { return row.SetID; });
}

void EquipsetStaticData::Clear() {
    Map().clear();
}

// Gives null for an empty or unknown id. The caller shares ownership, so a row it holds outlives
// Clear.
std::shared_ptr<EquipsetStaticData> EquipsetStaticData::GetStaticData(std::string_view setId) {
    if (setId.empty()) return nullptr;
    const auto it = Map().find(std::string(setId));
    return it == Map().end() ? nullptr : it->second;
}

} // namespace Game
