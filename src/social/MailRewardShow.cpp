/*
 * Chains two screens through the popup's close handler, which owns the new roles so that they last
 * until it runs; without new roles nothing follows the popup.
 */
#include "social/MailRewardShow.h"

#include <utility>

#include "core/ui/UiText.h"
#include "items/data/Screens.h"
#include "shops/data/Screens.h"

namespace Game {

void MailRewardShow::Show(const ItemList& items, ItemList newRoles) {
    if (items.empty()) return;
    OpenScreen(RewardPopupScreen,
               {.title = UiText::Get("UI_MsgBox_GetItem"), .items = items, .onClose = [roles = std::move(newRoles)] {
                    if (!roles.empty()) OpenScreen(GetNewRoleShowPanelScreen, {.roles = roles});
                }});
}

} // namespace Game
