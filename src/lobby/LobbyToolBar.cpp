#include "lobby/LobbyToolBar.h"

#include <memory>
#include <string>
#include <utility>

#include "core/ClientServices.h"
#include "core/GameControl.h"
#include "core/ui/MessageBoxControl.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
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

namespace {
// Runs the actions from `index` on, each once the previous one called its finish callback.
void RunLoadActions(std::shared_ptr<std::vector<LobbyToolBar::LoadAction>> actions, std::size_t index) {
    if (index >= actions->size()) return;
    auto called = std::make_shared<bool>(false);
    (*actions)[index]([actions, index, called] {
        if (std::exchange(*called, true)) return;
        RunLoadActions(actions, index + 1);
    });
}
} // namespace

void LobbyToolBar::RunSaveLoadActions() {
    if (SaveLoadActions.empty()) return;
    RunLoadActions(std::make_shared<std::vector<LoadAction>>(std::exchange(SaveLoadActions, {})), 0);
}

void LobbyToolBar::OnDestroy() {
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
    if (eng::Component* top = _PanelHistory.back().Get()) top->gameObject().SetActive(false);
    _PanelHistory.pop_back();
    if (eng::Component* below = _PanelHistory.back().Get()) below->gameObject().SetActive(true);
}

void LobbyToolBar::OnHome() {
    SaveLoadActions.clear();
    for (auto& panel : _PanelHistory) {
        if (panel) panel->gameObject().SetActive(false);
    }
    _PanelHistory.clear();
}

void LobbyToolBar::OnActivityShop(const std::string& itemId) {
    eng::log::Info("Lobby: the activity shop of item {} opens with the shops", itemId);
}

void LobbyToolBar::InstallItemLinks() {
    auto& registry = eng::ComponentRegistry::Instance();
    registry.Register<LobbyToolBar>();
    ClientServices::Current().Set<LobbyBarMoves>(std::make_shared<ToolBarMoves>());
}

} // namespace Game
