#include "equipment/EquipmentInstall.h"

#include "core/ClientServices.h"
#include "core/ui/CanvasControl.h"
#include "equipment/data/Screens.h"
#include "equipment/ui/EquipmentInfo.h"
#include "equipment/ui/EquipmentPanel.h"

namespace Game {

void RegisterEquipmentScreens(ClientServices& services) {
    // The equipment view's components and the item screens' links to it and to the bulk equipment panels.
    EquipmentInfo::InstallItemLinks(services);
    ScreenRouter& router = services.Get<ScreenRouter>();
    router.Register(EquipmentScreen, [](const EquipmentArgs& args) {
        CanvasControl* canvas = CanvasControl::Instance();
        if (!canvas) return;
        canvas->ShowPanelAsync<EquipmentPanel>(EquipmentPanel::Name, [onShown = args.onShown](EquipmentPanel* page) {
            if (page && onShown) onShown(*page, *page);
        });
    });
}

} // namespace Game
