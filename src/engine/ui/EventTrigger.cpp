/*
 * Stores callbacks per event kind and runs them when an event of that kind arrives. At most one
 * live entry exists per kind, so each lookup stops at the first match. Removal during a Fire only
 * marks the entry, and the outermost Fire erases it once firing_ is back to zero.
 */
#include "engine/ui/EventTrigger.h"

#include <algorithm>
#include <memory>

namespace eng::ui {

// A removed entry still waiting for erasure is never revived; the kind gets a fresh entry at the
// end of the list.
Event<PointerEventData&>::ListenerId EventTrigger::AddEntry(EventKind kind, Callback callback) {
    for (auto& e : entries_)
        if (e->kind == kind && !e->removed) return e->callbacks.AddListener(std::move(callback));
    auto entry = std::make_unique<Entry>();
    entry->kind = kind;
    const auto id = entry->callbacks.AddListener(std::move(callback));
    entries_.push_back(std::move(entry));
    return id;
}

// The entry stays even when its last callback goes, so HasEntry keeps reporting the kind until
// RemoveEntry.
bool EventTrigger::RemoveCallback(EventKind kind, Event<PointerEventData&>::ListenerId id) {
    for (auto& e : entries_)
        if (e->kind == kind && !e->removed) return e->callbacks.RemoveListener(id);
    return false;
}

void EventTrigger::RemoveEntry(EventKind kind) {
    for (auto& e : entries_) {
        if (e->kind != kind) continue;
        e->removed = true;
        e->callbacks.RemoveAllListeners();
    }
    if (firing_ == 0) std::erase_if(entries_, [](const auto& e) { return e->removed; });
}

bool EventTrigger::HasEntry(EventKind kind) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [kind](const auto& e) { return e->kind == kind && !e->removed; });
}

void EventTrigger::Fire(EventKind kind, PointerEventData& data) {
    ++firing_;
    // Indexing, unlike iterators, survives a callback that adds an entry and makes the vector
    // reallocate.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i]->kind != kind || entries_[i]->removed) continue;
        entries_[i]->callbacks.Invoke(data);
        break;
    }
    if (--firing_ == 0) std::erase_if(entries_, [](const auto& e) { return e->removed; });
}

} // namespace eng::ui
