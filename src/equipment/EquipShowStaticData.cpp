/*
 * Holds the equipment display rows in one table shared by the whole program, keyed by ID. Loading
 * fills it, and a lookup returns the shared row, or null for an id that has not been loaded.
 */
#include "equipment/EquipShowStaticData.h"
#include "content/DataTable.h"

#include <unordered_map>

#include "character/TableRowReader.h"

namespace Game {

ENG_RECORD_DEFINE(EquipShowStaticData, ENG_FIELD(ID), ENG_FIELD(EquipName), ENG_FIELD(PuppetPartNames))

namespace {
std::unordered_map<std::string, std::shared_ptr<EquipShowStaticData>>& Rows() {
    // Created on the first call, so it does not depend on the order in which other files' statics
    // are initialised.
    static std::unordered_map<std::string, std::shared_ptr<EquipShowStaticData>> rows;
    return rows;
}
} // namespace

void EquipShowStaticData::InitStaticData(std::string_view text, bool force) {
    TableRowReader::FillKeyed(Rows(), text, force, [](const EquipShowStaticData& r) { return r.ID; });
}

std::shared_ptr<EquipShowStaticData> EquipShowStaticData::GetStaticData(const std::string& id) {
    const auto it = Rows().find(id);
    return it == Rows().end() ? nullptr : it->second;
}

std::vector<std::string> EquipShowStaticData::EquipNameList() const {
    return DataTable::SplitList(EquipName);
}

} // namespace Game
