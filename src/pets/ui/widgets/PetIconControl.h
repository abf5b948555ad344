#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/ui/PanelKit.h"

namespace Game {

class ItemIconControl;
class ItemStaticData;
class SpriteAsset;

// A pet's icon: an item icon of the pet (greyed out while the pet is not owned) with its name and a reminder
// mark; `Icon`, when the template has one, shows the row's picture. A click reports the pet's item row.
class PetIconControl final : public Panel<PetIconControl> {
public:
    static constexpr const char* Name = "UI/Pet/PetIconControl";
    static constexpr const char* PetBigImageSpriteResourceName = "Icon/PetBig/";

    eng::Ref<eng::ui::Image> Icon;
    // Asset path of the item icon template, made once under ItemIconAnchor.
    std::string ItemPrefab;
    eng::Ref<eng::GameObject> ItemIconAnchor;
    eng::Ref<ItemIconControl> ItemIcon;
#define GC_PET_ICON_CONTROL_FIELDS(F)                                                                                  \
    F(eng::Ref<eng::ui::Text>, NameText)                                                                               \
    F(eng::Ref<eng::ui::Image>, Disable, Using)                                                                        \
    F(eng::Ref<eng::GameObject>, Remind)
    ENG_DECLARE_FIELDS(GC_PET_ICON_CONTROL_FIELDS)
    std::function<void(const std::shared_ptr<ItemStaticData>&)> onClick;
    std::shared_ptr<Game::ItemStaticData> ItemRow;

    // Loads "Icon/PetBig/" + name; the callback gets the sprite, or null when it is missing.
    static void GetBigImage(const std::string& name, std::function<void(std::shared_ptr<const SpriteAsset>)> callback);
    // Fills the widget from a pet's item row; a missing row or one of another item type is ignored.
    void SetData(std::shared_ptr<Game::ItemStaticData> inRow);
    void SetRemind(bool on);
    // Reports the row to onClick once the item icon exists.
    void OnClick();
    void OnItemIconClick(ItemIconControl*) {
        OnClick();
    }
};
ENG_RECORD_DECLARE(PetIconControl)
ENG_REGISTER_COMPONENT(PetIconControl)

} // namespace Game
