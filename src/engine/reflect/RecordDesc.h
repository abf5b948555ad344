#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/reflect/TypeDesc.h"

namespace eng::reflect {

enum class FieldFlags : std::uint8_t {
    None = 0,
    NotMapped = 1, // skipped by the JSON mapper, the table reader and template saving (derived or run-time data)
    Private = 2,   // listed for the declaring record only, not in the lists of records derived from it
};
constexpr FieldFlags operator|(FieldFlags a, FieldFlags b) {
    return static_cast<FieldFlags>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr bool HasFlag(FieldFlags set, FieldFlags f) {
    return (static_cast<std::uint8_t>(set) & static_cast<std::uint8_t>(f)) != 0;
}

// One described field, as it appears in a record's list. Addresses are taken from the address of the object whose
// record's Fields() list this entry came from (the most-derived registered type being viewed); inherited entries
// carry the cast to their declaring base, so bases need not sit at offset 0.
struct FieldDesc {
    std::string_view name;
    const TypeDesc* type = nullptr;
    FieldFlags flags = FieldFlags::None;
    const RecordDesc* declaredIn = nullptr;
    void* (*access)(void* declaringObject) = nullptr; // field address from the declaring record's address
    void* (*toDeclaring)(void* listObject) = nullptr; // cast from the list's record to declaredIn; null: same

    bool NotMapped() const { return HasFlag(flags, FieldFlags::NotMapped); }
    bool IsPrivate() const { return HasFlag(flags, FieldFlags::Private); }
    void* Address(void* object) const { return access(toDeclaring ? toDeclaring(object) : object); }
    const void* Address(const void* object) const { return Address(const_cast<void*>(object)); }
    template <class T> T& Ref(void* object) const { return *static_cast<T*>(Address(object)); }
    template <class T> const T& Ref(const void* object) const { return *static_cast<const T*>(Address(object)); }
};

// The description of a registered record or component type: its fields in mapping order (own fields in
// declaration order, then the base's list, then the base's base...), lookup by name, creation and copying.
// Built once, on first use, by the ENG_RECORD macros; never copied or moved.
class RecordDesc {
public:
    using UpcastFn = void* (*)(void*);
    struct Ancestor {
        const RecordDesc* record;
        UpcastFn cast; // from this record's type to the ancestor's
    };
    struct Init {
        std::string_view name;
        const std::type_info* typeInfo = nullptr;
        const TypeDesc* valueType = nullptr; // the Kind::Record TypeDesc of the type
        std::size_t size = 0;
        std::size_t align = 0;
        bool polymorphic = false;
        std::shared_ptr<void> (*create)() = nullptr;
        bool (*copyAssign)(void* dst, const void* src) = nullptr;
        void* (*mostDerived)(const void* object) = nullptr;
        const std::type_info* (*dynamicType)(const void* object) = nullptr;
        std::vector<Ancestor> ancestors; // nearest first; [0] is the direct base
    };

    RecordDesc(Init init, std::initializer_list<FieldDesc> ownFields);
    RecordDesc(const RecordDesc&) = delete;
    RecordDesc& operator=(const RecordDesc&) = delete;

    std::string_view Name() const { return name_; }
    const std::type_info& TypeInfo() const { return *typeInfo_; }
    const TypeDesc& Type() const { return *valueType_; }
    const RecordDesc* Base() const { return ancestors_.empty() ? nullptr : ancestors_.front().record; }
    std::size_t Size() const { return size_; }
    std::size_t Align() const { return align_; }
    bool IsPolymorphic() const { return polymorphic_; }

    // All fields in mapping order: own, then inherited (minus fields the bases mark Private).
    std::span<const FieldDesc> Fields() const { return fields_; }
    std::span<const FieldDesc> OwnFields() const { return std::span(fields_).first(ownCount_); }
    // By exact name; an own field hides an inherited one of the same name. nullptr when absent.
    const FieldDesc* Find(std::string_view name) const;

    // True when `ancestor` is this record or one of its bases.
    bool IsA(const RecordDesc& ancestor) const;
    // Casts a pointer to this record's type to a pointer to `ancestor` (itself when the same record); nullptr when
    // `ancestor` is not a base.
    void* CastTo(void* object, const RecordDesc& ancestor) const;
    void* ToBase(void* object) const { return ancestors_.empty() ? nullptr : ancestors_.front().cast(object); }

    // A new default instance (make_shared of the type; get() is the object's address), or null when the type is
    // abstract or not default-constructible.
    bool CanCreate() const { return create_ != nullptr; }
    std::shared_ptr<void> Create() const { return create_ ? create_() : nullptr; }
    // *dst = *src by the type's copy assignment; false when the type has none (components).
    bool CanCopyAssign() const { return copyAssign_ != nullptr; }
    bool CopyAssign(void* dst, const void* src) const { return copyAssign_ && copyAssign_(dst, src); }
    // For a polymorphic record: the address and run-time type of the most-derived object. Otherwise the object
    // itself and this record's type.
    void* MostDerived(const void* object) const { return mostDerived_(object); }
    const std::type_info& DynamicType(const void* object) const { return *dynamicType_(object); }

private:
    std::string_view name_;
    const std::type_info* typeInfo_;
    const TypeDesc* valueType_;
    std::size_t size_;
    std::size_t align_;
    bool polymorphic_;
    std::shared_ptr<void> (*create_)();
    bool (*copyAssign_)(void*, const void*);
    void* (*mostDerived_)(const void*);
    const std::type_info* (*dynamicType_)(const void*);
    std::vector<Ancestor> ancestors_;
    std::vector<FieldDesc> fields_;
    std::size_t ownCount_ = 0;
    std::unordered_map<std::string_view, std::uint32_t> index_;
};

// The process-wide registry of records by name and by C++ type. Thread-safe. A record is entered when its
// descriptor is first built, and at start-up by the registrar that every ENG_RECORD definition carries (see
// docs/reflect.md for the static-library rule).
// Registers a record; false when another record already holds the name (the first one stays, a warning is
// logged). Registering the same record twice is harmless.
bool RegisterRecord(const RecordDesc& record);
const RecordDesc* FindRecord(std::string_view name);
const RecordDesc* FindRecord(const std::type_info& type);
// Visits every registered record (order unspecified).
void ForEachRecord(FunctionRef<void(const RecordDesc&)> visit);

// For a RecordPtr value: the registered record of the pointee's run-time type (the declared record when the
// run-time type is not registered or the record is not polymorphic) and the object's address for that record's
// Fields(). Returns nullptr (object null) when the pointer is empty.
const RecordDesc* DynamicRecord(const TypeDesc& ptrType, const void* ptrAddr, void*& object);

} // namespace eng::reflect
