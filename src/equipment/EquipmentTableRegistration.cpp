/*
 * Connects each equipment table's name to the function that parses its text, and reports whether
 * the registry accepted them all.
 */
#include "equipment/EquipmentTableRegistration.h"

#include "content/StaticDataControl.h"
#include "equipment/data/EquipClassStaticData.h"
#include "equipment/data/EquipLevelGroupStaticData.h"
#include "equipment/data/EquipMainAttrRefrenceStaticData.h"
#include "equipment/data/EquipMajorAttrGroupStaticData.h"
#include "equipment/data/EquipShowStaticData.h"
#include "equipment/data/EquipStaticData.h"
#include "equipment/data/EquipSubAttrGroupStaticData.h"
#include "equipment/data/EquipsetStaticData.h"

namespace Game {

bool EquipmentTableRegistration::RegisterParseEntries() {
    bool all = true;
    // Registration stands on the left of && so that it runs even after an earlier failure; with
    // the operands swapped, the first refusal would skip every later table. If the second table is
    // refused, the remaining six are still bound and the result is false.
    auto bind = [&all](std::string_view name, StaticDataControl::ParseEntry entry) {
        all = StaticDataControl::RegisterParseEntry(name, std::move(entry)) && all;
    };
    bind(EquipStaticData::TableName, &EquipStaticData::InitStaticData);
    bind(EquipSubAttrGroupStaticData::TableName, &EquipSubAttrGroupStaticData::InitStaticData);
    bind(EquipClassStaticData::TableName, &EquipClassStaticData::InitStaticData);
    bind(EquipLevelGroupStaticData::TableName, &EquipLevelGroupStaticData::InitStaticData);
    bind(EquipMainAttrRefrenceStaticData::TableName, &EquipMainAttrRefrenceStaticData::InitStaticData);
    bind(EquipMajorAttrGroupStaticData::TableName, &EquipMajorAttrGroupStaticData::InitStaticData);
    bind(EquipsetStaticData::TableName, &EquipsetStaticData::InitStaticData);
    bind(EquipShowStaticData::TableName, &EquipShowStaticData::InitStaticData);
    return all;
}

} // namespace Game
