/*
 * Opens one of three web pages outside the game for each button, taking the customer service
 * address from AccountManager and building the other two from the template's PublisherHost.
 */
#include "account/ui/PendrixCustomServicePanel.h"

#include "account/model/AccountManager.h"
#include "core/ui/CanvasControl.h"
#include "engine/base/Log.h"
#include "engine/device/Application.h"
#include "engine/device/Services.h"
#include "engine/ui/Listen.h"

namespace Game {

namespace {
void OpenPage(const std::string& url) {
    eng::device::Services::Get().application().OpenUrl(url);
}
} // namespace

void PendrixCustomServicePanel::OnAwake() {
    Listen(CustomServiceButton, &PendrixCustomServicePanel::OnCustomService);
    Listen(TermsButton, &PendrixCustomServicePanel::OnTerms);
    Listen(PrivacyButton, &PendrixCustomServicePanel::OnPrivacy);
}

void PendrixCustomServicePanel::ShowPanel() {
    Open(PanelCanvas::Main, nullptr);
}

void PendrixCustomServicePanel::OnCustomService() {
    // With no address set, the button does nothing.
    if (!AccountManager::CustomerServiceURL.empty()) OpenPage(AccountManager::CustomerServiceURL);
}

void PendrixCustomServicePanel::OnTerms() {
    // The parts are joined without a separator, so the host must bring its closing "/". These
    // paths are this panel's own and differ from those of PendrixContractPanel.
    OpenPage(PublisherHost + TermsPath);
}

void PendrixCustomServicePanel::OnPrivacy() {
    OpenPage(PublisherHost + PrivacyPath);
}

ENG_RECORD_DEFINE(PendrixCustomServicePanel, ENG_LISTED_FIELDS(GC_PENDRIX_CUSTOM_SERVICE_PANEL_FIELDS))

} // namespace Game
