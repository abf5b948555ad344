/*
 * Reads, writes, parses, prints and copies values known only by a raw address and a TypeDesc,
 * switching on the kind to choose the cast. Integers pass through one 64-bit pattern: text becomes
 * a magnitude and sign, is range-checked, then stored at the kind's width, and printing takes the
 * reverse way. Deep copies recurse through CopyDeep, which hands records and record pointers to
 * helpers that call it again for their fields. Nothing is kept between calls. The address must
 * really hold the described type, because the casts are unchecked.
 */
#include "engine/reflect/Values.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/reflect/AnyValue.h"
#include "engine/reflect/RecordDesc.h"

namespace eng::reflect {

namespace {

// Leaves bytes outside A-Z alone and ignores the locale, so parsing gives the same result on every
// machine.
constexpr char ToLowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Returns a view into the same characters, so it lives only as long as the caller's text.
// All-blank input becomes empty, which the parsers then reject.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

// The lower bound is signed and the upper one unsigned, because no single 64-bit type holds both
// INT64_MIN and UINT64_MAX.
struct IntRange {
    std::int64_t min;
    std::uint64_t max;
};

IntRange RangeOf(Kind k) {
    switch (k) {
    case Kind::Int8:
        return {INT8_MIN, INT8_MAX};
    case Kind::UInt8:
        return {0, UINT8_MAX};
    case Kind::Int16:
        return {INT16_MIN, INT16_MAX};
    case Kind::UInt16:
        return {0, UINT16_MAX};
    case Kind::Int32:
        return {INT32_MIN, INT32_MAX};
    case Kind::UInt32:
        return {0, UINT32_MAX};
    case Kind::Int64:
        return {INT64_MIN, INT64_MAX};
    case Kind::UInt64:
        return {0, UINT64_MAX};
    // For a kind that is not an integer, zero is the only value that fits.
    default:
        return {0, 0};
    }
}

// A parsed integer text: a magnitude and a sign.
struct ParsedInt {
    std::uint64_t magnitude = 0;
    bool negative = false;
};

std::optional<ParsedInt> ParseIntText(std::string_view text) {
    text = Trim(text);
    ParsedInt p;
    // The sign is taken off here so that the magnitude can use the full unsigned 64-bit range,
    // which both INT64_MIN and UINT64_MAX need.
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        p.negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Requires a digit straight after the sign, so "", "-", "+-5" and "- 5" all fail.
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), p.magnitude, 10);
    // An overflowing number sets ec, while trailing characters leave end short of the text's end,
    // as in "12x". Both count as failure rather than giving a partial result.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return p;
}

// The value as the bit pattern stored for the kind, when it fits.
std::optional<std::uint64_t> FitInt(Kind k, ParsedInt p) {
    IntRange r = RangeOf(k);
    if (p.negative) {
        // Lets "-0" through for unsigned kinds too, ahead of the check below that refuses negative
        // numbers for them.
        if (p.magnitude == 0) return 0;
        // For Int8, min is -128: -(-128 + 1) is 127, plus 1 gives 128, so "-128" fits and "-129"
        // does not. Negating INT64_MIN directly would overflow.
        const std::uint64_t limit = static_cast<std::uint64_t>(-(r.min + 1)) + 1; // |min| without overflow
        if (r.min == 0 || p.magnitude > limit) return std::nullopt;
        // For -5 this yields 0xFFFFFFFFFFFFFFFB. StoreBits keeps just the low bytes, so an Int8
        // gets 0xFB, which is -5 again.
        return ~p.magnitude + 1; // two's complement of the magnitude
    }
    if (p.magnitude > r.max) return std::nullopt;
    return p.magnitude;
}

// Signed and unsigned kinds of one width share a case, since narrowing keeps the same low bits.
// The range must have been checked before, as excess bits are dropped silently. Anything not
// listed writes 8 bytes, so only integer kinds may be passed.
void StoreBits(Kind k, void* addr, std::uint64_t bits) {
    switch (k) {
    case Kind::Int8:
    case Kind::UInt8: {
        auto v = static_cast<std::uint8_t>(bits);
        std::memcpy(addr, &v, 1);
        break;
    }
    case Kind::Int16:
    case Kind::UInt16: {
        auto v = static_cast<std::uint16_t>(bits);
        std::memcpy(addr, &v, 2);
        break;
    }
    case Kind::Int32:
    case Kind::UInt32: {
        auto v = static_cast<std::uint32_t>(bits);
        std::memcpy(addr, &v, 4);
        break;
    }
    default:
        std::memcpy(addr, &bits, 8);
        break;
    }
}

