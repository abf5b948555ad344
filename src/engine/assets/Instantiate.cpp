/*
 * Builds new object trees from parsed templates or from live objects. Both routes keep a root
 * inactive while its tree is made, fill in the component fields once all the objects exist, and
 * switch the root on last, so references can point anywhere in the tree. TemplateBuilder serves
 * single templates and scenes and resolves references by path. CloneLive instead maps source
 * objects to their copies, and RefRemapper redirects the copied references through that map.
 * CopyComponent stands apart: it attaches a single component to an existing object and leaves its
 * references alone.
 */
#include "engine/assets/Instantiate.h"

#include <string>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldJson.h"
#include "engine/assets/MissingComponent.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Values.h"

namespace eng {

using reflect::Kind;
using reflect::TypeDesc;

namespace {

constexpr std::string_view kCloneSuffix = "(Clone)";

// ---- templates ------------------------------------------------------------------------------------------------

// Builds template nodes into inactive objects, then sets the components' fields once every object exists (so
// references may point forwards in the tree).
class TemplateBuilder {
public:
    // Keeps a reference to the template, and later pointers to its nodes and slots, so the
    // template must outlive the builder and stay unchanged. Call BuildRoot for each root, then
    // ApplyFields, then Activate.
    explicit TemplateBuilder(const Template& t) : t_(t) {}

    // Creates a root inactive, whatever the node says; Activate applies the node's flag at the end.
    GameObject* BuildRoot(const Template::Node& node, std::string name, GameObject* parent) {
        GameObject* go = GameObject::Create(std::move(name), parent);
        go->SetActive(false);
        Fill(node, *go);
        // The node is kept beside the object because Find compares the node's name, and the object
        // may have been given another one.
        roots_.push_back({&node, go});
        return go;
    }

    // Needs all roots to be built already: a path is looked up among the live objects, so a root
    // added later would not be found.
    void ApplyFields() {
        FieldJson::Context ctx;
        ctx.asset = t_.path();
        ctx.quietValues = true; // reported when the template was parsed
        ctx.findObject = [this](std::string_view path) { return Find(path); };
        for (const Pending& p : pending_)
            FieldJson::ReadRecord(*p.slot->type->record, p.slot->type->RecordAddress(*p.component), *p.slot->fields,
                                  ctx);
    }

    void Activate() {
        for (const auto& [node, go] : roots_)
            if (node->active) go->SetActive(true);
    }

private:
    struct Pending {
        const Template::Slot* slot;
        Component* component;
    };

    // Fills one object and then its subtree, parents before children. It relies on the root above
    // being inactive, so that components attached here do not wake before ApplyFields has run.
    // Registered components with a record and stored fields are only queued.
    void Fill(const Template::Node& node, GameObject& go) {
        go.SetLayer(node.layer);
        go.SetTag(node.tag);
        Transform& tr = go.transform();
        tr.localPosition = node.position;
        tr.localRotation = node.rotation;
        tr.localScale = node.scale;
        for (const Template::Slot& slot : node.components) {
            Component* c = nullptr;
            if (slot.type) {
                c = go.AttachComponent(slot.type->create());
                if (slot.type->record && slot.fields) pending_.push_back({&slot, c});
            } else {
                reflect::AnyValue raw;
                // The JSON is copied into a value of its own, so the placeholder does not depend
                // on the template staying loaded. With no fields the value stays empty.
                if (slot.fields) raw.value = std::make_shared<nlohmann::ordered_json>(*slot.fields);
                c = go.AddComponent<MissingComponent>(slot.typeName, std::move(raw));
            }
            if (!slot.enabled) c->SetEnabled(false);
        }
        for (const Template::Node& child : node.children) {
            GameObject* cgo = GameObject::Create(child.name, &go);
            // Sets only the child's own flag. Activate touches nothing but roots, so this flag has
            // to be right here.
            if (!child.active) cgo->SetActive(false);
            Fill(child, *cgo);
        }
    }

    // In an object template, paths start below the single root, and "" is the root itself. In a
    // scene, the first name picks the root: "Car/Wheel/Bolt" has its slash at 3, so the root is
    // "Car" and "Wheel/Bolt" is searched under it. Without a slash the whole path is the root's
    // name. If two roots share a name, the first one built wins.
    GameObject* Find(std::string_view path) const {
        if (t_.type() == AssetType::Template) {
            if (roots_.empty()) return nullptr;
            return path.empty() ? roots_.front().second : roots_.front().second->Find(path);
        }
        const std::size_t slash = path.find('/');
        std::string_view first = path.substr(0, slash);
        for (const auto& [node, go] : roots_)
            if (node->name == first) return slash == std::string_view::npos ? go : go->Find(path.substr(slash + 1));
        return nullptr;
    }

