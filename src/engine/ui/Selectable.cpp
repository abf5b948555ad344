/*
 * Tracks pointer and selection flags from events and derives the visual state from them on
 * request. Nothing is cached, so a change in interactability shows at the next state() call, and
 * Scrollbar and Slider use the same check before reacting to the pointer.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace eng::ui {

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic.Reset(gameObject().GetComponent<Graphic>());
}

void Selectable::OnDisable() {
    // Clears the flags so that a control disabled while pressed or hovered does not come back in
    // that state.
    pointerInside_ = false;
    pointerDown_ = false;
    selected_ = false;
}

bool Selectable::IsInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

SelectionState Selectable::state() const {
    // The order sets the priority: a control that is pressed, selected and hovered at once reads
    // as Pressed, and one that cannot be used reads as Disabled whatever its flags.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown_) return SelectionState::Pressed;
    if (selected_) return SelectionState::Selected;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
}
void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
}
void Selectable::OnPointerDown(PointerEventData& data) {
    if (data.button == PointerButton::Left && IsInteractable()) pointerDown_ = true;
}
void Selectable::OnPointerUp(PointerEventData&) {
    pointerDown_ = false;
}
void Selectable::OnSelect(PointerEventData&) {
    selected_ = true;
}
void Selectable::OnDeselect(PointerEventData&) {
    selected_ = false;
}

} // namespace eng::ui
