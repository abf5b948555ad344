#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/ui/PanelKit.h"
#include "items/ItemIconControl.h"

namespace Game {

class ItemData;

// One equipment slot of a role: the icon of the item in it (made once, under `Anchor`), its red point, and the
// selection effect, shown every frame exactly while the slot's toggle is on. `PartID` is the slot's part (1 to 8,
// or 20 for the main weapon).
class EquipmentItem final : public Panel<EquipmentItem> {
public:
    // Asset path of the item icon template.
    std::string ItemIconPrefab = "UI/Item/ItemIconControl";
#define GC_EQUIPMENT_ITEM_FIELDS(F)                                                                                    \
    F(eng::Ref<eng::GameObject>, Anchor, Remind)                                                                       \
    F(eng::Ref<eng::ui::Toggle>, ItemToggle)                                                                           \
    F(eng::Ref<eng::GameObject>, SelectEffectObj)
    ENG_DECLARE_FIELDS(GC_EQUIPMENT_ITEM_FIELDS)
    int PartID = 0;

    eng::Ref<ItemIconControl> ItemIcon;
    bool _Inited = false;

    bool WantsUpdate() const override {
        return true;
    }
    void Update() override;

    // Once per component: empties the anchor and makes the icon under it.
    void Init();
    // ItemIconControl::MakeUnder.
    static ItemIconControl* MakeIcon(eng::GameObject* anchor, const std::string& prefab, std::string_view owner);
    // Gives the item (or none) to the icon, shown only while it holds one.
    void SetData(const std::shared_ptr<ItemData>& item);
    // The red point: with an item in the slot, a candidate piece of this part of a higher colour, else whether the
    // slotted piece can class up; an empty slot, whether the account owns a free piece of this part.
    void CheckRemind(const std::vector<std::shared_ptr<ItemData>>& candidates);
};
ENG_RECORD_DECLARE(EquipmentItem)
ENG_REGISTER_COMPONENT(EquipmentItem)

} // namespace Game
