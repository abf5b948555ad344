/*
 * Declares one small interface for each kind of UI event, so a component takes part in just the
 * events whose interfaces it derives from. The event system names an interface as a template
 * argument, to find an object that handles it or to call the handler. Handlers get the event data
 * by mutable reference, so what one handler changes is seen by the next one given the same data.
 */
#pragma once

#include "engine/ui/PointerEventData.h"

namespace eng::ui {

// The kinds of UI events. Components receive them by deriving from the matching handler interface below;
// an event trigger receives the kinds it has entries for.
// clang-format off
enum class EventKind {
    PointerEnter, PointerExit, PointerDown, PointerUp, PointerClick,
    BeginDrag, Drag, EndDrag, Drop, Scroll, Select, Deselect
};
// clang-format on

struct IPointerEnterHandler {
    // Ties the interface to its EventKind at compile time, so a template given the handler type
    // can also tell the kind; the two must match.
    static constexpr EventKind kKind = EventKind::PointerEnter;
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& data) = 0;
};
struct IPointerExitHandler {
    static constexpr EventKind kKind = EventKind::PointerExit;
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& data) = 0;
};
struct IPointerDownHandler {
    static constexpr EventKind kKind = EventKind::PointerDown;
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};
struct IPointerUpHandler {
    static constexpr EventKind kKind = EventKind::PointerUp;
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};
struct IPointerClickHandler {
    static constexpr EventKind kKind = EventKind::PointerClick;
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};
struct IBeginDragHandler {
    static constexpr EventKind kKind = EventKind::BeginDrag;
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};
// The drag target is looked up by this interface at press time; the begin and end events go to
// that same target.
struct IDragHandler {
    static constexpr EventKind kKind = EventKind::Drag;
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};
struct IEndDragHandler {
    static constexpr EventKind kKind = EventKind::EndDrag;
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};
// Sent to what lies under the pointer at release, before the dragged object gets its end event.
struct IDropHandler {
    static constexpr EventKind kKind = EventKind::Drop;
    virtual ~IDropHandler() = default;
    virtual void OnDrop(PointerEventData& data) = 0;
};
struct IScrollHandler {
    static constexpr EventKind kKind = EventKind::Scroll;
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& data) = 0;
};
// Selection changes pass freshly made event data, so its position and raycasts say nothing about a
// pointer.
struct ISelectHandler {
    static constexpr EventKind kKind = EventKind::Select;
    virtual ~ISelectHandler() = default;
    virtual void OnSelect(PointerEventData& data) = 0;
};
struct IDeselectHandler {
    static constexpr EventKind kKind = EventKind::Deselect;
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect(PointerEventData& data) = 0;
};

} // namespace eng::ui
