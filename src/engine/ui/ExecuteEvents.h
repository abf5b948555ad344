#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventTrigger.h"

// Delivery of UI events to the handler components of an object, and up its parents.
namespace eng::ui::events {

// Whether a component takes events of handler type H: active and enabled, implementing H, and (for an event
// trigger) holding an entry for the kind.
template <class H> H* AsHandler(Component* c) {
    if (!c || !c->isActiveAndEnabled()) return nullptr;
    H* h = dynamic_cast<H*>(c);
    if (!h) return nullptr;
    if (auto* trigger = dynamic_cast<EventTrigger*>(c); trigger && !trigger->HasEntry(H::kKind)) return nullptr;
    return h;
}

template <class H> bool HasHandler(const GameObject& object) {
    if (!object.activeInHierarchy()) return false;
    for (std::size_t i = 0; i < object.ComponentCount(); ++i)
        if (AsHandler<H>(object.ComponentAt(i))) return true;
    return false;
}

// The object itself or the nearest parent with a handler of type H, or nullptr.
template <class H> GameObject* FindHandlerObject(GameObject* start) {
    for (GameObject* g = start; g; g = g->parent())
        if (HasHandler<H>(*g)) return g;
    return nullptr;
}

// Calls `call(handler)` on every handler of type H on the object (not its parents). A handler may deactivate or
// destroy things; each one is checked again right before its call. Returns whether any was called.
template <class H, class F> bool Execute(GameObject* target, F&& call) {
    if (!target || !target->activeInHierarchy()) return false;
    std::vector<Ref<Component>> handlers;
    for (std::size_t i = 0; i < target->ComponentCount(); ++i)
        if (AsHandler<H>(target->ComponentAt(i))) handlers.emplace_back(target->ComponentAt(i));
    bool any = false;
    for (auto& ref : handlers) {
        if (H* h = AsHandler<H>(ref.Get())) {
            call(*h);
            any = true;
        }
    }
    return any;
}

// Executes on the nearest object (from `start` up) that has a handler; returns that object or nullptr.
template <class H, class F> GameObject* ExecuteHierarchy(GameObject* start, F&& call) {
    GameObject* target = FindHandlerObject<H>(start);
    if (target) Execute<H>(target, call);
    return target;
}

} // namespace eng::ui::events
