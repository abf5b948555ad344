/*
 * Keeps an on/off state and its graphic in step, under the rules of an optional group. Clicks and
 * the public setters go through Set, which obeys the group; the group changes its toggles through
 * ForceSet, which never calls back into it. registered_ records whether this toggle is in the
 * group's list, and the rules apply only while it is and the group is active.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace eng::ui {

void Toggle::OnEnable() {
    if (ToggleGroup* g = group_.Get()) {
        g->RegisterToggle(this);
        registered_ = true;
    }
    UpdateGraphic();
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (ToggleGroup* g = group_.Get(); g && registered_) g->UnregisterToggle(this);
    registered_ = false;
}

void Toggle::SetGroup(ToggleGroup* newGroup) {
    if (ToggleGroup* old = group_.Get(); old && registered_) old->UnregisterToggle(this);
    registered_ = false;
    group_.Reset(newGroup);
    if (newGroup && isActiveAndEnabled()) {
        newGroup->RegisterToggle(this);
        registered_ = true;
    }
}

void Toggle::Set(bool value, bool sendCallback) {
    if (isOn_ == value) return;
    ToggleGroup* g = group_.Get();
    const bool inGroup = g && registered_ && g->isActiveAndEnabled();
    if (inGroup && !value && !g->allowSwitchOff) return;
    isOn_ = value;
    // isOn_ is already set here, so callbacks raised by the others going off see this toggle as
    // on.
    if (inGroup && value) g->NotifyToggleOn(this, sendCallback);
    UpdateGraphic();
    if (sendCallback) onValueChanged.Invoke(isOn_);
}

void Toggle::ForceSet(bool value, bool sendCallback) {
    if (isOn_ == value) return;
    isOn_ = value;
    UpdateGraphic();
    if (sendCallback) onValueChanged.Invoke(isOn_);
}

void Toggle::UpdateGraphic() {
    if (Graphic* g = graphic.Get()) g->SetEnabled(isOn_);
}

void Toggle::OnPointerClick(PointerEventData& data) {
    if (data.button != PointerButton::Left || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

} // namespace eng::ui
