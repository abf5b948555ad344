/*
 * Draws one role at a given HP share, feeding the same rate to the slot, the bar and the fallen
 * mark so that the three agree. The slot is drawn by the shared RoleSlots, which is handed the
 * slot object on each call.
 */
#include "challenges/ui/widgets/ExpeditionRoleUI.h"

#include "challenges/FriendFightHelpManager.h"
#include "character/data/CharacterStaticData.h"
#include "character/data/RoleData.h"
#include "engine/ui/Slider.h"
#include "items/ItemIconControl.h"
#include "roles/data/RoleSlots.h"

namespace Game {

ENG_RECORD_DEFINE(ExpeditionRoleUI, ENG_LISTED_FIELDS(GC_EXPEDITION_ROLE_UI_FIELDS))

void ExpeditionRoleUI::SetData(const std::shared_ptr<AccountData>& /*inAccount*/, float inRate,
                               const std::shared_ptr<CharacterStaticData>& inRow,
                               const std::shared_ptr<RoleData>& inRole) {
    // Without a row the picture and Role stay as they were; the stage card calls it this way.
    if (inRow) {
        Role = inRow;
        if (Image) ItemIconControl::GetIconSrpite(inRow->Image, Image.Get());
    }
    if (eng::GameObject* slot = RoleSettingItem.Get()) Need<RoleSlots>().ShowWithHP(*slot, inRole, inRate);
    // The value is set without raising the slider's change event.
    if (HPBar) HPBar->SetValueWithoutNotify(inRate);
    if (DeadTip) DeadTip->SetActive(inRate <= 0);
}

void ExpeditionRoleUI::SetNull() {
    if (eng::GameObject* slot = RoleSettingItem.Get()) Need<RoleSlots>().ShowEmpty(*slot);
}

} // namespace Game
