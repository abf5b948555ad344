/*
 * Carries the confirmed picture from the picker to the forging screen. OnOk copies the choice,
 * closes the picker and fills the forging screen's gem page from the callback that receives that
 * panel.
 */
#include "social/HeadPicPanel.h"

#include "items/ItemIconControl.h"
#include "runes/GemUpgradePanel.h"
#include "runes/PetForgingPanel.h"
#include "social/HeadPicStaticData.h"

namespace Game {

void HeadPicPanel::OnOk() {
    if (_NowSelectID.empty() || ChangeIcon) return;
    PetForgingPanel::_ItemExchangeFormulaID.clear();
    // An id without a row gives the table's default row, so the icon name stays empty only when
    // there is no default either.
    const auto picture = HeadPicStaticData::GetStaticData(_NowSelectID);
    const std::string icon = picture ? picture->IconFullName() : std::string();
    // Copied before Hide, so the callback holds its own strings and reads nothing from this panel.
    const std::string roleId = _NowSelectRoleID;
    const std::string petId = _NowSelectPetID;
    Hide();
    PetForgingPanel::GetPanel([icon, roleId, petId](PetForgingPanel* screen) {
        if (!screen) return;
        if (Game::GemUpgradePanel* gems = screen->GemUpgradePanel.Get()) {
            if (ItemIconControl* frame = gems->HeadFrame.Get()) {
                if (frame->Icon) ItemIconControl::GetIconSrpite(icon, frame->Icon.Get());
                frame->gameObject().SetActive(true);
            }
            gems->SetRoleEquip(roleId, petId);
            gems->SetQualityTab(true);
            gems->OnMakeRoleFragment();
        }
        if (screen->OKButton) screen->OKButton->SetActive(true);
        if (screen->CostMoneyObject) screen->CostMoneyObject->SetActive(true);
    });
}

ENG_RECORD_DEFINE(HeadPicPanel)

} // namespace Game
