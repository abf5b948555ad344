#include "engine/ui/LayoutUtility.h"

#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace eng::ui {

namespace {

// The first component of exactly type T (a final type), skipping the Transform; cheaper than a cast per
// component on the layout's hot path.
template <class T> T* FindExact(const GameObject& go) {
    for (std::size_t i = 1; i < go.ComponentCount(); ++i) {
        Component* c = go.ComponentAt(i);
        if (typeid(*c) == typeid(T)) return static_cast<T*>(c);
    }
    return nullptr;
}

} // namespace

float LayoutUtility::PreferredSize(const RectTransform& rect, Axis axis) {
    const GameObject& go = rect.gameObject();
    const int i = static_cast<int>(axis);
    LayoutElement* e = nullptr;
    LayoutGroup* g = nullptr;
    Text* t = nullptr;
    // One pass: layout elements are final; the rest are found by cast, skipping the Transform and the rectangle.
    for (std::size_t k = 1; k < go.ComponentCount(); ++k) {
        Component* c = go.ComponentAt(k);
        if (c == &rect) continue;
        if (typeid(*c) == typeid(LayoutElement)) {
            if (!e) e = static_cast<LayoutElement*>(c);
        } else if (!g && (g = dynamic_cast<LayoutGroup*>(c))) {
        } else if (!t) {
            t = dynamic_cast<Text*>(c);
        }
    }
    if (e && e->enabled()) {
        const float v = axis == Axis::Horizontal ? e->preferredWidth : e->preferredHeight;
        if (v >= 0) return v;
    }
    if (g && g->enabled()) return g->PreferredSize()[i];
    if (t && t->enabled()) {
        return axis == Axis::Horizontal
                   ? t->preferredWidth()
                   : t->PreferredHeightAt(t->horizontalOverflow == HorizontalWrapMode::Wrap ? rect.width() : 0.0f);
    }
    return rect.size()[i];
}

float LayoutUtility::MinSize(const RectTransform& rect, Axis axis) {
    if (auto* e = FindExact<LayoutElement>(rect.gameObject()); e && e->enabled()) {
        const float v = axis == Axis::Horizontal ? e->minWidth : e->minHeight;
        if (v >= 0) return v;
    }
    return 0.0f;
}

bool LayoutUtility::TakesPartInLayout(const RectTransform& rect) {
    const GameObject& go = rect.gameObject();
    if (!go.activeInHierarchy()) return false;
    auto* e = FindExact<LayoutElement>(go);
    return !(e && e->enabled() && e->ignoreLayout);
}

} // namespace eng::ui
