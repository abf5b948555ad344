#pragma once

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"

namespace Game {

// The lobby's top bar. So far only its existence (Instance) and the lobby's back key.
class LobbyToolBar : public eng::Component {
public:
    // Set when the top bar awakes and cleared when it is destroyed: non-null exactly while it exists.
    static LobbyToolBar* Instance();

    // The lobby's back key: answers every open message box; with nothing left to close, the client object's
    // quit question (GameControl::ProcessBackQuitGame). The panel history, chat and waiting boxes join with the
    // lobby.
    void ProcessOnBackEvent();

    std::string_view TypeName() const override { return "LobbyToolBar"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;
    void OnDestroy() override;
};
ENG_REGISTER_COMPONENT(LobbyToolBar)

} // namespace Game
