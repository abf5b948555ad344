/*
 * Keeps the tree of game objects and turns changes in it into component hooks. A parent owns its
 * children and a scene owns its roots through unique pointers, while parent_ and scene_ point back
 * without owning. Creation, reparenting, SetActive and tear-down all go through
 * UpdateActiveInHierarchy, which compares the new state with the stored flag, updates the engine's
 * live lists, runs the hooks and descends to the children. Hooks may change the tree in the middle
 * of this, so loops reread sizes and flags. An object must be linked to its owner before its state
 * is updated.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace eng {

// The Transform goes in first, so loops over components_ reach it before components attached
// later. Its Awake waits for the first activation.
GameObject::GameObject(std::string name) : name_(std::move(name)) {
    auto t = std::make_unique<Transform>();
    transform_ = t.get();
    t->gameObject_ = this;
    components_.push_back(std::move(t));
}

GameObject::~GameObject() {
    // Children first, then components; every alive token turns false with its object.
    children_.clear();
    components_.clear();
}

// Needs a current engine even when a parent is given. Under an inactive parent the new object
// stays inactive and no Awake runs yet.
GameObject* GameObject::Create(std::string name, GameObject* parent) {
    Engine& engine = Engine::Current();
    std::unique_ptr<GameObject> go(new GameObject(std::move(name)));
    GameObject* raw = go.get();
    if (parent) {
        parent->AdoptChild(std::move(go));
        raw->UpdateActiveInHierarchy(parent->activeInHierarchy_);
    } else {
        raw->scene_ = engine.activeScene_.get();
        engine.activeScene_->roots_.push_back(std::move(go));
        raw->UpdateActiveInHierarchy(true);
    }
    return raw;
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        log::Error("layer {} is out of range 0 to 31 for \"{}\"", layer, name_);
        return;
    }
    layer_ = layer;
}

// Reaches inactive objects too. A value out of range changes nothing but is logged once per object
// in the tree.
void GameObject::SetLayerRecursive(int layer) {
    Walk(
        [layer](GameObject& g) {
            g.SetLayer(layer);
            return true;
        },
        true);
}

// Only a root holds scene_, so the answer comes from the top of the parent chain; it is null when
// that root is in no scene.
Scene* GameObject::scene() const {
    const GameObject* g = this;
    while (g->parent_)
        g = g->parent_;
    return g->scene_;
}

GameObject* GameObject::root() {
    GameObject* g = this;
    while (g->parent_)
        g = g->parent_;
    return g;
}

// Strict: an object is not a child of itself, and a null ancestor gives false.
bool GameObject::IsChildOf(const GameObject* ancestor) const {
    for (const GameObject* g = parent_; g; g = g->parent_)
        if (g == ancestor) return true;
    return false;
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    // A root counts as having an active parent only while it is in a scene. Under an inactive
    // parent, SetActive(true) just stores the wish: false && true stays false, and the hooks wait
    // until the parent turns on.
    bool parentActive = parent_ ? parent_->activeInHierarchy_ : (scene_ != nullptr);
    UpdateActiveInHierarchy(parentActive);
}

void GameObject::UpdateActiveInHierarchy(bool parentActive) {
    const bool now = parentActive && activeSelf_;
    // An unchanged flag ends the descent, because the children depend on this object only through
    // that flag.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    // A hook may destroy this object; the check after the loops stops before members are touched
    // again.
    Ref<GameObject> self(this);
    // The live lists follow the flag before any hook runs, so that a find from a hook sees the change.
    if (Engine* engine = Engine::TryCurrent())
        for (auto& c : components_)
            now ? engine->typeLists_.List(*c) : engine->typeLists_.Unlist(*c);
    if (now) {
        // Stops if a hook turns the object off again. A component attached by a hook is activated
        // in AttachComponent, and meeting it again here does nothing.
        for (std::size_t i = 0; i < components_.size() && activeInHierarchy_; ++i)
            ActivateComponent(*components_[i]);
    } else {
        Engine* engine = Engine::TryCurrent();
        for (std::size_t i = 0; i < components_.size() && !activeInHierarchy_; ++i) {
            DeactivateComponent(*components_[i]);
            // Also done for disabled components, for which DeactivateComponent returns early.
            if (engine) engine->routines().StopAll(components_[i].get());
        }
    }
    if (!self) return;
    // Children follow; a callback may have changed our state again, so pass the current one.
    std::vector<Ref<GameObject>> kids;
    kids.reserve(children_.size());
    for (auto& c : children_)
        kids.emplace_back(c.get());
    // A child that a hook destroyed or moved elsewhere is skipped; SetParent has already updated a
    // moved one.
    for (auto& k : kids)
        if (k && k->parent_ == this) k->UpdateActiveInHierarchy(activeInHierarchy_);
}

// Awake runs once per component, even on a disabled one. It may switch the object or component
// off, so the conditions for OnEnable are read after it. The flags are set before the hooks so
// that a nested call cannot run them twice.
void GameObject::ActivateComponent(Component& c) {
    if (!c.awakeCalled_) {
        c.awakeCalled_ = true;
        c.Awake();
    }
    if (activeInHierarchy_ && c.enabled_ && !c.enableCalled_ && c.IsAlive()) {
        c.enableCalled_ = true;
        c.OnEnable();
        if (auto* e = Engine::TryCurrent()) e->OnComponentEnabled(c);
    }
}

// enableCalled_ pairs the hooks: OnDisable runs only after an OnEnable, and once for each.
void GameObject::DeactivateComponent(Component& c) {
    if (!c.enableCalled_) return;
    c.enableCalled_ = false;
    if (auto* e = Engine::TryCurrent()) e->OnComponentDisabled(c);
    c.OnDisable();
}

// The component is linked and stored before Awake, so Awake can already use its object. On an
// inactive object, Awake is left to the first activation.
Component* GameObject::AttachComponent(std::unique_ptr<Component> component) {
    if (!component) return nullptr;
    Component* raw = component.get();
    raw->gameObject_ = this;
    components_.push_back(std::move(component));
    if (activeInHierarchy_) {
        if (Engine* engine = Engine::TryCurrent()) engine->typeLists_.List(*raw);
        ActivateComponent(*raw);
    }
    return raw;
}

Component* GameObject::ComponentAt(std::size_t index) const {
    return index < components_.size() ? components_[index].get() : nullptr;
}

std::vector<Component*> GameObject::AllComponents() const {
    std::vector<Component*> out;
    out.reserve(components_.size());
    for (auto& c : components_)
        out.push_back(c.get());
    return out;
}

GameObject* GameObject::Child(std::size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
}

std::vector<GameObject*> GameObject::Children() const {
    std::vector<GameObject*> out;
    out.reserve(children_.size());
    for (auto& c : children_)
        out.push_back(c.get());
    return out;
}

namespace {
template <class Vec> int IndexIn(const Vec& v, const GameObject* g) {
    for (std::size_t i = 0; i < v.size(); ++i)
        if (v[i].get() == g) return static_cast<int>(i);
    return -1;
}
// `to` is the final index, counted after the removal: moving 0 to 2 in A B C D gives B C D, then B
// C A D. A `from` of -1 means not found and does nothing; otherwise the list has an item, so the
// clamp range is valid.
template <class Vec> void MoveTo(Vec& v, int from, int to) {
    if (from < 0) return;
    to = std::clamp(to, 0, static_cast<int>(v.size()) - 1);
    auto item = std::move(v[static_cast<std::size_t>(from)]);
    v.erase(v.begin() + from);
    v.insert(v.begin() + to, std::move(item));
}
} // namespace

int GameObject::SiblingIndex() const {
    if (parent_) return IndexIn(parent_->children_, this);
    if (scene_) return IndexIn(scene_->roots_, this);
    return 0;
}

void GameObject::SetSiblingIndex(int index) {
    if (parent_)
        MoveTo(parent_->children_, SiblingIndex(), index);
    else if (scene_)
        MoveTo(scene_->roots_, SiblingIndex(), index);
}

void GameObject::SetAsLastSibling() {
    // Clamped by MoveTo to the last index.
    SetSiblingIndex(1 << 30);
}
void GameObject::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

// Hands ownership to the caller and leaves the object with neither parent nor scene; dropping the
// result deletes the object. Returns null if no owner holds it.
std::unique_ptr<GameObject> GameObject::DetachFromOwner() {
    std::unique_ptr<GameObject> self;
    if (parent_) {
        int i = IndexIn(parent_->children_, this);
        if (i >= 0) {
            self = std::move(parent_->children_[static_cast<std::size_t>(i)]);
            parent_->children_.erase(parent_->children_.begin() + i);
        }
        parent_ = nullptr;
    } else if (scene_) {
        int i = IndexIn(scene_->roots_, this);
        if (i >= 0) {
            self = std::move(scene_->roots_[static_cast<std::size_t>(i)]);
            scene_->roots_.erase(scene_->roots_.begin() + i);
        }
        scene_ = nullptr;
    }
    return self;
}

// A negative or too large index appends. The active state is not touched here, so callers update
// it afterwards.
void GameObject::AdoptChild(std::unique_ptr<GameObject> child, int index) {
    child->parent_ = this;
    child->scene_ = nullptr;
    if (index < 0 || index >= static_cast<int>(children_.size()))
        children_.push_back(std::move(child));
    else
        children_.insert(children_.begin() + index, std::move(child));
}

bool GameObject::SetParent(GameObject* newParent, bool keepWorld) {
    if (newParent == parent_) return true;
    if (newParent == this || (newParent && newParent->IsChildOf(this))) {
        log::Error("cannot make \"{}\" a child of its own descendant \"{}\"", name_, newParent->name_);
        return false;
    }
    // World values and the scene are read through the parent chain, so they must be taken before
    // detaching.
    Vector3 worldPos = transform_->position();
    Quaternion worldRot = transform_->rotation();
    Vector3 worldScale = transform_->lossyScale();
    Scene* oldScene = scene();
    auto self = DetachFromOwner();
    if (!self) return false;
    if (newParent) {
        newParent->AdoptChild(std::move(self));
    } else {
        Scene* target = oldScene ? oldScene : Engine::Current().activeScene_.get();
        scene_ = target;
        target->roots_.push_back(std::move(self));
    }
    if (keepWorld) {
        transform_->SetPosition(worldPos);
        transform_->SetRotation(worldRot);
        Vector3 ps = newParent ? newParent->transform().lossyScale() : Vector3::one;
        // World scale 6 under a parent scale of 2 gives local 3. A parent scale of 0 cannot be
        // divided out, so the world value is used as it is.
        auto div = [](float a, float b) { return b == 0.0f ? a : a / b; };
        transform_->localScale = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
    }
    // The chain of parents changed even where the local values did not.
    transform_->NoteChanged();
    // Moving between two active parents changes no flag and so runs no hooks.
    UpdateActiveInHierarchy(newParent ? newParent->activeInHierarchy_ : true);
    return true;
}

GameObject* GameObject::FindChild(std::string_view name) const {
    for (auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

// Empty parts are skipped, so "/A//B" equals "A/B", and an empty path gives this object. Inactive
// children are found too.
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* g = this;
    while (g && !path.empty()) {
        auto slash = path.find('/');
        auto part = path.substr(0, slash);
        if (!part.empty()) g = g->FindChild(part);
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<GameObject*>(g);
}

// Depth first, without this object itself. Skipping an inactive child skips its whole subtree.
GameObject* GameObject::FindDescendant(std::string_view name, bool includeInactive) const {
    for (auto& c : children_) {
        if (!includeInactive && !c->activeInHierarchy_) continue;
        if (c->name_ == name) return c.get();
        if (auto* found = c->FindDescendant(name, includeInactive)) return found;
    }
    return nullptr;
}

// A false from `visit` cuts off only that object's subtree; its siblings are still visited.
void GameObject::Walk(const std::function<bool(GameObject&)>& visit, bool includeInactive) {
    if (!includeInactive && !activeInHierarchy_) return;
    if (!visit(*this)) return;
    for (std::size_t i = 0; i < children_.size(); ++i)
        children_[i]->Walk(visit, includeInactive);
}

std::string GameObject::Path() const {
    std::string path = name_;
    for (const GameObject* g = parent_; g; g = g->parent_)
        path = g->name_ + "/" + path;
    return path;
}

bool GameObject::SendMessage(std::string_view message, const MessageArg& arg) {
    bool handled = false;
    // OnMessage stands left of the ||, so every component gets the message even after one has
    // handled it.
    for (std::size_t i = 0; i < components_.size(); ++i)
        handled = components_[i]->OnMessage(message, arg) || handled;
    return handled;
}

void GameObject::BroadcastMessage(std::string_view message, const MessageArg& arg, bool includeInactive) {
    Walk(
        [&](GameObject& g) {
            g.SendMessage(message, arg);
            return true;
        },
        includeInactive);
}

void GameObject::RemoveComponentNow(Component* c) {
    auto it = std::find_if(components_.begin(), components_.end(), [c](auto& p) { return p.get() == c; });
    if (it == components_.end()) return;
    // Must come before the erase, which frees the component and would leave the live lists
    // pointing at it. No hooks are called here.
    if (Engine* engine = Engine::TryCurrent()) engine->typeLists_.Unlist(*c);
    components_.erase(it);
}

// Runs hooks and marks the tree dead but frees nothing; the memory stays with the owner.
void GameObject::DestroyTreeNow() {
    // Deactivation first (OnDisable, routines stopped), then OnDestroy for the whole tree, children first.
    UpdateActiveInHierarchy(false);
    std::function<void(GameObject&)> notify = [&](GameObject& g) {
        for (std::size_t i = 0; i < g.children_.size(); ++i)
            notify(*g.children_[i]);
        for (std::size_t i = 0; i < g.components_.size(); ++i) {
            Component& c = *g.components_[i];
            // A component that never had Awake gets no OnDestroy, and marking it dead keeps a
            // second pass from calling it again.
            if (c.awakeCalled_ && c.IsAlive()) c.OnDestroy();
            c.MarkDead();
        }
        g.MarkDead();
    };
    notify(*this);
}

} // namespace eng
