#pragma once

// Field descriptions: include this header next to a record, component or enumeration to register it.
// See docs/reflect.md for the rules; in short:
//
//     struct Foo { int id = 0; std::string name; Cache cache; };
//     ENG_RECORD(Foo, ENG_FIELD(id), ENG_FIELD(name), ENG_FIELD_NOT_MAPPED(cache))
//
//     struct Bar : Foo { std::vector<int> extra; };
//     ENG_RECORD_DERIVED(Bar, Foo, ENG_FIELD(extra))      // Fields(): extra, id, name, cache
//
//     enum class Color3 { Red, Green = 5, Blue };
//     ENG_ENUM(Color3, Red, Green, Blue)
//
// The macros go at namespace scope, in the type's own namespace (they define functions found by argument-dependent
// lookup). Types whose name contains a comma (template instances) need an alias first.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/reflect/AnyValue.h"
#include "engine/reflect/RecordDesc.h"
#include "engine/reflect/TypeDesc.h"
#include "engine/reflect/TypeTraits.h"
#include "engine/reflect/Values.h"

namespace eng::reflect::detail {

template <class S> using BaseOf = typename decltype(EngReflectBase(static_cast<const S*>(nullptr)))::type;

template <class S, auto MP> void* FieldAt(void* object) {
    return std::addressof(static_cast<S*>(object)->*MP);
}

template <class S, auto MP> FieldDesc MakeField(std::string_view name, FieldFlags flags) {
    static_assert(std::is_member_object_pointer_v<decltype(MP)>, "ENG_FIELD names a data member");
    using M = std::remove_cvref_t<decltype(std::declval<S&>().*MP)>;
    FieldDesc f;
    f.name = name;
    f.type = &TypeOf<M>();
    f.flags = flags;
    f.access = &FieldAt<S, MP>;
    return f;
}

template <class S, class A> void* Upcast(void* object) {
    return static_cast<A*>(static_cast<S*>(object));
}

template <class S, class A> void CollectAncestors(std::vector<RecordDesc::Ancestor>& out) {
    if constexpr (!std::is_void_v<A>) {
        static_assert(std::is_base_of_v<A, S>, "ENG_RECORD_DERIVED: the base must be a base class of the type");
        out.push_back({&RecordOf<A>(), &Upcast<S, A>});
        CollectAncestors<S, BaseOf<A>>(out);
    }
}

template <class S> std::shared_ptr<void> CreateRecord() {
    return std::make_shared<S>();
}
template <class S> bool CopyAssignRecord(void* dst, const void* src) {
    *static_cast<S*>(dst) = *static_cast<const S*>(src);
    return true;
}
template <class S> void* MostDerivedOf(const void* object) {
    if constexpr (std::is_polymorphic_v<S>)
        return const_cast<void*>(dynamic_cast<const void*>(static_cast<const S*>(object)));
    else
        return const_cast<void*>(object);
}
template <class S> const std::type_info* DynamicTypeOf(const void* object) {
    if constexpr (std::is_polymorphic_v<S>)
        return &typeid(*static_cast<const S*>(object));
    else
        return &typeid(S);
}

template <class S> RecordDesc::Init MakeRecordInit(std::string_view name) {
    RecordDesc::Init init;
    init.name = name;
    init.typeInfo = &typeid(S);
    init.valueType = &TypeOf<S>();
    init.size = sizeof(S);
    init.align = alignof(S);
    init.polymorphic = std::is_polymorphic_v<S>;
    if constexpr (std::is_default_constructible_v<S> && !std::is_abstract_v<S>) init.create = &CreateRecord<S>;
    if constexpr (std::is_copy_assignable_v<S>) init.copyAssign = &CopyAssignRecord<S>;
    init.mostDerived = &MostDerivedOf<S>;
    init.dynamicType = &DynamicTypeOf<S>;
    CollectAncestors<S, BaseOf<S>>(init.ancestors);
    return init;
}

// Enters the record in the registry during static initialisation of any program that links the definition.
template <class S> struct AutoRegister { static inline const bool token = RegisterRecord(RecordOf<S>()); };

template <class E> struct EnumEntryOf {
    std::string_view name;
    E value;
};

template <class E, std::size_t N> std::array<EnumEntry, N> ConvertEntries(const EnumEntryOf<E> (&raw)[N]) {
    using U = std::underlying_type_t<E>;
    std::array<EnumEntry, N> out{};
    for (std::size_t i = 0; i < N; ++i)
        out[i] = {raw[i].name, static_cast<std::int64_t>(static_cast<U>(raw[i].value))};
    return out;
}

template <class E> std::int64_t GetEnum(const void* addr) {
    return static_cast<std::int64_t>(static_cast<std::underlying_type_t<E>>(*static_cast<const E*>(addr)));
}
template <class E> void SetEnum(void* addr, std::int64_t value) {
    *static_cast<E*>(addr) = static_cast<E>(static_cast<std::underlying_type_t<E>>(value));
}

template <class E> EnumDesc MakeEnumDesc(std::string_view name, std::span<const EnumEntry> entries) {
    using U = std::underlying_type_t<E>;
    static_assert(PlainInteger<U>, "enumerations need an integer underlying type");
    return EnumDesc{name, entries, IntegerKindOf<U>(), &GetEnum<E>, &SetEnum<E>};
}

} // namespace eng::reflect::detail

