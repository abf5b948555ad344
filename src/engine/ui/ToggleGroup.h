#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace eng::ui {

class Toggle;

// Keeps at most one of its toggles on; with allowSwitchOff false, also at least one once it has started
// (the first toggle is turned on when none is). Only enabled toggles on active objects belong to the group;
// one that comes back on while another is on is turned off, so the existing choice stays.
class ToggleGroup final : public Component {
public:
    bool allowSwitchOff = false;

    std::string_view TypeName() const override { return "ToggleGroup"; }
    bool WantsUpdate() const override { return false; }
    void Start() override;
    void OnEnable() override;

    const std::vector<Toggle*>& toggles() const { return toggles_; }
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* FirstActiveToggle() const;
    // Turns every toggle off, even when switching off is not allowed.
    void SetAllTogglesOff(bool sendCallback = true);
    // Turns the others off, as when `toggle` was turned on.
    void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
    void EnsureValidState();

    // Called by toggles as they are enabled and disabled.
    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);

private:
    std::vector<Toggle*> toggles_;
    bool started_ = false;
};

} // namespace eng::ui
