#include "devtools/DevtoolsInstall.h"

#include "core/ClientServices.h"
#include "devtools/data/Screens.h"
#include "devtools/ui/DebugInfoUI.h"
#include "devtools/ui/GmCmdUIControl.h"
#include "devtools/ui/PrintLogUIControl.h"

namespace Game {

void RegisterDevtoolsScreens(ClientServices& services) {
    ScreenRouter& router = services.Get<ScreenRouter>();
    router.Register(DebugInfoScreen, [](const DebugInfoArgs& args) {
        if (args.shown)
            DebugInfoUI::Show();
        else
            DebugInfoUI::Hide();
    });
    router.Register(PrintLogScreen, [](const PrintLogArgs& args) {
        if (args.shown) {
            if (PrintLogUIControl* log = PrintLogUIControl::LiveOrNew()) log->Show();
        } else if (PrintLogUIControl* log = PrintLogUIControl::Live()) {
            log->Hide();
        }
    });
    router.Register(GmCmdScreen, [](const NoScreenArgs&) { GmCmdUIControl::ShowPanel(); });
}

} // namespace Game
