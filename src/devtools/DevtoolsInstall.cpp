#include "devtools/DevtoolsInstall.h"

#include <memory>

#include "account/model/ManagerRegistry.h"
#include "content/ContentServices.h"
#include "core/ClientServices.h"
#include "core/ui/NewLoadingPanel.h"
#include "devtools/AnalysisManager.h"
#include "devtools/GmManager.h"
#include "devtools/data/TestEquipStaticData.h"
#include "devtools/ui/AccountSelectPanel.h"
#include "devtools/ui/PrintLogUIControl.h"

namespace Game {

namespace {
// The loading log's two lists on the log overlay.
class LogOverlayView final : public LoadingLogView {
public:
    void Show(const std::vector<std::string>& loading, const std::vector<std::string>& finished) override {
        PrintLogUIControl* overlay = PrintLogUIControl::LiveOrNew();
        if (overlay == nullptr) return;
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

void RegisterDevtoolsManagers() {
    ManagerRegistry::RegisterEach<AnalysisManager, GmManager>();
}

void InstallDevtools(ClientServices& services) {
    RegisterDevtoolsManagers();
    RegisterDevtoolsScreens(services);
    TestEquipStaticData::RegisterParseEntry();
    ContentServices::Of(services).SetLogView(std::make_shared<LogOverlayView>());
    // The loading panel keeps the test-account choice in front of it, as it does the login road's panels.
    NewLoadingPanel::SetFrontLookup(services, "AccountSelectPanel", &NewLoadingPanel::FirstActive<AccountSelectPanel>);
}

} // namespace Game
