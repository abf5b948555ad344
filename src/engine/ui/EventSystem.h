#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEventData.h"

namespace eng::ui {

class Canvas;

// Turns the mouse and touches into UI events: enter and exit, down, up, click, begin-drag, drag, end-drag,
// drop and scroll, delivered to the top-most raycast target under each pointer (see Raycast) and up its parents
// to the first object with a handler. Put one on an object of its own (it survives panels coming and going);
// with several enabled, the first one runs and the others wait. It runs before Update, through the UI system.
//
// A press goes to the pointer-down handler, else the click handler, found from the object under the pointer.
// Once the pointer has moved pixelDragThreshold pixels from the press position, the drag handler of the press
// gets begin-drag and drag; from then on the press is no longer a click. Releasing over the pressed object
// (its click handler) without a drag is a click. Only the primary mouse button drives pointer events.
class EventSystem final : public Component {
public:
    int pixelDragThreshold = 10;

    std::string_view TypeName() const override { return "EventSystem"; }
    bool WantsUpdate() const override { return false; }
    void OnEnable() override;
    void OnDisable() override;

    // The running event system, or nullptr.
    static EventSystem* current();

    // Reads the input and sends this frame's events.
    void Process();

    // The top-most target at a screen point: canvases from the highest sorting order down; within a canvas,
    // later siblings and children above their parents. Only active, enabled graphics with raycastTarget on count;
    // canvas groups that do not block raycasts and rectangle masks the point is outside of hide their subtrees.
    RaycastResult Raycast(Vector2 screenPosition) const;
    // Every target at the point, top-most first.
    std::vector<RaycastResult> RaycastAll(Vector2 screenPosition) const;

    // Whether the pointer is over a UI target now (the mouse: when a mouse is present; a touch: while down).
    bool IsPointerOverGameObject(int pointerId = kMousePointerId) const;
    // The mouse over a target, else the first touch over one.
    bool IsPointerOverUI() const;
    // The object under the pointer as of the last processed frame.
    GameObject* ObjectUnderPointer(int pointerId = kMousePointerId) const;
    // The state of a pointer that is being tracked, or nullptr.
    const PointerEventData* PointerData(int pointerId) const;

    GameObject* currentSelectedGameObject() const { return selected_.Get(); }
    // Sends deselect to the old selection and select to the new one.
    void SetSelectedGameObject(GameObject* object);

private:
    void ProcessPointer(int pointerId, Vector2 position, bool pressed, bool released, bool held);
    void HandleEnterExit(PointerEventData& data, GameObject* newEnter);
    void ProcessPress(PointerEventData& data, GameObject* over);
    void ProcessDrag(PointerEventData& data);
    void ProcessRelease(PointerEventData& data, GameObject* over);
    void Walk(Vector2 screenPosition, const std::function<bool(const RaycastResult&)>& onHit) const;
    std::vector<Canvas*> SortedCanvases() const;

    std::map<int, PointerEventData> pointers_;
    Ref<GameObject> selected_;
};

} // namespace eng::ui
