#pragma once

#include <string>

#include "core/ui/PanelKit.h"

namespace Game {

// The publisher's service panel ("UI/Settings/PendrixCustomServicePanel"): customer service, terms and privacy
// pages in the system browser. `PublisherHost` (ending in "/") is a setting of the panel's template.
class PendrixCustomServicePanel final : public Panel<PendrixCustomServicePanel> {
public:
    static constexpr const char* Name = "UI/Settings/PendrixCustomServicePanel";
    static constexpr const char* TermsPath = "Support/Terms/MobileTerms";
    static constexpr const char* PrivacyPath = "Support/Terms/MobilePrivacy";

#define GC_PENDRIX_CUSTOM_SERVICE_PANEL_FIELDS(F)                                                                      \
    F(eng::Ref<eng::ui::Button>, CustomServiceButton, TermsButton, PrivacyButton)                                      \
    F(std::string, PublisherHost)
    ENG_DECLARE_FIELDS(GC_PENDRIX_CUSTOM_SERVICE_PANEL_FIELDS)

    void OnAwake() override;

    // Opens the service panel on the scene's main canvas.
    static void ShowPanel();
    void OnCustomService();
    void OnTerms();
    void OnPrivacy();
};
ENG_RECORD_DECLARE(PendrixCustomServicePanel)
ENG_REGISTER_COMPONENT(PendrixCustomServicePanel)

} // namespace Game
