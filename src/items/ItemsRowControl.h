#pragma once

#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Game {

class ItemIconControl;

// One row of an item grid: the item icons below it (inactive ones included) ordered by object name (culture-aware
// order, CultureText), found on first use and kept; icons added to the row later are not seen.
class ItemsRowControl final : public eng::Component {
public:
    std::string_view TypeName() const override { return "ItemsRowControl"; }
    bool WantsUpdate() const override { return false; }

    const std::vector<eng::Ref<ItemIconControl>>& ItemIconControls();

private:
    std::vector<eng::Ref<ItemIconControl>> _ItemIconControls;
    bool found_ = false;
};
ENG_REGISTER_COMPONENT(ItemsRowControl)

} // namespace Game
