/*
 * Plugs the developer tools into the client: the loading log gets a view, the loading panel a
 * lookup for the account choice, and the screen router an opener for the overlay, the log and the
 * command panel. RegisterDevtoolsScreens fetches the content services and the router from the
 * services it is given, so both must be available when it runs.
 */
#include "devtools/DevtoolsInstall.h"

#include <memory>
#include <string>
#include <vector>

#include "content/ContentServices.h"
#include "core/ClientServices.h"
#include "core/ui/NewLoadingPanel.h"
#include "devtools/data/Screens.h"
#include "devtools/ui/AccountSelectPanel.h"
#include "devtools/ui/DebugInfoUI.h"
#include "devtools/ui/GmCmdUIControl.h"
#include "devtools/ui/PrintLogUIControl.h"

namespace Game {

namespace {
// The loading log's two lists on the log overlay.
class LogOverlayView final : public LoadingLogView {
public:
    void Show(const std::vector<std::string>& loading, const std::vector<std::string>& finished) override {
        PrintLogUIControl* overlay = PrintLogUIControl::LiveOrNew();
        if (overlay == nullptr) return;
        // The lists are written out in full on each call, so the earlier lines go first; otherwise
        // they would pile up.
        overlay->Clear();
        overlay->AddLog1("Loading List");
        for (const auto& path : loading)
            overlay->AddLog1(path);
        overlay->AddLog2("Finish List");
        for (const auto& path : finished)
            overlay->AddLog2(path);
    }
};
} // namespace

void RegisterDevtoolsScreens(ClientServices& services) {
    ContentServices::Of(services).SetLogView(std::make_shared<LogOverlayView>());
    // The loading panel keeps the test-account choice in front of it, as it does the login road's panels.
    NewLoadingPanel::SetFrontLookup(services, "AccountSelectPanel", &NewLoadingPanel::FirstActive<AccountSelectPanel>);
    ScreenRouter& router = services.Get<ScreenRouter>();
    router.Register(DebugInfoScreen, [](const DebugInfoArgs& args) {
        if (args.shown)
            DebugInfoUI::Show();
        else
            DebugInfoUI::Hide();
    });
    router.Register(PrintLogScreen, [](const PrintLogArgs& args) {
        // Showing may create the log overlay, while hiding looks only for a live one, so a hide
        // request never makes a panel just to hide it.
        if (args.shown) {
            if (PrintLogUIControl* log = PrintLogUIControl::LiveOrNew()) log->Show();
        } else if (PrintLogUIControl* log = PrintLogUIControl::Live()) {
            log->Hide();
        }
    });
    router.Register(GmCmdScreen, [](const NoScreenArgs&) { GmCmdUIControl::ShowPanel(); });
}

} // namespace Game
