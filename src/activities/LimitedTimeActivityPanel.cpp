/*
 * Opens the page on the main canvas and hands it its activity; the point record is not set here.
 */
#include "activities/LimitedTimeActivityPanel.h"

namespace Game {

void LimitedTimeActivityPanel::ShowPanel(std::shared_ptr<ActivityStaticData> inActivity,
                                         std::function<void(LimitedTimeActivityPanel*)> inCallback) {
    OpenOrNull(PanelCanvas::Main, [inActivity = std::move(inActivity),
                                   inCallback = std::move(inCallback)](LimitedTimeActivityPanel* panel) {
        // Assigned ahead of the callback, which can therefore read the activity at once.
        if (panel) panel->NowActivity = inActivity;
        if (inCallback) inCallback(panel);
    });
}

ENG_RECORD_DEFINE(LimitedTimeActivityPanel)

} // namespace Game
