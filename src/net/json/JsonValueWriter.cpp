/*
 * Turns reflected C++ values into an ordered JSON tree. WriteRecord walks the fields of a record's
 * plan and hands them to WriteValue, which switches on the declared kind and returns to
 * WriteRecord for nested records, so the two recurse through the object graph. An `out` still null
 * after success means the value is left out, so callers pass in a fresh null value. On failure the
 * innermost call sets the message and the callers add field, index or key as they return, which
 * gives the context the path to the bad value.
 */
#include "net/json/JsonValueWriter.h"

#include <charconv>
#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/base/DateTime.h"
#include "engine/reflect/AnyValue.h"
#include "engine/reflect/Values.h"
#include "net/json/JsonRecordPlan.h"
#include "net/json/JsonSerializer.h"

namespace Game {

namespace {

using eng::reflect::Kind;
using eng::reflect::TypeDesc;
using Json = nlohmann::ordered_json;
using Members = Json::object_t::Container;

// A float widened to the double with the same shortest text, so that 0.1f is written as 0.1 and not as
// 0.10000000149011612.
double WidenFloat(float value) {
    // NaN and the infinities have no digits to carry over, so they pass through as they are.
    if (!std::isfinite(value)) return value;
    // The longest shortest-form float, such as -1.17549435e-38, takes 15 characters, so to_chars
    // cannot run out of room here. It writes no terminator, hence the end pointer handed to
    // from_chars.
    char buf[32];
    auto end = std::to_chars(buf, buf + sizeof buf, value).ptr;
    double out = 0;
    std::from_chars(buf, end, out);
    return out;
}

// One decimal place, halves to even (1.25 -> 1.2, 0.35 -> 0.4 because 0.35f is a little above 0.35).
double RoundOneDecimal(float value) {
    double d = value;
    // A float this large has no fraction left to round. Below the limit 2.36 goes to 23.6, 24 and
    // then 2.4, while 0.04 ends as 0.
    if (!std::isfinite(d) || std::fabs(d) >= 1e15) return d;
    return std::nearbyint(d * 10.0) / 10.0;
}

// WriteValue indexes these names and the float components with the same `i`, so their order must
// match the components' order in memory.
constexpr std::string_view kVectorNames[] = {"x", "y", "z", "w"};
constexpr std::string_view kColorNames[] = {"r", "g", "b", "a"};

// A boolean becomes 1 or 0 only when it is the whole value; booleans inside an object or array are
// copied unchanged.
bool WriteAny(const eng::reflect::AnyValue& any, Json& out, JsonMapContext& context) {
    const Json& v = *any.value;
    switch (v.type()) {
    case Json::value_t::null:
        return context.Fail("a null element");
    case Json::value_t::boolean:
        out = v.get<bool>() ? 1 : 0;
        return true;
    case Json::value_t::object:
    case Json::value_t::array:
        // An empty container leaves `out` null: as a field it disappears, as a list element it
        // stays behind as null.
        if (!v.empty()) out = v;
        return true;
    default:
        out = v;
        return true;
    }
}

} // namespace

// Separates a null field, which WriteRecord skips, from a null list element, which reaches
// WriteValue and fails. Empty lists are not null here; WriteRecord drops them after conversion.
bool JsonValueWriter::IsNull(const TypeDesc& type, const void* value) {
    switch (type.kind) {
    case Kind::RecordPtr:
        return type.ptr->get(value) == nullptr;
    case Kind::OptionalString:
        return !static_cast<const std::optional<std::string>*>(value)->has_value();
    case Kind::Any: {
        const auto& any = *static_cast<const eng::reflect::AnyValue*>(value);
        return !any.value || any.value->is_null();
    }
    default:
        return false;
    }
}

// Falls back to the declared record when the run-time type is unregistered or unrelated, so that
// just the declared fields are seen. `object` moves together with the returned record, because a
// base part may sit at another offset than the full object; use the two as a pair.
const eng::reflect::RecordDesc& JsonValueWriter::RunTimeRecord(const eng::reflect::RecordDesc& record,
                                                               const void*& object) {
    if (!record.IsPolymorphic() || !object) return record;
    const eng::reflect::RecordDesc* actual = eng::reflect::FindRecord(record.DynamicType(object));
    if (!actual || actual == &record || !actual->IsA(record)) return record;
    object = record.MostDerived(object);
    return *actual;
}

bool JsonValueWriter::WriteRecord(const eng::reflect::RecordDesc& record, const void* object, Json& out,
                                  JsonMapContext& context) {
    if (!context.Enter()) return false;
    const JsonRecordPlan& plan = JsonRecordPlan::For(record);
    out = Json::object();
    // ordered_json keeps its members in a vector, and this cast reaches it directly. Appending
    // there skips the key search of a normal insert, so repeated keys have to be handled by hand
    // below.
    auto& members = static_cast<Members&>(out.get_ref<Json::object_t&>());
    members.reserve(plan.Fields().size());
    for (const JsonRecordPlan::Field& field : plan.Fields()) {
        const void* address = field.desc->Address(object);
        if (IsNull(*field.desc->type, address)) continue;
        Json value;
        if (!WriteValue(*field.desc->type, address, value, context)) {
            context.AddField(field.desc->name);
            return false;
        }
        if (value.is_null()) continue;
        // If the earlier field with this key was left out, operator[] finds no member and appends
        // one at the end.
        if (field.repeatsKey)
            out[field.key] = std::move(value); // same member: the later field's value, the first one's place
        else
            members.emplace_back(field.key, std::move(value));
    }
    context.Leave();
    return true;
}

bool JsonValueWriter::WriteValue(const TypeDesc& type, const void* value, Json& out, JsonMapContext& context) {
    switch (type.kind) {
    case Kind::String:
        out = *static_cast<const std::string*>(value);
        return true;
    case Kind::OptionalString: {
        const auto& text = *static_cast<const std::optional<std::string>*>(value);
        if (!text) return context.Fail("a null element");
        out = *text;
        return true;
    }
    // A value without a registered name is written as its number in text form, for example 7 as
    // "7".
    case Kind::Enum: {
        std::int64_t raw = type.enumeration->get(value);
        std::string_view name = type.enumeration->NameOf(raw);
        out = name.empty() ? std::to_string(raw) : std::string(name);
        return true;
    }
    // Unlike the other vector kinds, this one is an array without names and loses everything past
    // the first decimal.
    case Kind::Vector3: {
        const float* c = static_cast<const float*>(value);
        out = Json::array({RoundOneDecimal(c[0]), RoundOneDecimal(c[1]), RoundOneDecimal(c[2])});
        return true;
    }
    case Kind::Vector2:
    case Kind::Vector4:
    case Kind::Quaternion:
    case Kind::Color: {
        // Written like a nested record of its float members.
        const float* c = static_cast<const float*>(value);
        const std::string_view* names = type.kind == Kind::Color ? kColorNames : kVectorNames;
        out = Json::object();
        for (int i = 0; i < eng::reflect::VectorComponents(type.kind); ++i)
            out[std::string(JsonSerializer::GetKey(names[i]))] = WidenFloat(c[i]);
        return true;
    }
    case Kind::DateTime:
        out = static_cast<const eng::DateTime*>(value)->ToString("yyyy/M/d H:m:s");
        return true;
    case Kind::Int32:
        out = *static_cast<const std::int32_t*>(value);
        return true;
    case Kind::Int64:
        out = *static_cast<const std::int64_t*>(value);
        return true;
    case Kind::Float:
        out = WidenFloat(*static_cast<const float*>(value));
        return true;
    case Kind::Double:
        out = *static_cast<const double*>(value);
        return true;
    // Written as a number, which JsonValueReader::Truthy reads back as true for 1.
    case Kind::Bool:
        out = *static_cast<const bool*>(value) ? 1 : 0;
        return true;
    case Kind::Int8:
    case Kind::UInt8:
    case Kind::Int16:
    case Kind::UInt16:
    case Kind::UInt32:
    case Kind::UInt64:
        out = eng::reflect::ToText(type, value);
        return true;
    case Kind::List:
    case Kind::Array: {
        std::size_t n = type.list->size(value);
        // Leaves `out` null, so an empty list field is dropped, while an empty list inside another
        // list becomes a null element.
        if (n == 0) return true;
        out = Json::array();
        auto& items = out.get_ref<Json::array_t&>();
        items.resize(n);
        for (std::size_t i = 0; i < n; ++i) {
            if (!WriteValue(*type.element, type.list->atConst(value, i), items[i], context)) {
                context.AddIndex(i);
                return false;
            }
        }
        return true;
    }
    // An empty set is still written as [], unlike an empty list or dictionary.
    case Kind::Set: {
        out = Json::array();
        auto& items = out.get_ref<Json::array_t&>();
        items.reserve(type.set->size(value));
        bool ok = true;
        // Returning false stops the walk; `ok` carries the result out of the lambda.
        type.set->forEach(value, [&](const void* element) {
            ok = WriteValue(*type.element, element, items.emplace_back(), context);
            if (!ok) context.AddIndex(items.size() - 1);
            return ok;
        });
        return ok;
    }
    case Kind::Dictionary: {
        if (type.dict->size(value) == 0) return true;
        out = Json::object();
        auto& members = static_cast<Members&>(out.get_ref<Json::object_t&>());
        members.reserve(type.dict->size(value));
        bool ok = true;
        type.dict->forEach(value, [&](std::string_view key, const void* element) {
            Json item;
            ok = WriteValue(*type.element, element, item, context);
            if (!ok) {
                context.AddKey(key);
                return false;
            }
            // Keys go in unchanged and without a duplicate check, which relies on the dictionary's
            // keys being unique. An item left null is kept as a null member, where WriteRecord
            // would drop the field.
            members.emplace_back(std::string(key), std::move(item));
            return true;
        });
        return ok;
    }
    case Kind::Record:
        return WriteRecord(type.Record(), value, out, context);
    case Kind::RecordPtr: {
        void* object = nullptr;
        const eng::reflect::RecordDesc* record = eng::reflect::DynamicRecord(type, value, object);
        if (!record) return context.Fail("a null element");
        return WriteRecord(*record, object, out, context);
    }
    case Kind::Any: {
        const auto& any = *static_cast<const eng::reflect::AnyValue*>(value);
        if (!any.value) return context.Fail("a null element");
        return WriteAny(any, out, context);
    }
    case Kind::ObjectRef:
    case Kind::ComponentRef:
    case Kind::Custom:
        break;
    }
    // One field of such a kind makes the whole surrounding record fail, not just that field.
    return context.Fail("a " + std::string(eng::reflect::KindName(type.kind)) + " value cannot be mapped to JSON");
}

} // namespace Game
