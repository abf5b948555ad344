#pragma once

#include <memory>

#include "core/ui/PanelKit.h"

namespace Game {

class ItemStaticData;

// A drop-preview line of a point-currency item: its picture, name and count.
class DropDKPItem final : public Panel<DropDKPItem> {
public:
#define GC_DROP_DKP_ITEM_FIELDS(F)                                                                                     \
    F(eng::Ref<eng::ui::Image>, DKPIcon)                                                                               \
    F(eng::Ref<eng::ui::Text>, DKPName, DKPCount)
    ENG_DECLARE_FIELDS(GC_DROP_DKP_ITEM_FIELDS)

    void SetData(const std::shared_ptr<ItemStaticData>& inItemStaticData, int inCount);
};
ENG_RECORD_DECLARE(DropDKPItem)
ENG_REGISTER_COMPONENT(DropDKPItem)

} // namespace Game
