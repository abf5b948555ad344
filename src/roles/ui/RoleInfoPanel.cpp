/*
 * Turns a role into two parallel text columns, attribute names and formatted values. SetRoleData
 * keeps the role, has it build its battle data with the account, collects key and value pairs in
 * display order, then joins them line by line into the two text fields. Closing goes back through
 * the lobby links.
 */
#include "roles/ui/RoleInfoPanel.h"

#include <string>
#include <utility>
#include <vector>

#include "account/data/AccountData.h"
#include "character/data/AttributeData.h"
#include "character/data/AttributeStaticData.h"
#include "character/data/CharacterData.h"
#include "character/data/RoleData.h"
#include "content/AssetBundleControl.h"
#include "content/LocalizationText.h"
#include "core/ClientServices.h"
#include "core/EngineHelper.h"
#include "core/model/GameControl.h"
#include "core/ui/LobbyLinks.h"
#include "engine/base/Log.h"
#include "roles/RoleAttrFormat.h"

namespace Game {

void RoleInfoPanel::OnAwake() {
    Listen(CloseButton, &RoleInfoPanel::OnClose);
}

void RoleInfoPanel::SetRoleData(std::shared_ptr<Game::RoleData> inRoleData) {
    // Stored before the checks below, so RoleData() returns the new role even when a missing
    // account or attribute set makes the function leave early. In those cases, and for a null
    // role, the columns keep their earlier text.
    _RoleData = std::move(inRoleData);
    if (!_RoleData) return;
    const AccountData* account = AccountRecord();
    if (!account) {
        eng::log::Warning("RoleInfoPanel: no account model; the list stays as it is");
        return;
    }
    const auto data = _RoleData->CreateCharacterData(*account);
    // The battle data may be null, or carry no attribute set; both end in the same early return.
    const auto set = data ? data->Attr : nullptr;
    if (!set) return;
    // Stands in when the set has no attribute row, so the lines below can read fields without a
    // null test each. It is a named local because the reference may bind to it and must stay valid
    // until the list is built.
    const AttributeStaticData none{};
    const AttributeStaticData& row = set->AttributeStaticData() ? *set->AttributeStaticData() : none;

    using F = RoleAttrFormat;
    // The order here is the order on screen. Values called on the set come from its computed
    // attributes, while those read from the row are the plain table figures. A new line needs a
    // matching localization key.
    const std::vector<std::pair<const char*, std::string>> lines = {
        {"UI_Attribute_MAX_HP", F::Integer(set->MAX_HP())},
        {"UI_Attribute_SPEED", F::TwoDecimals(set->SPEED())},
        {"UI_Attribute_ATTACK", F::Integer(set->ATTACK())},
        {"UI_Attribute_CRT_RATE", F::TwoDecimalPercent(set->CRT_RATE())},
        {"UI_Attribute_CRT_DMG_Rate", F::TwoDecimalPercent(set->CRT_DMG_Rate())},
        {"UI_Attribute_CRT_Resist_Rate", F::TwoDecimalPercent(set->CRT_Resist_Rate())},
        {"UI_Attribute_DEFENSE", F::Integer(set->DEFENSE())},
        {"UI_Attribute_ATK_SPEED", F::TwoDecimalPercent(row.ATK_SPEED)},
        {"UI_Attribute_MASTER_PHYSICAL", F::TwoDecimalPercent(row.MASTER_PHYSICAL)},
        {"UI_Attribute_MASTER_DARK", F::TwoDecimalPercent(row.MASTER_DARK)},
        {"UI_Attribute_MASTER_FIRE", F::TwoDecimalPercent(row.MASTER_FIRE)},
        {"UI_Attribute_MASTER_LIGHT", F::TwoDecimalPercent(row.MASTER_LIGHT)},
        {"UI_Attribute_MASTER_WATER", F::TwoDecimalPercent(row.MASTER_WATER)},
        {"UI_Attribute_MASTER_THUNDER", F::TwoDecimalPercent(row.MASTER_THUNDER)},
        {"UI_Attribute_MASTER_WIND", F::TwoDecimalPercent(row.MASTER_WIND)},
        {"UI_Attribute_RESIST_DARK", F::TwoDecimalPercent(row.RESIST_DARK)},
        {"UI_Attribute_RESIST_FIRE", F::TwoDecimalPercent(row.RESIST_FIRE)},
        {"UI_Attribute_RESIST_LIGHT", F::TwoDecimalPercent(row.RESIST_LIGHT)},
        {"UI_Attribute_RESIST_WATER", F::TwoDecimalPercent(row.RESIST_WATER)},
        {"UI_Attribute_RESIST_THUNDER", F::TwoDecimalPercent(row.RESIST_THUNDER)},
        {"UI_Attribute_RESIST_WIND", F::TwoDecimalPercent(row.RESIST_WIND)},
        {"UI_Attribute_HP_RECOVER", F::Integer(set->HP_RECOVER())},
        {"UI_Attribute_VAMPIRE", F::TwoDecimalPercent(set->VAMPIRE())},
        {"UI_Attribute_SKILLUP", "+" + row.SKILLUP},
        {"UI_Attribute_WEIGHT", F::Integer(set->WEIGHT())},
    };
    std::string names;
    std::string values;
    for (const auto& [key, value] : lines) {
        // Both columns break on this one test, which keeps each value level with its name: two
        // entries give "A\nB" and "1\n2", with no break at the start or end.
        if (!names.empty()) {
            names += '\n';
            values += '\n';
        }
        names += LocalizationText::Get(key);
        values += value;
    }
    EngineHelper::SetTextValue(Attribute.Get(), names);
    EngineHelper::SetTextValue(Value.Get(), values);
    AssetBundleControl::ResetFont(&gameObject());
}

void RoleInfoPanel::OnClose() {
    ClientServices::Current().Get<LobbyLinks>().Back();
}

ENG_RECORD_DEFINE(RoleInfoPanel, ENG_LISTED_FIELDS(GC_ROLE_INFO_PANEL_FIELDS))

} // namespace Game
