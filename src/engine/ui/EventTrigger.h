#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Event.h"
#include "engine/ui/EventHandlers.h"

namespace eng::ui {

// Entries added at run time, each an event kind and callbacks. The trigger counts as a handler only for the
// kinds it has entries for, so a trigger with click entries does not swallow the drags meant for a scroll view
// above it.
class EventTrigger final : public Component,
                           public IPointerEnterHandler,
                           public IPointerExitHandler,
                           public IPointerDownHandler,
                           public IPointerUpHandler,
                           public IPointerClickHandler,
                           public IBeginDragHandler,
                           public IDragHandler,
                           public IEndDragHandler,
                           public IDropHandler,
                           public IScrollHandler,
                           public ISelectHandler,
                           public IDeselectHandler {
public:
    using Callback = std::function<void(PointerEventData&)>;

    std::string_view TypeName() const override { return "EventTrigger"; }
    bool WantsUpdate() const override { return false; }

    // Adds a callback for a kind (creating the entry); returns the listener id for RemoveCallback.
    Event<PointerEventData&>::ListenerId AddEntry(EventKind kind, Callback callback);
    bool RemoveCallback(EventKind kind, Event<PointerEventData&>::ListenerId id);
    // Removes the entry for a kind and its callbacks.
    void RemoveEntry(EventKind kind);
    bool HasEntry(EventKind kind) const;
    std::size_t EntryCount() const {
        return static_cast<std::size_t>(
            std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->removed; }));
    }

    void OnPointerEnter(PointerEventData& d) override { Fire(EventKind::PointerEnter, d); }
    void OnPointerExit(PointerEventData& d) override { Fire(EventKind::PointerExit, d); }
    void OnPointerDown(PointerEventData& d) override { Fire(EventKind::PointerDown, d); }
    void OnPointerUp(PointerEventData& d) override { Fire(EventKind::PointerUp, d); }
    void OnPointerClick(PointerEventData& d) override { Fire(EventKind::PointerClick, d); }
    void OnBeginDrag(PointerEventData& d) override { Fire(EventKind::BeginDrag, d); }
    void OnDrag(PointerEventData& d) override { Fire(EventKind::Drag, d); }
    void OnEndDrag(PointerEventData& d) override { Fire(EventKind::EndDrag, d); }
    void OnDrop(PointerEventData& d) override { Fire(EventKind::Drop, d); }
    void OnScroll(PointerEventData& d) override { Fire(EventKind::Scroll, d); }
    void OnSelect(PointerEventData& d) override { Fire(EventKind::Select, d); }
    void OnDeselect(PointerEventData& d) override { Fire(EventKind::Deselect, d); }

private:
    struct Entry {
        EventKind kind;
        Event<PointerEventData&> callbacks;
        bool removed = false;
    };
    void Fire(EventKind kind, PointerEventData& data);
    // Entries are held by pointer so that adding one while another fires does not move the running one.
    // Removed entries are erased once no entry is firing.
    std::vector<std::unique_ptr<Entry>> entries_;
    int firing_ = 0;
};

} // namespace eng::ui
