/*
 * Keeps the component types and finds them by name or by C++ type. `types_` owns the entries, and
 * both maps hold plain pointers to them; Register fills all three under one lock. Entries are
 * neither changed nor removed afterwards, so a pointer from Find can be used without the lock.
 */
#include "engine/assets/ComponentRegistry.h"

#include <algorithm>

#include "engine/assets/MissingComponent.h"
#include "engine/base/Log.h"

namespace eng {

ComponentRegistry& ComponentRegistry::Instance() {
    // Built on the first call, so registrations that run during static initialization find it
    // ready whichever source comes first.
    static ComponentRegistry registry;
    return registry;
}

ComponentRegistry::ComponentRegistry() {
    // Built in, so that clones carry missing slots along like any other component.
    ComponentType missing;
    missing.name = "MissingComponent";
    missing.type = &typeid(MissingComponent);
    missing.record = &reflect::RecordOf<MissingComponent>();
    missing.create = [] { return std::unique_ptr<Component>(std::make_unique<MissingComponent>()); };
    missing.toRecord = [](Component* c) -> void* { return static_cast<MissingComponent*>(c); };
    // Calls the member directly: going through Instance() here would re-enter the initialization
    // of the static that is being constructed.
    Register(std::move(missing));
}

bool ComponentRegistry::Register(ComponentType type) {
    // `record` may be nullptr, for a type without described fields.
    if (type.name.empty() || !type.type || !type.create || !type.toRecord) {
        log::Error("component type registration refused: it needs a name, a type and a factory");
        return false;
    }
    std::lock_guard lock(mutex_);
    auto byName = byName_.find(type.name);
    auto byType = byType_.find(std::type_index(*type.type));
    // Must come before the two refusals below, which would otherwise warn when several sources
    // register the same type under the same name.
    if (byName != byName_.end() && byType != byType_.end() && byName->second == byType->second) return true;
    if (byName != byName_.end()) {
        log::Warning("component type name \"{}\" is already registered for another type; the first one stays",
                     type.name);
        return false;
    }
    if (byType != byType_.end()) {
        log::Warning("component type \"{}\" is already registered as \"{}\"; the first name stays", type.name,
                     byType->second->name);
        return false;
    }
    auto owned = std::make_unique<ComponentType>(std::move(type));
    // The maps use this pointer, which stays valid when `types_` grows because each entry has its
    // own allocation.
    const ComponentType* raw = owned.get();
    types_.push_back(std::move(owned));
    byName_.emplace(raw->name, raw);
    byType_.emplace(std::type_index(*raw->type), raw);
    return true;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
    std::lock_guard lock(mutex_);
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? nullptr : it->second;
}

const ComponentType* ComponentRegistry::Find(const std::type_info& type) const {
    std::lock_guard lock(mutex_);
    auto it = byType_.find(std::type_index(type));
    return it == byType_.end() ? nullptr : it->second;
}

std::string_view ComponentRegistry::NameOf(const Component& component) const {
    if (const ComponentType* t = TypeOf(component)) return t->name;
    return component.TypeName();
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) const {
    // Find has released the lock by the time the factory runs, so a component's constructor may
    // use the registry; the mutex is not recursive.
    const ComponentType* t = Find(name);
    return t ? t->create() : nullptr;
}

std::vector<std::string> ComponentRegistry::Names() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    out.reserve(types_.size());
    for (auto& t : types_)
        out.push_back(t->name);
    // Sorted so that the result does not depend on registration order.
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace eng
