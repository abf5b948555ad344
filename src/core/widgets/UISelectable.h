#pragma once

#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Game {

class UISelectableButton;

// A group of buttons of which one is selected: when first enabled it takes the active UISelectableButton
// components under it as its buttons.
class UISelectable final : public eng::Component {
public:
    std::vector<eng::Ref<UISelectableButton>> UISelectableButtons;

    std::string_view TypeName() const override { return "UISelectable"; }
    bool WantsUpdate() const override { return false; }
    void OnEnable() override;

    // Unselects every button of the group but the given one.
    void UnselectOthers(const UISelectableButton& inKeep);

private:
    bool collected_ = false;
};
ENG_REGISTER_COMPONENT(UISelectable)

} // namespace Game
