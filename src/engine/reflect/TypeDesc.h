#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/reflect/FunctionRef.h"

namespace eng::reflect {

class RecordDesc;

// What a described value is. Readers (JSON mapper, table reader, templates) switch on this.
enum class Kind : std::uint8_t {
    Bool,
    Int8,
    UInt8,
    Int16,
    UInt16,
    Int32,
    UInt32,
    Int64,
    UInt64,
    Float,
    Double,
    String,         // std::string
    OptionalString, // std::optional<std::string>: none differs from empty
    Enum,           // registered enumeration (EnumDesc)
    DateTime,       // eng::DateTime
    Vector2,
    Vector3,
    Vector4,
    Quaternion,
    Color,
    List,       // std::vector<T>
    Array,      // std::array<T, N>
    Dictionary, // std::map / std::unordered_map with text, integer or enum keys
    Set,        // std::set / std::unordered_set
    Record,     // a registered record held by value
    RecordPtr,  // std::shared_ptr<Record>, null allowed
    Any,        // eng::reflect::AnyValue (JSON kept as is)
    ObjectRef,  // a scene-object reference; hooks supplied by the core (RefHooks)
    ComponentRef,
    Custom, // anything else another module describes through TypeTraits (see TypeDesc::custom)
};

constexpr std::string_view KindName(Kind kind) {
    constexpr std::string_view names[] = {
        "Bool",    "Int8",      "UInt8",      "Int16",     "UInt16",         "Int32", "UInt32",     "Int64",
        "UInt64",  "Float",     "Double",     "String",    "OptionalString", "Enum",  "DateTime",   "Vector2",
        "Vector3", "Vector4",   "Quaternion", "Color",     "List",           "Array", "Dictionary", "Set",
        "Record",  "RecordPtr", "Any",        "ObjectRef", "ComponentRef",   "Custom"};
    static_assert(std::size(names) == static_cast<std::size_t>(Kind::Custom) + 1, "a name for every kind");
    auto i = static_cast<std::size_t>(kind);
    return i < std::size(names) ? names[i] : std::string_view("?");
}
constexpr bool IsIntegerKind(Kind k) {
    return k >= Kind::Int8 && k <= Kind::UInt64;
}
constexpr bool IsSignedIntegerKind(Kind k) {
    return k == Kind::Int8 || k == Kind::Int16 || k == Kind::Int32 || k == Kind::Int64;
}
constexpr bool IsFloatKind(Kind k) {
    return k == Kind::Float || k == Kind::Double;
}
// Kinds that SetFromText / ToText handle: bool, integers, floats, texts and enumerations.
constexpr bool IsScalarKind(Kind k) {
    return k <= Kind::Enum;
}
constexpr bool IsVectorKind(Kind k) {
    return k >= Kind::Vector2 && k <= Kind::Color;
}
// Number of float components of a vector kind (0 for other kinds). The components are the members in order
// x, y, z, w (r, g, b, a for Color) and are laid out as consecutive floats.
constexpr int VectorComponents(Kind k) {
    switch (k) {
    case Kind::Vector2:
        return 2;
    case Kind::Vector3:
        return 3;
    case Kind::Vector4:
    case Kind::Quaternion:
    case Kind::Color:
        return 4;
    default:
        return 0;
    }
}

// One named value of an enumeration.
struct EnumEntry {
    std::string_view name;
    std::int64_t value;
};

// An enumeration's names and values (registered with ENG_ENUM / ENG_ENUM_TABLE).
struct EnumDesc {
    std::string_view name;
    std::span<const EnumEntry> entries; // in registration order
    Kind underlying;                    // an integer kind
    std::int64_t (*get)(const void* addr);
    void (*set)(void* addr, std::int64_t value); // no range check: use Fits first

