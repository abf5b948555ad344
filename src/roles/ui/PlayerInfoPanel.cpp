/*
 * Fills a sheet of text widgets from one role and slides it in or out through an animator flag.
 * SetData clears the row holder, raises the flag, then writes two groups of numbers: totals the
 * role computes with the account, and raw fields read from its attribute row. OnCancel lowers the
 * same flag and hands control back to the lobby history.
 */
#include "roles/ui/PlayerInfoPanel.h"

#include "character/data/AttributeData.h"
#include "character/data/AttributeStaticData.h"
#include "character/data/RoleData.h"
#include "content/AssetBundleControl.h"
#include "core/ClientServices.h"
#include "core/EngineHelper.h"
#include "core/model/GameControl.h"
#include "core/ui/LobbyLinks.h"
#include "engine/anim/Animator.h"
#include "roles/RoleAttrFormat.h"

namespace Game {

namespace {
// Bool parameter on the sheet's animator: SetData sets it to slide in, OnCancel clears it to slide
// out.
constexpr const char* kSlideFlag = "InOut";
}

void PlayerInfoPanel::OnAwake() {
    Listen(CancelButton, &PlayerInfoPanel::OnCancel);
}

void PlayerInfoPanel::Init() {
    EngineHelper::DestroyAllChild(AttrAnchor.Get());
}

void PlayerInfoPanel::SetData(const std::shared_ptr<RoleData>& inRoleData) {
    // Clearing comes before the null check, so a null role still empties the holder while the
    // texts keep what they last showed.
    Init();
    if (!inRoleData) return;
    if (eng::Animator* animator = gameObject().GetComponent<eng::Animator>()) animator->SetBool(kSlideFlag, true);

    const AccountData* account = AccountRecord();
    using F = RoleAttrFormat;
    EngineHelper::SetTextValue(PlayerName.Get(), inRoleData->Name());
    EngineHelper::SetTextValue(FightValue.Get(), F::Truncated(inRoleData->FightValue(account, true)));
    EngineHelper::SetTextValue(Attack.Get(), F::Integer(inRoleData->Attack(account, false)));
    EngineHelper::SetTextValue(Defense.Get(), F::Integer(inRoleData->Defense(account, false)));
    EngineHelper::SetTextValue(HP.Get(), F::Integer(inRoleData->MaxHP(account, false)));

    const auto& set = inRoleData->CharacterAttribute();
    const AttributeStaticData none{};
    // A role without an attribute set, or a set without its row, reads from the
    // default-constructed `none`. `row` is a reference, so `none` has to stay in scope until the
    // last field is written.
    const AttributeStaticData& row = set && set->AttributeStaticData() ? *set->AttributeStaticData() : none;
    EngineHelper::SetTextValue(Str.Get(), F::Truncated(row.Strength));
    EngineHelper::SetTextValue(Agi.Get(), F::Truncated(row.Agility));
    EngineHelper::SetTextValue(Sta.Get(), F::Truncated(row.Stamina));
    EngineHelper::SetTextValue(Cri.Get(), F::OneDecimalPercent(row.CRT_RATE));
    EngineHelper::SetTextValue(Cri_Dmg.Get(), F::OneDecimalPercent(row.CRT_DMG_Rate));
    EngineHelper::SetTextValue(Cri_Res.Get(), F::OneDecimalPercent(row.CRT_Resist_Rate));
    EngineHelper::SetTextValue(Vampire.Get(), F::OneDecimalPercent(row.VAMPIRE));
    EngineHelper::SetTextValue(Atk_Speed.Get(), F::OneDecimalPercent(row.ATK_SPEED));
    EngineHelper::SetTextValue(Light.Get(), F::WholeBlankPercent(row.MASTER_LIGHT));
    EngineHelper::SetTextValue(Dark.Get(), F::WholeBlankPercent(row.MASTER_DARK));
    EngineHelper::SetTextValue(Fire.Get(), F::WholeBlankPercent(row.MASTER_FIRE));
    EngineHelper::SetTextValue(Water.Get(), F::WholeBlankPercent(row.MASTER_WATER));
    EngineHelper::SetTextValue(Wind.Get(), F::WholeBlankPercent(row.MASTER_WIND));
    EngineHelper::SetTextValue(Thunder.Get(), F::WholeBlankPercent(row.MASTER_THUNDER));
    // Runs after the last text is written, so it covers the whole sheet in one pass.
    AssetBundleControl::ResetFont(&gameObject());
}

void PlayerInfoPanel::OnCancel() {
    if (eng::Animator* animator = gameObject().GetComponent<eng::Animator>()) animator->SetBool(kSlideFlag, false);
    ClientServices::Current().Get<LobbyLinks>().Back();
}

ENG_RECORD_DEFINE(PlayerInfoPanel, ENG_LISTED_FIELDS(GC_PLAYER_INFO_PANEL_FIELDS))

} // namespace Game
