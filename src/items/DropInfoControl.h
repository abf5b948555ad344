#pragma once

#include <string>
#include <vector>

#include "core/ui/Panel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Game {

class ItemIconControl;

// The drop information panel on the top canvas: a title and the icons of what drop ids show in previews. It is
// reused; every Show rebuilds its icons, reusing hidden ones before copying new ones, and never destroys any.
class DropInfoControl final : public Panel<DropInfoControl> {
public:
    static constexpr const char* Name = "UI/Item/DropInfoControl";

    eng::Ref<eng::ui::Text> Title;
    // Asset path of the item icon template.
    std::string ItemPrefab;
    eng::Ref<eng::GameObject> ItemParent;
    eng::Ref<eng::ui::Button> CloseButton;
    std::string DropID;
    std::vector<eng::Ref<ItemIconControl>> ItemList;
    std::vector<eng::Ref<ItemIconControl>> CacheList;

    void OnAwake() override;

    static void ShowPanel(const std::string& inTitle, const std::string& inDropID);
    void Show(const std::string& inTitle, const std::string& inDropID);
    static void HidePanel();
    static bool IsShow();
    void CreateItemList();
};
ENG_RECORD_DECLARE(DropInfoControl)
ENG_REGISTER_COMPONENT(DropInfoControl)

} // namespace Game
