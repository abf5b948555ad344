#include "core/widgets/UISelectable.h"

#include "core/widgets/UISelectableButton.h"
#include "engine/core/GameObject.h"

namespace Game {

void UISelectable::OnEnable() {
    if (collected_) return;
    collected_ = true;
    // During the group's own activation its children may not read as active yet: go by their own flags.
    for (UISelectableButton* button : gameObject().GetComponentsInChildren<UISelectableButton>(true)) {
        bool active = true;
        for (eng::GameObject* g = &button->gameObject(); g && g != &gameObject(); g = g->parent()) {
            active = active && g->activeSelf();
        }
        if (!active) continue;
        button->SourceUIControl.Reset(this);
        UISelectableButtons.emplace_back(button);
    }
}

void UISelectable::UnselectOthers(const UISelectableButton& inKeep) {
    for (auto& button : UISelectableButtons) {
        if (button && button.Get() != &inKeep) button->Select(false);
    }
}

} // namespace Game
