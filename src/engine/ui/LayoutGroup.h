#pragma once

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/LayoutTypes.h"

namespace eng::ui {

class RectTransform;

// Places the active children of its object (those not ignoring layout) inside its rectangle, less the padding,
// every frame after LateUpdate. Children it places get top-left point anchors.
class LayoutGroup : public LayoutController {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // The size the children need, padding included.
    virtual Vector2 PreferredSize() const = 0;

protected:
    std::vector<RectTransform*> LayoutChildren() const;
    // Puts a child's top-left corner at (left, top) measured from this rectangle's top-left corner (top
    // downwards), with the given size.
    static void PlaceChild(RectTransform& child, float left, float top, float width, float height);
};

} // namespace eng::ui
