#pragma once

#include <memory>

#include "core/ui/PanelKit.h"
#include "items/ItemIconControl.h"

namespace Game {

class ItemStaticData;

// The card of the gem about to be set: its icon, name and attributes, or an empty card; its button opens the
// forging screen. Main thread only.
class GemMosaicInfo final : public Panel<GemMosaicInfo> {
public:
#define GC_GEM_MOSAIC_INFO_FIELDS(F)                                                                                   \
    F(eng::Ref<ItemIconControl>, Icon)                                                                                 \
    F(eng::Ref<eng::ui::Text>, Name, Info)                                                                             \
    F(eng::Ref<eng::ui::Button>, GoPetGemButton)
    ENG_DECLARE_FIELDS(GC_GEM_MOSAIC_INFO_FIELDS)

    void OnAwake() override;

    // The gem of the item row; null shows the empty card.
    void SetData(const std::shared_ptr<ItemStaticData>& row);
    void SetEmpty();
    void OnGoPetGem();
};
ENG_RECORD_DECLARE(GemMosaicInfo)
ENG_REGISTER_COMPONENT(GemMosaicInfo)

} // namespace Game
