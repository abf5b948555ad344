#include "lobby/LobbyInstall.h"

#include <memory>

#include "core/ClientServices.h"
#include "core/ui/LobbyBarView.h"
#include "engine/core/GameObject.h"
#include "lobby/LobbyBgStaticData.h"
#include "lobby/LobbyToolBar.h"

namespace Game {

namespace {
class TopBarView final : public LobbyBarView {
public:
    eng::GameObject* Bar() const override {
        LobbyToolBar* bar = LobbyToolBar::Instance();
        return bar ? &bar->gameObject() : nullptr;
    }
};
} // namespace

void InstallLobby(ClientServices& services) {
    LobbyBgStaticData::RegisterParseEntry();
    LobbyToolBar::InstallItemLinks(services);
    // Toasts that ask for it rise over the lobby's top bar.
    services.Set<LobbyBarView>(std::make_shared<TopBarView>());
}

} // namespace Game
