/*
 * Resizes its own rectangle, one axis after the other, to a size asked from LayoutUtility.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace eng::ui {

void ContentSizeFitter::ApplyLayout() {
    RectTransform& rt = rectTransform();
    // Width first: a wrapped text's preferred height depends on it.
    const FitMode modes[2] = {horizontalFit, verticalFit};
    for (int i = 0; i < 2; ++i) {
        // The index also picks the mode, so modes must keep the order of the Axis values.
        const auto axis = static_cast<Axis>(i);
        if (modes[i] == FitMode::PreferredSize)
            rt.SetSizeWithCurrentAnchors(axis, LayoutUtility::PreferredSize(rt, axis));
        else if (modes[i] == FitMode::MinSize)
            rt.SetSizeWithCurrentAnchors(axis, LayoutUtility::MinSize(rt, axis));
    }
}

} // namespace eng::ui
