#pragma once

#include <string>

#include "core/ui/PanelKit.h"
#include "items/ItemIconPool.h"

namespace Game {

// The drop information panel on the top canvas: a title and the icons of what drop ids show in previews. It is
// reused; every Show rebuilds its icons from its icon pool (ItemList holds those shown), never destroying any.
class DropInfoControl final : public Panel<DropInfoControl>, public ItemIconPool {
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
