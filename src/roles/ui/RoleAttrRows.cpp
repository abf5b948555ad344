/*
 * Maps an attribute set onto two lists of rows by fixed position. FillAttackAndDefence pairs each
 * index with a text key and a number format, and SetRow does the lookup and the writing. The index
 * is the only link between a value and its row, so the order of the lists decides where each
 * number appears.
 */
#include "roles/ui/RoleAttrRows.h"

#include "character/data/AttributeData.h"
#include "content/LocalizationText.h"
#include "roles/RoleAttrFormat.h"

namespace Game {

void RoleAttrRows::SetRow(const List& list, std::size_t index, const std::string& nameKey, const std::string& value) {
    // A list of three rows takes indices 0 to 2 and drops index 3 without affecting the others.
    if (index >= list.size()) return;
    if (AttrItem* row = list[index].Get()) row->SetData(LocalizationText::Get(nameKey), value);
}

void RoleAttrRows::FillAttackAndDefence(const List& attackList, const List& defenceList, const AttributeData& set) {
    SetRow(attackList, 0, "UI_Attribute_ATTACK", RoleAttrFormat::Integer(set.ATTACK()));
    SetRow(attackList, 1, "UI_Attribute_CRT_RATE", RoleAttrFormat::CustomOneDecimalPercent(set.CRT_RATE()));
    SetRow(attackList, 2, "UI_Attribute_CRT_DMG_Rate", RoleAttrFormat::CustomOneDecimalPercent(set.CRT_DMG_Rate()));
    SetRow(attackList, 3, "UI_Attribute_ATK_SPEED", RoleAttrFormat::CustomTwoDecimals(set.ATK_SPEED()));
    SetRow(defenceList, 0, "UI_Attribute_MAX_HP", RoleAttrFormat::Integer(set.MAX_HP()));
    SetRow(defenceList, 1, "UI_Attribute_DEFENSE", RoleAttrFormat::Integer(set.DEFENSE()));
    SetRow(defenceList, 2, "UI_Attribute_CRT_Resist_Rate",
           RoleAttrFormat::CustomOneDecimalPercent(set.CRT_Resist_Rate()));
    SetRow(defenceList, 3, "UI_Attribute_SPEED", RoleAttrFormat::CustomTwoDecimals(set.SPEED()));
}

} // namespace Game
