#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/ui/PanelKit.h"
#include "core/widgets/AttrItem.h"
#include "items/ItemIconControl.h"

namespace Game {

class ItemData;

// The level-up part of the equipment info popup: level and experience now and after the chosen materials, the
// main attributes now and after, and the chosen materials (the last ten). The preview is worked out on a copy of
// the piece; nothing is sent from here. Main thread only.
class EquipmentInfo_LevelUp final : public Panel<EquipmentInfo_LevelUp> {
public:
    // Chosen materials and their units, in the order they were first chosen (keyed by the item record).
    using MaterialMap = std::vector<std::pair<std::shared_ptr<ItemData>, int>>;
    // The chosen-material list shows at most this many entries: the last ones chosen.
    static constexpr int ShownMaterialCount = 10;

#define GC_EQUIPMENT_INFO_LEVEL_UP_FIELDS(F)                                                                           \
    F(eng::Ref<eng::GameObject>, Main_AddExp_ItemAnchor)                                                               \
    F(eng::Ref<eng::ui::RecyclingList>, SubAttrOnAddExp_LoopScrollRect)                                                \
    F(eng::Ref<eng::GameObject>, SubAttrCellTemplate)                                                                  \
    F(eng::Ref<eng::ui::Text>, ExpBarText, ExpAddLvText)                                                               \
    F(std::vector<eng::Ref<AttrItem>>, MainAttr_AddExp)                                                                \
    F(eng::Ref<eng::ui::Text>, NowLevelText, NextLevelText)                                                            \
    F(eng::Ref<eng::ui::Image>, NextExpBar)                                                                            \
    F(eng::Ref<eng::ui::Text>, MaterialCountText)                                                                      \
    /* May be absent from a template. */                                                                               \
    F(eng::Ref<eng::ui::RecyclingList>, AddExpSelectItemsScroll)                                                       \
    F(eng::Ref<eng::GameObject>, MaterialCellTemplate)
    ENG_DECLARE_FIELDS(GC_EQUIPMENT_INFO_LEVEL_UP_FIELDS)
    // The icon a material cell shows, placed in the cell template when it has none.
    std::string ItemIconPrefab = "UI/Item/ItemIconControl";
    eng::Ref<ItemIconControl> _MainIcon;
    // Shared with the equipment screen when it hands in its own map.
    std::shared_ptr<MaterialMap> _SelectedMaterialMap = std::make_shared<MaterialMap>();

    void Start() override;

    // Takes the icon as the sub-panel's own, under the anchor; nothing once it has one.
    void Init(ItemIconControl* icon);
    void SetCommonInfo(const std::shared_ptr<ItemData>& item);
    // Rebuilds the preview from the shown piece and the chosen materials; nothing without an icon.
    void SetAddExpInfo();
    void OnSelectAddExpMaterial(const std::shared_ptr<ItemData>& item);
    // One unit less; an item of stack limit 1 or with one unit chosen leaves the selection.
    void OnRemoveAddExpMaterial(const std::shared_ptr<ItemData>& item);
    void OnOneKeyMaterial(std::shared_ptr<MaterialMap> materials);
    void OnAddExpMaterialItemClick(ItemIconControl* icon);
    void DisplayMaterialItems(eng::GameObject& cell, int index);
    // The objects of the chosen-material list's cells, in child order (handed to the upgrade show).
    std::vector<eng::GameObject*> GetMaterialItemObjects() const;
    // The chosen count of the item, 0 when not chosen.
    int ChosenCount(const std::shared_ptr<ItemData>& item) const;
};
ENG_RECORD_DECLARE(EquipmentInfo_LevelUp)
ENG_REGISTER_COMPONENT(EquipmentInfo_LevelUp)

} // namespace Game