// ---- fields (inside ENG_RECORD...) ----------------------------------------------------------------------------

#define ENG_FIELD_EX(member, name, flags)                                                                              \
    ::eng::reflect::detail::MakeField<EngReflectSelf, &EngReflectSelf::member>(name, flags)
#define ENG_FIELD(member) ENG_FIELD_EX(member, #member, ::eng::reflect::FieldFlags::None)
#define ENG_FIELD_NOT_MAPPED(member) ENG_FIELD_EX(member, #member, ::eng::reflect::FieldFlags::NotMapped)
// Listed for this record only; records derived from it do not inherit the entry.
#define ENG_FIELD_PRIVATE(member) ENG_FIELD_EX(member, #member, ::eng::reflect::FieldFlags::Private)

// ---- records ----------------------------------------------------------------------------------------------------

// Inside a class whose described fields are not public.
#define ENG_REFLECT_FRIEND(Type) friend const ::eng::reflect::RecordDesc& EngReflectRecord(const Type*);

#define ENG_DETAIL_RECORD_DECLARE(Type, Base)                                                                          \
    std::type_identity<Base> EngReflectBase(const Type*);                                                              \
    const ::eng::reflect::RecordDesc& EngReflectRecord(const Type*);

#define ENG_DETAIL_RECORD_DEFINE(SPEC, Type, Name, ...)                                                                \
    SPEC const ::eng::reflect::RecordDesc& EngReflectRecord(const Type*) {                                             \
        using EngReflectSelf = Type;                                                                                   \
        static const ::eng::reflect::RecordDesc engReflectDesc(                                                        \
            ::eng::reflect::detail::MakeRecordInit<EngReflectSelf>(Name), {__VA_ARGS__});                              \
        static_cast<void>(&::eng::reflect::detail::AutoRegister<EngReflectSelf>::token);                               \
        return engReflectDesc;                                                                                         \
    }

