#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/assets/ShortTypeName.h"
#include "engine/core/Component.h"
#include "engine/reflect/TypeTraits.h"

namespace eng {

// A component type that templates and clones can create by name.
struct ComponentType {
    std::string name;
    const std::type_info* type = nullptr;
    // The described fields (nullptr: the type has none). Addresses for record->Fields() come from ToRecord.
    const reflect::RecordDesc* record = nullptr;
    std::unique_ptr<Component> (*create)() = nullptr;
    void* (*toRecord)(Component* component) = nullptr;
    // Its Awake binds the reference fields left unset by name (BindByPath): the type says `BindsByPath = true`.
    bool bindsByPath = false;

    void* RecordAddress(Component& c) const { return toRecord(&c); }
    const void* RecordAddress(const Component& c) const { return toRecord(const_cast<Component*>(&c)); }
};

// Component types by registered name and by C++ type. Registration happens at start-up (ENG_REGISTER_COMPONENT)
// or by a call to Register<T>(); lookups are thread-safe. Types are found by their exact C++ type: a class derived
// from a registered component is a type of its own and needs its own registration.
class ComponentRegistry {
public:
    static ComponentRegistry& Instance();

    // Registers T under `name`, by default the name of T's field description (ENG_RECORD...) or, for a type
    // without one, its unqualified C++ name. False (warning logged, first one kept) when the name
    // or the type is already registered with something else; registering the same type again is harmless.
    template <class T> bool Register(std::string_view name = {}) {
        static_assert(std::is_base_of_v<Component, T>, "only components can be registered");
        static_assert(std::is_default_constructible_v<T>, "registered components need a default constructor");
        ComponentType t;
        t.type = &typeid(T);
        if constexpr (reflect::detail::RegisteredRecord<T>) {
            t.record = &reflect::RecordOf<T>();
            t.name = name.empty() ? std::string(t.record->Name()) : std::string(name);
        } else {
            t.name = name.empty() ? std::string(detail::ShortTypeName<T>()) : std::string(name);
        }
        if constexpr (requires { T::BindsByPath; }) t.bindsByPath = T::BindsByPath;
        t.create = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
        t.toRecord = [](Component* c) -> void* { return static_cast<T*>(c); };
        return Register(std::move(t));
    }
    bool Register(ComponentType type);

    const ComponentType* Find(std::string_view name) const;
    const ComponentType* Find(const std::type_info& type) const;
    const ComponentType* TypeOf(const Component& component) const { return Find(typeid(component)); }
    // The registered name of a component's type; its TypeName() when the type is not registered.
    std::string_view NameOf(const Component& component) const;
    // A new component of the registered type, not attached to any object; nullptr when the name is unknown.
    std::unique_ptr<Component> Create(std::string_view name) const;
    std::vector<std::string> Names() const;

private:
    ComponentRegistry();
    mutable std::mutex mutex_;
    std::vector<std::unique_ptr<ComponentType>> types_;
    std::unordered_map<std::string, const ComponentType*> byName_;
    std::unordered_map<std::type_index, const ComponentType*> byType_;
};

} // namespace eng

// Registers a component type at start-up, at namespace scope in the type's own namespace (header or source). The
// name is the type's field-description name when it has one (ENG_RECORD...), else its unqualified C++ name.
// In a static library the registration runs only when the file holding it is linked in: put it next to code that
// is used anyway (the component's own source or header), or call ComponentRegistry::Instance().Register<T>().
#define ENG_REGISTER_COMPONENT(Type)                                                                                   \
    inline const bool engComponentRegistered_##Type = ::eng::ComponentRegistry::Instance().Register<Type>();
#define ENG_REGISTER_COMPONENT_NAMED(Type, Name)                                                                       \
    inline const bool engComponentRegistered_##Type = ::eng::ComponentRegistry::Instance().Register<Type>(Name);
