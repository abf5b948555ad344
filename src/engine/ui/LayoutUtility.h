#pragma once

#include "engine/ui/LayoutTypes.h"

namespace eng::ui {

class RectTransform;

// Size queries the layout components share.
class LayoutUtility {
public:
    // A layout element's preferred size when set, else an enabled layout group's, else an enabled text's
    // (its height at the current width), else the current size.
    static float PreferredSize(const RectTransform& rect, Axis axis);
    // A layout element's minimum when set, else 0.
    static float MinSize(const RectTransform& rect, Axis axis);
    // Whether the object takes part in its parent's layout group (active, not ignoring layout).
    static bool TakesPartInLayout(const RectTransform& rect);
};

} // namespace eng::ui
