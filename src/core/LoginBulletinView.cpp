/*
 * Shows one bulletin panel made from a template and runs its close callback when it is closed. The
 * open panel and its callback sit in one record held by the current client services, and Show,
 * Hide and the panel's button all work on that record. Closing goes through CloseBulletin, which
 * empties the record before it calls back.
 */
#include "core/LoginBulletinView.h"

#include <string_view>
#include <utility>

#include "core/ClientServices.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Game {

namespace {

constexpr const char* BulletinTemplate = "UI/LoginBulletinUIControl";

// The default bulletin panel: one at a time, kept with the client's services.
struct BulletinPanel {
    eng::Ref<eng::GameObject> panel;
    LoginBulletinView::Done onClose;
};
BulletinPanel& Bulletin() {
    return ClientServices::Current().Own<BulletinPanel>([] { return BulletinPanel(); });
}

void CloseBulletin() {
    auto& state = Bulletin();
    // The callback is taken out and the record cleared before it runs, so it runs once and may
    // itself open a new bulletin without this close wiping it. The explicit nullptr is needed
    // because a moved-from std::function has an unspecified value.
    auto onClose = std::move(state.onClose);
    state.onClose = nullptr;
    if (eng::GameObject* panel = state.panel.Get()) {
        panel->SetActive(false);
        eng::Destroy(panel);
    }
    state.panel.Reset();
    if (onClose) onClose();
}

void SetLabel(eng::GameObject& root, std::string_view name, const std::string& value) {
    eng::GameObject* child = root.FindDescendant(name);
    if (auto* text = child ? child->GetComponent<eng::ui::Text>() : nullptr) text->text = value;
}

void ShowBulletinTemplate(const std::string& title, const std::string& content, LoginBulletinView::Done onClose) {
    CloseBulletin(); // a panel still open is replaced
    auto source = eng::Resources::LoadTemplate(BulletinTemplate);
    if (!source) {
        eng::log::Error("login bulletin: no panel template \"{}\"; the bulletin is skipped", BulletinTemplate);
        // Start-up waits on this callback, so it has to run even when no panel appears.
        if (onClose) onClose();
        return;
    }
    eng::GameObject* panel = eng::Instantiate(*source);
    if (!panel) {
        if (onClose) onClose();
        return;
    }
    SetLabel(*panel, "Title", title);
    SetLabel(*panel, "Content", content);
    auto& state = Bulletin();
    state.panel.Reset(panel);
    state.onClose = std::move(onClose);
    eng::GameObject* close = panel->FindDescendant("Close");
    // The listener captures nothing and finds the panel through the record when clicked.
    if (auto* button = close ? close->GetComponent<eng::ui::Button>() : nullptr)
        button->onClick.AddListener([] { CloseBulletin(); });
    else
        eng::log::Warning("login bulletin: the panel has no \"Close\" button; only the back key closes it");
}

} // namespace

void LoginBulletinView::Default::Show(const std::string& title, const std::string& content, Done onClose) {
    ShowBulletinTemplate(title, content, std::move(onClose));
}

bool LoginBulletinView::Default::IsShown() const {
    eng::GameObject* panel = Bulletin().panel.Get();
    return panel && panel->activeInHierarchy();
}

void LoginBulletinView::Default::Hide() {
    // Without a live panel nothing happens, so a second Hide does not call back again.
    if (Bulletin().panel.Get()) CloseBulletin();
}

} // namespace Game
