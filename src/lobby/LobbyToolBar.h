#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/ui/Panel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// The lobby's top bar. So far its existence (Instance), the lobby's back key and a panel history (push, back,
// home); the activity shop opens with the shops.
class LobbyToolBar : public Panel<LobbyToolBar> {
public:
    // Reopens one lobby screen and calls its finish callback once the screen is open.
    using LoadAction = std::function<void(std::function<void()>)>;
    // The screens to reopen when the lobby comes back after a battle, in order; it outlives the lobby scene.
    // Going home empties it.
    static inline std::vector<LoadAction> SaveLoadActions;
    // Empties SaveLoadActions and runs its actions one after another, each once the previous one finished; the
    // scene loader calls it when the lobby scene has loaded.
    static void RunSaveLoadActions();

    // Set when the top bar awakes and cleared when it is destroyed: non-null exactly while it exists.
    static LobbyToolBar* Instance();

    // The lobby's back key: answers every open message box; with nothing left to close, the client object's
    // quit question (GameControl::ProcessBackQuitGame). The panel history, chat and waiting boxes join with the
    // lobby.
    void ProcessOnBackEvent();

    // Pushes a panel on the history (hiding the panel on top when asked).
    void ShowPanel(eng::Component* panel, bool hidePrevious);
    // Goes back one panel: with fewer than two entries home, else the top panel is hidden and popped and the one
    // below shown.
    void OnBack();
    // Hides every panel of the history and clears it.
    void OnHome();
    // The shop screen at the activity of the self-choice shop that takes the item as price (logged until the shops
    // provide it).
    void OnActivityShop(const std::string& itemId);
    const std::vector<eng::Ref<eng::Component>>& PanelHistory() const { return _PanelHistory; }

    // Installs back, home and the activity shop as the item screens' LobbyBarMoves service (on the bar that exists
    // then).
    static void InstallItemLinks();

    void OnDestroy() override;

protected:
    void OnAwake() override;

private:
    std::vector<eng::Ref<eng::Component>> _PanelHistory;
};
ENG_RECORD(LobbyToolBar)
ENG_REGISTER_COMPONENT(LobbyToolBar)

} // namespace Game
