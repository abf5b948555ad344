#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/ui/Panel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"

namespace Game {

class ClientServices;

// The lobby's top bar. So far its existence (Instance), the lobby's back key, a panel history (push, back, home)
// and the reopen list replayed after a battle; the activity shop opens with the shops.
class LobbyToolBar : public Panel<LobbyToolBar> {
public:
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
    // Hides every panel of the history and clears it; the reopen list is emptied too.
    void OnHome();

    // An action that reopens one panel with the arguments it was first opened with and calls its finish callback
    // exactly once (also when the panel cannot be opened).
    using ReopenAction = std::function<void(std::function<void()> finish)>;
    // The reopen actions the lobby's panels record as they open; it outlives the lobby scene. A pop trims it to
    // the history's length (one entry at most), home empties it.
    static std::vector<ReopenAction>& SaveLoadActions();
    // Replays the reopen actions one after another on the client object (each after the previous one finished;
    // the list is emptied first, so the panels record themselves again), then calls the callback.
    static void LoadPrePanel(std::function<void()> inCallback);
    // The shop screen at the activity of the self-choice shop that takes the item as price (logged until the shops
    // provide it).
    void OnActivityShop(const std::string& itemId);
    const std::vector<eng::Ref<eng::Component>>& PanelHistory() const { return _PanelHistory; }
    // Whether the history holds a panel.
    bool HasAnyPanelOnMainPanel() const { return !_PanelHistory.empty(); }

    // Installs back, home and the activity shop as the item screens' LobbyBarMoves service (on the bar that exists
    // then).
    static void InstallItemLinks(ClientServices& services);

    void OnDestroy() override;

protected:
    void OnAwake() override;

private:
    std::vector<eng::Ref<eng::Component>> _PanelHistory;
};
ENG_RECORD(LobbyToolBar)
ENG_REGISTER_COMPONENT(LobbyToolBar)

} // namespace Game
