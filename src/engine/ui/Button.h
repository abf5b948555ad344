#pragma once

#include "engine/ui/Event.h"
#include "engine/ui/Selectable.h"

namespace eng::ui {

// Raises onClick when clicked through the event system, or pressed from code, while interactable. A control that
// acts while it is held listens to onPress (the pointer went down on it) and onRelease (that pointer came up, or
// the button was disabled while held); a release always follows a press.
class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;
    Event<> onPress;
    Event<> onRelease;

    std::string_view TypeName() const override { return "Button"; }

    // Clicks from code as a pointer would (press, release, click); ignored (returns false) when not interactable.
    bool Press();
    // Holds the button down from code as a pointer would, until Release; false when not interactable.
    bool Hold();
    void Release();
    // Held down, by a pointer or from code.
    bool IsHeld() const { return held_; }

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerClick(PointerEventData& data) override;
    void OnDisable() override;

private:
    bool held_ = false;
};

} // namespace eng::ui
