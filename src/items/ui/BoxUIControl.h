#pragma once

#include <memory>

#include "core/ui/PanelKit.h"

namespace Game {

class ItemStaticData;

// A cell standing for a treasure-box item: its picture and name; tapping it opens the treasure box panel with the
// box's drop id and name.
class BoxUIControl final : public Panel<BoxUIControl> {
public:
#define GC_BOX_UI_CONTROL_FIELDS(F)                                                                                    \
    F(eng::Ref<eng::ui::Image>, BattleItemIcon)                                                                        \
    F(eng::Ref<eng::ui::Text>, BattleItemName)                                                                         \
    F(eng::Ref<eng::ui::Button>, BoxButton)
    ENG_DECLARE_FIELDS(GC_BOX_UI_CONTROL_FIELDS)

    void OnAwake() override;

    const std::shared_ptr<ItemStaticData>& BoxItem() const {
        return _BoxItem;
    }
    void SetBoxItem(std::shared_ptr<ItemStaticData> row);
    void OnClickBox();

private:
    std::shared_ptr<ItemStaticData> _BoxItem;
};
ENG_RECORD_DECLARE(BoxUIControl)
ENG_REGISTER_COMPONENT(BoxUIControl)

} // namespace Game
