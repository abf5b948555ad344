#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace eng::ui {

class Graphic;

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

// Base of the controls a pointer works: an interactable flag (together with the canvas groups above) and the
// visual state a renderer would tint the target graphic by.
class Selectable : public Component,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    bool interactable = true;
    Ref<Graphic> targetGraphic;

    bool WantsUpdate() const override { return false; }
    void Awake() override;
    void OnDisable() override;

    // Enabled, active, interactable, and no canvas group above forbids interaction.
    bool IsInteractable() const;
    SelectionState state() const;
    bool isPointerInside() const { return pointerInside_; }
    bool isPointerDown() const { return pointerDown_; }
    bool isSelected() const { return selected_; }

    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;
    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnSelect(PointerEventData& data) override;
    void OnDeselect(PointerEventData& data) override;

private:
    bool pointerInside_ = false;
    bool pointerDown_ = false;
    bool selected_ = false;
};

} // namespace eng::ui