    // The entry with this name (exact case, or ASCII case-insensitive), or nullptr.
    const EnumEntry* FindName(std::string_view name, bool ignoreCase = false) const;
    // The first entry with this value, or nullptr.
    const EnumEntry* FindValue(std::int64_t value) const;
    // The name of a value, or an empty view when no entry has it.
    std::string_view NameOf(std::int64_t value) const;
    // True when the value fits the underlying integer type.
    bool Fits(std::int64_t value) const;
    // Parses a member name, a decimal number (with sign), or several names joined by commas (their values OR-ed,
    // as for flag enumerations). Blanks around names and numbers are ignored. False (out untouched) for an unknown
    // name, an empty text or a number that does not fit the underlying type.
    bool Parse(std::string_view text, bool ignoreCase, std::int64_t& out) const;
};

// std::vector<T> (Kind::List) and std::array<T, N> (Kind::Array). Addresses returned stay valid until the
// container is next resized or appended to. std::vector<bool> is not supported (no element addresses).
struct ListOps {
    std::size_t fixedSize; // N for arrays, 0 for lists
    std::size_t (*size)(const void* c);
    void (*clear)(void* c);                 // list: empties; array: every element back to its default
    bool (*resize)(void* c, std::size_t n); // list: grows with defaults or shrinks; array: true only when n == N
    // clear and resize in one call, for a reader that knows the count: list: n default elements in place of what it
    // held; array: every element back to its default. The first element, or nullptr when n is 0 or (array) n != N.
    void* (*clearResize)(void* c, std::size_t n);
    void* (*append)(void* c);            // list: appends a default element, returns it; array: nullptr
    void* (*at)(void* c, std::size_t i); // nullptr when out of range
    const void* (*atConst)(const void* c, std::size_t i);
};

// Dictionaries. Keys travel as text: a text key as is, an integer key in decimal, an enumeration key by name
// (parsed by name or number, case-insensitively). The iteration order is the container's (sorted for std::map).
struct DictOps {
    std::size_t (*size)(const void* c);
    void (*clear)(void* c);
    // The value under the key, inserted as default when absent; nullptr when the text is not a valid key.
    void* (*findOrInsert)(void* c, std::string_view keyText);
    const void* (*find)(const void* c, std::string_view keyText); // nullptr when absent or invalid
    bool (*erase)(void* c, std::string_view keyText);
    // Visits (key text, value) pairs until the visitor returns false.
    void (*forEach)(const void* c, FunctionRef<bool(std::string_view key, const void* value)> visit);
    void (*forEachMutable)(void* c, FunctionRef<bool(std::string_view key, void* value)> visit);
};

// std::set<T> and std::unordered_set<T>. Elements are immutable once inserted.
struct SetOps {
    std::size_t (*size)(const void* c);
    void (*clear)(void* c);
    // Default-constructs a temporary element, lets `fill` set it and inserts it when fill returns true
    // (a duplicate is dropped). Returns what fill returned. No allocation besides the set's own.
    bool (*insert)(void* c, FunctionRef<bool(void* element)> fill);
    bool (*insertCopy)(void* c, const void* element); // true when the element was new
    bool (*contains)(const void* c, const void* element);
    void (*forEach)(const void* c, FunctionRef<bool(const void* element)> visit);
};

// std::shared_ptr<R> of a registered record R (Kind::RecordPtr).
struct PtrOps {
    void* (*get)(const void* p);   // the pointee as R*, nullptr when empty
    void* (*makeDefault)(void* p); // *p = make_shared<R>(); returns the new R*; nullptr when R cannot be made
    void (*reset)(void* p);        // *p = nullptr
    // *p = shared_ptr<R>(owner, static_cast<R*>(pointee)): adopts an object made through a RecordDesc (possibly of
    // a derived record; `pointee` must already be cast to R, see RecordDesc::CastTo).
    void (*assign)(void* p, std::shared_ptr<void> owner, void* pointee);
    // The run-time type of the pointee (typeid of the most-derived object for polymorphic R), nullptr when empty.
    const std::type_info* (*dynamicType)(const void* p);
    void* (*mostDerived)(const void* p); // address of the most-derived object (== get for non-polymorphic R)
};

// Scene-object references (Kind::ObjectRef / ComponentRef). Reflect does not know the engine's object types: the
// core supplies these hooks through a TypeTraits specialization and defines what `target` points to (for
// eng::Ref<T>: an eng::Object*).
struct RefHooks {
    std::string_view targetTypeName;      // e.g. "GameObject", or the component type's registered name
    void* (*get)(const void* ref);        // current target, nullptr when none or destroyed
    bool (*set)(void* ref, void* target); // nullptr clears; false when the target is not acceptable
    const void* userData;                 // free for the core (e.g. the component type's own descriptor)
};

// A Custom kind whose value reads and writes as one text (for example a link that names an asset by path).
struct TextHooks {
    bool (*read)(void* addr, std::string_view text); // false (value unchanged) when the text does not fit
    std::string (*write)(const void* addr);
};

// The description of one value type. Instances are immutable and live for the whole process (function-local
// statics, built on first use). Obtain them with TypeOf<T>().
struct TypeDesc {
    Kind kind;
    std::string_view name; // the enumeration's name for Enum, else the kind's name (records: Record().Name())
    std::size_t size;
    std::size_t align;
    const std::type_info* typeInfo;
    // Value operations on raw storage of `size`/`align` bytes. construct/copy are null when the type is not
    // default-constructible / copy-assignable.
    void (*construct)(void* at);
    void (*destroy)(void* at);
    void (*copy)(void* dst, const void* src); // copy assignment (shares what shared_ptr shares)

    const TypeDesc* element = nullptr; // List, Array, Set: the element; Dictionary: the value
    const TypeDesc* key = nullptr;     // Dictionary: the key (String, an integer kind or Enum)
    const EnumDesc* enumeration = nullptr;
    const ListOps* list = nullptr;
    const DictOps* dict = nullptr;
    const SetOps* set = nullptr;
    const PtrOps* ptr = nullptr;
    const RefHooks* ref = nullptr;
    // Record and RecordPtr: the record, fetched lazily so that records may contain themselves (through
    // shared_ptr or vector) without a static-initialisation cycle.
    const RecordDesc& (*recordOf)() = nullptr;
    const void* custom = nullptr;    // Custom: whatever the describing module wants its readers to see
    const TextHooks* text = nullptr; // Custom: set when the value reads and writes as a text

    const RecordDesc& Record() const { return recordOf(); }
    bool Is(Kind k) const { return kind == k; }
};

// Value operations for TypeDesc, usable by TypeTraits specializations elsewhere in the engine.
namespace detail {
template <class T> void Construct(void* at) {
    ::new (at) T();
}
template <class T> void Destroy(void* at) {
    static_cast<T*>(at)->~T();
}
template <class T> void CopyAssign(void* dst, const void* src) {
    *static_cast<T*>(dst) = *static_cast<const T*>(src);
}
} // namespace detail

// A TypeDesc with kind, name and the value operations of T filled in; the caller adds kind-specific members.
template <class T> constexpr TypeDesc MakeTypeDesc(Kind kind, std::string_view name) {
    TypeDesc d{};
    d.kind = kind;
    d.name = name;
    d.size = sizeof(T);
    d.align = alignof(T);
    d.typeInfo = &typeid(T);
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) d.construct = &detail::Construct<T>;
    if constexpr (std::is_destructible_v<T>) d.destroy = &detail::Destroy<T>;
    if constexpr (std::is_copy_assignable_v<T>) d.copy = &detail::CopyAssign<T>;
    return d;
}

} // namespace eng::reflect
