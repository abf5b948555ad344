/*
 * Lays out a row or a column with one piece of code by indexing vectors with m, the main axis, and
 * c, the cross axis (0 is x, 1 is y). ChildSize picks each child's size; PreferredSize adds these
 * up, while ApplyLayout also stretches, aligns and places the children.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace eng::ui {

// Force-expand matters here only on the cross axis; the main-axis share depends on all children
// together, so ApplyLayout adds it afterwards.
Vector2 HorizontalOrVerticalLayoutGroup::ChildSize(const RectTransform& child, float availableCross) const {
    const int m = vertical_ ? 1 : 0;
    const int c = 1 - m;
    const bool control[2] = {childControlWidth, childControlHeight};
    const bool expand[2] = {childForceExpandWidth, childForceExpandHeight};
    const Vector2 current = child.size();
    Vector2 s;
    s[m] = control[m] ? LayoutUtility::PreferredSize(child, static_cast<Axis>(m)) : current[m];
    if (control[c])
        s[c] = expand[c] ? availableCross : LayoutUtility::PreferredSize(child, static_cast<Axis>(c));
    else
        s[c] = current[c];
    return s;
}

Vector2 HorizontalOrVerticalLayoutGroup::PreferredSize() const {
    const int m = vertical_ ? 1 : 0;
    const int c = 1 - m;
    const auto children = LayoutChildren();
    float main = 0;
    float cross = 0;
    for (RectTransform* child : children) {
        // With no cross space to offer, a child controlled and force-expanded across counts as 0
        // there, so the cross size comes from the other children.
        const Vector2 s = ChildSize(*child, 0.0f);
        main += s[m];
        cross = std::max(cross, s[c]);
    }
    // The check also keeps the unsigned size() - 1 from wrapping around when there are no
    // children.
    if (!children.empty()) main += spacing * static_cast<float>(children.size() - 1);
    Vector2 out;
    out[m] = main + (vertical_ ? padding.Vertical() : padding.Horizontal());
    out[c] = cross + (vertical_ ? padding.Horizontal() : padding.Vertical());
    return out;
}

void HorizontalOrVerticalLayoutGroup::ApplyLayout() {
    auto children = LayoutChildren();
    if (children.empty()) return;
    // Reversed before measuring, so that sizes[i] and children[i] stay paired.
    if (reverseArrangement) std::reverse(children.begin(), children.end());
    const int m = vertical_ ? 1 : 0;
    const int c = 1 - m;
    const Vector2 size = rectTransform().size();
    const float padMainStart = vertical_ ? padding.top : padding.left;
    const float padMain = vertical_ ? padding.Vertical() : padding.Horizontal();
    const float padCrossStart = vertical_ ? padding.left : padding.top;
    const float padCross = vertical_ ? padding.Horizontal() : padding.Vertical();
    const float availableCross = size[c] - padCross;
    // Fractions measured from the top-left, downwards and rightwards.
    const float alignMain = vertical_ ? VerticalFraction(childAlignment) : HorizontalFraction(childAlignment);
    const float alignCross = vertical_ ? HorizontalFraction(childAlignment) : VerticalFraction(childAlignment);

    std::vector<Vector2> sizes;
    sizes.reserve(children.size());
    // Starts with padding and gaps, so total can be compared directly with the full size of the
    // rectangle.
    float total = padMain + spacing * static_cast<float>(children.size() - 1);
    for (RectTransform* child : children) {
        sizes.push_back(ChildSize(*child, availableCross));
        total += sizes.back()[m];
    }
    const bool controlMain = vertical_ ? childControlHeight : childControlWidth;
    const bool expandMain = vertical_ ? childForceExpandHeight : childForceExpandWidth;
    // Children only grow here; when total already reaches the size, they keep their measured
    // sizes. With size 300, total 240 and 3 children, each gains 20.
    if (controlMain && expandMain && total < size[m]) {
        const float extra = (size[m] - total) / static_cast<float>(children.size());
        for (auto& s : sizes)
            s[m] += extra;
        // Nothing is left over now, so the alignment below has no effect on the main axis.
        total = size[m];
    }
    // With size 300, total 240 and a fraction of 0.5, the first child starts 30 past the padding.
    // A total above the size makes the offset negative, so the block can begin before the padding.
    float pos = padMainStart + (size[m] - total) * alignMain;
    for (std::size_t i = 0; i < children.size(); ++i) {
        const Vector2 s = sizes[i];
        // Each child is aligned across on its own, not as part of the block.
        const float crossPos = padCrossStart + (availableCross - s[c]) * alignCross;
        if (vertical_)
            PlaceChild(*children[i], crossPos, pos, s.x, s.y);
        else
            PlaceChild(*children[i], pos, crossPos, s.x, s.y);
        pos += s[m] + spacing;
    }
}

} // namespace eng::ui
