/*
 * Files the level rows by GroupID in one shared store and reads a group's cap from its last row.
 * The lookups and the cap methods all read what InitStaticData filled, so the row order in the
 * table decides the cap.
 */
#include "equipment/data/EquipLevelGroupStaticData.h"

#include <algorithm>

#include "account/data/LevelEventStaticData.h"
#include "content/RowGroups.h"

namespace Game {

ENG_RECORD_DEFINE(EquipLevelGroupStaticData, ENG_FIELD(GroupID), ENG_FIELD(Level), ENG_FIELD(CostExp),
                  ENG_FIELD(CostMoney), ENG_FIELD(SellRate))

namespace {
RowGroups<EquipLevelGroupStaticData>& LevelGroups() {
    static RowGroups<EquipLevelGroupStaticData> groups;
    return groups;
}
} // namespace

void EquipLevelGroupStaticData::InitStaticData(std::string_view text, bool /*IsFouce*/) {
    LevelGroups().Fill(text, [](const EquipLevelGroupStaticData& row) { return row.GroupID; });
}

const std::vector<std::shared_ptr<EquipLevelGroupStaticData>>*
EquipLevelGroupStaticData::GetStaticDataList(const std::string& group) {
    return LevelGroups().Find(group);
}

std::shared_ptr<EquipLevelGroupStaticData> EquipLevelGroupStaticData::GetStaticData(const std::string& group,
                                                                                    int level) {
    return LevelGroups().FindFirst(group, [level](const EquipLevelGroupStaticData& row) { return row.Level == level; });
}

int EquipLevelGroupStaticData::ClassUpLevel() const {
    const auto* rows = LevelGroups().Find(GroupID);
    // A row whose group is not in the store counts as its own cap.
    return rows && !rows->empty() ? rows->back()->Level : Level;
}

int EquipLevelGroupStaticData::MaxLevel(const LevelEventStaticData* accountLevel) const {
    const int cap = ClassUpLevel();
    // A group ending at level 20 is capped at 15 by an account limit of 15, and stays at 20 under
    // a limit of 30.
    return accountLevel ? std::min(cap, accountLevel->EuipLvRestrict) : cap;
}

} // namespace Game
