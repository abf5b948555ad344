/*
 * Fills the information popup from a private copy of the role. The fight value comes from the
 * copy, recomputed against an empty account; the attack, defence and alive figures come from a
 * separate attribute set calculated from the same attribute row. The mastery and resistance rows
 * read that attribute row directly, and the portrait, name and element come from the character
 * row.
 */
#include "roles/ui/RoleInfoUI.h"

#include "account/data/AccountData.h"
#include "character/data/AttributeData.h"
#include "character/data/AttributeStaticData.h"
#include "character/data/CharacterStaticData.h"
#include "character/data/RoleData.h"
#include "core/EngineHelper.h"
#include "core/MiscSetting.h"
#include "core/widgets/IconAsyncControl.h"
#include "items/ItemIconControl.h"
#include "roles/RoleAttrFormat.h"
#include "roles/ui/RoleAttrRows.h"

namespace Game {

void RoleInfoUI::SetData(const std::shared_ptr<RoleData>& inRoleData) {
    if (!inRoleData) return;
    // Recomputed without account data, on a copy: the owned record keeps the totals with the account's bonuses.
    Game::RoleData role(*inRoleData);
    // An empty account stands in for the player's, so that none of the player's bonuses enter the
    // figures.
    const AccountData noAccount;
    // Has to run before CharacterAttribute is read: this call does the recomputing, and an earlier
    // read would see the totals copied from the owned record.
    const float fightValue = role.FightValue(&noAccount, true);
    const auto& total = role.CharacterAttribute();
    const auto base = total ? total->AttributeStaticData() : nullptr;
    // Calculated from the base row rather than taken from the role's totals, so these rows do not
    // follow the fight value's computation.
    AttributeData set;
    set.CalculateAttr(base, 1);
    RoleAttrRows::FillAttackAndDefence(AttackList, DefenceList, set);

    // Replaces a missing base row, so the ten element rows below are still written, with a default
    // row's values.
    const AttributeStaticData none{};
    const AttributeStaticData& row = base ? *base : none;
    using F = RoleAttrFormat;
    // The second argument is the position in the list. Both element lists use the same order,
    // light 0, dark 1, fire 2, water 3, wind 4, so mastery and resistance of an element share an
    // index.
    RoleAttrRows::SetRow(AttackMagicList, 0, "UI_Attribute_MASTER_LIGHT", F::CustomOneDecimalPercent(row.MASTER_LIGHT));
    RoleAttrRows::SetRow(AttackMagicList, 1, "UI_Attribute_MASTER_DARK", F::CustomOneDecimalPercent(row.MASTER_DARK));
    RoleAttrRows::SetRow(AttackMagicList, 2, "UI_Attribute_MASTER_FIRE", F::CustomOneDecimalPercent(row.MASTER_FIRE));
    RoleAttrRows::SetRow(AttackMagicList, 3, "UI_Attribute_MASTER_WATER", F::CustomOneDecimalPercent(row.MASTER_WATER));
    RoleAttrRows::SetRow(AttackMagicList, 4, "UI_Attribute_MASTER_WIND", F::CustomOneDecimalPercent(row.MASTER_WIND));
    RoleAttrRows::SetRow(DefenceAttackList, 0, "UI_Attribute_RESIST_LIGHT",
                         F::CustomOneDecimalPercent(row.RESIST_LIGHT));
    RoleAttrRows::SetRow(DefenceAttackList, 1, "UI_Attribute_RESIST_DARK", F::CustomOneDecimalPercent(row.RESIST_DARK));
    RoleAttrRows::SetRow(DefenceAttackList, 2, "UI_Attribute_RESIST_FIRE", F::CustomOneDecimalPercent(row.RESIST_FIRE));
    RoleAttrRows::SetRow(DefenceAttackList, 3, "UI_Attribute_RESIST_WATER",
                         F::CustomOneDecimalPercent(row.RESIST_WATER));
    RoleAttrRows::SetRow(DefenceAttackList, 4, "UI_Attribute_RESIST_WIND", F::CustomOneDecimalPercent(row.RESIST_WIND));

    EngineHelper::SetTextValue(AttackValueText.Get(), F::DefaultNumber(fightValue));
    EngineHelper::SetTextValue(AliveValueText.Get(), F::Integer(set.AliveValue()));
    // Without a character row the name, portrait and element icon stay as they were, although the
    // figures above are already updated.
    if (const auto character = role.CharacterStaticData()) {
        EngineHelper::SetTextValue(RoleName.Get(), character->CHAR_NAME());
        ItemIconControl::GetIconSrpite(character->Icon, RoleImage.Get());
        IconAsyncControl::LoadIcon(MiscSetting::Instance().GetElementIcon(character->Element), Element.Get());
    }
}

ENG_RECORD_DEFINE(RoleInfoUI, ENG_FIELD(AttackList), ENG_FIELD(DefenceList), ENG_FIELD(AttackMagicList),
                  ENG_FIELD(DefenceAttackList), ENG_FIELD(AttackValueText), ENG_FIELD(AliveValueText),
                  ENG_FIELD(RoleName), ENG_FIELD(RoleImage), ENG_FIELD(Element))

} // namespace Game
