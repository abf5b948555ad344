/*
 * Keeps the equipment class rows in one process-wide table keyed by ItemID. InitStaticData fills
 * it from text, and GetStaticData hands out shared rows, so lookups find nothing until it has been
 * filled.
 */
#include "equipment/EquipClassStaticData.h"

#include <unordered_map>

#include "character/TableRowReader.h"

namespace Game {

ENG_RECORD_DEFINE(EquipClassStaticData, ENG_FIELD(ItemID), ENG_FIELD(NextItemID), ENG_FIELD(ExclusiveRole),
                  ENG_FIELD(ExclusiveAttr), ENG_FIELD(ExclusiveRate))

namespace {
// Built on first use, so it does not depend on the order in which static objects are initialised.
std::unordered_map<std::string, std::shared_ptr<EquipClassStaticData>>& Rows() {
    static std::unordered_map<std::string, std::shared_ptr<EquipClassStaticData>> rows;
    return rows;
}
} // namespace

void EquipClassStaticData::InitStaticData(std::string_view text, bool force) {
    TableRowReader::FillKeyed(Rows(), text, force, [](const EquipClassStaticData& r) { return r.ItemID; });
}

std::shared_ptr<EquipClassStaticData> EquipClassStaticData::GetStaticData(const std::string& itemId) {
    const auto it = Rows().find(itemId);
    return it == Rows().end() ? nullptr : it->second;
}

} // namespace Game
