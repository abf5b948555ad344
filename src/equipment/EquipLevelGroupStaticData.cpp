/*
 * Keeps the level rows of all equipment level groups in one table keyed by group and level.
 * InitStaticData fills it and GetStaticData looks up the exact pair, so a level without a row
 * gives null, not the nearest one.
 */
#include "equipment/EquipLevelGroupStaticData.h"

#include <map>
#include <utility>

#include "character/TableRowReader.h"

namespace Game {

ENG_RECORD_DEFINE(EquipLevelGroupStaticData, ENG_FIELD(LevelGroup), ENG_FIELD(Level), ENG_FIELD(Exp),
                  ENG_FIELD(SellRate), ENG_FIELD(AttrRate))

namespace {
// An ordered map, because the standard library has no hash for a pair.
std::map<std::pair<std::string, int>, std::shared_ptr<EquipLevelGroupStaticData>>& Rows() {
    static std::map<std::pair<std::string, int>, std::shared_ptr<EquipLevelGroupStaticData>> rows;
    return rows;
}
} // namespace

void EquipLevelGroupStaticData::InitStaticData(std::string_view text, bool force) {
    TableRowReader::FillKeyed(Rows(), text, force,
                              [](const EquipLevelGroupStaticData& r) { return std::make_pair(r.LevelGroup, r.Level); });
}

std::shared_ptr<EquipLevelGroupStaticData> EquipLevelGroupStaticData::GetStaticData(const std::string& group,
                                                                                    int level) {
    const auto it = Rows().find({group, level});
    return it == Rows().end() ? nullptr : it->second;
}

// A limit of 40 makes levels 40 and 41 count as highest, but not 39.
bool EquipLevelGroupStaticData::IsMaxLevel(int accountEquipLevelLimit) const {
    return Level >= accountEquipLevelLimit;
}

} // namespace Game
