/*
 * Turns a finished fight's result into three texts and shows them on a panel that runs a callback
 * when closed. The texts are built before the panel is opened, so the open callback carries plain
 * strings and no longer needs the result.
 */
#include "challenges/PVP1V1ResultPanel.h"

#include "challenges/PVP1V1Result.h"
#include "challenges/RoomResultText.h"
#include "content/LocalizationText.h"

namespace Game {

ENG_RECORD_DEFINE(PVP1V1ResultPanel, ENG_LISTED_FIELDS(GC_PVP1V1_RESULT_PANEL_FIELDS))

std::string PVP1V1ResultPanel::ScoreLine(const PVP1V1Result& inResult) {
    // std::to_string writes a minus but no plus, so the plus is added here: 1200 with 15 gives
    // "1200 (+15)", with -8 "1200 (-8)", with 0 "1200 (+0)".
    return std::to_string(inResult.NowScore) + " (" + (inResult.AddScore >= 0 ? "+" : "") +
           std::to_string(inResult.AddScore) + ")";
}

void PVP1V1ResultPanel::ShowPanel(const std::shared_ptr<PVP1V1Result>& inResult, std::function<void()> inOnClose) {
    if (!inResult) {
        if (inOnClose) inOnClose();
        return;
    }
    const std::string outcome =
        LocalizationText::Get(inResult->IsWin ? "UI_Activity_AIPVPWin" : "UI_Activity_AIPVPLose");
    const std::string score = ScoreLine(*inResult);
    const std::string reward = RoomRewardText(inResult->ResultData);
    Open(
        PanelCanvas::Top,
        [=](PVP1V1ResultPanel& panel) {
            if (panel.ResultText) panel.ResultText->text = outcome;
            if (panel.ScoreText) panel.ScoreText->text = score;
            if (panel.RewardText) panel.RewardText->text = reward;
            panel.OnClose = inOnClose;
        },
        inOnClose);
}

void PVP1V1ResultPanel::OnAwake() {
    Listen(CloseButton, &PVP1V1ResultPanel::Close);
}

void PVP1V1ResultPanel::Close() {
    Hide();
    // Emptied before the call, so closing again does not run the callback twice.
    if (auto close = std::exchange(OnClose, nullptr)) close();
}

} // namespace Game
