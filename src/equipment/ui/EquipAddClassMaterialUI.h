#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/ui/PanelKit.h"

namespace Game {

class ItemData;
class ItemStaticData;

// One slot (an equipment material: one piece) or one line (any other material) of a class-up's materials.
class EquipAddClassMaterialInfo {
public:
    // Units present: 1 or 0 for an equipment slot, the owned count for another material.
    int NowCount = 0;
    // Units required: 1 for an equipment slot, the class row's count for another material.
    int NeedCount = 0;
    std::string MeterialItemID;
};

// One cell of the class material box: the material's icon and rarity frame, "now/need" (red and faded while
// short).
class EquipAddClassMaterialItem final : public Panel<EquipAddClassMaterialItem> {
public:
#define GC_EQUIP_ADD_CLASS_MATERIAL_ITEM_FIELDS(F)                                                                     \
    F(eng::Ref<eng::ui::Image>, Icon, ColorFrame)                                                                      \
    F(eng::Ref<eng::ui::Text>, Count)                                                                                  \
    F(eng::Ref<eng::GameObject>, Select, Button)
    ENG_DECLARE_FIELDS(GC_EQUIP_ADD_CLASS_MATERIAL_ITEM_FIELDS)
    // Set by the box; never called.
    std::function<void(const std::shared_ptr<EquipAddClassMaterialInfo>&)> onClick;
    std::shared_ptr<EquipAddClassMaterialInfo> _EquipAddClassMaterialInfo;
    std::shared_ptr<ItemStaticData> MaterialItemStaticData;

    void OnAwake() override;
    // Shows the record; a record of an unknown material leaves the cell as it was.
    void SetData(const std::shared_ptr<EquipAddClassMaterialInfo>& info);
    // Faded (opacity 0.5) with the flag, opaque otherwise; the colour is kept.
    void SetAlpha(bool faded);
    // Opens the item info of the material.
    void OnClick();
};
ENG_RECORD_DECLARE(EquipAddClassMaterialItem)
ENG_REGISTER_COMPONENT(EquipAddClassMaterialItem)

// The class material box of the equipment screen: the class row's materials as slots, whether an offered item
// fits a free slot, and whether everything required is there. It sends nothing. Main thread only.
class EquipAddClassMaterialUI final : public Panel<EquipAddClassMaterialUI> {
public:
    using SlotRecord = std::shared_ptr<EquipAddClassMaterialInfo>;
    // Slot record to the chosen item (null: none), in the order of the class row's materials.
    using SlotMap = std::vector<std::pair<SlotRecord, std::shared_ptr<ItemData>>>;

    eng::Ref<eng::ui::RecyclingList> MaterialList;
    eng::Ref<eng::GameObject> CellTemplate;
    // Set by the equipment screen; the box never calls it.
    std::function<void(const std::string&)> onMaterialTypeClick;
    std::shared_ptr<ItemData> _ItemData;
    SlotRecord _NowSelectMaterialInfo;
    std::vector<SlotRecord> _SelectedMaterialItemList;
    SlotMap _SelectedMaterialItems;

    void SetData(const std::shared_ptr<ItemData>& piece);
    // Whether the item fits the first free equipment slot (its own id, or a class-up item of the piece's
    // stars); the slot, or a new blank record.
    bool IsCanAddMaterial(const std::shared_ptr<ItemData>& item, SlotRecord& slot) const;
    void OnSelectMaterialItem(const std::shared_ptr<ItemData>& item);
    // Empties the last slot holding the item.
    void OnRemoveMaterialItem(const std::shared_ptr<ItemData>& item);
    bool IsMaterialEnough() const;
    void DisplayItem(eng::GameObject& cell, int index);
    void OnClick(const SlotRecord& /*slot*/) {}

private:
    void _UpdateMaterialInfo();
};
ENG_RECORD_DECLARE(EquipAddClassMaterialUI)
ENG_REGISTER_COMPONENT(EquipAddClassMaterialUI)

} // namespace Game
