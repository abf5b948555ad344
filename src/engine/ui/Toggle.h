#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Event.h"
#include "engine/ui/Selectable.h"

namespace eng::ui {

class Graphic;
class ToggleGroup;

// An on/off control. A click while interactable flips it (inside a group that does not allow switching off, a
// click on the one that is on changes nothing). Setting the state from code works whether interactable or not;
// onValueChanged is raised for every change unless the change is made without notification. The check graphic,
// when set, is enabled exactly while the toggle is on.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    Event<bool> onValueChanged;
    Ref<Graphic> graphic;

    std::string_view TypeName() const override { return "Toggle"; }
    void OnEnable() override;
    void OnDisable() override;

    bool isOn() const { return isOn_; }
    // Turning off the only toggle that is on in a group that does not allow switching off is refused.
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }
    ToggleGroup* group() const { return group_.Get(); }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& data) override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool sendCallback);
    // A change made by the group, not subject to its rules.
    void ForceSet(bool value, bool sendCallback);
    void UpdateGraphic();

    bool isOn_ = false;
    Ref<ToggleGroup> group_;
    bool registered_ = false;
};

} // namespace eng::ui
