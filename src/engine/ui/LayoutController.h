#pragma once

#include "engine/core/Component.h"

namespace eng::ui {

class RectTransform;

// A component that sizes its own rectangle (fitters) or places its children (groups) during the layout pass.
class LayoutController : public Component {
public:
    bool WantsUpdate() const override { return false; }
    void OnEnable() override;
    void OnDisable() override;
    // Runs this controller's layout now.
    virtual void ApplyLayout() = 0;
    // Sizing controllers run before placing ones on the same object.
    virtual bool SizesSelf() const { return false; }
    RectTransform& rectTransform() const;
};

} // namespace eng::ui