// Everything in one place (header or source), registered under the type's spelling as written.
#define ENG_RECORD(Type, ...)                                                                                          \
    ENG_DETAIL_RECORD_DECLARE(Type, void) ENG_DETAIL_RECORD_DEFINE(inline, Type, #Type, __VA_ARGS__)
#define ENG_RECORD_DERIVED(Type, Base, ...)                                                                            \
    ENG_DETAIL_RECORD_DECLARE(Type, Base) ENG_DETAIL_RECORD_DEFINE(inline, Type, #Type, __VA_ARGS__)
// With an explicit registry name; Base may be void.
#define ENG_RECORD_NAMED(Type, Name, Base, ...)                                                                        \
    ENG_DETAIL_RECORD_DECLARE(Type, Base) ENG_DETAIL_RECORD_DEFINE(inline, Type, Name, __VA_ARGS__)

// Split form: the declaration in the header (so other records can hold the type), the field list in the .cpp.
#define ENG_RECORD_DECLARE(Type) ENG_DETAIL_RECORD_DECLARE(Type, void)
#define ENG_RECORD_DECLARE_DERIVED(Type, Base) ENG_DETAIL_RECORD_DECLARE(Type, Base)
#define ENG_RECORD_DEFINE(Type, ...) ENG_DETAIL_RECORD_DEFINE(, Type, #Type, __VA_ARGS__)
#define ENG_RECORD_DEFINE_NAMED(Type, Name, ...) ENG_DETAIL_RECORD_DEFINE(, Type, Name, __VA_ARGS__)

// ---- fields declared once --------------------------------------------------------------------------------------

// A field list: one line per member type and its names, written once as a macro beside the class. Inside the
// class, ENG_DECLARE_FIELDS(LIST) declares the members (value-initialised); in the record's definition,
// ENG_LISTED_FIELDS(LIST) describes them, in the list's order, as ENG_FIELD entries:
//
//     class ShopPanel final : public Panel<ShopPanel> {
//     public:
//     #define GC_SHOP_PANEL_FIELDS(F) F(eng::Ref<eng::ui::Text>, TitleText, PointsText) F(eng::Ref<Button>, Buy)
//         ENG_DECLARE_FIELDS(GC_SHOP_PANEL_FIELDS)
//         int Page = 0; // a field with its own initialiser is declared as usual
//     };
//     ENG_RECORD_DECLARE(ShopPanel)
//     // ShopPanel.cpp
//     ENG_RECORD_DEFINE(ShopPanel, ENG_FIELD(Page), ENG_LISTED_FIELDS(GC_SHOP_PANEL_FIELDS))
//
// ENG_LISTED_FIELDS ends with a comma, so it goes last among the entries. A type whose name holds a comma needs an
// alias first.
#define ENG_DECLARE_FIELDS(LIST) LIST(ENG_DETAIL_DECLARE_FIELDS)
#define ENG_LISTED_FIELDS(LIST) LIST(ENG_DETAIL_DESCRIBE_FIELDS)
#define ENG_DETAIL_DECLARE_FIELDS(FieldType, ...) ENG_DETAIL_FOR_EACH(ENG_DETAIL_DECLARE_FIELD, FieldType, __VA_ARGS__)
#define ENG_DETAIL_DECLARE_FIELD(FieldType, member) FieldType member{};
#define ENG_DETAIL_DESCRIBE_FIELDS(FieldType, ...)                                                                     \
    ENG_DETAIL_FOR_EACH(ENG_DETAIL_DESCRIBE_FIELD, FieldType, __VA_ARGS__)
#define ENG_DETAIL_DESCRIBE_FIELD(FieldType, member) ENG_FIELD(member),

// ---- enumerations -----------------------------------------------------------------------------------------------

#define ENG_DETAIL_PARENS ()
#define ENG_DETAIL_EXPAND(...)                                                                                         \
    ENG_DETAIL_EXPAND4(ENG_DETAIL_EXPAND4(ENG_DETAIL_EXPAND4(ENG_DETAIL_EXPAND4(__VA_ARGS__))))
#define ENG_DETAIL_EXPAND4(...)                                                                                        \
    ENG_DETAIL_EXPAND3(ENG_DETAIL_EXPAND3(ENG_DETAIL_EXPAND3(ENG_DETAIL_EXPAND3(__VA_ARGS__))))
#define ENG_DETAIL_EXPAND3(...)                                                                                        \
    ENG_DETAIL_EXPAND2(ENG_DETAIL_EXPAND2(ENG_DETAIL_EXPAND2(ENG_DETAIL_EXPAND2(__VA_ARGS__))))
#define ENG_DETAIL_EXPAND2(...)                                                                                        \
    ENG_DETAIL_EXPAND1(ENG_DETAIL_EXPAND1(ENG_DETAIL_EXPAND1(ENG_DETAIL_EXPAND1(__VA_ARGS__))))
#define ENG_DETAIL_EXPAND1(...) __VA_ARGS__
// Applies m(ctx, item) to up to 256 items.
#define ENG_DETAIL_FOR_EACH(m, ctx, ...) __VA_OPT__(ENG_DETAIL_EXPAND(ENG_DETAIL_FOR_EACH_HELPER(m, ctx, __VA_ARGS__)))
#define ENG_DETAIL_FOR_EACH_HELPER(m, ctx, a1, ...)                                                                    \
    m(ctx, a1) __VA_OPT__(ENG_DETAIL_FOR_EACH_AGAIN ENG_DETAIL_PARENS(m, ctx, __VA_ARGS__))
#define ENG_DETAIL_FOR_EACH_AGAIN() ENG_DETAIL_FOR_EACH_HELPER
#define ENG_DETAIL_ENUM_ENTRY(E, member) {#member, E::member},

#define ENG_DETAIL_ENUM(SPEC, E, Name, ...)                                                                            \
    SPEC const ::eng::reflect::EnumDesc& EngReflectEnum(const E*) {                                                    \
        static const ::eng::reflect::detail::EnumEntryOf<E> engRaw[] = {__VA_ARGS__};                                  \
        static const auto engEntries = ::eng::reflect::detail::ConvertEntries(engRaw);                                 \
        static const ::eng::reflect::EnumDesc engDesc = ::eng::reflect::detail::MakeEnumDesc<E>(Name, engEntries);     \
        return engDesc;                                                                                                \
    }

// ENG_ENUM(E, A, B, C): the members by their own names (values taken from the enumeration, up to 256 members).
#define ENG_ENUM(E, ...) ENG_DETAIL_ENUM(inline, E, #E, ENG_DETAIL_FOR_EACH(ENG_DETAIL_ENUM_ENTRY, E, __VA_ARGS__))
// ENG_ENUM_TABLE(E, {"None", E::None_}, {"A", E::A}): explicit names (when a member's text is not its identifier).
#define ENG_ENUM_TABLE(E, ...) ENG_DETAIL_ENUM(inline, E, #E, __VA_ARGS__)
