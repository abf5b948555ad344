/*
 * Serves the show rows from one table keyed by item id and splits the equipment names on demand;
 * the caller's reload flag is passed on to the table.
 */
#include "equipment/data/EquipShowStaticData.h"

#include "content/DataTable.h"

namespace Game {

ENG_RECORD_DEFINE(EquipShowStaticData, ENG_FIELD(ID), ENG_FIELD(EQUIP_NAME), ENG_FIELD(PuppetPartNames),
                  ENG_FIELD(RoleImage), ENG_FIELD(RoleCloseEye))

StaticTable<EquipShowStaticData>& EquipShowStaticData::Table() {
    static StaticTable<EquipShowStaticData> table{std::string(TableName)};
    return table;
}

void EquipShowStaticData::InitStaticData(std::string_view text, bool IsFouce) {
    Table().Fill(text, IsFouce);
}

std::shared_ptr<EquipShowStaticData> EquipShowStaticData::GetStaticData(const std::string& itemId) {
    return Table().Get(itemId);
}

const std::vector<std::string>& EquipShowStaticData::EquipNameList() const {
    // The null pointer marks a list not built yet, so an empty result is kept too. Later changes
    // to EQUIP_NAME are not picked up.
    if (!names_) names_ = std::make_shared<std::vector<std::string>>(DataTable::SplitList(EQUIP_NAME));
    return *names_;
}

} // namespace Game
