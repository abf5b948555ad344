/*
 * Turns polled touch and mouse input into UI events. Process hands the present pointers to
 * ProcessPointer, which raycasts at the new position and then handles hover, press, drag and
 * release in that order. What must last between frames, such as the hovered chain, the pressed
 * object and the drag target, sits in one PointerEventData per pointer id in pointers_. Raycasts
 * share Walk, which goes through the canvases from top to bottom and lets a callback decide when
 * to stop.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <typeinfo>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace eng::ui {

namespace {

constexpr double kDoubleClickSeconds = 0.3;

// Converts canvas units to screen pixels: at factor 2, {10, 5, 100, 40} becomes {20, 10, 200, 80}.
Rect Scaled(const Rect& r, float f) {
    return {r.x * f, r.y * f, r.width * f, r.height * f};
}

// Walks one canvas depth first, with later siblings before earlier ones and children before their
// parent's own graphics, so the first hit reported is the topmost. It holds onHit by reference, so
// the callback must outlive the walk.
struct HitWalk {
    Vector2 point;
    float scaleFactor;
    Canvas* canvas;
    const std::function<bool(const RaycastResult&)>& onHit;

    // Returns true to stop the walk.
    bool Visit(GameObject& go, const RectPlacement& parentPlacement) const {
        if (!go.activeInHierarchy()) return false;
        RectTransform* rt = nullptr;
        bool masked = false;
        // Component 0 is the Transform. Exact type checks are cheaper than casts for the final types.
        for (std::size_t i = 1; i < go.ComponentCount(); ++i) {
            Component* c = go.ComponentAt(i);
            const std::type_info& t = typeid(*c);
            if (t == typeid(RectTransform)) {
                rt = static_cast<RectTransform*>(c);
            } else if (t == typeid(Canvas)) {
                auto* nested = static_cast<Canvas*>(c);
                // An overriding nested canvas has its own place in SortedCanvases, so its subtree
                // is left to that walk; otherwise it would be hit twice and in the wrong order.
                // The test against canvas lets that walk enter its own starting object.
                if (nested != canvas && nested->overrideSorting && nested->enabled()) return false;
            } else if (t == typeid(CanvasGroup)) {
                auto* group = static_cast<CanvasGroup*>(c);
                if (group->enabled() && !group->blocksRaycasts) return false;
            } else if (t == typeid(RectMask)) {
                masked = masked || c->enabled();
            }
        }
        // An object without a RectTransform passes its parent's placement on to its children.
        const RectPlacement placement = rt ? rt->PlacementIn(parentPlacement) : parentPlacement;
        const Rect screen = Scaled(placement.CanvasRect(), scaleFactor);
        // A mask cuts off the whole subtree, so it is tested before the children. Without a mask
        // the children are visited even when the point is outside this rectangle, because they may
        // extend beyond it.
        if (masked && !screen.Contains(point)) return false;
        for (std::size_t i = go.ChildCount(); i-- > 0;)
            if (Visit(*go.Child(i), placement)) return true;
        if (!screen.Contains(point)) return false;
        // The decrement happens inside the test, so 3 components give indices 2 and 1, and index 0
        // is left out.
        for (std::size_t i = go.ComponentCount(); i-- > 1;) {
            auto* g = dynamic_cast<Graphic*>(go.ComponentAt(i));
            if (!g || !g->enabled() || !g->raycastTarget) continue;
            RaycastResult r;
            r.gameObject.Reset(&go);
            r.graphic.Reset(g);
            r.canvas.Reset(canvas);
            r.screenPosition = point;
            if (onHit(r)) return true;
            break; // one hit per object
        }
        return false;
    }
};

} // namespace

void EventSystem::OnEnable() {
    UISystem& s = UISystem::Get();
    s.AddEventSystem(this);
    if (s.currentEventSystem() != this)
        log::Warning("a second event system on \"{}\" waits while another one runs", gameObject().name());
}

void EventSystem::OnDisable() {
    // Hovered objects get their exit event before the pointer data is dropped, so none is left
    // believing a pointer is over it.
    for (auto& [id, d] : pointers_)
        HandleEnterExit(d, nullptr);
    pointers_.clear();
    if (auto* s = UISystem::Find()) s->RemoveEventSystem(this);
}

EventSystem* EventSystem::current() {
    auto* s = UISystem::Find();
    return s ? s->currentEventSystem() : nullptr;
}

std::vector<Canvas*> EventSystem::SortedCanvases() const {
    std::vector<Canvas*> out;
    auto* s = UISystem::Find();
    if (!s) return out;
    const auto& all = s->canvases();
    // Later-enabled canvases first, so that on equal sorting order they are on top.
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        Canvas* c = *it;
        if (!c->isActiveAndEnabled()) continue;
        // A nested canvas without its own order is covered by the walk of the canvas above it.
        if (!c->isRootCanvas() && !c->overrideSorting) continue;
        if (c->rootCanvas()->renderMode == RenderMode::WorldSpace) continue;
        out.push_back(c);
    }
    // The sorting order is found by walking up the parents, so it is worked out once per canvas
    // and not in each comparison.
    std::vector<std::pair<int, Canvas*>> keyed;
    keyed.reserve(out.size());
    for (Canvas* c : out)
        keyed.emplace_back(c->EffectiveSortingOrder(), c);
    // Must be stable to keep the tie rule. Canvases A, B, C enabled in that order with orders 0,
    // 1, 0 are listed as C, B, A and end up as B, C, A.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (std::size_t i = 0; i < keyed.size(); ++i)
        out[i] = keyed[i].second;
    return out;
}

void EventSystem::Walk(Vector2 screenPosition, const std::function<bool(const RaycastResult&)>& onHit) const {
    for (Canvas* c : SortedCanvases()) {
        GameObject& root = c->gameObject();
        // A nested canvas starts from the placement of its parent's rectangle; a root canvas
        // starts from the default placement.
        RectPlacement parent;
        if (GameObject* p = root.parent())
            if (auto* prt = p->GetComponent<RectTransform>()) parent = prt->Placement();
        // The scale comes from the root canvas, also when c is nested.
        const HitWalk walk{screenPosition, c->rootCanvas()->scaleFactor, c, onHit};
        if (walk.Visit(root, parent)) return;
    }
}

RaycastResult EventSystem::Raycast(Vector2 screenPosition) const {
    RaycastResult found;
    Walk(screenPosition, [&](const RaycastResult& r) {
        found = r;
        return true;
    });
    return found;
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPosition) const {
    std::vector<RaycastResult> all;
    Walk(screenPosition, [&](const RaycastResult& r) {
        all.push_back(r);
        return false;
    });
    return all;
}

// Raycasts at the current input position instead of using the result stored by Process. An id that
// matches no present touch gives false.
bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    const Input& in = Input::Get();
    if (pointerId == kMousePointerId) return in.mousePresent() && Raycast(in.mousePosition()).IsValid();
    for (const Touch& t : in.touches())
        if (t.fingerId == pointerId) return Raycast(t.position).IsValid();
    return false;
}

bool EventSystem::IsPointerOverUI() const {
    if (IsPointerOverGameObject(kMousePointerId)) return true;
    const Input& in = Input::Get();
    return in.touchCount() > 0 && IsPointerOverGameObject(in.GetTouch(0).fingerId);
}

// Answers from the raycast stored when the pointer was last processed; null for a pointer without
// stored data, such as a finger that has lifted.
GameObject* EventSystem::ObjectUnderPointer(int pointerId) const {
    const PointerEventData* d = PointerData(pointerId);
    return d ? d->pointerCurrentRaycast.gameObject.Get() : nullptr;
}

const PointerEventData* EventSystem::PointerData(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second;
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    if (selected_.Get() == object) return;
    PointerEventData data;
    GameObject* old = selected_.Get();
    // Stored before the handlers run, so a handler that asks for the selection sees the new
    // object, and selecting that object again returns early.
    selected_.Reset(object);
    if (old) events::Execute<IDeselectHandler>(old, [&](IDeselectHandler& h) { h.OnDeselect(data); });
    if (object) events::Execute<ISelectHandler>(object, [&](ISelectHandler& h) { h.OnSelect(data); });
}

void EventSystem::Process() {
    const Input& in = Input::Get();
    // Touch pointers that vanished without an end (input reset) just leave.
    for (auto it = pointers_.begin(); it != pointers_.end();) {
        // Negative ids do not belong to touches, so those entries are kept.
        const bool present = it->first < 0 || std::any_of(in.touches().begin(), in.touches().end(),
                                                          [&](const Touch& t) { return t.fingerId == it->first; });
        if (present) {
            ++it;
            continue;
        }
        HandleEnterExit(it->second, nullptr);
        it = pointers_.erase(it);
    }
    // A copy, so a handler that causes the touch list to change cannot upset the loop.
    const std::vector<Touch> touches = in.touches();
    for (const Touch& t : touches) {
        const bool ended = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        ProcessPointer(t.fingerId, t.position, t.phase == TouchPhase::Began, ended, !ended);
    }
    if (in.mousePresent()) {
        ProcessPointer(kMousePointerId, in.mousePosition(), in.GetMouseButtonDown(0), in.GetMouseButtonUp(0),
                       in.GetMouseButton(0));
        const Vector2 scroll = in.mouseScrollDelta();
        if (scroll.SqrMagnitude() > 0.0f) {
            // Scrolling comes after ProcessPointer, which clears scrollDelta and refreshes the
            // raycast that picks the target here.
            PointerEventData& d = pointers_[kMousePointerId];
            d.scrollDelta = scroll;
            events::ExecuteHierarchy<IScrollHandler>(d.pointerCurrentRaycast.gameObject.Get(),
                                                     [&](IScrollHandler& h) { h.OnScroll(d); });
        }
    }
}

void EventSystem::ProcessPointer(int pointerId, Vector2 position, bool pressed, bool released, bool held) {
    auto [it, inserted] = pointers_.try_emplace(pointerId);
    PointerEventData& d = it->second;
    // The start position is stored first, so a new pointer has no movement. First seen at (300,
    // 200) its delta is (0, 0); at (310, 200) in the next frame it is (10, 0).
    if (inserted) {
        d.pointerId = pointerId;
        d.position = position;
    }
    d.delta = position - d.position;
    d.position = position;
    d.scrollDelta = Vector2::zero;
    d.pointerCurrentRaycast = Raycast(position);
    GameObject* over = d.pointerCurrentRaycast.gameObject.Get();

    // Hover comes first, so an object gets its enter event before the press.
    HandleEnterExit(d, over);
    if (pressed) ProcessPress(d, over);
    if (pressed || held) ProcessDrag(d);
    if (released) {
        ProcessRelease(d, over);
        // A lifted finger is over nothing, so it leaves and loses its entry, and d must not be
        // used after the erase. The mouse keeps its entry, which carries lastPress and clickTime
        // on to the next press.
        if (pointerId != kMousePointerId) {
            HandleEnterExit(d, nullptr);
            pointers_.erase(pointerId);
        }
    }
}

void EventSystem::HandleEnterExit(PointerEventData& d, GameObject* newEnter) {
    if (!newEnter) {
        for (auto it = d.hovered.rbegin(); it != d.hovered.rend(); ++it)
            events::Execute<IPointerExitHandler>(it->Get(), [&](IPointerExitHandler& h) { h.OnPointerExit(d); });
        d.hovered.clear();
        d.pointerEnter.Reset();
        return;
    }
    if (d.pointerEnter.Get() == newEnter) return;
    // The deepest object that both the old and the new chain share keeps the pointer.
    GameObject* common = nullptr;
    // With an old chain A > B > C and a new one A > B > D, the shared object is B: C gets an exit,
    // D gets an enter, and A and B notice nothing. With no shared object the whole old chain
    // exits.
    if (GameObject* old = d.pointerEnter.Get()) {
        for (GameObject* a = newEnter; a && !common; a = a->parent())
            for (GameObject* b = old; b; b = b->parent())
                if (a == b) {
                    common = a;
                    break;
                }
        for (GameObject* t = old; t && t != common; t = t->parent()) {
            events::Execute<IPointerExitHandler>(t, [&](IPointerExitHandler& h) { h.OnPointerExit(d); });
            std::erase_if(d.hovered, [t](const Ref<GameObject>& r) { return r.Get() == t; });
        }
    } else {
        // Leaving a destroyed object: whatever is still hovered and not on the new chain leaves too.
        for (auto& r : d.hovered)
            if (GameObject* h = r.Get(); h && !newEnter->IsChildOf(h) && h != newEnter)
                events::Execute<IPointerExitHandler>(h, [&](IPointerExitHandler& x) { x.OnPointerExit(d); });
        d.hovered.clear();
    }
    d.pointerEnter.Reset(newEnter);
    // Collected before any enter handler runs, so a handler that moves objects in the hierarchy
    // does not change who is entered.
    std::vector<GameObject*> entering;
    for (GameObject* t = newEnter; t && t != common; t = t->parent())
        entering.push_back(t);
    for (GameObject* t : entering) {
        if (std::any_of(d.hovered.begin(), d.hovered.end(), [t](const Ref<GameObject>& r) { return r.Get() == t; }))
            continue;
        d.hovered.emplace_back(t);
        events::Execute<IPointerEnterHandler>(t, [&](IPointerEnterHandler& h) { h.OnPointerEnter(d); });
    }
}

void EventSystem::ProcessPress(PointerEventData& d, GameObject* over) {
    d.eligibleForClick = true;
    d.dragging = false;
    d.used = false;
    d.delta = Vector2::zero;
    d.pressPosition = d.position;
    d.pointerPressRaycast = d.pointerCurrentRaycast;

    // Selection moves before the down event is sent. A press where no select handler is found
    // clears the selection.
    GameObject* selectTarget = events::FindHandlerObject<ISelectHandler>(over);
    if (selectTarget != selected_.Get()) SetSelectedGameObject(selectTarget);

    GameObject* pressed =
        events::ExecuteHierarchy<IPointerDownHandler>(over, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
    // When nobody takes the down event, the click handler counts as pressed, so a control that
    // handles clicks alone can still be clicked.
    if (!pressed) pressed = events::FindHandlerObject<IPointerClickHandler>(over);

    const double now = Time::unscaledTime();
    // Measured from press to press in unscaled time, so a changed game speed does not matter.
    // Presses on one object at 1.0, 1.2 and 1.6 seconds count 1, 2 and 1, since the last gap of
    // 0.4 is too long.
    if (pressed && pressed == d.lastPress.Get() && now - d.clickTime < kDoubleClickSeconds)
        ++d.clickCount;
    else
        d.clickCount = 1;
    d.clickTime = now;
    d.pointerPress.Reset(pressed);
    d.lastPress.Reset(pressed);
    d.rawPointerPress.Reset(over);
    // The drag target is fixed here and stays the same wherever the pointer moves later.
    d.pointerDrag.Reset(events::FindHandlerObject<IDragHandler>(over));
}

void EventSystem::ProcessDrag(PointerEventData& d) {
    GameObject* drag = d.pointerDrag.Get();
    if (!drag) return;
    if (!d.dragging) {
        const float threshold = static_cast<float>(pixelDragThreshold);
        // Compares squares to spare a root. With a threshold of 10, a move of (6, 8) gives 100,
        // which is not below 100, so the drag starts; (6, 7) gives 85 and waits.
        if ((d.position - d.pressPosition).SqrMagnitude() < threshold * threshold) return;
        d.dragging = true;
        // Once a drag has begun, the release is no longer a click.
        d.eligibleForClick = false;
        events::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
        // A pressed object other than the drag target gets its up event now and is forgotten, so
        // ProcessRelease does not send it a second one. A button inside a scrolling list is let go
        // this way.
        if (GameObject* press = d.pointerPress.Get(); press && press != drag) {
            events::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
            d.pointerPress.Reset();
        }
    }
    // The target is read again because the begin handler may have destroyed it.
    if (d.IsPointerMoving()) events::Execute<IDragHandler>(d.pointerDrag.Get(), [&](IDragHandler& h) { h.OnDrag(d); });
}

void EventSystem::ProcessRelease(PointerEventData& d, GameObject* over) {
    GameObject* press = d.pointerPress.Get();
    if (press) events::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    // A click needs the handler now under the pointer to be the pressed object, so letting go
    // elsewhere sends the up event without a click.
    GameObject* clickHandler = events::FindHandlerObject<IPointerClickHandler>(over);
    if (press && press == clickHandler && d.eligibleForClick)
        events::Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    if (d.dragging) {
        // The drop comes before the end of the drag, so the drop target can act while pointerDrag
        // and dragging are still set.
        events::ExecuteHierarchy<IDropHandler>(over, [&](IDropHandler& h) { h.OnDrop(d); });
        events::Execute<IEndDragHandler>(d.pointerDrag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    }
    // The mouse entry lives on, so the press state is reset here; lastPress, clickTime and
    // clickCount stay for counting the next click.
    d.eligibleForClick = false;
    d.dragging = false;
    d.pointerPress.Reset();
    d.rawPointerPress.Reset();
    d.pointerDrag.Reset();
}

} // namespace eng::ui
