#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/ui/PanelKit.h"

namespace Game {

class KingResult;
class PVPBattlePolicy;
class RoomControl;

// The king fight's result ("UI/Activity/KingResultPanel", on the top canvas): the members' scores as the fight
// ended (refreshed by later score syncs), then, once the member's result arrived, the points credited and the
// reward items. Its close button hides it and runs the close callback (the room ends, back to the lobby).
class KingResultPanel final : public Panel<KingResultPanel> {
public:
    static constexpr const char* Name = "UI/Activity/KingResultPanel";

#define GC_KING_RESULT_PANEL_FIELDS(F)                                                                                 \
    F(eng::Ref<eng::ui::Text>, ScoreText, GotScoreText, RewardText)                                                    \
    F(eng::Ref<eng::ui::Button>, CloseButton)
    ENG_DECLARE_FIELDS(GC_KING_RESULT_PANEL_FIELDS)
    std::function<void()> OnClose;
    // The room whose king fight it shows.
    eng::Ref<Game::RoomControl> Room;

    // Opens the panel for the policy's fight; when it cannot open, the close callback runs at once.
    static void ShowPanel(const PVPBattlePolicy& inPolicy, std::function<void()> inOnClose);
    // The member's result: "SessionError" shows the session-error box and applies nothing; otherwise the reward
    // is applied to the account and the panel (now or once open) shows the points and the items.
    static void ProcessKingResult(const std::shared_ptr<KingResult>& inResult);
    // The open panel redraws its scores.
    static void OnScoreUpdate();
    // One line per member, highest score first: "rank. name score".
    static std::string ScoreLines(const PVPBattlePolicy& inPolicy);
    void Refresh();
    void Close();

protected:
    void OnAwake() override;
};
ENG_RECORD_DECLARE(KingResultPanel)
ENG_REGISTER_COMPONENT(KingResultPanel)

} // namespace Game
