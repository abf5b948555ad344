#pragma once

#include <functional>
#include <string>

#include "core/ui/PanelKit.h"

namespace Game {

// Confirms the signed-in edition SDK user ("UI/Login/FennockLoginPanel"): OK answers true, change account
// answers false; either hides the panel.
class FennockLoginPanel final : public Panel<FennockLoginPanel> {
public:
    static constexpr const char* Name = "UI/Login/FennockLoginPanel";

#define GC_FENNOCK_LOGIN_PANEL_FIELDS(F)                                                                               \
    F(eng::Ref<eng::ui::Text>, UserName)                                                                               \
    F(eng::Ref<eng::ui::Button>, OKButton, ChangeAccountButton)
    ENG_DECLARE_FIELDS(GC_FENNOCK_LOGIN_PANEL_FIELDS)
    std::function<void(bool)> Callback;

    // Opens the panel on the main canvas and, when shown, sets the name and the callback.
    static void ShowPanel(const std::string& userName, std::function<void(bool)> callback);
    void OnOK();
    void OnChangeAccount();

    void OnAwake() override;
};

ENG_RECORD_DECLARE(FennockLoginPanel)
ENG_REGISTER_COMPONENT(FennockLoginPanel)

} // namespace Game
