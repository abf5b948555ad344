#include "account/PendrixCustomServicePanel.h"

#include "account/AccountManager.h"
#include "core/ui/CanvasControl.h"
#include "engine/base/Log.h"
#include "engine/device/Application.h"
#include "engine/device/Services.h"

namespace Game {

namespace {
void Open(const std::string& url) {
    eng::device::Services::Get().application().OpenUrl(url);
}
} // namespace

void PendrixCustomServicePanel::Awake() {
    eng::Ref<PendrixCustomServicePanel> self(this);
    const auto bind = [self](eng::Ref<eng::ui::Button>& button, void (PendrixCustomServicePanel::*handler)()) {
        if (eng::ui::Button* b = button.Get())
            b->onClick.AddListener([self, handler] {
                if (PendrixCustomServicePanel* panel = self.Get()) (panel->*handler)();
            });
    };
    bind(CustomServiceButton, &PendrixCustomServicePanel::OnCustomService);
    bind(TermsButton, &PendrixCustomServicePanel::OnTerms);
    bind(PrivacyButton, &PendrixCustomServicePanel::OnPrivacy);
}

void PendrixCustomServicePanel::ShowPanel() {
    CanvasControl* canvas = CanvasControl::Instance();
    if (!canvas) {
        eng::log::Error("service panel: no main canvas in the scene");
        return;
    }
    canvas->ShowPanelAsync<PendrixCustomServicePanel>(Name, [](PendrixCustomServicePanel* panel) {
        if (!panel) eng::log::Error("service panel: \"{}\" could not be opened", Name);
    });
}

void PendrixCustomServicePanel::OnCustomService() {
    if (!AccountManager::CustomerServiceURL.empty()) Open(AccountManager::CustomerServiceURL);
}

void PendrixCustomServicePanel::OnTerms() {
    Open(PublisherHost + TermsPath);
}

void PendrixCustomServicePanel::OnPrivacy() {
    Open(PublisherHost + PrivacyPath);
}

} // namespace Game
