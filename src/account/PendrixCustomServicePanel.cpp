/*
 * Opens a panel on the main canvas whose three buttons each hand a web address to the platform's
 * OpenUrl. Customer service uses the address kept in AccountManager, while terms and privacy are
 * joined from the panel's PublisherHost and a fixed path. The result of opening a page is not
 * looked at.
 */
#include "account/PendrixCustomServicePanel.h"

#include "account/AccountManager.h"
#include "core/ui/CanvasControl.h"
#include "engine/base/Log.h"
#include "engine/device/Application.h"
#include "engine/device/Services.h"
#include "engine/ui/Listen.h"

namespace Game {

namespace {
void Open(const std::string& url) {
    eng::device::Services::Get().application().OpenUrl(url);
}
} // namespace

void PendrixCustomServicePanel::Awake() {
    using eng::ui::Listen;
    Listen(CustomServiceButton, *this, &PendrixCustomServicePanel::OnCustomService);
    Listen(TermsButton, *this, &PendrixCustomServicePanel::OnTerms);
    Listen(PrivacyButton, *this, &PendrixCustomServicePanel::OnPrivacy);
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
    // Without a customer service address the click does nothing, so an empty text never reaches
    // OpenUrl.
    if (!AccountManager::CustomerServiceURL.empty()) Open(AccountManager::CustomerServiceURL);
}

void PendrixCustomServicePanel::OnTerms() {
    Open(PublisherHost + TermsPath);
}

void PendrixCustomServicePanel::OnPrivacy() {
    Open(PublisherHost + PrivacyPath);
}

} // namespace Game
