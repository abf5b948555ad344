/*
 * Shows how a king fight ended, keeping the points and reward texts apart from the panel so that a
 * result and the panel can come in either order. ShowPanel resets those texts and refills them
 * from a result the policy already holds, while ProcessKingResult stores a later one and redraws
 * the held panel. Refresh draws from two sources: the scores from the room's current policy, the
 * rest from the stored texts. Close drops the held panel before it runs the close callback.
 */
#include "challenges/KingResultPanel.h"

#include <algorithm>
#include <vector>

#include "account/AccountManager.h"
#include "challenges/RoomResultText.h"
#include "content/LocalizationText.h"
#include "net/http/GameNetworkHelper.h"
#include "progression/StageManager.h"
#include "rooms/KingResult.h"
#include "rooms/PVPBattlePolicy.h"
#include "rooms/RoomControl.h"
#include "rooms/RoomNetworkManager.h"

namespace Game {

ENG_RECORD_DEFINE(KingResultPanel, ENG_LISTED_FIELDS(GC_KING_RESULT_PANEL_FIELDS))

namespace {

// The open panel, and the texts of the result that arrived (shown by a panel opened later too).
eng::Ref<KingResultPanel>& OpenPanel() {
    static eng::Ref<KingResultPanel> panel;
    return panel;
}
struct Arrived {
    std::string gotScore;
    std::string reward;
};
Arrived& LastResult() {
    static Arrived arrived;
    return arrived;
}

// Null for no room, or for a room whose battle policy is of another kind; Refresh then leaves the
// score text as it stands.
const PVPBattlePolicy* PolicyOf(const Game::RoomControl* inRoom) {
    return inRoom ? dynamic_cast<const PVPBattlePolicy*>(inRoom->BattlePolicy.get()) : nullptr;
}

} // namespace

std::string KingResultPanel::ScoreLines(const PVPBattlePolicy& inPolicy) {
    return RoomRankText(inPolicy.KingFightScoreData);
}

void KingResultPanel::ShowPanel(const PVPBattlePolicy& inPolicy, std::function<void()> inOnClose) {
    // Cleared first, or the texts of an earlier fight would show until this fight's result
    // arrives.
    LastResult() = {};
    // A result that came before the end is shown at once.
    if (inPolicy.Result && inPolicy.Result->Error.empty())
        LastResult() = {LocalizationText::GetFormat("UI_Activity_GotScore", inPolicy.Result->GotScore()),
                        RoomRewardText(inPolicy.Result->ResultData)};
    Open(
        PanelCanvas::Top,
        [room = eng::Ref<Game::RoomControl>(inPolicy.RoomControl), inOnClose](KingResultPanel& panel) {
            panel.Room = room;
            panel.OnClose = inOnClose;
            OpenPanel().Reset(&panel);
            panel.Refresh();
        },
        inOnClose);
}

void KingResultPanel::ProcessKingResult(const std::shared_ptr<KingResult>& inResult) {
    if (!inResult) return;
    if (inResult->Error == KingResult::SessionErrorID) {
        GameNetworkHelper::OnSessionError();
        return;
    }
    const RoomNetworkManager* link = RoomNetworkManager::Instance();
    AccountManager* account = link ? link->Account : nullptr;
    if (inResult->ResultData && account && account->StageManager)
        account->StageManager->ProcessEndSceneResult(inResult->ResultData, {}, true);
    // Stored rather than written straight to the panel, so that a result arriving between
    // ShowPanel and the open callback is still drawn by that callback's Refresh.
    LastResult() = {LocalizationText::GetFormat("UI_Activity_GotScore", inResult->GotScore()),
                    RoomRewardText(inResult->ResultData)};
    if (KingResultPanel* panel = OpenPanel().Get()) panel->Refresh();
}

void KingResultPanel::OnScoreUpdate() {
    if (KingResultPanel* panel = OpenPanel().Get(); panel && panel->gameObject().activeInHierarchy()) panel->Refresh();
}

void KingResultPanel::Refresh() {
    if (ScoreText)
        if (const PVPBattlePolicy* policy = PolicyOf(Room.Get())) ScoreText->text = ScoreLines(*policy);
    if (GotScoreText) GotScoreText->text = LastResult().gotScore;
    if (RewardText) RewardText->text = LastResult().reward;
}

void KingResultPanel::OnAwake() {
    Listen(CloseButton, &KingResultPanel::Close);
}

void KingResultPanel::Close() {
    Hide();
    OpenPanel().Reset(nullptr);
    // The callback is taken out before it runs, so a second Close finds none and does not run it
    // twice.
    if (auto close = std::exchange(OnClose, nullptr)) close();
}

} // namespace Game
