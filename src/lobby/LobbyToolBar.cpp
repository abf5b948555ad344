/*
 * Keeps the lobby's stack of open panels and a separate static list of actions that reopen them.
 * ShowPanel pushes, OnBack pops one entry and OnHome drops them all, with the last two also
 * shortening the reopen list. LoadPrePanel takes that list and replays it in a coroutine, one
 * action at a time. Item screens reach the bar through a service that looks up the current
 * instance on each call.
 */
#include "lobby/LobbyToolBar.h"

#include <memory>
#include <string>

#include "core/ClientServices.h"
#include "core/GameControl.h"
#include "core/ui/MessageBoxControl.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "items/ItemScreenServices.h"

namespace Game {

namespace {
eng::Ref<LobbyToolBar>& Current() {
    static eng::Ref<LobbyToolBar> instance;
    return instance;
}

// Back, home and the activity shop on the bar that exists at the time.
class ToolBarMoves final : public LobbyBarMoves {
public:
    void Back() override {
        if (LobbyToolBar* bar = LobbyToolBar::Instance()) bar->OnBack();
    }
    void Home() override {
        if (LobbyToolBar* bar = LobbyToolBar::Instance()) bar->OnHome();
    }
    void ActivityShop(const std::string& itemId) override {
        if (LobbyToolBar* bar = LobbyToolBar::Instance()) bar->OnActivityShop(itemId);
    }
};
} // namespace

LobbyToolBar* LobbyToolBar::Instance() {
    return Current().Get();
}

void LobbyToolBar::OnAwake() {
    Current().Reset(this);
}

void LobbyToolBar::OnDestroy() {
    // When a newer bar has already registered itself, destroying the old one must not clear it.
    if (Current().Get() == this) Current().Reset();
}

void LobbyToolBar::ProcessOnBackEvent() {
    if (MessageBoxControl::IsShow()) {
        MessageBoxControl::DestroyAllBox();
        return;
    }
    if (GameControl* control = GameControl::Existing()) control->ProcessBackQuitGame();
}

void LobbyToolBar::ShowPanel(eng::Component* panel, bool hidePrevious) {
    if (!panel) return;
    // Pushing the panel that is already on top skips the hide but still adds a second entry. An
    // entry whose panel is gone is skipped too.
    if (hidePrevious && !_PanelHistory.empty() && _PanelHistory.back() && _PanelHistory.back().Get() != panel) {
        _PanelHistory.back()->gameObject().SetActive(false);
    }
    _PanelHistory.emplace_back(panel);
    panel->gameObject().SetActive(true);
}

void LobbyToolBar::OnBack() {
    if (_PanelHistory.size() < 2) {
        OnHome();
        return;
    }
    // Hiding comes before showing, so a panel that fills both top entries ends up visible.
    if (eng::Component* top = _PanelHistory.back().Get()) top->gameObject().SetActive(false);
    _PanelHistory.pop_back();
    // The reopen list loses its last entry just when it is now longer than the history. With 3
    // panels and 3 actions, a pop leaves 2 and 2; with 3 panels and 1 action, the action stays.
    if (_PanelHistory.size() < SaveLoadActions().size()) SaveLoadActions().pop_back();
    if (eng::Component* below = _PanelHistory.back().Get()) below->gameObject().SetActive(true);
}

void LobbyToolBar::OnHome() {
    for (auto& panel : _PanelHistory) {
        if (panel) panel->gameObject().SetActive(false);
    }
    _PanelHistory.clear();
    SaveLoadActions().clear();
}

std::vector<LobbyToolBar::ReopenAction>& LobbyToolBar::SaveLoadActions() {
    static std::vector<ReopenAction> actions;
    return actions;
}

namespace {

// Both parameters are taken by value, so the coroutine owns them across its waits.
eng::Routine CoLoadPrePanel(std::vector<LobbyToolBar::ReopenAction> actions, std::function<void()> inCallback) {
    for (auto& action : actions) {
        // The flag is shared with the finish callback, which may run in a later frame. An action
        // that finishes at once costs no frame.
        auto loaded = std::make_shared<bool>(false);
        if (action)
            action([loaded] { *loaded = true; });
        else
            *loaded = true;
        while (!*loaded)
            co_yield eng::WaitEndOfFrame{};
    }
    if (inCallback) inCallback();
}

} // namespace

void LobbyToolBar::LoadPrePanel(std::function<void()> inCallback) {
    std::vector<ReopenAction> actions;
    // Swapping empties the static list first, so panels that record themselves while reopening
    // don't add to the list being replayed.
    actions.swap(SaveLoadActions());
    GameControl* control = GameControl::Existing();
    // With nothing to run the coroutine on, the taken actions are dropped, but the callback still
    // runs so that its caller can go on.
    if (!control) {
        eng::log::Error("LobbyToolBar: no client object to reopen the lobby's panels on");
        if (inCallback) inCallback();
        return;
    }
    control->StartCoroutine(CoLoadPrePanel(std::move(actions), std::move(inCallback)));
}

void LobbyToolBar::OnActivityShop(const std::string& itemId) {
    eng::log::Info("Lobby: the activity shop of item {} opens with the shops", itemId);
}

void LobbyToolBar::InstallItemLinks(ClientServices& services) {
    auto& registry = eng::ComponentRegistry::Instance();
    registry.Register<LobbyToolBar>();
    services.Set<LobbyBarMoves>(std::make_shared<ToolBarMoves>());
}

} // namespace Game
