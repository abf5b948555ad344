#pragma once

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace eng {

// Whether a component of the type lies on an active object at or under `root`, read from the engine's live list
// of the type (no walk). False means that a walk of root's active objects (GetComponentInChildren) finds none, so
// a lookup asked every frame walks only while one is there.
template <class T> bool AnyActiveInChildren(const GameObject& root) {
    Engine* engine = Engine::TryCurrent();
    if (!engine) return true;
    const auto& listed = engine->ActiveComponentsOfType<T>();
    return std::any_of(listed.begin(), listed.end(), [&root](const Component* c) {
        const GameObject& g = c->gameObject();
        return g.activeInHierarchy() && (&g == &root || g.IsChildOf(&root));
    });
}

} // namespace eng
