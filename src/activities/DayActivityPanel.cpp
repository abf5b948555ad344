/*
 * Opens the panel on the main canvas and hands it its activity.
 */
#include "activities/DayActivityPanel.h"

namespace Game {

void DayActivityPanel::ShowPanel(std::shared_ptr<ActivityStaticData> inActivity,
                                 std::function<void(DayActivityPanel*)> inCallback) {
    OpenOrNull(PanelCanvas::Main,
               [inActivity = std::move(inActivity), inCallback = std::move(inCallback)](DayActivityPanel* panel) {
                   // Set before the caller's callback runs, so that callback can already read the
                   // activity; a null panel is still passed on.
                   if (panel) panel->NowActivity = inActivity;
                   if (inCallback) inCallback(panel);
               });
}

ENG_RECORD_DEFINE(DayActivityPanel)

} // namespace Game
