#pragma once

#include "engine/ui/Event.h"
#include "engine/ui/Selectable.h"

namespace eng::ui {

// Raises onClick when clicked through the event system, or pressed from code, while interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;

    std::string_view TypeName() const override { return "Button"; }

    // Clicks from code as a pointer would; ignored (returns false) when not interactable.
    bool Press();
    void OnPointerClick(PointerEventData& data) override;
};

} // namespace eng::ui
