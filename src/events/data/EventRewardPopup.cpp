/*
 * Shows an event claim's items through the screen router under the reward title, and returns false
 * without opening anything when there are none.
 */
#include "events/data/EventRewardPopup.h"

#include "core/ui/UiText.h"
#include "items/data/CreateItemResult.h"
#include "items/data/Screens.h"

namespace Game {

bool ShowEventRewardPopup(const std::shared_ptr<CreateItemResult>& items) {
    if (!items || items->Items.empty()) return false;
    OpenScreen(RewardPopupScreen, {.title = UiText::Get("UI_MsgBox_GetItem"), .items = items->Items, .merge = true});
    return true;
}

} // namespace Game
