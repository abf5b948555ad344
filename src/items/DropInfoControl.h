#pragma once

#include <string>
#include <vector>

#include "core/ui/PanelKit.h"

namespace Game {

class ItemIconControl;

// The drop information panel on the top canvas: a title and the icons of what drop ids show in previews. It is
// reused; every Show rebuilds its icons, reusing hidden ones before copying new ones, and never destroys any.
class DropInfoControl final : public Panel<DropInfoControl> {
public:
    static constexpr const char* Name = "UI/Item/DropInfoControl";

#define GC_DROP_INFO_CONTROL_FIELDS(F)                                                                                 \
    F(eng::Ref<eng::ui::Text>, Title)                                                                                  \
    /* Asset path of the item icon template. */                                                                        \
    F(std::string, ItemPrefab)                                                                                         \
    F(eng::Ref<eng::GameObject>, ItemParent)                                                                           \
    F(eng::Ref<eng::ui::Button>, CloseButton)
    ENG_DECLARE_FIELDS(GC_DROP_INFO_CONTROL_FIELDS)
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
