#include "equipment/EquipmentInstall.h"

#include "equipment/EquipmentInfo.h"

namespace Game {

void InstallEquipment(ClientServices& /*services*/) {
    EquipmentInfo::InstallItemLinks();
}

} // namespace Game
