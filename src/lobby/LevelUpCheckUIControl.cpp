#include "lobby/LevelUpCheckUIControl.h"

#include "core/ui/CanvasControl.h"
#include "engine/base/Log.h"

namespace Game {

void LevelUpCheckUIControl::ShowPanel(std::shared_ptr<LevelEventStaticData> inLastLevel,
                                      std::shared_ptr<LevelEventStaticData> inNowLevel) {
    CanvasControl* canvas = CanvasControl::TopCanva();
    if (!canvas) {
        eng::log::Warning("level-up panel: no canvas to open it on");
        return;
    }
    canvas->ShowPanelAsync<LevelUpCheckUIControl>(
        Name, [last = std::move(inLastLevel), now = std::move(inNowLevel)](LevelUpCheckUIControl* panel) mutable {
            if (!panel) {
                eng::log::Warning("level-up panel \"{}\" could not be opened", Name);
                return;
            }
            panel->LastLevel = std::move(last);
            panel->NowLevel = std::move(now);
        });
}

} // namespace Game
