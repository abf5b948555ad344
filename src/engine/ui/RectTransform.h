#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/LayoutTypes.h"

namespace eng {
class GameObject;
}

namespace eng::ui {

class Canvas;

// Where a rectangle sits in its canvas: the pivot point, the accumulated scale and the rectangle around the pivot,
// all in canvas units (origin bottom left of the root canvas, y up).
struct RectPlacement {
    Vector2 pivot{};
    Vector2 scale{1.0f, 1.0f};
    Rect local{}; // relative to the pivot, unscaled
    // The rectangle in canvas units.
    Rect CanvasRect() const;
};

// The rectangle layout of a UI object, beside its Transform. The anchors are fractions of the parent rectangle;
// the pivot is a fraction of this one. The size is the anchors' span in the parent plus sizeDelta; the pivot
// sits at the anchor reference point plus anchoredPosition. A root canvas's rectangle is its reference size.
// UI placement is read from here only: the Transform's local position is not consulted, its local scale is.
class RectTransform final : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{};
    Vector2 sizeDelta{100.0f, 100.0f};

    std::string_view TypeName() const override { return "RectTransform"; }
    bool WantsUpdate() const override { return false; }

    // The object's RectTransform, added when missing.
    static RectTransform& Of(GameObject& object);
    // The object's RectTransform or nullptr; fast when it sits right after the Transform, as it usually does.
    static RectTransform* Find(const GameObject& object);

    // The rectangle relative to the pivot, in this object's own (unscaled) units.
    Rect rect() const;
    Vector2 size() const;
    float width() const { return size().x; }
    float height() const { return size().y; }
    // The parent rectangle's size (the reference size for a root canvas; zero without a parent rectangle).
    Vector2 parentSize() const;

    // The lower-left and upper-right corners relative to the anchor corners.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(Vector2 value);
    void SetOffsetMax(Vector2 value);
    // Sets the size along one axis keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    void SetSize(Vector2 size);
    // Anchors spanning the parent, zero offsets.
    void Stretch();
    // Point anchors at `anchor` (and the pivot there too), keeping nothing else.
    void SetAnchor(Vector2 anchor);

    // The canvas the object draws into (the nearest on the object or its parents), or nullptr.
    Canvas* canvas() const;
    // Placement in canvas units, through the parents.
    RectPlacement Placement() const;
    // Placement given the parent's placement (used by walks that go down the tree).
    RectPlacement PlacementIn(const RectPlacement& parentPlacement) const;
    // The rectangle in screen pixels (canvas units times the canvas scale factor).
    Rect ScreenRect() const;
    // Whether a screen point lies inside the rectangle.
    bool ContainsScreenPoint(Vector2 screenPoint) const { return ScreenRect().Contains(screenPoint); }

private:
    friend class Canvas;
    bool IsRootCanvasRect(Vector2* referenceSize) const;
    RectTransform* ParentRect() const;
    // The Canvas on the same object (set by the canvas itself), so that plain rectangles skip the lookup.
    Canvas* ownCanvas_ = nullptr;
};

} // namespace eng::ui