// Signed kinds sign-extended, unsigned kinds zero-extended, as the 64-bit pattern.
std::uint64_t LoadBits(Kind k, const void* addr) {
    switch (k) {
    case Kind::Int8: {
        std::int8_t v;
        std::memcpy(&v, addr, 1);
        return static_cast<std::uint64_t>(static_cast<std::int64_t>(v));
    }
    case Kind::UInt8: {
        std::uint8_t v;
        std::memcpy(&v, addr, 1);
        return v;
    }
    case Kind::Int16: {
        std::int16_t v;
        std::memcpy(&v, addr, 2);
        return static_cast<std::uint64_t>(static_cast<std::int64_t>(v));
    }
    case Kind::UInt16: {
        std::uint16_t v;
        std::memcpy(&v, addr, 2);
        return v;
    }
    case Kind::Int32: {
        std::int32_t v;
        std::memcpy(&v, addr, 4);
        return static_cast<std::uint64_t>(static_cast<std::int64_t>(v));
    }
    case Kind::UInt32: {
        std::uint32_t v;
        std::memcpy(&v, addr, 4);
        return v;
    }
    // Int64 and UInt64 end up here. They already fill the pattern and need no extension.
    default: {
        std::uint64_t v;
        std::memcpy(&v, addr, 8);
        return v;
    }
    }
}

bool FitsKind(Kind k, std::int64_t v) {
    if (k == Kind::UInt64) return v >= 0;
    IntRange r = RangeOf(k);
    // The v < 0 test must come before the cast: -5 as unsigned would be a huge number and fail
    // against the Int8 maximum of 127. Negative values are already settled by the comparison with
    // min.
    return v >= r.min && (v < 0 || static_cast<std::uint64_t>(v) <= r.max);
}

template <class F> std::optional<F> ParseFloatText(std::string_view text) {
    text = Trim(text);
    // from_chars accepts a leading minus but no plus, so the plus is removed by hand. A second
    // sign is refused, otherwise "+-1" would parse as -1.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && (text.front() == '+' || text.front() == '-')) return std::nullopt;
    }
    if (text.empty()) return std::nullopt;
    F value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

template <class F> std::string FloatText(F value) {
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof(buf), value);
    // Without a precision argument, to_chars writes the shortest text that parses back to the same
    // value of type F, so a float 0.1 prints as "0.1" and not with a double's digits.
    return ec == std::errc() ? std::string(buf, end) : std::string();
}

std::string IntText(Kind k, std::uint64_t bits) {
    char buf[32];
    std::to_chars_result r{};
    // The pattern alone does not tell the sign: all bits set prints as -1 for a signed kind and as
    // 18446744073709551615 for UInt64. 32 characters hold either, so the result code needs no
    // check.
    if (IsSignedIntegerKind(k))
        r = std::to_chars(buf, buf + sizeof(buf), static_cast<std::int64_t>(bits));
    else
        r = std::to_chars(buf, buf + sizeof(buf), bits);
    return std::string(buf, r.ptr);
}

// Resolves one comma-separated piece. A leading digit or sign selects the number path for good,
// with no retry as a name. out is written only on success.
bool ParseEnumPart(const EnumDesc& e, std::string_view part, bool ignoreCase, std::int64_t& out) {
    part = Trim(part);
    if (part.empty()) return false;
    const char c = part.front();
    if ((c >= '0' && c <= '9') || c == '-' || c == '+') {
        auto p = ParseIntText(part);
        if (!p) return false;
        auto bits = FitInt(e.underlying, *p);
        if (!bits) return false;
        out = static_cast<std::int64_t>(*bits); // negative values come back sign-extended
        return true;
    }
    const EnumEntry* entry = e.FindName(part, ignoreCase);
    if (!entry) return false;
    out = entry->value;
    return true;
}

// Decides by kind alone: a Record counts even if none of its fields hold pointers. Containers are
// judged by their element type, recursively, so a list of lists of RecordPtr is found as well.
bool NeedsDeepKind(const TypeDesc& t) {
    switch (t.kind) {
    case Kind::RecordPtr:
    case Kind::Record:
    case Kind::Any:
        return true;
    case Kind::List:
    case Kind::Array:
    case Kind::Dictionary:
    case Kind::Set:
        return t.element && NeedsDeepKind(*t.element);
    default:
        return false;
    }
}

