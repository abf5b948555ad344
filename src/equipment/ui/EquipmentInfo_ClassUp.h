#pragma once

#include <memory>
#include <vector>

#include "core/ui/PanelKit.h"
#include "core/widgets/IconStarControl.h"
#include "equipment/ui/EquipInfoAttrItem.h"
#include "items/ItemIconControl.h"
#include "runes/AttrDisplay.h"
#include "runes/data/GemAttrInfo.h"

namespace Game {

class ItemData;

// The class-up part of the equipment info popup: stars and level now and at the next class, the main attributes
// with their next-class values, the sub-attribute rows (drawn anew by a class-up, so shown as unknown) with the
// rows the chain will add, every gem hole the top of the chain has, and the exclusive bonus now and next. The
// next and the top class are worked out on copies of the piece. Main thread only.
class EquipmentInfo_ClassUp final : public Panel<EquipmentInfo_ClassUp> {
public:
#define GC_EQUIPMENT_INFO_CLASS_UP_FIELDS(F)                                                                           \
    F(eng::Ref<eng::GameObject>, ItemAnchor)                                                                           \
    F(std::vector<eng::Ref<EquipInfoAttrItem>>, MainAttr)                                                              \
    /* Kept for the template; the code does not use it. */                                                             \
    F(eng::Ref<eng::GameObject>, GemHoleObject)                                                                        \
    F(eng::Ref<eng::ui::RecyclingList>, SubAttr_LoopScrollRect)                                                        \
    F(eng::Ref<eng::GameObject>, SubAttrCellTemplate)                                                                  \
    F(eng::Ref<eng::ui::RecyclingList>, Gem_LoopScrollRect)                                                            \
    F(eng::Ref<eng::GameObject>, GemCellTemplate)                                                                      \
    F(eng::Ref<IconStarControl>, IconStarControl_Now, IconStarControl_Next)                                            \
    F(eng::Ref<eng::ui::Text>, Level_Now, Level_Next)                                                                  \
    F(eng::Ref<eng::GameObject>, ExclusiveEquipObject)                                                                 \
    F(eng::Ref<eng::ui::Image>, ExclusiveRoleImage)                                                                    \
    F(eng::Ref<eng::ui::Text>, ExclusiveDescriptionText)
    ENG_DECLARE_FIELDS(GC_EQUIPMENT_INFO_CLASS_UP_FIELDS)
    eng::Ref<ItemIconControl> _MainIcon;
    std::vector<AttrDisplay> _SubAttrItems;
    std::vector<std::shared_ptr<GemAttrInfo>> _GemAttrInfoList;

    // Takes the icon as the sub-panel's own, under the anchor; nothing once it has one.
    void Init(ItemIconControl* icon);
    // Rebuilds the preview; a piece without a record or at its last class keeps what was shown.
    void SetCommonInfo(const std::shared_ptr<ItemData>& item);
    void DisplaySubAttr(eng::GameObject& cell, int index);
    void DisplayGemAttr(eng::GameObject& cell, int index);

    // The copy moved one class up, and the copy moved up to the last class; null before a preview.
    const std::shared_ptr<ItemData>& NextItem() const {
        return next_;
    }
    const std::shared_ptr<ItemData>& TopItem() const {
        return top_;
    }

private:
    void FillSubAttributes(const ItemData& item);
    void FillGemHoles(const ItemData& item);
    void ShowExclusive(const ItemData& item);

    std::shared_ptr<ItemData> next_;
    std::shared_ptr<ItemData> top_;
};
ENG_RECORD_DECLARE(EquipmentInfo_ClassUp)
ENG_REGISTER_COMPONENT(EquipmentInfo_ClassUp)

} // namespace Game
