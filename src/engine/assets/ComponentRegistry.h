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

namespace eng::detail {

// Whether a component registration written in `file` (its __FILE__) runs in the source being compiled (`sources`:
// its __BASE_FILE__, or the space-separated sources of a library batch, ENG_BATCH_SOURCES): one written in a
// source always does (also a test source that a batch includes); one written in a header only in the header's
// own source, the source of the same name up to the extension (the folders are not compared, so that two
// spellings of one path still match; another header of the same name registers its types there too, which is
// harmless).
constexpr bool RegistersHere(std::string_view file, std::string_view sources) {
    const auto stem = [](std::string_view path) {
        const auto slash = path.find_last_of('/');
        if (slash != std::string_view::npos) path.remove_prefix(slash + 1);
        return path.substr(0, path.find_last_of('.'));
    };
    const auto dot = file.find_last_of('.');
    const std::string_view extension = dot == std::string_view::npos ? std::string_view() : file.substr(dot);
    if (extension != ".h" && extension != ".hpp") return true;
    while (!sources.empty()) {
        const auto space = sources.find(' ');
        if (stem(file) == stem(sources.substr(0, space))) return true;
        if (space == std::string_view::npos) break;
        sources.remove_prefix(space + 1);
    }
    return false;
}

// The start-up registration of T: in a source where it runs, T's registration; elsewhere a constant, which makes
// no code.
template <class T, bool Here> struct ComponentRegistration {
    static constexpr bool Run(std::string_view = {}) { return false; }
};
template <class T> struct ComponentRegistration<T, true> {
    static bool Run(std::string_view name = {}) { return ComponentRegistry::Instance().Register<T>(name); }
};

} // namespace eng::detail

// Registers a component type at start-up, at namespace scope in the type's own namespace (header or source). The
// name is the type's field-description name when it has one (ENG_RECORD...), else its unqualified C++ name; the
// NAMED form gives another.
//
// Where it runs: with ENG_REGISTER_IN_OWN_SOURCE (the shared-library test build, where every object of a library
// is loaded) a registration in a header runs only in the header's own source (same folder, same name, .cpp), so
// that its code (the factory, T's constructor) is made once instead of in every source that includes the header;
// a header that registers a type has such a source, which includes it (the CTest component_registrations checks
// it). A header without a source of its own, and any header outside src/ (test sources compile in batches, the
// support libraries are static), uses ENG_REGISTER_HEADER_COMPONENT, which runs in every source that includes it.
// Without ENG_REGISTER_IN_OWN_SOURCE (static libraries) every form runs in every source that includes it: a static
// library's object is linked only when code uses it, so put the registration next to code that is used anyway, or call
// ComponentRegistry::Instance().Register<T>().
#define ENG_REGISTER_HEADER_COMPONENT_NAMED(Type, Name)                                                                \
    inline const bool engComponentRegistered_##Type = ::eng::ComponentRegistry::Instance().Register<Type>(Name);
#define ENG_REGISTER_HEADER_COMPONENT(Type) ENG_REGISTER_HEADER_COMPONENT_NAMED(Type, {})
#if ENG_REGISTER_IN_OWN_SOURCE
// A library batch (cmake/SourceBatches.cmake) names its sources before it includes them.
#ifndef ENG_BATCH_SOURCES
#define ENG_BATCH_SOURCES __BASE_FILE__
#endif
#define ENG_REGISTER_COMPONENT_NAMED(Type, Name)                                                                       \
    [[maybe_unused]] static const bool engComponentRegistered_##Type =                                                 \
        ::eng::detail::ComponentRegistration<Type, ::eng::detail::RegistersHere(__FILE__, ENG_BATCH_SOURCES)>::Run(    \
            Name);
#else
#define ENG_REGISTER_COMPONENT_NAMED(Type, Name) ENG_REGISTER_HEADER_COMPONENT_NAMED(Type, Name)
#endif
#define ENG_REGISTER_COMPONENT(Type) ENG_REGISTER_COMPONENT_NAMED(Type, {})
