/*
 * Opens the level-up panel and stores both level rows in it from the callback, which shares their
 * ownership; null rows are stored unchecked.
 */
#include "lobby/LevelUpCheckUIControl.h"

#include "core/ui/CanvasControl.h"
#include "engine/base/Log.h"

namespace Game {

void LevelUpCheckUIControl::ShowPanel(std::shared_ptr<LevelEventStaticData> inLastLevel,
                                      std::shared_ptr<LevelEventStaticData> inNowLevel) {
    Open(PanelCanvas::Top, [last = std::move(inLastLevel), now = std::move(inNowLevel)](LevelUpCheckUIControl& panel) {
        panel.LastLevel = last;
        panel.NowLevel = now;
    });
}

} // namespace Game
