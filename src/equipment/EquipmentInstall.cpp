#include "equipment/EquipmentInstall.h"

#include "equipment/EquipmentInfo.h"
#include "equipment/EquipmentTableRegistration.h"

namespace Game {

void InstallEquipment(ClientServices& services) {
    EquipmentTableRegistration::RegisterParseEntries();
    EquipmentInfo::InstallItemLinks(services);
}

} // namespace Game
