#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/reflect/TypeDesc.h"

// Generic, type-erased value helpers for the readers of descriptions (JSON mapper, table reader, templates).
// They know no JSON and never throw.
namespace eng::reflect {

// Parses `text` into the scalar at `addr` (IsScalarKind). Culture-invariant:
// - integers: optional sign, decimal digits, blanks (space, tab, CR, LF) around; out of range fails;
// - float/double: decimal or exponent form ("1e3", "-2.5E-3", ".5"), "inf"/"nan", blanks around; out of range fails;
// - bool: "true"/"false" in any case, or "1"/"0", blanks around;
// - enum: a member name in any case, a number, or names joined by commas (EnumDesc::Parse);
// - String and OptionalString: the text as is (OptionalString becomes engaged, even when empty).
// On failure, or for a kind that is not scalar, returns false and leaves the value unchanged.
bool SetFromText(const TypeDesc& type, void* addr, std::string_view text);

// The text form of a scalar: integers in decimal, float/double in their shortest round-trip form ("0.1", "1e+20",
// "inf", "nan"), bool as "true"/"false", enum by name (the number when no member has the value), texts as they
// are. A none OptionalString and a non-scalar kind give an empty text.
std::string ToText(const TypeDesc& type, const void* addr);

// Integer view of Bool (0/1), the integer kinds and Enum; nullopt for other kinds or a UInt64 above INT64_MAX.
std::optional<std::int64_t> GetInteger(const TypeDesc& type, const void* addr);
// Sets an integer kind, Enum (any value that fits the underlying type), Bool (0 or 1 only), Float or Double.
// False (value unchanged) when out of range or for other kinds.
bool SetInteger(const TypeDesc& type, void* addr, std::int64_t value);
// Number view of the integer kinds, Float and Double; nullopt for other kinds.
std::optional<double> GetNumber(const TypeDesc& type, const void* addr);
// Sets Float or Double (a double beyond float range fails for Float); false for other kinds.
bool SetNumber(const TypeDesc& type, void* addr, double value);

// Copies a value of `type` from src to dst (both of that type).
// CopyShallow is the type's copy assignment: containers copy their elements, a RecordPtr shares the record, an
// AnyValue shares its JSON. For a record without copy assignment (components) it copies the described fields
// one by one, not-mapped ones included.
// CopyDeep is the same, except that every record reached through a RecordPtr in described structure (fields,
// container elements, nested records) is duplicated: a new object of the pointee's registered run-time type (the
// declared type when that is not registered), copy-assigned when possible and then deep-copied field by field;
// AnyValue documents are duplicated too. Records form trees: a cycle of shared_ptrs would not end.
// Both return false when the value cannot be copied (no copy assignment and not a record, or a pointee that
// cannot be created); dst may then be partly written.
bool CopyShallow(const TypeDesc& type, void* dst, const void* src);
bool CopyDeep(const TypeDesc& type, void* dst, const void* src);

// True when CopyDeep does more than CopyShallow could for this type (RecordPtr, Any or Record inside).
bool NeedsDeepCopy(const TypeDesc& type);

class RecordDesc;
// Copies every described field of `record` from src to dst (both objects of that record's type, addresses as
// for its Fields()). Not-mapped fields are skipped unless includeNotMapped. This is the clone rule for
// components: described fields are copied, everything else keeps what dst has.
bool CopyFields(const RecordDesc& record, void* dst, const void* src, bool deep, bool includeNotMapped = true);

// ASCII case-insensitive equality (the parse rules above use it).
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

} // namespace eng::reflect
