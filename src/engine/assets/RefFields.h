#pragma once

#include <string_view>
#include <type_traits>

#include "engine/assets/ShortTypeName.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeTraits.h"

// Describes eng::Ref<GameObject> as Kind::ObjectRef and eng::Ref<C> (C a component type) as Kind::ComponentRef,
// so that components can list reference fields with ENG_FIELD. Include this header before the ENG_RECORD of any
// component or record holding such a field; the referenced type must be complete there.
//
// The hooks' target pointer is an eng::Object*: `get` returns the referenced object (nullptr when none or
// destroyed) and `set` accepts an Object* of the right type (or nullptr to clear).
namespace eng::reflect {

namespace detail {

template <class T> struct RefFieldOps {
    static void* Get(const void* ref) {
        Object* target = static_cast<const Ref<T>*>(ref)->Get();
        return target;
    }
    static bool Set(void* ref, void* target) {
        auto& r = *static_cast<Ref<T>*>(ref);
        if (!target) {
            r.Reset();
            return true;
        }
        T* typed = dynamic_cast<T*>(static_cast<Object*>(target));
        if (!typed) return false;
        r.Reset(typed);
        return true;
    }
    static constexpr RefHooks hooks{::eng::detail::ShortTypeName<T>(), &Get, &Set, nullptr};
};

} // namespace detail

template <class T> struct TypeTraits<::eng::Ref<T>> {
    static_assert(std::is_base_of_v<GameObject, T> || std::is_base_of_v<Component, T>,
                  "reference fields point to a GameObject or a component type");
    static const TypeDesc& Desc() {
        static const TypeDesc desc = [] {
            constexpr Kind kind = std::is_base_of_v<GameObject, T> ? Kind::ObjectRef : Kind::ComponentRef;
            TypeDesc d = MakeTypeDesc<::eng::Ref<T>>(kind, KindName(kind));
            d.ref = &detail::RefFieldOps<T>::hooks;
            return d;
        }();
        return desc;
    }
};

} // namespace eng::reflect
