#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace eng::ui {

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    const GameObject& go = gameObject();
    out.reserve(go.ChildCount());
    for (std::size_t i = 0; i < go.ChildCount(); ++i) {
        GameObject* child = go.Child(i);
        auto* rt = RectTransform::Find(*child);
        if (rt && LayoutUtility::TakesPartInLayout(*rt)) out.push_back(rt);
    }
    return out;
}

void LayoutGroup::PlaceChild(RectTransform& child, float left, float top, float width, float height) {
    child.anchorMin = {0.0f, 1.0f};
    child.anchorMax = {0.0f, 1.0f};
    child.sizeDelta = {width, height};
    child.anchoredPosition = {left + width * child.pivot.x, -(top + height * (1.0f - child.pivot.y))};
}

} // namespace eng::ui
