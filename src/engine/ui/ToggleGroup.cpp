/*
 * Enforces a single choice over a list of toggles kept in order of registration. Toggles add and
 * remove themselves, and report being turned on so that the others can be turned off. Corrections
 * go through ForceSet, which skips the group's rules and so cannot recurse into them.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace eng::ui {

void ToggleGroup::Start() {
    started_ = true;
    EnsureValidState();
}

void ToggleGroup::OnEnable() {
    if (started_) EnsureValidState();
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](Toggle* t) { return t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : toggles_)
        if (t->isOn()) out.push_back(t);
    return out;
}

Toggle* ToggleGroup::FirstActiveToggle() const {
    for (Toggle* t : toggles_)
        if (t->isOn()) return t;
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    // Loops over a copy, because callbacks may enable or disable toggles and so change toggles_
    // meanwhile.
    const auto copy = toggles_;
    for (Toggle* t : copy)
        t->ForceSet(false, sendCallback);
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
    const auto copy = toggles_;
    for (Toggle* t : copy)
        if (t != toggle && t->isOn()) t->ForceSet(false, sendCallback);
}

void ToggleGroup::EnsureValidState() {
    if (toggles_.empty()) return;
    // When several are on, the one registered first wins.
    if (Toggle* first = FirstActiveToggle()) {
        NotifyToggleOn(first);
        return;
    }
    if (!allowSwitchOff) toggles_.front()->ForceSet(true, true);
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    if (!toggle || std::find(toggles_.begin(), toggles_.end(), toggle) != toggles_.end()) return;
    // Read before the push, or a toggle that is on would count itself and be turned off.
    const bool otherOn = AnyTogglesOn();
    toggles_.push_back(toggle);
    if (toggle->isOn() && otherOn) toggle->ForceSet(false, true);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    std::erase(toggles_, toggle);
}

} // namespace eng::ui
