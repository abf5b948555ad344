#pragma once

#include <string>

#include "core/ui/Panel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"

namespace Game {

// The publisher's service panel ("UI/Settings/PendrixCustomServicePanel"): customer service, terms and privacy
// pages in the system browser. `PublisherHost` (ending in "/") is a setting of the panel's template.
class PendrixCustomServicePanel final : public Panel<PendrixCustomServicePanel> {
public:
    static constexpr const char* Name = "UI/Settings/PendrixCustomServicePanel";
    static constexpr const char* TermsPath = "Support/Terms/MobileTerms";
    static constexpr const char* PrivacyPath = "Support/Terms/MobilePrivacy";

    eng::Ref<eng::ui::Button> CustomServiceButton;
    eng::Ref<eng::ui::Button> TermsButton;
    eng::Ref<eng::ui::Button> PrivacyButton;
    std::string PublisherHost;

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