bool CopyRecordDeep(const RecordDesc& record, void* dst, const void* src) {
    if (!record.CanCopyAssign()) return CopyFields(record, dst, src, true, true);
    // Copy assignment comes first because it also carries state that no field describes. It leaves
    // pointers in dst shared with src, so the loop then replaces those fields with duplicates.
    // Reversing the order would bring the sharing back.
    record.CopyAssign(dst, src);
    bool ok = true;
    for (const FieldDesc& f : record.Fields())
        if (NeedsDeepKind(*f.type)) ok = CopyDeep(*f.type, f.Address(dst), f.Address(src)) && ok;
    return ok;
}

bool CopyPtrDeep(const TypeDesc& t, void* dst, const void* src) {
    void* object = nullptr;
    const RecordDesc* record = DynamicRecord(t, src, object);
    if (!record) {
        // With no record to duplicate, dst is cleared, and that counts as a successful copy.
        t.ptr->reset(dst);
        return true;
    }
    // The duplicate is built completely before dst is touched, so a failure on the way leaves the
    // old pointer in dst.
    std::shared_ptr<void> made = record->Create();
    if (!made) return false;
    if (!CopyRecordDeep(*record, made.get(), object)) return false;
    // Fields are addressed through the run-time type, but the pointer in dst has the declared
    // type. The address can differ between the two under inheritance, hence the cast before
    // assigning.
    void* asDeclared = record->CastTo(made.get(), t.Record());
    if (!asDeclared) return false;
    t.ptr->assign(dst, std::move(made), asDeclared);
    return true;
}

} // namespace

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (ToLowerAscii(a[i]) != ToLowerAscii(b[i])) return false;
    return true;
}

// ---- EnumDesc ---------------------------------------------------------------------------------------------------

const EnumEntry* EnumDesc::FindName(std::string_view n, bool ignoreCase) const {
    // Exact matches are tried over all entries first, so with both "Red" and "RED" present, "RED"
    // finds its own entry. Only then does the first match in any case win.
    for (const EnumEntry& e : entries)
        if (e.name == n) return &e;
    if (ignoreCase)
        for (const EnumEntry& e : entries)
            if (EqualsIgnoreCase(e.name, n)) return &e;
    return nullptr;
}

// When several names share a value, the first entry wins, and that is the name ToText prints.
const EnumEntry* EnumDesc::FindValue(std::int64_t value) const {
    for (const EnumEntry& e : entries)
        if (e.value == value) return &e;
    return nullptr;
}

std::string_view EnumDesc::NameOf(std::int64_t value) const {
    const EnumEntry* e = FindValue(value);
    return e ? e->name : std::string_view();
}

bool EnumDesc::Fits(std::int64_t value) const {
    // UInt64 enumerations keep their values as the 64-bit pattern: every pattern is valid.
    return underlying == Kind::UInt64 || FitsKind(underlying, value);
}

