#include "equipment/EquipmentInstall.h"

#include "core/ClientServices.h"
#include "equipment/ui/EquipmentInfo.h"

namespace Game {

void RegisterEquipmentScreens(ClientServices& services) {
    // The equipment view's components and the item screens' links to it and to the bulk equipment panels.
    EquipmentInfo::InstallItemLinks(services);
}

} // namespace Game
