#pragma once

#include <memory>
#include <string>

#include "core/ui/PanelKit.h"
#include "items/ItemIconControl.h"

namespace Game {

class ItemData;

// A small pop-up on the top canvas with a rune item's icon, localized name and description.
class RunePopupInfoUI final : public Panel<RunePopupInfoUI> {
public:
    static constexpr const char* Name = "UI/Runes/RunePopupInfoUI";

    eng::Ref<ItemIconControl> ItemIcon;
    std::string ItemIconPrefab = "UI/Item/ItemIconControl";
#define GC_RUNE_POPUP_INFO_UI_FIELDS(F)                                                                                \
    F(eng::Ref<eng::GameObject>, ItemAnchor)                                                                           \
    F(eng::Ref<eng::ui::Text>, ItemName, Info)
    ENG_DECLARE_FIELDS(GC_RUNE_POPUP_INFO_UI_FIELDS)

    // Shows the pop-up on the top canvas with the item.
    static void ShowPanel(const std::shared_ptr<ItemData>& item);
    // Whether the pop-up is registered and active on the top canvas.
    static bool IsShow();
    static void HidePanel();

    // Makes the icon on first use (its red points hidden), then shows the item, its name and its description.
    void SetItemData(const std::shared_ptr<ItemData>& item);
};
ENG_RECORD_DECLARE(RunePopupInfoUI)
ENG_REGISTER_COMPONENT(RunePopupInfoUI)

} // namespace Game
