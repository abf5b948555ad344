#pragma once

#include <string>

#include "core/ui/PanelKit.h"

namespace Game {

// A guild currency's icon and the owned count ("X" and the count, "X0" when none is owned).
class DKPItemIconControl final : public Panel<DKPItemIconControl> {
public:
    static constexpr const char* Name = "UI/Guild/DKPItemIconControl";

#define GC_DKP_ITEM_ICON_CONTROL_FIELDS(F)                                                                             \
    F(eng::Ref<eng::ui::Image>, DKPItemIcon)                                                                           \
    F(eng::Ref<eng::ui::Text>, DKPCount)
    ENG_DECLARE_FIELDS(GC_DKP_ITEM_ICON_CONTROL_FIELDS)

    void SetData(const std::string& inItemID);
};
ENG_RECORD_DECLARE(DKPItemIconControl)
ENG_REGISTER_COMPONENT(DKPItemIconControl)

} // namespace Game