// Pieces are combined with bitwise or: with A = 1 and B = 4, "A, B" gives 5, and "A, 2" gives 3.
// One bad piece fails the whole text, including the empty one after a trailing comma. out is set
// only at the end.
bool EnumDesc::Parse(std::string_view text, bool ignoreCase, std::int64_t& out) const {
    std::int64_t result = 0;
    bool any = false;
    while (true) {
        const std::size_t comma = text.find(',');
        std::int64_t part = 0;
        if (!ParseEnumPart(*this, text.substr(0, comma), ignoreCase, part)) return false;
        result = any ? (result | part) : part;
        any = true;
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    if (!Fits(result)) return false;
    out = result;
    return true;
}

// ---- text -------------------------------------------------------------------------------------------------------

bool SetFromText(const TypeDesc& type, void* addr, std::string_view text) {
    const Kind k = type.kind;
    switch (k) {
    case Kind::Bool: {
        const std::string_view t = Trim(text);
        bool v;
        if (EqualsIgnoreCase(t, "true") || t == "1")
            v = true;
        else if (EqualsIgnoreCase(t, "false") || t == "0")
            v = false;
        else
            return false;
        *static_cast<bool*>(addr) = v;
        return true;
    }
    case Kind::Int8:
    case Kind::UInt8:
    case Kind::Int16:
    case Kind::UInt16:
    case Kind::Int32:
    case Kind::UInt32:
    case Kind::Int64:
    case Kind::UInt64: {
        auto p = ParseIntText(text);
        if (!p) return false;
        auto bits = FitInt(k, *p);
        if (!bits) return false;
        StoreBits(k, addr, *bits);
        return true;
    }
    case Kind::Float: {
        auto v = ParseFloatText<float>(text);
        if (!v) return false;
        *static_cast<float*>(addr) = *v;
        return true;
    }
    case Kind::Double: {
        auto v = ParseFloatText<double>(text);
        if (!v) return false;
        *static_cast<double*>(addr) = *v;
        return true;
    }
    case Kind::String:
        // Not trimmed, unlike the other kinds, since blanks are part of a string's value.
        static_cast<std::string*>(addr)->assign(text);
        return true;
    case Kind::OptionalString:
        static_cast<std::optional<std::string>*>(addr)->emplace(text);
        return true;
    case Kind::Enum: {
        std::int64_t v = 0;
        if (!type.enumeration->Parse(text, true, v)) return false;
        type.enumeration->set(addr, v);
        return true;
    }
    default:
        return false;
    }
}

std::string ToText(const TypeDesc& type, const void* addr) {
    const Kind k = type.kind;
    switch (k) {
    case Kind::Bool:
        return *static_cast<const bool*>(addr) ? "true" : "false";
    case Kind::Float:
        return FloatText(*static_cast<const float*>(addr));
    case Kind::Double:
        return FloatText(*static_cast<const double*>(addr));
    case Kind::String:
        return *static_cast<const std::string*>(addr);
    case Kind::OptionalString:
        return static_cast<const std::optional<std::string>*>(addr)->value_or(std::string());
    case Kind::Enum: {
        const std::int64_t v = type.enumeration->get(addr);
        const std::string_view name = type.enumeration->NameOf(v);
        // The fallback number uses the signedness of the underlying kind, so SetFromText can read
        // it back through the number path of Parse.
        return name.empty() ? IntText(type.enumeration->underlying, static_cast<std::uint64_t>(v)) : std::string(name);
    }
    default:
        if (IsIntegerKind(k)) return IntText(k, LoadBits(k, addr));
        return std::string();
    }
}

std::optional<std::int64_t> GetInteger(const TypeDesc& type, const void* addr) {
    const Kind k = type.kind;
    if (k == Kind::Bool) return *static_cast<const bool*>(addr) ? 1 : 0;
    // The value is passed on without the UInt64 check below, so an enumeration over UInt64 with
    // its top bit set shows up as negative.
    if (k == Kind::Enum) return type.enumeration->get(addr);
    if (!IsIntegerKind(k)) return std::nullopt;
    const std::uint64_t bits = LoadBits(k, addr);
    if (k == Kind::UInt64 && bits > static_cast<std::uint64_t>(INT64_MAX)) return std::nullopt;
    return static_cast<std::int64_t>(bits);
}

bool SetInteger(const TypeDesc& type, void* addr, std::int64_t value) {
    const Kind k = type.kind;
    switch (k) {
    case Kind::Bool:
        if (value != 0 && value != 1) return false;
        *static_cast<bool*>(addr) = value == 1;
        return true;
    case Kind::Enum:
        if (!type.enumeration->Fits(value)) return false;
        type.enumeration->set(addr, value);
        return true;
    // Float and Double take any integer, rounding where precision runs out: 16777217 is stored in
    // a float as 16777216.
    case Kind::Float:
        *static_cast<float*>(addr) = static_cast<float>(value);
        return true;
    case Kind::Double:
        *static_cast<double*>(addr) = static_cast<double>(value);
        return true;
    default:
        if (!IsIntegerKind(k) || !FitsKind(k, value)) return false;
        StoreBits(k, addr, static_cast<std::uint64_t>(value));
        return true;
    }
}

std::optional<double> GetNumber(const TypeDesc& type, const void* addr) {
    const Kind k = type.kind;
    if (k == Kind::Float) return *static_cast<const float*>(addr);
    if (k == Kind::Double) return *static_cast<const double*>(addr);
    if (!IsIntegerKind(k)) return std::nullopt;
    const std::uint64_t bits = LoadBits(k, addr);
    // Signed patterns go back through int64 first, otherwise -5 would become about 1.8e19. Beyond
    // 2^53 the double may be rounded.
    return IsSignedIntegerKind(k) ? static_cast<double>(static_cast<std::int64_t>(bits)) : static_cast<double>(bits);
}

bool SetNumber(const TypeDesc& type, void* addr, double value) {
    if (type.kind == Kind::Double) {
        *static_cast<double*>(addr) = value;
        return true;
    }
    if (type.kind != Kind::Float) return false;
    // Infinity and NaN pass because float can represent them. A finite value such as 1e39 is
    // refused, since converting it to float would be undefined.
    if (std::isfinite(value) && std::fabs(value) > static_cast<double>(std::numeric_limits<float>::max())) return false;
    *static_cast<float*>(addr) = static_cast<float>(value);
    return true;
}

// ---- copies -----------------------------------------------------------------------------------------------------

bool NeedsDeepCopy(const TypeDesc& type) {
    return NeedsDeepKind(type);
}

bool CopyShallow(const TypeDesc& type, void* dst, const void* src) {
    if (dst == src) return true;
    if (type.copy) {
        type.copy(dst, src);
        return true;
    }
    // Fallback for records without a copy function. Each field goes through CopyShallow again, so
    // nested records are handled the same way.
    if (type.kind == Kind::Record) return CopyFields(type.Record(), dst, src, false, true);
    return false;
}

bool CopyDeep(const TypeDesc& type, void* dst, const void* src) {
    if (dst == src) return true;
    switch (type.kind) {
    case Kind::RecordPtr:
        return CopyPtrDeep(type, dst, src);
    case Kind::Record:
        return CopyRecordDeep(type.Record(), dst, src);
    case Kind::Any: {
        const auto& from = *static_cast<const AnyValue*>(src);
        static_cast<AnyValue*>(dst)->value =
            from.value ? std::make_shared<nlohmann::ordered_json>(*from.value) : nullptr;
        return true;
    }
    case Kind::List:
    case Kind::Array: {
        // Elements without pointers, records or JSON inside gain nothing from the element loop, so
        // the container is copied as a whole.
        if (!NeedsDeepKind(*type.element)) return CopyShallow(type, dst, src);
        const ListOps& ops = *type.list;
        const std::size_t n = ops.size(src);
        // dst must have its final length before the loop, which writes into existing elements by
        // index.
        if (!ops.resize(dst, n)) return false;
        bool ok = true;
        for (std::size_t i = 0; i < n; ++i)
            ok = CopyDeep(*type.element, ops.at(dst, i), ops.atConst(src, i)) && ok;
        return ok;
    }
    case Kind::Dictionary: {
        if (!NeedsDeepKind(*type.element)) return CopyShallow(type, dst, src);
        const DictOps& ops = *type.dict;
        // Clearing first removes keys that src does not have.
        ops.clear(dst);
        bool ok = true;
        ops.forEach(src, [&](std::string_view key, const void* value) {
            void* slot = ops.findOrInsert(dst, key);
            ok = slot && CopyDeep(*type.element, slot, value) && ok;
            return true;
        });
        return ok;
    }
    case Kind::Set: {
        if (!NeedsDeepKind(*type.element)) return CopyShallow(type, dst, src);
        const SetOps& ops = *type.set;
        ops.clear(dst);
        bool ok = true;
        ops.forEach(src, [&](const void* element) {
            // The element is filled inside the callback, before it joins the set, as its place
            // there may depend on its content.
            ok = ops.insert(dst, [&](void* fresh) { return CopyDeep(*type.element, fresh, element); }) && ok;
            return true;
        });
        return ok;
    }
    default:
        return CopyShallow(type, dst, src);
    }
}

bool CopyFields(const RecordDesc& record, void* dst, const void* src, bool deep, bool includeNotMapped) {
    bool ok = true;
    for (const FieldDesc& f : record.Fields()) {
        if (!includeNotMapped && f.NotMapped()) continue;
        void* to = f.Address(dst);
        const void* from = f.Address(src);
        // The copy stands left of && so that it still runs after an earlier field has failed. The
        // result reports the failure, but the remaining fields are copied.
        ok = (deep ? CopyDeep(*f.type, to, from) : CopyShallow(*f.type, to, from)) && ok;
    }
    return ok;
}

} // namespace eng::reflect
