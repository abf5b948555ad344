#include "challenges/KingBattlePanel.h"

#include <utility>

#include "core/ui/CanvasControl.h"
#include "rooms/NetBattleMessagePanel.h"

namespace Game {

ENG_RECORD_DEFINE(KingBattlePanel, ENG_FIELD(NetBattleMessagePanel))

void KingBattlePanel::ShowKingBattlePanel(std::function<void(KingBattlePanel*)> inCallback) {
    OpenOrNull(PanelCanvas::Main, std::move(inCallback));
}

void KingBattlePanel::GetKingBattlePanel(std::function<void(KingBattlePanel*)> inCallback) {
    CanvasControl* canvas = panel_detail::CanvasFor(PanelCanvas::Main, Name);
    if (!canvas) {
        if (inCallback) inCallback(nullptr);
        return;
    }
    canvas->GetPanelAsync<KingBattlePanel>(Name, [callback = std::move(inCallback)](KingBattlePanel* panel) {
        if (!panel) panel_detail::ReportNotOpened(Name);
        if (callback) callback(panel);
    });
}

} // namespace Game