    const Template& t_;
    std::vector<std::pair<const Template::Node*, GameObject*>> roots_;
    std::vector<Pending> pending_;
};

// A null position or rotation leaves the node's own local value in place.
GameObject* InstantiateTemplate(const Template& source, GameObject* parent, const Vector3* position,
                                const Quaternion* rotation) {
    // The check for no roots must come before source.root() is used below.
    if (source.type() != AssetType::Template || source.roots().empty()) {
        log::Error("{}: only object templates can be instantiated this way (it is a {})", source.path(),
                   AssetTypeName(source.type()));
        return nullptr;
    }
    const Template::Node& node = source.root();
    TemplateBuilder builder(source);
    GameObject* root = builder.BuildRoot(node, node.name + std::string(kCloneSuffix), parent);
    builder.ApplyFields();
    // The world placement replaces the node's local one and is set before Activate, so Awake
    // already sees the final position. The scale stays the node's.
    if (position) root->transform().SetPosition(*position);
    if (rotation) root->transform().SetRotation(*rotation);
    builder.Activate();
    return root;
}

// ---- live clones ----------------------------------------------------------------------------------------------

// Points every reference held in described structure at the copy's counterpart when its target was copied.
class RefRemapper {
public:
    explicit RefRemapper(const std::unordered_map<const Object*, Object*>& map) : map_(map) {}

    // Record and Value call each other to walk nested data down to the references.
    void Record(const reflect::RecordDesc& record, void* object) {
        for (const reflect::FieldDesc& f : record.Fields())
            if (!f.NotMapped()) Value(*f.type, f.Address(object));
    }

    void Value(const TypeDesc& type, void* addr) {
        switch (type.kind) {
        case Kind::ObjectRef:
        case Kind::ComponentRef: {
            auto* target = static_cast<const Object*>(type.ref->get(addr));
            if (!target) return;
            // A target that is not in the map lies outside the cloned tree or was left out of the
            // copy, and the reference stays on it.
            if (auto it = map_.find(target); it != map_.end()) type.ref->set(addr, it->second);
            return;
        }
        case Kind::List:
        case Kind::Array:
            // Skips the walk for elements such as numbers or texts, which could make up long
            // lists.
            if (!MayHoldRefs(*type.element)) return;
            for (std::size_t i = 0, n = type.list->size(addr); i < n; ++i)
                Value(*type.element, type.list->at(addr, i));
            return;
        case Kind::Dictionary:
            if (!MayHoldRefs(*type.element)) return;
            type.dict->forEachMutable(addr, [&](std::string_view, void* v) {
                Value(*type.element, v);
                return true;
            });
            return;
        case Kind::Record:
            Record(type.Record(), addr);
            return;
        case Kind::RecordPtr: {
            void* object = nullptr;
            // The pointer may hold a record derived from the declared one, so the fields walked
            // are those of the record actually held. Without a record there is nothing to do.
            if (const reflect::RecordDesc* r = reflect::DynamicRecord(type, addr, object)) Record(*r, object);
            return;
        }
        default:
            return; // scalars, vectors, Any and sets hold no references (set elements are immutable)
        }
    }

private:
    // Must name the same kinds that Value handles above; a kind missing here would be skipped
    // inside lists, arrays and dictionaries. It looks one level deep only, so a list of records is
    // walked even if those records hold no references.
    static bool MayHoldRefs(const TypeDesc& t) {
        return t.kind == Kind::ObjectRef || t.kind == Kind::ComponentRef || t.kind == Kind::List ||
               t.kind == Kind::Array || t.kind == Kind::Dictionary || t.kind == Kind::Record ||
               t.kind == Kind::RecordPtr;
    }

