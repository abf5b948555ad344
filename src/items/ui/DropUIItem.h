#pragma once

#include <string>
#include <vector>

#include "core/ui/PanelKit.h"

namespace Game {

// A drop-preview line: a card-colour picture and a count.
class DropUIItem final : public Panel<DropUIItem> {
public:
#define GC_DROP_UI_ITEM_FIELDS(F)                                                                                      \
    F(eng::Ref<eng::ui::Image>, Icon)                                                                                  \
    F(eng::Ref<eng::ui::Text>, Count)
    ENG_DECLARE_FIELDS(GC_DROP_UI_ITEM_FIELDS)

    // A colour outside the picture list leaves the picture as it is (logged); the count is shown as "x<count>".
    void SetData(int inColor, int inCount);
};
ENG_RECORD_DECLARE(DropUIItem)
ENG_REGISTER_COMPONENT(DropUIItem)

} // namespace Game
