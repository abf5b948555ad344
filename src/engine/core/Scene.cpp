#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"

namespace eng {

Scene::Scene(std::string name) : name_(std::move(name)) {}

// Defined here, where GameObject is complete, because destroying the owned roots needs its full
// type.
Scene::~Scene() = default;

std::vector<GameObject*> Scene::Roots() const {
    // A snapshot of non-owning pointers: roots added or removed later do not change it.
    std::vector<GameObject*> out;
    out.reserve(roots_.size());
    for (auto& r : roots_)
        out.push_back(r.get());
    return out;
}

} // namespace eng
