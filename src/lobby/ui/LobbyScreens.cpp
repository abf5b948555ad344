#include "lobby/LobbyInstall.h"

#include <memory>

#include "core/ClientServices.h"
#include "core/ui/LobbyBarView.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "lobby/ui/ButtonClickEffectControl.h"
#include "lobby/ui/DescriptionPanel.h"
#include "lobby/ui/LobbyControl.h"
#include "lobby/ui/LobbyEquip3DModelControl.h"
#include "lobby/ui/LobbyFullScreenControl.h"
#include "lobby/ui/LobbyMainUIControl.h"
#include "lobby/ui/LobbyRoleControl.h"
#include "lobby/ui/LobbyScreenLinks.h"
#include "lobby/ui/LobbyToolBar.h"

namespace Game {

namespace {
class TopBarView final : public LobbyBarView {
public:
    eng::GameObject* Bar() const override {
        LobbyToolBar* bar = LobbyToolBar::Live();
        return bar ? &bar->gameObject() : nullptr;
    }
};
} // namespace

void RegisterLobbyScreens(ClientServices& services) {
    LobbyToolBar::InstallItemLinks(services);
    InstallLobbyLinks(services);
    // The lobby's main screen, its full-screen view, the description panel its screens open and the click effect
    // the lobby screens' buttons carry.
    auto& registry = eng::ComponentRegistry::Instance();
    // The lobby scene's control and its role figures, which only the lobby's screens drive.
    registry.Register<LobbyRoleControl>();
    registry.Register<LobbyControl>();
    registry.Register<LobbyEquip3DModelControl>();
    registry.Register<LobbyMainUIControl>();
    registry.Register<LobbyFullScreenControl>();
    registry.Register<DescriptionPanel>();
    registry.Register<ButtonClickEffectControl>();
    // Toasts that ask for it rise over the lobby's top bar.
    services.Set<LobbyBarView>(std::make_shared<TopBarView>());
}

} // namespace Game
