/*
 * Shows the start-up bulletin and tells the waiting caller when it is closed. Start-up code
 * reaches it through the LoginBulletinView service, whose adapter here forwards to the panel's
 * static methods. Those methods find the panel under the top canvas on each call and keep no
 * pointer to it. Every way of closing ends in OnClose, which hands back the callback.
 */
#include "account/ui/LoginBulletinUIControl.h"

#include <memory>

#include "core/ClientServices.h"
#include "core/LoginBulletinView.h"
#include "core/ui/CanvasControl.h"
#include "engine/base/Log.h"
#include "engine/core/ActiveInChildren.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Listen.h"

namespace Game {

namespace {

// The bulletin on this panel.
class BulletinPanelView final : public LoginBulletinView {
public:
    void Show(const std::string& title, const std::string& content, Done onClose) override {
        LoginBulletinUIControl::ShowPanel(title, content, std::move(onClose));
    }
    bool IsShown() const override { return LoginBulletinUIControl::IsShow(); }
    void Hide() override { LoginBulletinUIControl::HidePanel(); }
};

} // namespace

void LoginBulletinUIControl::Install(ClientServices& services) {
    services.Set<LoginBulletinView>(std::make_shared<BulletinPanelView>());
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

// The canvas's own panel lookup comes first; the search through its children covers a bulletin
// that the lookup does not return under this name.
LoginBulletinUIControl* LoginBulletinUIControl::Find() {
    CanvasControl* canvas = CanvasControl::TopCanva();
    if (!canvas) return nullptr;
    if (auto* panel = dynamic_cast<LoginBulletinUIControl*>(canvas->FindPanel(Name))) return panel;
    return canvas->gameObject().GetComponentInChildren<LoginBulletinUIControl>(true);
}

bool LoginBulletinUIControl::IsShow() {
    // Asked every frame: without a bulletin on an active object under the top canvas (the engine's live list
    // tells, without a walk) none is shown.
    CanvasControl* canvas = CanvasControl::TopCanva();
    if (!canvas) return false;
    // Find can search the children, so it is reached only when one of these two cheaper tests has
    // found a candidate.
    if (!dynamic_cast<LoginBulletinUIControl*>(canvas->FindPanel(Name)) &&
        !eng::AnyActiveInChildren<LoginBulletinUIControl>(canvas->gameObject()))
        return false;
    LoginBulletinUIControl* panel = Find();
    // A panel found by name may be a hidden one, so its active state decides the answer.
    return panel && panel->gameObject().activeInHierarchy();
}

void LoginBulletinUIControl::HidePanel() {
    // Calling this on a bulletin that was already closed runs no callback, as OnClose has emptied
    // the member by then.
    if (LoginBulletinUIControl* panel = Find()) panel->OnClose();
}

void LoginBulletinUIControl::OnClose() {
    gameObject().SetActive(false);
    // The callback is taken out and the member cleared before the call. A second close then has
    // nothing to run, and a callback that shows another bulletin can store its own callback
    // without having it wiped afterwards.
    auto callback = std::move(Callback);
    Callback = nullptr;
    if (callback) callback();
}

ENG_RECORD_DEFINE(LoginBulletinUIControl, ENG_LISTED_FIELDS(GC_LOGIN_BULLETIN_UI_CONTROL_FIELDS))

} // namespace Game
