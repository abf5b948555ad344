#pragma once

#include <memory>
#include <string>
#include <vector>

namespace eng {

class GameObject;

// A loaded scene: its root objects. The engine keeps the active scene and the persistent one, whose objects
// survive scene changes.
class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    std::size_t RootCount() const { return roots_.size(); }
    GameObject* Root(std::size_t i) const { return i < roots_.size() ? roots_[i].get() : nullptr; }
    std::vector<GameObject*> Roots() const;

private:
    friend class GameObject;
    friend class Engine;
    std::string name_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

} // namespace eng
