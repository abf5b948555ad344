#pragma once

#include <functional>
#include <string>

#include "core/ui/PanelKit.h"

namespace Game {

class ClientServices;

// The login bulletin ("UI/LoginBulletinUIControl"), shown once per process during start-up with the title and
// text of the bulletin reply; start-up waits until it is closed, by its close button or the device back key.
// The callback runs once.
class LoginBulletinUIControl final : public Panel<LoginBulletinUIControl> {
public:
    static constexpr const char* Name = "UI/LoginBulletinUIControl";

#define GC_LOGIN_BULLETIN_UI_CONTROL_FIELDS(F)                                                                         \
    F(eng::Ref<eng::ui::Text>, TitleText, ContentText)                                                                 \
    F(eng::Ref<eng::ui::Button>, CloseButton)
    ENG_DECLARE_FIELDS(GC_LOGIN_BULLETIN_UI_CONTROL_FIELDS)
    std::function<void()> Callback;

    // Makes start-up open this panel for its bulletin step (the LoginBulletinView service).
    static void Install(ClientServices& services);

    // Opens the bulletin on the top canvas; when ready, sets the texts and keeps the callback. When the panel
    // cannot be opened the callback runs at once, so that start-up goes on without a bulletin.
    static void ShowPanel(const std::string& inTitle, const std::string& inContent, std::function<void()> inCallback);
    // A bulletin panel exists under the top canvas and is active.
    static bool IsShow();
    // Closes the open bulletin as its close button does.
    static void HidePanel();

    // The close button: hides the panel, then calls the callback when one is set.
    void OnClose();

    void OnAwake() override;

private:
    static LoginBulletinUIControl* Find();
};
ENG_RECORD_DECLARE(LoginBulletinUIControl)
ENG_REGISTER_COMPONENT(LoginBulletinUIControl)

} // namespace Game
