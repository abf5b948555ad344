/*
 * Fills the result panel from the abyss record and the room result, either of which may be
 * missing, and hands control back through the close callback. ShowPanel stores that callback in
 * the panel, and Close takes it out and runs it.
 */
#include "challenges/AbyssResultPanel.h"

#include "challenges/AbyssPlayerData.h"
#include "challenges/RoomResultText.h"
#include "content/LocalizationText.h"
#include "rooms/PVEResult.h"

namespace Game {

ENG_RECORD_DEFINE(AbyssResultPanel, ENG_LISTED_FIELDS(GC_ABYSS_RESULT_PANEL_FIELDS))

void AbyssResultPanel::ShowPanel(std::shared_ptr<AbyssPlayerData> inRecord, std::shared_ptr<PVEResult> inResult,
                                 std::function<void()> inOnClose) {
    Open(
        PanelCanvas::Main,
        [record = std::move(inRecord), result = std::move(inResult), inOnClose](AbyssResultPanel& panel) {
            // A missing result shows the losing text.
            const bool win = result && result->Win;
            if (panel.ResultText)
                panel.ResultText->text = LocalizationText::Get(win ? "UI_Activity_AbyssWin" : "UI_Activity_AbyssLose");
            // Layer counts from 0 and is shown from 1: a stored 4 reads as 5.
            if (panel.LayerText) panel.LayerText->text = record ? std::to_string(record->Layer + 1) : std::string();
            if (panel.BossDamageText)
                panel.BossDamageText->text = record ? std::to_string(record->BossDamage) + "%" : std::string();
            if (panel.RewardText) panel.RewardText->text = RoomRewardText(result ? result->Result : nullptr);
            panel.OnClose = inOnClose;
        },
        inOnClose);
}

void AbyssResultPanel::OnAwake() {
    Listen(CloseButton, &AbyssResultPanel::Close);
}

void AbyssResultPanel::Close() {
    Hide();
    // The callback is taken out before it runs, so a second close does not repeat it, and a
    // callback set while it runs is kept.
    if (auto close = std::exchange(OnClose, nullptr)) close();
}

} // namespace Game
