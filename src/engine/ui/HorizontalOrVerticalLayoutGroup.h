#pragma once

#include "engine/ui/LayoutGroup.h"

namespace eng::ui {

// Children in a row or a column with `spacing` between them. With childControl on an axis, a child's size on
// that axis is its preferred size (its full available size on the cross axis when also force-expanded); on the
// main axis, force-expanded controlled children share the leftover space equally. Otherwise children keep
// their size. The block is aligned by childAlignment.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;
    bool reverseArrangement = false;

    void ApplyLayout() override;
    Vector2 PreferredSize() const override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool isVertical) : vertical_(isVertical) {}

private:
    Vector2 ChildSize(const RectTransform& child, float availableCross) const;
    bool vertical_;
};

} // namespace eng::ui
