#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/PanelKit.h"

namespace Game {

class ItemListUIControl;
class KingPlayerInfoUI;
class KingResult;
class KingScoreRecord;
class PVPBattlePolicy;
class RoomControl;

// The king fight's result ("UI/Activity/KingResultPanel", on the top canvas): the members placed by room score
// (rebuilt by later score syncs), then, once the member's result arrived, the points gained and the reward items.
// The exit button shows no earlier than 2 s after the panel was made and only once the result is in; then, with
// continuous fighting on and a ticket left, the fight-on countdown offers the next fight.
class KingResultPanel final : public Panel<KingResultPanel> {
public:
    static constexpr const char* Name = "UI/Activity/KingResultPanel";
    // Seconds before the exit button may show.
    static constexpr float ExitDelaySeconds = 2.0f;

#define GC_KING_RESULT_PANEL_FIELDS(F)                                                                                 \
    F(eng::Ref<eng::ui::Text>, AddScoreText)                                                                           \
    F(eng::Ref<Game::KingPlayerInfoUI>, RowTemplate)                                                                   \
    F(eng::Ref<Game::ItemListUIControl>, ItemListUIControl)                                                            \
    F(eng::Ref<eng::ui::Button>, ExitButton)
    ENG_DECLARE_FIELDS(GC_KING_RESULT_PANEL_FIELDS)
    // The rows of the last refresh, highest score first.
    std::vector<eng::Ref<KingPlayerInfoUI>> KingPlayerInfoUIList;
    std::function<void()> Callback;
    // The room whose king fight it shows.
    eng::Ref<Game::RoomControl> Room;
    // The member's result has been applied.
    bool IsGotResult = false;

    // Opens the panel for the policy's fight; when it cannot open, the callback runs at once.
    static void ShowPanel(const PVPBattlePolicy& inPolicy, std::function<void()> inCallback);
    // The member's result: "SessionError" goes to the session-error handling and changes nothing; otherwise the
    // reward is merged into the account and the panel (now or once open) shows the points and the items.
    static void ProcessKingResult(const std::shared_ptr<KingResult>& inResult);
    // The loaded panel rebuilds its rows.
    static void OnScoreUpdate();
    // Rebuilds the rows from the policy's scores, writing each record's place back; the player's own record, or
    // null (also without a policy).
    const KingScoreRecord* RefleshData();
    // With continuous fighting on and a king ticket held, the fight-on countdown; continuing sets the king
    // page's fight-on flag and exits.
    void PrcoessContinueFight();
    // Runs the callback (the room ends, back to the lobby) and hides the panel.
    void OnExit();
    void Close() {
        OnExit();
    }

    void OnEnable() override;

protected:
    void OnAwake() override;

private:
    void ShowResult(const KingResult& inResult);
    eng::Routine CoExit();
};
ENG_RECORD_DECLARE(KingResultPanel)
ENG_REGISTER_COMPONENT(KingResultPanel)

} // namespace Game
