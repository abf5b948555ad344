/*
 * Fills the level-up notice by comparing two level rows and reading the account's energy and
 * battle points. ShowPanel hands in the rows and triggers the fill, while OnEnable covers
 * activation by other routes. Both end in Show, which prefers the account's current row to the one
 * handed in.
 */
#include "lobby/ui/LevelUpCheckUIControl.h"

#include <string>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/data/LevelEventStaticData.h"
#include "content/AssetBundleControl.h"
#include "content/PublicVariableStaticData.h"
#include "core/model/GameControl.h"
#include "core/ui/CanvasControl.h"
#include "engine/core/GameObject.h"
#include "items/ItemManager.h"
#include "items/data/RecoverItemData.h"

namespace Game {

namespace {
void SetNumber(const eng::Ref<eng::ui::Text>& text, int value) {
    if (text) text->text = std::to_string(value);
}
} // namespace

void LevelUpCheckUIControl::ShowPanel(std::shared_ptr<LevelEventStaticData> inLastLevel,
                                      std::shared_ptr<LevelEventStaticData> inNowLevel) {
    Open(PanelCanvas::Top, [last = std::move(inLastLevel), now = std::move(inNowLevel)](LevelUpCheckUIControl& panel) {
        // The rows must be set before SetActive, because activation can run OnEnable, which hides
        // the panel when either row is absent.
        panel.LastLevel = last;
        panel.NowLevel = now;
        // A panel object used before may be active already, so OnEnable does not run again: fill it here.
        panel.gameObject().SetActive(true);
        panel.Show();
    });
}

void LevelUpCheckUIControl::OnEnable() {
    if (!LastLevel || !NowLevel) {
        Hide();
        return;
    }
    Show();
}

void LevelUpCheckUIControl::Update() {
    gameObject().SetAsLastSibling();
}

// Can run twice in one opening, from OnEnable and from ShowPanel; the second run only writes the
// texts again.
void LevelUpCheckUIControl::Show() {
    GameControl* control = GameControl::Existing();
    std::shared_ptr<AccountData> account = control ? control->AccountData() : nullptr;
    // The account's own row wins; without an account the row handed in stands.
    if (account && account->Info) NowLevel = account->NowLevel();
    if (!NowLevel || !LastLevel) {
        Hide();
        return;
    }
    SetNumber(LevelText, NowLevel->Level);
    const int energy = account && account->Info ? account->Info->Energy : 0;
    // The account's energy is taken to include the level's gift already, so the old value is
    // worked out backwards: energy 130 with a gift of 30 shows 100, then 130.
    if (LastLevel->EnergyLimit != NowLevel->EnergyLimit) {
        SetNumber(APLvOld, energy - NowLevel->EnergyGive);
        SetNumber(APLvNew, energy);
    }
    ItemManager* items = control ? control->ItemManager() : nullptr;
    // Unlike the other pairs, this one does not depend on a change between levels; it needs only a
    // held record of the battle point item.
    if (auto record = items ? items->GetRecoverItemMap_byID(PublicVariableStaticData::BPStaticID()) : nullptr) {
        SetNumber(BPLvOld, record->Count);
        SetNumber(BPLvNew, PublicVariableStaticData::BPMax());
    }
    if (LastLevel->RoleLvRestric != NowLevel->RoleLvRestric) {
        SetNumber(RoleLimitLvOld, LastLevel->RoleLvRestric);
        SetNumber(RoleLimitLvNew, NowLevel->RoleLvRestric);
    }
    if (LastLevel->EuipLvRestrict != NowLevel->EuipLvRestrict) {
        SetNumber(EquipLimitLvOld, LastLevel->EuipLvRestrict);
        SetNumber(EquipLimitLvNew, NowLevel->EuipLvRestrict);
    }
    AssetBundleControl::ResetFont(&gameObject());
}

ENG_RECORD_DEFINE(LevelUpCheckUIControl, ENG_LISTED_FIELDS(GC_LEVEL_UP_CHECK_UI_CONTROL_FIELDS))

} // namespace Game
