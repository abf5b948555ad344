#pragma once

#include "core/ui/PanelKit.h"

namespace Game {

// Binds the current account, once, to the platform sign-in or to the social network
// ("UI/Settings/BindAccountPanel"). The marks show which id is bound; an account with any binding cannot bind
// again.
class BindAccountPanel final : public Panel<BindAccountPanel> {
public:
    static constexpr const char* Name = "UI/Settings/BindAccountPanel";

#define GC_BIND_ACCOUNT_PANEL_FIELDS(F)                                                                                \
    F(eng::Ref<eng::GameObject>, FacebookBinded, GoogleBinded)                                                         \
    F(eng::Ref<eng::ui::Button>, FacebookBindButton, GoogleBindButton)
    ENG_DECLARE_FIELDS(GC_BIND_ACCOUNT_PANEL_FIELDS)

    // Opens the panel on the main canvas and refreshes it.
    static void ShowPanel();
    void Refresh();
    void OnGoogle();
    void OnFacebook();

    void OnAwake() override;
};

ENG_RECORD_DECLARE(BindAccountPanel)
ENG_REGISTER_COMPONENT(BindAccountPanel)

} // namespace Game
