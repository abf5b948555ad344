/*
 * Opens the holiday panel through the lobby opener, with one step that fills in the activity and
 * one that repeats the open.
 */
#include "activities/HolidayActivityPanel.h"

#include <utility>

#include "lobby/LobbyPanelOpener.h"

namespace Game {

void HolidayActivityPanel::ShowPanel(std::shared_ptr<ActivityStaticData> inActivity,
                                     std::function<void(HolidayActivityPanel*)> inCallback) {
    // Both steps need the activity, so each copies the shared pointer; moving it into one would
    // leave the other empty.
    LobbyPanelOpener::Open<HolidayActivityPanel>(
        [inActivity, inCallback = std::move(inCallback)](HolidayActivityPanel* panel) {
            if (panel) panel->Activity = inActivity;
            if (inCallback) inCallback(panel);
        },
        [inActivity](std::function<void(HolidayActivityPanel*)> reopened) {
            ShowPanel(inActivity, std::move(reopened));
        });
}

ENG_RECORD_DEFINE(HolidayActivityPanel)

} // namespace Game
