/*
 * Shows a role's large picture and name, then tints the background and picks the icon by the
 * role's element. SetData reads the character row and hands its element to SetBGColor, which looks
 * it up in a fixed table.
 */
#include "roles/ui/RoleImagePreviewPanel.h"

#include "character/data/CharacterStaticData.h"
#include "core/EngineHelper.h"
#include "core/widgets/IconAsyncControl.h"
#include "items/ItemIconControl.h"

namespace Game {

namespace {

struct ElementLook {
    CharacterStaticData::CharacterElement element;
    const char* icon;
    const char* colour;
};

// Found by element, not by position, so the order is free. An element needs an entry here to get a
// colour and an icon.
constexpr ElementLook kLooks[] = {
    {CharacterStaticData::CharacterElement::Light, "Icon/Item/ability/UI00_Icon_attr_50", "#ECD284FF"},
    {CharacterStaticData::CharacterElement::Dark, "Icon/Item/ability/UI00_Icon_attr_60", "#AC6ECEFF"},
    {CharacterStaticData::CharacterElement::Fire, "Icon/Item/ability/UI00_Icon_attr_10", "#F05957FF"},
    {CharacterStaticData::CharacterElement::Water, "Icon/Item/ability/UI00_Icon_attr_20", "#2890F5FF"},
    {CharacterStaticData::CharacterElement::Wind, "Icon/Item/ability/UI00_Icon_attr_30", "#41DFB4FF"},
};

} // namespace

void RoleImagePreviewPanel::SetData(const std::string& inRoleID) {
    const auto row = CharacterStaticData::GetStaticData(inRoleID);
    if (!row) return;
    ItemIconControl::GetIconSrpite(row->FullScreenImage, theRoleFullScreenImage.Get());
    EngineHelper::SetTextValue(theRoleName.Get(), row->CHAR_NAME());
    SetBGColor(row->Element);
}

void RoleImagePreviewPanel::SetBGColor(int theCharacterElement) {
    for (const auto& look : kLooks) {
        if (static_cast<int>(look.element) != theCharacterElement) continue;
        // The colour is parsed before anything on screen is touched: if it fails, the function
        // leaves with both background and icon unchanged, so the two never come from different
        // elements.
        if (!eng::Color::TryParseHtmlString(look.colour, color)) return;
        if (eng::ui::Image* background = theRoleFullScreenImageBG.Get()) background->color = color;
        IconAsyncControl::LoadIcon(look.icon, theRoleElementImage.Get());
        return;
    }
}

ENG_RECORD_DEFINE(RoleImagePreviewPanel, ENG_LISTED_FIELDS(GC_ROLE_IMAGE_PREVIEW_PANEL_FIELDS))

} // namespace Game