    const std::unordered_map<const Object*, Object*>& map_;
};

// Works in passes: list the source tree, create objects and components while filling the map, copy
// fields, remap references, place the root, activate it.
GameObject* CloneLive(GameObject& original, GameObject* parent, const Vector3* position, const Quaternion* rotation) {
    // The source tree is listed before anything is made, so that cloning an object under itself terminates.
    struct Item {
        GameObject* source;
        // Index into items of the parent's entry, or -1 for the root.
        int parentIndex;
    };
    std::vector<Item> items;
    std::vector<std::pair<GameObject*, int>> stack{{&original, -1}};
    while (!stack.empty()) {
        auto [g, p] = stack.back();
        stack.pop_back();
        const int index = static_cast<int>(items.size());
        items.push_back({g, p});
        // Children are pushed last to first, so they are popped in their original order. For A
        // with children B and C, and D under B, items becomes A(-1), B(0), D(1), C(0). A parent
        // always comes before its children, which the loop over made depends on.
        for (std::size_t i = g->ChildCount(); i-- > 0;)
            stack.push_back({g->Child(i), index});
    }

    auto& registry = ComponentRegistry::Instance();
    std::unordered_map<const Object*, Object*> map;
    struct Copy {
        const ComponentType* type;
        const Component* source;
        Component* copy;
    };
    std::vector<Copy> copies;
    std::vector<GameObject*> made(items.size(), nullptr);
    for (std::size_t i = 0; i < items.size(); ++i) {
        GameObject& src = *items[i].source;
        GameObject* go = nullptr;
        if (i == 0) {
            go = GameObject::Create(src.name() + std::string(kCloneSuffix), parent);
            go->SetActive(false);
        } else {
            go = GameObject::Create(src.name(), made[static_cast<std::size_t>(items[i].parentIndex)]);
            if (!src.activeSelf()) go->SetActive(false);
        }
        made[i] = go;
        go->SetLayer(src.layer());
        go->SetTag(src.tag());
        Transform& tr = go->transform();
        const Transform& st = src.transform();
        tr.localPosition = st.localPosition;
        tr.localRotation = st.localRotation;
        tr.localScale = st.localScale;
        map[&src] = go;
        // The transform comes with the object and is skipped in the component loop, so it is
        // mapped here; otherwise references to it would stay on the original.
        map[&st] = &tr;
        for (std::size_t ci = 0; ci < src.ComponentCount(); ++ci) {
            Component* c = src.ComponentAt(ci);
            if (c == &st) continue;
            const ComponentType* type = registry.TypeOf(*c);
            if (!type) {
                log::Error("cloning \"{}\": component {} on \"{}\" is not a registered type and is left out",
                           original.name(), c->TypeName(), src.name());
                continue;
            }
            Component* nc = go->AttachComponent(type->create());
            if (!c->enabled()) nc->SetEnabled(false);
            map[c] = nc;
            // Copying waits until the map is complete, since a field may refer to an object
            // created later in the loop.
            if (type->record) copies.push_back({type, c, nc});
        }
    }
    // Copied references still point at the source's targets. Remapping has to follow, because a
    // copy made afterwards would overwrite it. A failed copy is logged and the clone continues.
    for (const Copy& c : copies) {
        void* dst = c.type->RecordAddress(*c.copy);
        if (!reflect::CopyFields(*c.type->record, dst, c.type->RecordAddress(*c.source), true, false))
            log::Error("cloning \"{}\": the fields of {} could not all be copied", original.name(), c.type->name);
    }
    RefRemapper remap(map);
    for (const Copy& c : copies)
        remap.Record(*c.type->record, c.type->RecordAddress(*c.copy));

    GameObject* root = made.front();
    // The local values copied above were relative to the original's parent. If that parent sits at
    // (10,0,0), unrotated and unscaled, and the original at local (1,0,0), a clone without a
    // parent would land at (1,0,0) instead of (11,0,0). An explicit position or rotation below
    // still overrides this.
    if (!parent) {
        root->transform().SetPosition(original.transform().position());
        root->transform().SetRotation(original.transform().rotation());
        root->transform().localScale = original.transform().lossyScale();
    }
    if (position) root->transform().SetPosition(*position);
    if (rotation) root->transform().SetRotation(*rotation);
    if (original.activeSelf()) root->SetActive(true);
    return root;
}

} // namespace

GameObject* Instantiate(const Template& source, GameObject* parent) {
    return InstantiateTemplate(source, parent, nullptr, nullptr);
}

GameObject* Instantiate(const Template& source, Vector3 position, Quaternion rotation, GameObject* parent) {
    return InstantiateTemplate(source, parent, &position, &rotation);
}

GameObject* Instantiate(GameObject& original, GameObject* parent) {
    return CloneLive(original, parent, nullptr, nullptr);
}

GameObject* Instantiate(GameObject& original, Vector3 position, Quaternion rotation, GameObject* parent) {
    return CloneLive(original, parent, &position, &rotation);
}

// If some fields cannot be copied, the error is logged and the new component is still returned.
Component* CopyComponent(const Component& source, GameObject& destination) {
    const ComponentType* type = ComponentRegistry::Instance().TypeOf(source);
    if (!type) {
        log::Error("cannot copy component {}: its type is not registered", source.TypeName());
        return nullptr;
    }
    Component* c = destination.AttachComponent(type->create());
    if (!source.enabled()) c->SetEnabled(false);
    if (type->record &&
        !reflect::CopyFields(*type->record, type->RecordAddress(*c), type->RecordAddress(source), true, false))
        log::Error("copying component {}: its fields could not all be copied", type->name);
    // A collider enabled on arrival was placed with its default size.
    if (auto* collider = dynamic_cast<Collider*>(c)) collider->Reread();
    return c;
}

// All roots are built before any fields are read, so a component in one root can refer to an
// object in another. The result lists the roots in template order, with the builder object last.
std::vector<GameObject*> InstantiateScene(const Template& scene) {
    std::vector<GameObject*> out;
    if (scene.type() != AssetType::Scene) {
        log::Error("{}: is a {}, not a scene", scene.path(), AssetTypeName(scene.type()));
        return out;
    }
    TemplateBuilder builder(scene);
    for (const Template::Node& node : scene.roots())
        out.push_back(builder.BuildRoot(node, node.name, nullptr));
    builder.ApplyFields();
    builder.Activate();
    if (!scene.builder().empty()) {
        // The component is created first, so an unregistered name leaves no empty object behind.
        // This happens after Activate, so the scene's active roots are already switched on when
        // the builder is attached.
        if (auto c = ComponentRegistry::Instance().Create(scene.builder())) {
            GameObject* go = GameObject::Create(scene.builder());
            go->AttachComponent(std::move(c));
            out.push_back(go);
        } else {
            log::Error("{}: builder component type {} is not registered", scene.path(), scene.builder());
        }
    }
    return out;
}

} // namespace eng
