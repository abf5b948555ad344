#pragma once

#include <functional>

#include "core/ui/PanelKit.h"

namespace Game {

// The settings screen's account panel ("UI/Settings/LogoutPanel"): log out (forget the saved account and sign
// out of every sign-in service; a guest account is warned first) or simply return to the login scene.
class LogoutPanel final : public Panel<LogoutPanel> {
public:
    static constexpr const char* Name = "UI/Settings/LogoutPanel";

#define GC_LOGOUT_PANEL_FIELDS(F) F(eng::Ref<eng::ui::Button>, LogoutButton, ReturnToLoginButton)
    ENG_DECLARE_FIELDS(GC_LOGOUT_PANEL_FIELDS)

    // Opens the panel on the main canvas.
    static void ShowPanel() {
        Open(PanelCanvas::Main, nullptr);
    }
    // The logout itself is LogOutAccount (account/AccountLogout.h).
    void OnLogout();
    void OnReturnToLogin();

protected:
    void OnAwake() override;
};

ENG_RECORD_DECLARE(LogoutPanel)
ENG_REGISTER_COMPONENT(LogoutPanel)

} // namespace Game
