#include "equipment/EquipmentTableRegistration.h"

#include "content/StaticDataControl.h"
#include "equipment/EquipClassStaticData.h"
#include "equipment/EquipLevelGroupStaticData.h"
#include "equipment/EquipMainAttrRefrenceStaticData.h"
#include "equipment/EquipMajorAttrGroupStaticData.h"
#include "equipment/EquipShowStaticData.h"
#include "equipment/EquipStaticData.h"
#include "equipment/EquipSubAttrGroupStaticData.h"
#include "equipment/EquipsetStaticData.h"

namespace Game {

bool EquipmentTableRegistration::RegisterParseEntries() {
    bool all = true;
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
