/*
 * Links a button press to a picture change and to the group held in SourceUIControl, which
 * UISelectable sets when it collects its buttons. Select is the one place that changes state and
 * picture together.
 */
#include "core/widgets/UISelectableButton.h"

#include "core/widgets/UISelectable.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Listen.h"

namespace Game {

void UISelectableButton::Awake() {
    Button.Reset(gameObject().GetComponent<eng::ui::Button>());
    eng::ui::Listen(Button, *this, &UISelectableButton::UISelect);
}

void UISelectableButton::Select(bool inSelected) {
    // A disabled button ignores unselecting too, so it can stay selected after another button in
    // the group is pressed.
    if (!IsEnable || IsSelected == inSelected) return;
    IsSelected = inSelected;
    if (!Button) return;
    auto* image = dynamic_cast<eng::ui::Image*>(Button->targetGraphic.Get());
    // Falls back to an Image on the button's object when the target graphic is unset or not an
    // image.
    if (!image) image = Button->gameObject().GetComponent<eng::ui::Image>();
    if (image) image->sprite = inSelected ? SelectedImage : NormalImage;
}

void UISelectableButton::UISelect() {
    Select(true);
    if (UISelectable* group = SourceUIControl.Get()) group->UnselectOthers(*this);
}

void UISelectableButton::SetEnable(bool inEnable) {
    IsEnable = inEnable;
    if (Button) Button->interactable = inEnable;
}

ENG_RECORD_DEFINE(UISelectableButton, ENG_FIELD(NormalImage), ENG_FIELD(SelectedImage), ENG_FIELD(IsSelected),
                  ENG_FIELD(IsEnable))

} // namespace Game
