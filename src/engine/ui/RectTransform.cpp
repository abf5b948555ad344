#include "engine/ui/RectTransform.h"

#include <cmath>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"

namespace eng::ui {

Rect RectPlacement::CanvasRect() const {
    const float x0 = pivot.x + local.x * scale.x;
    const float x1 = pivot.x + local.XMax() * scale.x;
    const float y0 = pivot.y + local.y * scale.y;
    const float y1 = pivot.y + local.YMax() * scale.y;
    return Rect::MinMaxRect(std::fmin(x0, x1), std::fmin(y0, y1), std::fmax(x0, x1), std::fmax(y0, y1));
}

RectTransform* RectTransform::Find(const GameObject& object) {
    if (object.ComponentCount() > 1) {
        Component* c = object.ComponentAt(1);
        if (typeid(*c) == typeid(RectTransform)) return static_cast<RectTransform*>(c);
    }
    return object.GetComponent<RectTransform>();
}

RectTransform& RectTransform::Of(GameObject& object) {
    if (RectTransform* rt = Find(object)) return *rt;
    return *object.AddComponent<RectTransform>();
}

RectTransform* RectTransform::ParentRect() const {
    GameObject* p = gameObject().parent();
    return p ? Find(*p) : nullptr;
}

bool RectTransform::IsRootCanvasRect(Vector2* referenceSize) const {
    Canvas* c = ownCanvas_;
    if (!c || !c->isRootCanvas()) return false;
    if (referenceSize) *referenceSize = c->referenceResolution;
    return true;
}

Vector2 RectTransform::parentSize() const {
    RectTransform* p = ParentRect();
    return p ? p->size() : Vector2::zero;
}

Vector2 RectTransform::size() const {
    Vector2 reference;
    if (IsRootCanvasRect(&reference)) return reference;
    if (anchorMin == anchorMax) return sizeDelta; // point anchors: the parent's size does not matter
    const Vector2 ps = parentSize();
    return {ps.x * (anchorMax.x - anchorMin.x) + sizeDelta.x, ps.y * (anchorMax.y - anchorMin.y) + sizeDelta.y};
}

Rect RectTransform::rect() const {
    const Vector2 s = size();
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition - Vector2::Scale(sizeDelta, pivot);
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition + Vector2::Scale(sizeDelta, Vector2::one - pivot);
}

void RectTransform::SetOffsetMin(Vector2 value) {
    const Vector2 change = value - offsetMin();
    sizeDelta -= change;
    anchoredPosition += Vector2::Scale(change, Vector2::one - pivot);
}

void RectTransform::SetOffsetMax(Vector2 value) {
    const Vector2 change = value - offsetMax();
    sizeDelta += change;
    anchoredPosition += Vector2::Scale(change, pivot);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float newSize) {
    const int i = static_cast<int>(axis);
    const Vector2 ps = parentSize();
    sizeDelta[i] = newSize - ps[i] * (anchorMax[i] - anchorMin[i]);
}

void RectTransform::SetSize(Vector2 newSize) {
    SetSizeWithCurrentAnchors(Axis::Horizontal, newSize.x);
    SetSizeWithCurrentAnchors(Axis::Vertical, newSize.y);
}

void RectTransform::Stretch() {
    anchorMin = Vector2::zero;
    anchorMax = Vector2::one;
    anchoredPosition = Vector2::zero;
    sizeDelta = Vector2::zero;
}

void RectTransform::SetAnchor(Vector2 anchor) {
    anchorMin = anchor;
    anchorMax = anchor;
    pivot = anchor;
}

Canvas* RectTransform::canvas() const {
    return gameObject().GetComponentInParent<Canvas>();
}

RectPlacement RectTransform::PlacementIn(const RectPlacement& parent) const {
    RectPlacement out;
    const Vector3 ls = transform().localScale;
    Vector2 reference;
    if (IsRootCanvasRect(&reference)) {
        out.local = {-pivot.x * reference.x, -pivot.y * reference.y, reference.x, reference.y};
        out.pivot = Vector2::Scale(reference, pivot);
        return out;
    }
    const Rect pr = parent.local;
    const Vector2 ps = pr.Size();
    const Vector2 s{ps.x * (anchorMax.x - anchorMin.x) + sizeDelta.x, ps.y * (anchorMax.y - anchorMin.y) + sizeDelta.y};
    out.local = {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
    const Vector2 anchorPoint{anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x,
                              anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y};
    const Vector2 inParent = pr.Min() + Vector2::Scale(ps, anchorPoint) + anchoredPosition;
    out.pivot = parent.pivot + Vector2::Scale(inParent, parent.scale);
    out.scale = Vector2::Scale(parent.scale, {ls.x, ls.y});
    return out;
}

RectPlacement RectTransform::Placement() const {
    RectPlacement parent;
    if (RectTransform* p = ParentRect(); p && !IsRootCanvasRect(nullptr)) parent = p->Placement();
    return PlacementIn(parent);
}

Rect RectTransform::ScreenRect() const {
    Rect r = Placement().CanvasRect();
    if (Canvas* c = canvas()) {
        const float f = c->rootCanvas()->scaleFactor;
        r = {r.x * f, r.y * f, r.width * f, r.height * f};
    }
    return r;
}

} // namespace eng::ui
