#pragma once

#include <functional>
#include <memory>

#include "core/ui/PanelKit.h"

namespace Game {

class KingPlayerInfoUI;
class KingRankDataList;
class PvpRoomMatch;
class RewardUIItem;
namespace GNET {
class LobbyControl;
}

// The king fight page ("UI/Activity/KingPVPPanel"): the player's king row and the world king ranking (queried at
// most once per 60 s per ranking toggle), the current king buff, one fight's reward, the entry tickets (item "65")
// with the times to the next refill and to the weekly reset, the shop and the reward information. Its start
// (within the king activity's open hours, or with the developer switch on) runs the stage checks, the team
// selection, then matching into a king room of four, filled with AI players by the room master.
class PVPKingPanel final : public Panel<PVPKingPanel> {
public:
    static constexpr const char* Name = "UI/Activity/KingPVPPanel";
    // Seconds between two ranking queries of one toggle.
    static constexpr float RankQuerySeconds = 60.0f;
    // The master's AI requests and their spacing.
    static constexpr int AIRequests = 4;
    static constexpr float AIRequestGapSeconds = 15.0f;
    // Rows the ranking shows below the own row's place before the list's end pulls it back.
    static constexpr int VisibleRows = 6;
    // Set by the king and co-operative result panels when the player fights on; the next page creation starts
    // matching with retry.
    static inline bool IsContinueFight = false;

#define GC_PVP_KING_PANEL_FIELDS(F)                                                                                    \
    F(eng::Ref<Game::RewardUIItem>, Reward)                                                                            \
    F(eng::Ref<eng::ui::RecyclingList>, RankList)                                                                      \
    F(eng::Ref<eng::GameObject>, RankCell, BlockStartButton)                                                           \
    F(eng::Ref<Game::KingPlayerInfoUI>, PlayerInfoUI)                                                                  \
    F(eng::Ref<eng::ui::Text>, ItemCount, TimeDescription, WeekResetTime, KingDescription)                             \
    F(eng::Ref<eng::ui::Image>, KingImage)                                                                             \
    F(eng::Ref<eng::ui::Button>, StartButton, StoreButton, RewardButton)                                               \
    F(eng::Ref<eng::ui::Toggle>, PlayerRankToggle, WorldRankToggle)
    ENG_DECLARE_FIELDS(GC_PVP_KING_PANEL_FIELDS)
    std::shared_ptr<Game::KingRankDataList> KingRankDataList;
    float LastUpdateTime = 0;
    float PlayerRankNextQueryTime = 0;
    float WroldRankNextQueryTime = 0;

    PVPKingPanel();
    ~PVPKingPanel() override;

    // Opens the page, pushes it on the lobby's history and records its reopening; the callback (may be empty)
    // gets it, or null when it cannot open.
    static void ShowPanel(std::function<void(PVPKingPanel*)> inCallback);

    void QueryRankData();
    void QueryWorldRankData();
    void OnQueryPlayerRank(bool inOn);
    void OnQueryWorldRank(bool inOn);
    void DisplayRankDataList(const std::shared_ptr<Game::KingRankDataList>& inData);
    void DisplayItem(eng::GameObject& inCell, int inIndex);
    // The entry tickets held.
    static int GetEnterItemCount();
    // The ticket count, the refill frame and the start button or its block.
    void ShowEnterItems();
    // True for the match-room manager's world list.
    static bool IsShowReward(const Game::KingRankDataList* inList);
    // Where a ranking list starts showing: 0 for the world list; otherwise the own row's place, pulled back so
    // that the last VisibleRows rows fill the view near the list's end.
    static int FirstShownIndex(const Game::KingRankDataList& inList, bool inWorldList);
    void OnStore();
    void OnShowReward();
    // Within the open hours (or with the developer switch): the stage checks, then ProcessStartMatch.
    void OnStartMatch();
    void OnLimitChecked(bool enter);
    // The team selection; its confirm goes back to this page and starts matching without retry.
    void ProcessStartMatch();
    void OnRolesChosen(bool confirmed);
    void ProcessMatch(bool inRetry);
    void ProcessDisconnectWhenMatch(bool inRetry);
    // The wait box's cancel.
    void OnCancelMatch();
    // The room link's lobby control while matching.
    GNET::LobbyControl* LobbyControl() const;
    PvpRoomMatch& Match() {
        return *match_;
    }
    void ProcessQueryFB(const std::function<void()>& inCallback) {
        if (inCallback) inCallback();
    }

    bool WantsUpdate() const override {
        return true;
    }
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    void OnAwake() override;

private:
    void QueryRanking(float& inNextQueryTime);
    std::unique_ptr<PvpRoomMatch> match_;
};
ENG_RECORD_DECLARE(PVPKingPanel)
ENG_REGISTER_COMPONENT(PVPKingPanel)

} // namespace Game
