#pragma once

#include "engine/ui/LayoutController.h"

namespace eng::ui {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

// Sizes its own rectangle to its content on each axis set to fit: the preferred size (a layout group's need,
// a text's estimate, a layout element's hint) or the minimum size. Runs before the group on the same object.
class ContentSizeFitter final : public LayoutController {
public:
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    std::string_view TypeName() const override { return "ContentSizeFitter"; }
    bool SizesSelf() const override { return true; }
    void ApplyLayout() override;
};

} // namespace eng::ui
