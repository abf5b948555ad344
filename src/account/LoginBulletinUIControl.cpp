/*
 * Puts the login bulletin behind the start-up steps, so that start-up can show, query and hide it
 * without knowing the panel class. ShowPanel stores the caller's callback in the panel, and the
 * close button and HidePanel both end in OnClose, which runs it.
 */
#include "account/LoginBulletinUIControl.h"

#include "core/StartupSteps.h"
#include "core/ui/CanvasControl.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Listen.h"

namespace Game {

void LoginBulletinUIControl::Install(StartupSteps& steps) {
    steps.ShowLoginBulletin = [](const std::string& title, const std::string& content, StartupSteps::Done onClose) {
        ShowPanel(title, content, std::move(onClose));
    };
    steps.IsLoginBulletinShown = [] { return IsShow(); };
    steps.HideLoginBulletin = [] { HidePanel(); };
}

void LoginBulletinUIControl::OnAwake() {
    Listen(CloseButton, &LoginBulletinUIControl::OnClose);
}

void LoginBulletinUIControl::ShowPanel(const std::string& inTitle, const std::string& inContent,
                                       std::function<void()> inCallback) {
    // Without the panel start-up goes on without the bulletin.
    Open(
        PanelCanvas::Top,
        [title = inTitle, content = inContent, callback = inCallback](LoginBulletinUIControl& panel) {
            if (eng::ui::Text* text = panel.TitleText.Get()) text->text = title;
            if (eng::ui::Text* text = panel.ContentText.Get()) text->text = content;
            panel.Callback = callback;
        },
        [callback = inCallback] {
            if (callback) callback();
        });
}

LoginBulletinUIControl* LoginBulletinUIControl::Find() {
    CanvasControl* canvas = CanvasControl::TopCanva();
    if (!canvas) return nullptr;
    // The lookup by name comes first; the search through the canvas's children is the fallback.
    if (auto* panel = dynamic_cast<LoginBulletinUIControl*>(canvas->FindPanel(Name))) return panel;
    return canvas->gameObject().GetComponentInChildren<LoginBulletinUIControl>(true);
}

bool LoginBulletinUIControl::IsShow() {
    LoginBulletinUIControl* panel = Find();
    // Closing only deactivates the panel, so finding one does not prove that it is showing.
    return panel && panel->gameObject().activeInHierarchy();
}

void LoginBulletinUIControl::HidePanel() {
    if (LoginBulletinUIControl* panel = Find()) panel->OnClose();
}

void LoginBulletinUIControl::OnClose() {
    gameObject().SetActive(false);
    // Moved out and then set to null, since a moved-from function has no guaranteed state. A
    // second close therefore calls nothing, and a callback that opens the bulletin again can store
    // a new one.
    auto callback = std::move(Callback);
    Callback = nullptr;
    if (callback) callback();
}

} // namespace Game
