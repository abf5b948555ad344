#pragma once

#include <functional>
#include <memory>

#include "core/ui/PanelKit.h"

namespace Game {

class PvpRoomMatch;
class RankItemUI;
class RewardUIItem;
namespace GNET {
class LobbyControl;
}

// The one-against-one page ("UI/Activity/PVP1V1Panel"): the weekly ladder and the player's row with its score
// level, the entry tickets (item "70") with the times to the next refill and to the weekly reset, one fight's
// reward, the shop and the reward information. Its start (with a ticket) runs the stage checks, the team selection,
// then matching into a room of two; a master still alone after the lobby wait asks once for an AI opponent.
class PVP1V1Panel final : public Panel<PVP1V1Panel> {
public:
    static constexpr const char* Name = "UI/Activity/PVP1V1Panel";
    // Set by the result panel when the player fights on; the next page creation starts matching with retry.
    static inline bool IsContinueFight = false;

#define GC_PVP1V1_PANEL_FIELDS(F)                                                                                      \
    F(eng::Ref<eng::ui::RecyclingList>, RankList)                                                                      \
    F(eng::Ref<eng::GameObject>, RankCell, HideStartButton)                                                            \
    F(eng::Ref<Game::RankItemUI>, PlayerRankUI)                                                                        \
    F(eng::Ref<Game::RewardUIItem>, Reward)                                                                            \
    F(eng::Ref<eng::ui::Text>, ItemCount, TimeTip, WeekResetTime)                                                      \
    F(eng::Ref<eng::ui::Button>, StartButton, StoreButton, RewardButton)
    ENG_DECLARE_FIELDS(GC_PVP1V1_PANEL_FIELDS)
    float LastUpdateTime = 0;

    PVP1V1Panel();
    ~PVP1V1Panel() override;

    // Opens the page, pushes it on the lobby's history and records its reopening; the callback (may be empty)
    // gets it, or null when it cannot open.
    static void ShowPanel(std::function<void(PVP1V1Panel*)> inCallback);

    // The ticket count, the refill tip and the start button or its stand-in.
    void ShowEnterItems();
    void OnShowRank(eng::GameObject& inCell, int inIndex);
    void OnShowReward();
    void OnStore();
    // The start button: without a ticket the not-enough box; else the stage checks, the team selection, matching.
    void OnMatch();
    void ProcessMatch(bool inRetry);
    void ProcessDisconnectWhenMatch(bool inRetry);
    // The wait box's cancel.
    void OnCancelMatch();
    GNET::LobbyControl* LobbyControl() const;
    PvpRoomMatch& Match() {
        return *match_;
    }

    bool WantsUpdate() const override {
        return true;
    }
    void Update() override;
    void OnEnable() override;

protected:
    void OnAwake() override;

private:
    void OnLadder(bool inOk);
    // The team of the pre-fight selection confirmed: back from the selection, then the match.
    void OnRolesChosen(bool confirmed);
    std::unique_ptr<PvpRoomMatch> match_;
};
ENG_RECORD_DECLARE(PVP1V1Panel)
ENG_REGISTER_COMPONENT(PVP1V1Panel)

} // namespace Game
