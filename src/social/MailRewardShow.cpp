#include "social/MailRewardShow.h"

#include <utility>

#include "core/ui/UiText.h"
#include "items/ExtraRewardUIControl.h"
#include "shops/GetNewRoleShowPanel.h"

namespace Game {

void MailRewardShow::Show(const ItemList& items, ItemList newRoles) {
    if (items.empty()) return;
    ExtraRewardUIControl::ShowPanel(UiText::Get("UI_MsgBox_GetItem"), items, [roles = std::move(newRoles)] {
        if (!roles.empty()) GetNewRoleShowPanel::ShowPanel(roles, nullptr);
    });
}

} // namespace Game
