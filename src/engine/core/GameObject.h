#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace eng {

class Scene;
class Transform;

// A scene object: a name, an own active flag and an effective one (active only when every parent is), a
// layer (0 to 31) and a tag, ordered children, and components. The first component is always its Transform.
// Objects are owned by their parent, or by their scene when they are roots.
class GameObject : public Object {
public:
    // Creates an object in the active scene (or under `parent`), active.
    static GameObject* Create(std::string name = "GameObject", GameObject* parent = nullptr);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    int layer() const { return layer_; }
    void SetLayer(int layer);
    // Sets the layer on this object and every descendant.
    void SetLayerRecursive(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Enable and disable notifications go out only when the effective state changes.
    void SetActive(bool value);

    Transform& transform() const { return *transform_; }
    Scene* scene() const;

    // Hierarchy.
    GameObject* parent() const { return parent_; }
    // Re-parents; with keepWorld the world placement is kept, otherwise the local one. nullptr makes it a root of
    // its scene. Refused (logged) when it would make a cycle.
    bool SetParent(GameObject* newParent, bool keepWorld = true);
    std::size_t ChildCount() const { return children_.size(); }
    GameObject* Child(std::size_t index) const;
    std::vector<GameObject*> Children() const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    GameObject* root();
    bool IsChildOf(const GameObject* ancestor) const;

    // A direct child by exact name.
    GameObject* FindChild(std::string_view name) const;
    // A descendant by a path of names separated by '/', e.g. "Panel/BG/Title".
    GameObject* Find(std::string_view path) const;
    // The first descendant (depth first, excluding this one) with the name.
    GameObject* FindDescendant(std::string_view name, bool includeInactive = true) const;
    // Visits this object and every descendant, depth first in sibling order. Return false to skip a subtree.
    void Walk(const std::function<bool(GameObject&)>& visit, bool includeInactive = true);
    std::string Path() const;

    // Components.
    template <class T, class... Args> T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        AttachComponent(std::move(c));
        return raw;
    }
    Component* AttachComponent(std::unique_ptr<Component> component);

    template <class T> T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T> T* GetOrAddComponent() {
        if (auto* t = GetComponent<T>()) return t;
        return AddComponent<T>();
    }
    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        const_cast<GameObject*>(this)->Walk(
            [&](GameObject& g) {
                if (found) return false;
                if (!includeInactive && !g.activeInHierarchy()) return false;
                found = g.GetComponent<T>();
                return found == nullptr;
            },
            true);
        return found;
    }
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        const_cast<GameObject*>(this)->Walk(
            [&](GameObject& g) {
                if (!includeInactive && !g.activeInHierarchy()) return false;
                for (T* t : g.GetComponents<T>())
                    out.push_back(t);
                return true;
            },
            true);
        return out;
    }
    template <class T> T* GetComponentInParent() const {
        for (const GameObject* g = this; g; g = g->parent_)
            if (auto* t = g->GetComponent<T>()) return t;
        return nullptr;
    }
    std::size_t ComponentCount() const { return components_.size(); }
    Component* ComponentAt(std::size_t index) const;
    std::vector<Component*> AllComponents() const;

    // Sends a named message to every component of this object that handles it. Returns true if one did.
    bool SendMessage(std::string_view message, const MessageArg& arg = {});
    // The same for this object and every descendant (inactive ones included when asked).
    void BroadcastMessage(std::string_view message, const MessageArg& arg = {}, bool includeInactive = false);

private:
    friend class Engine;
    friend class Scene;
    friend class Component;

    explicit GameObject(std::string name);
    void UpdateActiveInHierarchy(bool parentActive);
    void ActivateComponent(Component& c);
    void DeactivateComponent(Component& c);
    std::unique_ptr<GameObject> DetachFromOwner();
    void AdoptChild(std::unique_ptr<GameObject> child, int index = -1);
    void RemoveComponentNow(Component* c);
    void DestroyTreeNow();

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr; // set on roots; children ask their root
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
};

} // namespace eng
