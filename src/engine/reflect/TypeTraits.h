/*
 * Maps a C++ type to its TypeDesc at compile time, so that readers can handle values through void
 * pointers and function tables. TypeOf<T>() picks a TypeTraits specialization, whose Desc() builds
 * a function-local static on first use and returns the same object from then on. Container
 * descriptions first obtain those of their elements and keys, then attach a constexpr table of
 * operations for that exact container type. Records are linked through a function pointer instead,
 * which ends the recursion for types that contain themselves. A new specialization must be visible
 * before the first TypeOf call for its type.
 */
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/reflect/RecordDesc.h"
#include "engine/reflect/TypeDesc.h"
#include "engine/reflect/Values.h"

namespace eng {
struct DateTime;
struct Vector2;
struct Vector3;
struct Vector4;
struct Quaternion;
struct Color;
} // namespace eng

namespace eng::reflect {

struct AnyValue;

// The description of a C++ type. Specialize it (fully or partially) to describe a type that reflect does not
// know, for example the core's scene references:
//
//     template <class T> struct eng::reflect::TypeTraits<eng::Ref<T>> {
//         static const TypeDesc& Desc();   // a function-local static built with MakeTypeDesc + RefHooks
//     };
//
// The primary template handles registered records (ENG_RECORD...) and enumerations (ENG_ENUM...); reflect
// specializes it for the scalars, vectors, DateTime, AnyValue, the standard containers and std::shared_ptr.
template <class T, class Enable = void> struct TypeTraits;

// The description of T, resolved at compile time, built on first use.
template <class T> const TypeDesc& TypeOf() {
    // Const and volatile are dropped, so const int and int share one description. References are
    // not stripped, and a reference type ends in the primary template's static_assert.
    return TypeTraits<std::remove_cv_t<T>>::Desc();
}

namespace detail {
// True when a call to EngReflectRecord with a const T* compiles and returns exactly const
// RecordDesc&. The pointer is never made; only the call's type is checked.
template <class T>
concept RegisteredRecord = requires(const T* p) {
    { EngReflectRecord(p) } -> std::same_as<const RecordDesc&>;
};
template <class T>
concept RegisteredEnum = std::is_enum_v<T> && requires(const T* p) {
    { EngReflectEnum(p) } -> std::same_as<const EnumDesc&>;
};
// Depends on a template parameter so that a static_assert using it fires only when its branch is
// instantiated, not as soon as the template is parsed.
template <class> inline constexpr bool kAlwaysFalse = false;
} // namespace detail

// The record description of a registered record type.
template <class R> const RecordDesc& RecordOf() {
    static_assert(detail::RegisteredRecord<R>, "not a registered record: add ENG_RECORD... next to the type");
    // The null pointer only carries the type to overload resolution, so no R object is needed and
    // R need not be default-constructible.
    return EngReflectRecord(static_cast<const R*>(nullptr));
}

// The enumeration description of a registered enumeration.
template <class E> const EnumDesc& EnumOf() {
    static_assert(detail::RegisteredEnum<E>, "not a registered enumeration: add ENG_ENUM... next to the type");
    return EngReflectEnum(static_cast<const E*>(nullptr));
}

namespace detail {

// Its address goes into TypeDesc::recordOf. Storing the function rather than its result means that
// building a TypeDesc does not build the RecordDesc.
template <class R> const RecordDesc& RecordOfFn() {
    return RecordOf<R>();
}

template <class R> const TypeDesc& RecordValueDesc() {
    static const TypeDesc desc = [] {
        TypeDesc d = MakeTypeDesc<R>(Kind::Record, KindName(Kind::Record));
        // Calling RecordOf here could re-enter this static's own initialisation when a field of R
        // leads back to R, for example through a std::vector<R>.
        d.recordOf = &RecordOfFn<R>;
        return d;
    }();
    return desc;
}

template <class E> const TypeDesc& EnumValueDesc() {
    static const TypeDesc desc = [] {
        // The enumeration is fetched at once, unlike a record, because its name is needed for the
        // description.
        const EnumDesc& e = EnumOf<E>();
        TypeDesc d = MakeTypeDesc<E>(Kind::Enum, e.name);
        d.enumeration = &e;
        return d;
    }();
    return desc;
}

// Bool has a kind of its own, and the character types stand for text, so they are left out. signed
// char and unsigned char remain, which lets std::int8_t and std::uint8_t through as numbers.
template <class T>
concept PlainInteger =
    std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char> && !std::is_same_v<T, wchar_t> &&
    !std::is_same_v<T, char8_t> && !std::is_same_v<T, char16_t> && !std::is_same_v<T, char32_t>;

// Chooses by width and sign, not by the type's name: unsigned short with 2 bytes gives UInt16, and
// long gives Int64 where it has 8 bytes but Int32 where it has 4.
template <class T> constexpr Kind IntegerKindOf() {
    constexpr bool s = std::is_signed_v<T>;
    if constexpr (sizeof(T) == 1)
        return s ? Kind::Int8 : Kind::UInt8;
    else if constexpr (sizeof(T) == 2)
        return s ? Kind::Int16 : Kind::UInt16;
    else if constexpr (sizeof(T) == 4)
        return s ? Kind::Int32 : Kind::UInt32;
    else {
        // An integer wider than 8 bytes stops the build here instead of being cut down to Int64.
        static_assert(sizeof(T) == 8);
        return s ? Kind::Int64 : Kind::UInt64;
    }
}

} // namespace detail

// Reached when no specialization matches. The branches are resolved at compile time, so an
// unregistered enumeration gets its own message before the general one.
template <class T, class Enable> struct TypeTraits {
    static const TypeDesc& Desc() {
        if constexpr (detail::RegisteredRecord<T>) {
            return detail::RecordValueDesc<T>();
        } else if constexpr (detail::RegisteredEnum<T>) {
            return detail::EnumValueDesc<T>();
        } else if constexpr (std::is_enum_v<T>) {
            static_assert(detail::kAlwaysFalse<T>, "enumeration not registered: add ENG_ENUM next to it");
        } else {
            static_assert(detail::kAlwaysFalse<T>,
                          "type not describable: register it (ENG_RECORD) or specialize eng::reflect::TypeTraits");
        }
    }
};

// Integers of every standard width (long and long long alike map to Int64 / UInt64). Plain char is not a number.
template <class T> struct TypeTraits<T, std::enable_if_t<detail::PlainInteger<T>>> {
    // Two types of equal width, such as long and long long on many platforms, get separate
    // descriptions with the same kind. Compare kinds, not addresses, to tell whether two integers
    // are read alike.
    static const TypeDesc& Desc() {
        static const TypeDesc desc = MakeTypeDesc<T>(detail::IntegerKindOf<T>(), KindName(detail::IntegerKindOf<T>()));
        return desc;
    }
};

// Scalars and engine value types, defined in TypeTraits.cpp.
#define ENG_REFLECT_DETAIL_BUILTIN(...)                                                                                \
    template <> struct TypeTraits<__VA_ARGS__> { static const TypeDesc& Desc(); };
// These are declarations only. Without them a type such as float would fall through to the primary
// template and fail its static_assert.
ENG_REFLECT_DETAIL_BUILTIN(bool)
ENG_REFLECT_DETAIL_BUILTIN(float)
ENG_REFLECT_DETAIL_BUILTIN(double)
ENG_REFLECT_DETAIL_BUILTIN(std::string)
ENG_REFLECT_DETAIL_BUILTIN(std::optional<std::string>)
ENG_REFLECT_DETAIL_BUILTIN(::eng::DateTime)
ENG_REFLECT_DETAIL_BUILTIN(::eng::Vector2)
ENG_REFLECT_DETAIL_BUILTIN(::eng::Vector3)
ENG_REFLECT_DETAIL_BUILTIN(::eng::Vector4)
ENG_REFLECT_DETAIL_BUILTIN(::eng::Quaternion)
ENG_REFLECT_DETAIL_BUILTIN(::eng::Color)
ENG_REFLECT_DETAIL_BUILTIN(AnyValue)
#undef ENG_REFLECT_DETAIL_BUILTIN

// ---- containers -----------------------------------------------------------------------------------------------

namespace detail {

// List operations for one vector type. The void pointers are cast back without a check, so c must
// really point to a C.
template <class C> struct VectorOps {
    using E = typename C::value_type;
    static_assert(!std::is_same_v<E, bool>,
                  "std::vector<bool> has no element addresses: use std::vector<std::uint8_t>");
    static std::size_t Size(const void* c) { return static_cast<const C*>(c)->size(); }
    static void Clear(void* c) { static_cast<C*>(c)->clear(); }
    static bool Resize(void* c, std::size_t n) {
        static_cast<C*>(c)->resize(n);
        return true;
    }
    static void* ClearResize(void* c, std::size_t n) {
        auto& v = *static_cast<C*>(c);
        if (v.capacity() == 0 && n != 0) {
            // A fresh list (as a fresh record's are): made at its size, without growing an empty one.
            v = C(n, v.get_allocator());
        } else {
            // Clearing first matters: resize alone would keep the old values of the elements that
            // survive. The capacity is kept, so refilling a list of 10 with 8 elements needs no
            // new buffer.
            v.clear();
            v.resize(n);
        }
        return n != 0 ? v.data() : nullptr;
    }
    static void* Append(void* c) { return &static_cast<C*>(c)->emplace_back(); }
    static void* At(void* c, std::size_t i) {
        auto& v = *static_cast<C*>(c);
        return i < v.size() ? &v[i] : nullptr;
    }
    static const void* AtConst(const void* c, std::size_t i) {
        auto& v = *static_cast<const C*>(c);
        return i < v.size() ? &v[i] : nullptr;
    }
    static constexpr ListOps ops{0, &Size, &Clear, &Resize, &ClearResize, &Append, &At, &AtConst};
};

// The same table for a fixed-size array. Nothing can change the length, so the operations either
// reset values in place or report that the requested size does not match.
template <class C> struct ArrayOps {
    static constexpr std::size_t N = std::tuple_size_v<C>;
    static std::size_t Size(const void*) { return N; }
    static void Clear(void* c) {
        for (auto& e : *static_cast<C*>(c))
            e = typename C::value_type{};
    }
    static bool Resize(void*, std::size_t n) { return n == N; }
    static void* ClearResize(void* c, std::size_t n) {
        // The reset happens before the count is checked. With N = 3 and n = 2, the three elements
        // return to their defaults and the result is still nullptr.
        Clear(c);
        return n == N && N != 0 ? static_cast<void*>(static_cast<C*>(c)->data()) : nullptr;
    }
    static void* Append(void*) { return nullptr; }
    static void* At(void* c, std::size_t i) { return i < N ? &(*static_cast<C*>(c))[i] : nullptr; }
    static const void* AtConst(const void* c, std::size_t i) {
        return i < N ? &(*static_cast<const C*>(c))[i] : nullptr;
    }
    static constexpr ListOps ops{N, &Size, &Clear, &Resize, &ClearResize, &Append, &At, &AtConst};
};

// Limits keys to types that convert to text and back; bool and floating-point keys are refused by
// the static_assert in DictOpsFor.
template <class K>
concept DictionaryKey = std::is_same_v<K, std::string> || PlainInteger<K> || RegisteredEnum<K>;

// A text key accepts any text, the empty one included. Other keys go through SetFromText and can
// fail, so callers must test the result before using out.
template <class K> bool ParseKey(std::string_view text, K& out) {
    if constexpr (std::is_same_v<K, std::string>) {
        out.assign(text);
        return true;
    } else {
        return SetFromText(TypeOf<K>(), &out, text);
    }
}

// std::map has a key_compare member and std::unordered_map does not, so this tells them apart
// without naming either.
template <class M>
concept SortedMap = requires {
    typename M::key_compare;
};

// A sorted map keyed by text in plain character order, whose last key a text can be compared with directly.
template <class M>
concept TextOrderedMap = SortedMap<M> && std::is_same_v<typename M::key_type, std::string> &&
    (std::is_same_v<typename M::key_compare, std::less<std::string>> ||
     std::is_same_v<typename M::key_compare, std::less<>>);

// Dictionary operations for one map type. Key texts are parsed on the way in and produced again on
// the way out, so callers need not know K.
template <class M> struct DictOpsFor {
    using K = typename M::key_type;
    using V = typename M::mapped_type;
    static_assert(DictionaryKey<K>, "dictionary keys must be std::string, an integer or a registered enumeration");

    static std::size_t Size(const void* c) { return static_cast<const M*>(c)->size(); }
    static void Clear(void* c) { static_cast<M*>(c)->clear(); }
    static void* FindOrInsert(void* c, std::string_view text) {
        auto& m = *static_cast<M*>(c);
        // Keys mostly come in the map's own order (a sorted map written out and read back): the entry is made in
        // place from the text with the end as the hint, so that a key past the last one takes the end after one
        // comparison, without a search from the root or a temporary key. Any other key is searched for from the
        // root; a key already there keeps its entry (the new one is let go).
        if constexpr (TextOrderedMap<M>)
            return &m.emplace_hint(m.end(), std::piecewise_construct, std::forward_as_tuple(text),
                                   std::forward_as_tuple())
                        ->second;
        // Taken by integer and enumeration keys, by unordered maps and by text maps with another
        // ordering. Parsing comes before the map is touched, so a bad key adds nothing. For a
        // std::map<int, V>, "7" becomes 7; if 7 is present, try_emplace leaves its value alone and
        // returns that entry.
        K key{};
        if (!ParseKey(text, key)) return nullptr;
        return &m.try_emplace(std::move(key)).first->second;
    }
    static const void* Find(const void* c, std::string_view text) {
        K key{};
        if (!ParseKey(text, key)) return nullptr;
        auto& m = *static_cast<const M*>(c);
        auto it = m.find(key);
        return it == m.end() ? nullptr : &it->second;
    }
    static bool Erase(void* c, std::string_view text) {
        K key{};
        return ParseKey(text, key) && static_cast<M*>(c)->erase(key) > 0;
    }
    // Serves both visits: MapRef is deduced as const M or M, which makes &v a pointer to a const
    // or a writable value. The visitor must not erase the entry it is given, since the loop still
    // has to step on from it.
    template <class MapRef, class Visit> static void Each(MapRef& m, Visit& visit) {
        for (auto& [k, v] : m) {
            if constexpr (std::is_same_v<K, std::string>) {
                if (!visit(std::string_view(k), &v)) return;
            } else {
                // The view passed on points into this local string, which is gone after the
                // iteration. A visitor that keeps the key must copy it.
                const std::string text = ToText(TypeOf<K>(), &k);
                if (!visit(std::string_view(text), &v)) return;
            }
        }
    }
    static void ForEach(const void* c, FunctionRef<bool(std::string_view, const void*)> visit) {
        Each(*static_cast<const M*>(c), visit);
    }
    static void ForEachMutable(void* c, FunctionRef<bool(std::string_view, void*)> visit) {
        Each(*static_cast<M*>(c), visit);
    }
    static constexpr DictOps ops{&Size, &Clear, &FindOrInsert, &Find, &Erase, &ForEach, &ForEachMutable};
};

// Set operations for one set type. They work on whole elements, because changing one in place
// would break the set's order or hashing.
template <class S> struct SetOpsFor {
    using E = typename S::value_type;
    static std::size_t Size(const void* c) { return static_cast<const S*>(c)->size(); }
    static void Clear(void* c) { static_cast<S*>(c)->clear(); }
    static bool Insert(void* c, FunctionRef<bool(void*)> fill) {
        // The element is filled outside the set and moved in afterwards, so a fill that fails
        // leaves the set as it was. The result reports the fill, not the insertion: adding 5 to a
        // set that holds 5 still returns true, whereas InsertCopy returns false.
        E element{};
        if (!fill(&element)) return false;
        static_cast<S*>(c)->insert(std::move(element));
        return true;
    }
    static bool InsertCopy(void* c, const void* e) {
        return static_cast<S*>(c)->insert(*static_cast<const E*>(e)).second;
    }
    static bool Contains(const void* c, const void* e) {
        return static_cast<const S*>(c)->count(*static_cast<const E*>(e)) > 0;
    }
    static void ForEach(const void* c, FunctionRef<bool(const void*)> visit) {
        for (const auto& e : *static_cast<const S*>(c))
            if (!visit(&e)) return;
    }
    static constexpr SetOps ops{&Size, &Clear, &Insert, &InsertCopy, &Contains, &ForEach};
};

template <class R> struct PtrOpsFor {
    using P = std::shared_ptr<R>;
    // Constness is cast away because PtrOps hands out plain void pointers.
    static void* Get(const void* p) { return const_cast<std::remove_const_t<R>*>(static_cast<const P*>(p)->get()); }
    static void* MakeDefault(void* p) {
        if constexpr (std::is_default_constructible_v<R> && !std::is_abstract_v<R>) {
            auto& sp = *static_cast<P*>(p);
            // Replaces this pointer's previous target; an object that other shared_ptrs still hold
            // stays alive.
            sp = std::make_shared<R>();
            return sp.get();
        } else {
            return nullptr;
        }
    }
    static void Reset(void* p) { static_cast<P*>(p)->reset(); }
    // Uses the aliasing constructor: the result shares the owner's reference count but points to
    // pointee. The cast from void* adjusts no address, so a base at offset 16 must arrive already
    // moved by 16. A null pointee with a live owner reads as empty through Get yet keeps the
    // owner's object alive.
    static void Assign(void* p, std::shared_ptr<void> owner, void* pointee) {
        *static_cast<P*>(p) = P(std::move(owner), static_cast<R*>(pointee));
    }
    static const std::type_info* DynamicType(const void* p) {
        const R* r = static_cast<const P*>(p)->get();
        // Needed because typeid on a dereferenced null pointer to a polymorphic type throws
        // std::bad_typeid.
        if (!r) return nullptr;
        if constexpr (std::is_polymorphic_v<R>)
            return &typeid(*r);
        else
            return &typeid(R);
    }
    static void* MostDerived(const void* p) {
        const R* r = static_cast<const P*>(p)->get();
        // A dynamic_cast to const void* yields the start of the complete object, and null for a
        // null pointer, so no test is needed. It compiles only for polymorphic types, hence the
        // branch.
        if constexpr (std::is_polymorphic_v<R>)
            return const_cast<void*>(dynamic_cast<const void*>(r));
        else
            return const_cast<R*>(r);
    }
    // The initialisers are positional. Get and MostDerived have the same signature, so swapping
    // them would compile and go unnoticed.
    static constexpr PtrOps ops{&Get, &MakeDefault, &Reset, &Assign, &DynamicType, &MostDerived};
};

// Shared by vectors and arrays, which differ only in kind and table. The table is a reference
// parameter, so it needs static storage, which the constexpr ops members have.
template <class C, Kind kind, const ListOps& ops> const TypeDesc& ListDesc() {
    static const TypeDesc desc = [] {
        TypeDesc d = MakeTypeDesc<C>(kind, KindName(kind));
        // Runs the element's Desc() while this static is being built: for a vector of vectors of
        // int, int is finished first, then the inner vector, then the outer one.
        d.element = &TypeOf<typename C::value_type>();
        d.list = &ops;
        return d;
    }();
    return desc;
}

template <class M> const TypeDesc& DictDesc() {
    static const TypeDesc desc = [] {
        TypeDesc d = MakeTypeDesc<M>(Kind::Dictionary, KindName(Kind::Dictionary));
        d.key = &TypeOf<typename M::key_type>();
        // The element member holds the mapped type; the key type is kept apart in key.
        d.element = &TypeOf<typename M::mapped_type>();
        d.dict = &DictOpsFor<M>::ops;
        return d;
    }();
    return desc;
}

template <class S> const TypeDesc& SetDesc() {
    static const TypeDesc desc = [] {
        TypeDesc d = MakeTypeDesc<S>(Kind::Set, KindName(Kind::Set));
        d.element = &TypeOf<typename S::value_type>();
        d.set = &SetOpsFor<S>::ops;
        return d;
    }();
    return desc;
}

} // namespace detail

template <class T, class A> struct TypeTraits<std::vector<T, A>> {
    static const TypeDesc& Desc() {
        return detail::ListDesc<std::vector<T, A>, Kind::List, detail::VectorOps<std::vector<T, A>>::ops>();
    }
};

template <class T, std::size_t N> struct TypeTraits<std::array<T, N>> {
    static const TypeDesc& Desc() {
        return detail::ListDesc<std::array<T, N>, Kind::Array, detail::ArrayOps<std::array<T, N>>::ops>();
    }
};

template <class K, class V, class C, class A> struct TypeTraits<std::map<K, V, C, A>> {
    static const TypeDesc& Desc() { return detail::DictDesc<std::map<K, V, C, A>>(); }
};

template <class K, class V, class H, class E, class A> struct TypeTraits<std::unordered_map<K, V, H, E, A>> {
    static const TypeDesc& Desc() { return detail::DictDesc<std::unordered_map<K, V, H, E, A>>(); }
};

template <class T, class C, class A> struct TypeTraits<std::set<T, C, A>> {
    static const TypeDesc& Desc() { return detail::SetDesc<std::set<T, C, A>>(); }
};

template <class T, class H, class E, class A> struct TypeTraits<std::unordered_set<T, H, E, A>> {
    static const TypeDesc& Desc() { return detail::SetDesc<std::unordered_set<T, H, E, A>>(); }
};

// A pointer to const R is described by the record of R itself, which is why const is removed for
// the lookup.
template <class R> struct TypeTraits<std::shared_ptr<R>> {
    static_assert(detail::RegisteredRecord<std::remove_const_t<R>>,
                  "std::shared_ptr fields must point to registered records (ENG_RECORD...)");
    static const TypeDesc& Desc() {
        static const TypeDesc desc = [] {
            TypeDesc d = MakeTypeDesc<std::shared_ptr<R>>(Kind::RecordPtr, KindName(Kind::RecordPtr));
            d.ptr = &detail::PtrOpsFor<R>::ops;
            // Stored unevaluated, so a tree node holding shared_ptrs to its own type can be
            // described. The element member stays null here; readers reach the target through ptr
            // and Record().
            d.recordOf = &detail::RecordOfFn<std::remove_const_t<R>>;
            return d;
        }();
        return desc;
    }
};

} // namespace eng::reflect
