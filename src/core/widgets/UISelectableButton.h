#pragma once

#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"

namespace Game {

class UISelectable;

// A button of a UISelectable group. Pressing it selects it and unselects the rest of its group; a selected
// button shows SelectedImage on its button's image, an unselected one NormalImage. A disabled button keeps its
// state when asked to change it.
class UISelectableButton final : public eng::Component {
public:
    std::string NormalImage;
    std::string SelectedImage;
    bool IsSelected = false;
    bool IsEnable = true;
    eng::Ref<UISelectable> SourceUIControl;
    eng::Ref<eng::ui::Button> Button;

    std::string_view TypeName() const override { return "UISelectableButton"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;

    // Nothing when disabled or already in that state; else sets IsSelected and the matching picture.
    void Select(bool inSelected);
    // The press: Select(true), then the group unselects every other button (even when nothing changed here).
    void UISelect();
    // Sets IsEnable and the button's interactable flag.
    void SetEnable(bool inEnable);
};
ENG_RECORD_DECLARE(UISelectableButton)
ENG_REGISTER_COMPONENT(UISelectableButton)

} // namespace Game
