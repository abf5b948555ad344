#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace eng::ui {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// A surface that UI objects under it draw into. A root canvas (one with no canvas above it) spans the screen:
// its rectangle is the reference size, and screen pixels are canvas units times the scale factor. A nested
// canvas with overrideSorting draws (and takes pointers) in its own sorting order; otherwise it belongs to its
// parent canvas. Higher sorting orders are on top; on a tie the canvas enabled later is on top.
// World-space canvases are kept as state and are not hit-tested by the event system.
class Canvas final : public Component {
public:
    bool isMainCanvas = false;
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    bool overrideSorting = false;
    float planeDistance = 100.0f;
    // The camera object for camera-space and world-space canvases; opaque here.
    Ref<GameObject> worldCamera;
    Vector2 referenceResolution{1280.0f, 720.0f};
    float scaleFactor = 1.0f;

    std::string_view TypeName() const override { return "Canvas"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    Vector2 screenSize() const { return referenceResolution * scaleFactor; }
    bool isRootCanvas() const;
    // The root canvas above (or this one).
    Canvas* rootCanvas();
    // Draw order key: its own order when root or overriding, else its parent canvas's.
    int EffectiveSortingOrder();

    // The enabled canvas marked main, else the first enabled root canvas, else nullptr.
    static Canvas* Main();
    // Enabled canvases in the order they were enabled.
    static std::vector<Canvas*> All();
};

} // namespace eng::ui
