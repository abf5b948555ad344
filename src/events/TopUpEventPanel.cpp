/*
 * Opens the item module's reward panel for what a claim created, and returns false without opening
 * it when there is nothing to show.
 */
#include "events/TopUpEventPanel.h"

#include "core/ui/UiText.h"
#include "items/ExtraRewardUIControl.h"

namespace Game {

bool ShowEventRewardPopup(const std::shared_ptr<CreateItemResult>& items) {
    if (!items || items->Items.empty()) return false;
    ExtraRewardUIControl::ShowPanel(UiText::Get("UI_MsgBox_GetItem"), items->Items, nullptr, true);
    return true;
}

} // namespace Game
