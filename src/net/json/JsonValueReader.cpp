#include "net/json/JsonValueReader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/base/DateTime.h"
#include "engine/reflect/AnyValue.h"
#include "engine/reflect/TypeTraits.h"
#include "engine/reflect/Values.h"
#include "net/json/JsonRecordPlan.h"
#include "net/json/JsonSerializer.h"

namespace Game {

namespace {

using eng::reflect::Kind;
using eng::reflect::TypeDesc;
using Json = nlohmann::ordered_json;

constexpr std::string_view kVectorNames[] = {"x", "y", "z", "w"};
constexpr std::string_view kColorNames[] = {"r", "g", "b", "a"};

std::string Kinded(const char* what, const Json& json) {
    return std::string(what) + " (got " + json.type_name() + ")";
}

// The shortest round-trip digits of a double, laid out like the general number format: plain notation for
// exponents from -4 to 14, otherwise d.dddE+XX.
std::string FormatGeneral(double d) {
    if (std::isnan(d)) return "NaN";
    if (std::isinf(d)) return d > 0 ? "Infinity" : "-Infinity";
    char buf[64];
    auto end = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::scientific).ptr;
    std::string_view s(buf, static_cast<std::size_t>(end - buf));
    std::string out;
    if (s.front() == '-') {
        out += '-';
        s.remove_prefix(1);
    }
    std::size_t e = s.find('e');
    std::string digits(1, s[0]);
    if (e > 1) digits.append(s.substr(2, e - 2));
    std::string_view expText = s.substr(e + 1);
    bool negExp = expText.front() == '-';
    int exp = 0;
    std::from_chars(expText.data() + 1, expText.data() + expText.size(), exp);
    if (negExp) exp = -exp;
    if (exp > -5 && exp < 15) {
        if (exp >= 0) {
            auto whole = static_cast<std::size_t>(exp) + 1;
            if (digits.size() <= whole) {
                out += digits;
                out.append(whole - digits.size(), '0');
            } else {
                out += digits.substr(0, whole);
                out += '.';
                out += digits.substr(whole);
            }
        } else {
            out += "0.";
            out.append(static_cast<std::size_t>(-exp - 1), '0');
            out += digits;
        }
    } else {
        out += digits[0];
        if (digits.size() > 1) {
            out += '.';
            out += digits.substr(1);
        }
        out += exp < 0 ? "E-" : "E+";
        int a = std::abs(exp);
        if (a < 10) out += '0';
        out += std::to_string(a);
    }
    return out;
}

bool ResetToDefault(const TypeDesc& type, void* value) {
    if (!type.destroy || !type.construct) return false;
    type.destroy(value);
    type.construct(value);
    return true;
}

// A number for a 32- or 64-bit integer field: integers as they are, doubles rounded halves to even, bools 1 and
// 0, texts parsed as decimal integers. Out of range fails.
bool ReadInteger(const TypeDesc& type, const Json& json, void* value, JsonMapContext& context) {
    const bool is32 = type.kind == Kind::Int32;
    const std::int64_t lo = is32 ? std::numeric_limits<std::int32_t>::min() : std::numeric_limits<std::int64_t>::min();
    const std::int64_t hi = is32 ? std::numeric_limits<std::int32_t>::max() : std::numeric_limits<std::int64_t>::max();
    std::int64_t v = 0;
    switch (json.type()) {
    case Json::value_t::number_integer:
        v = json.get<std::int64_t>();
        if (v < lo || v > hi) return context.Fail("the integer " + std::to_string(v) + " is out of range");
        break;
    case Json::value_t::number_unsigned: {
        auto u = json.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(hi)) return context.Fail("the integer " + std::to_string(u) + " is out of range");
        v = static_cast<std::int64_t>(u);
        break;
    }
    case Json::value_t::number_float: {
        double r = std::nearbyint(json.get<double>());
        if (!(r >= static_cast<double>(lo) && r < -static_cast<double>(lo)))
            return context.Fail("the number " + FormatGeneral(json.get<double>()) + " is out of range");
        v = static_cast<std::int64_t>(r);
        break;
    }
    case Json::value_t::boolean:
        v = json.get<bool>() ? 1 : 0;
        break;
    case Json::value_t::string:
        if (!eng::reflect::SetFromText(type, value, json.get_ref<const std::string&>()))
            return context.Fail("the text \"" + json.get<std::string>() + "\" is not an integer in range");
        return true;
    default:
        return context.Fail(Kinded("expected a number", json));
    }
    return eng::reflect::SetInteger(type, value, v) || context.Fail("the integer is out of range");
}

bool ReadFloating(const TypeDesc& type, const Json& json, void* value, JsonMapContext& context) {
    double d = 0;
    switch (json.type()) {
    case Json::value_t::number_integer:
        d = static_cast<double>(json.get<std::int64_t>());
        break;
    case Json::value_t::number_unsigned:
        d = static_cast<double>(json.get<std::uint64_t>());
        break;
    case Json::value_t::number_float:
        d = json.get<double>();
        break;
    case Json::value_t::boolean:
        d = json.get<bool>() ? 1 : 0;
        break;
    case Json::value_t::string:
        if (!eng::reflect::SetFromText(type, value, json.get_ref<const std::string&>()))
            return context.Fail("the text \"" + json.get<std::string>() + "\" is not a number");
        return true;
    default:
        return context.Fail(Kinded("expected a number", json));
    }
    if (type.kind == Kind::Float)
        *static_cast<float*>(value) = static_cast<float>(d);
    else
        *static_cast<double*>(value) = d;
    return true;
}

bool ReadFloatMember(const Json& json, float& out, JsonMapContext& context) {
    if (!json.is_number()) return context.Fail(Kinded("expected a number", json));
    out = json.get<float>();
    return true;
}

bool ReadDate(const Json& json, eng::DateTime& out, JsonMapContext& context) {
    if (json.is_object()) {
        auto it = json.find("$date");
        if (it == json.end()) return context.Fail("a date object without \"$date\"");
        if (it->is_number_float())
            out = eng::DateTime::UnixEpoch.AddMilliseconds(it->get<double>());
        else if (it->is_number_unsigned())
            out = eng::DateTime::FromUnixMilliseconds(
                static_cast<std::int64_t>(std::min<std::uint64_t>(it->get<std::uint64_t>(), INT64_MAX)));
        else if (it->is_number_integer())
            out = eng::DateTime::FromUnixMilliseconds(it->get<std::int64_t>());
        else
            return context.Fail(Kinded("\"$date\" must be a number of milliseconds", *it));
        return true;
    }
    auto parsed = eng::DateTime::ParseExact(JsonValueReader::TextForm(json), "yyyy/M/d H:m:s",
                                            eng::DateTime::Kind::Local);
    out = parsed.value_or(eng::DateTime::MinValue);
    return true;
}

} // namespace

std::string JsonValueReader::TextForm(const Json& json) {
    switch (json.type()) {
    case Json::value_t::string:
        return json.get<std::string>();
    case Json::value_t::boolean:
        return json.get<bool>() ? "True" : "False";
    case Json::value_t::number_integer:
        return std::to_string(json.get<std::int64_t>());
    case Json::value_t::number_unsigned:
        return std::to_string(json.get<std::uint64_t>());
    case Json::value_t::number_float:
        return FormatGeneral(json.get<double>());
    case Json::value_t::object:
    case Json::value_t::array:
        // Replace, not throw: member names renamed through the short-key table may be invalid UTF-8.
        return json.dump(-1, ' ', false, Json::error_handler_t::replace);
    default:
        return {};
    }
}

bool JsonValueReader::Truthy(const Json& json) {
    switch (json.type()) {
    case Json::value_t::boolean:
        return json.get<bool>();
    case Json::value_t::number_integer:
        return json.get<std::int64_t>() == 1;
    case Json::value_t::number_unsigned:
        return json.get<std::uint64_t>() == 1;
    case Json::value_t::number_float:
        return std::nearbyint(json.get<double>()) == 1.0;
    case Json::value_t::string: {
        const auto& s = json.get_ref<const std::string&>();
        if (s == "TRUE" || s == "True" || s == "true") return true;
        std::int32_t n = 0;
        return eng::reflect::SetFromText(eng::reflect::TypeOf<std::int32_t>(), &n, s) && n == 1;
    }
    default:
        return false;
    }
}

bool JsonValueReader::ReadFields(const eng::reflect::RecordDesc& record, void* object, const Json& json,
                                 JsonMapContext& context) {
    if (!context.Enter()) return false;
    const JsonRecordPlan& plan = JsonRecordPlan::For(record);
    const auto& fields = plan.Fields();
    const std::size_t n = fields.size();

    // Which member fills each field: one pass over the members, a field name beating a short key wherever the
    // two stand in the object.
    constexpr std::size_t kInline = 48;
    const Json* inlineSource[kInline];
    bool inlineByName[kInline];
    std::unique_ptr<const Json*[]> heapSource;
    std::unique_ptr<bool[]> heapByName;
    const Json** source = inlineSource;
    bool* byName = inlineByName;
    if (n > kInline) {
        heapSource = std::make_unique<const Json*[]>(n);
        heapByName = std::make_unique<bool[]>(n);
        source = heapSource.get();
        byName = heapByName.get();
    }
    std::fill_n(source, n, nullptr);
    std::fill_n(byName, n, false);
    for (const auto& member : json.get_ref<const Json::object_t&>()) {
        const auto* targets = plan.Find(member.first);
        if (!targets) continue;
        for (const JsonRecordPlan::Target& t : *targets) {
            if (t.byName) {
                source[t.index] = &member.second;
                byName[t.index] = true;
            } else if (!byName[t.index]) {
                source[t.index] = &member.second;
            }
        }
    }

    for (std::size_t i = 0; i < n; ++i) {
        if (!source[i]) continue;
        const eng::reflect::FieldDesc& f = *fields[i].desc;
        if (!ReadValue(*f.type, *source[i], f.Address(object), context)) {
            context.AddField(f.name);
            return false;
        }
    }
    context.Leave();
    return true;
}

bool JsonValueReader::ReadValue(const TypeDesc& type, const Json& json, void* value, JsonMapContext& context) {
    if (json.is_null()) {
        // A reference becomes none, a value its default.
        if (type.kind >= Kind::ObjectRef || !ResetToDefault(type, value))
            return context.Fail("cannot set a " + std::string(eng::reflect::KindName(type.kind)) + " to null");
        return true;
    }
    switch (type.kind) {
    case Kind::Vector3: {
        if (!json.is_array() || json.size() < 3) return context.Fail(Kinded("expected an array of three numbers", json));
        float* c = static_cast<float*>(value);
        for (std::size_t i = 0; i < 3; ++i) {
            if (!ReadFloatMember(json[i], c[i], context)) {
                context.AddIndex(i);
                return false;
            }
        }
        return true;
    }
    case Kind::Enum: {
        std::string text = TextForm(json);
        std::int64_t v = 0;
        if (!type.enumeration->Parse(text, false, v))
            return context.Fail("\"" + text + "\" is not a member of " + std::string(type.enumeration->name));
        type.enumeration->set(value, v);
        return true;
    }
    case Kind::String:
        *static_cast<std::string*>(value) = TextForm(json);
        return true;
    case Kind::OptionalString:
        *static_cast<std::optional<std::string>*>(value) = TextForm(json);
        return true;
    case Kind::Any:
        static_cast<eng::reflect::AnyValue*>(value)->value = std::make_shared<Json>(TextForm(json));
        return true;
    case Kind::DateTime:
        return ReadDate(json, *static_cast<eng::DateTime*>(value), context);
    case Kind::List: {
        if (json.is_object()) {
            type.list->clear(value);
            return true;
        }
        if (!json.is_array()) return context.Fail(Kinded("expected an array", json));
        const auto& items = json.get_ref<const Json::array_t&>();
        type.list->clear(value);
        type.list->resize(value, items.size());
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (!ReadValue(*type.element, items[i], type.list->at(value, i), context)) {
                context.AddIndex(i);
                return false;
            }
        }
        return true;
    }
    case Kind::Array:
        if (json.is_object()) return true;
        return context.Fail(Kinded("fixed-size arrays are written only, never read", json));
    case Kind::Dictionary: {
        if (!json.is_object()) return context.Fail(Kinded("expected an object", json));
        if (type.key->kind != Kind::String) return context.Fail("only dictionaries with text keys can be read");
        type.dict->clear(value);
        for (const auto& member : json.get_ref<const Json::object_t&>()) {
            void* entry = type.dict->findOrInsert(value, member.first);
            if (!ReadValue(*type.element, member.second, entry, context)) {
                context.AddKey(member.first);
                return false;
            }
        }
        return true;
    }
    case Kind::Set: {
        if (json.is_object()) {
            type.set->clear(value);
            return true;
        }
        if (!json.is_array()) return context.Fail(Kinded("expected an array", json));
        type.set->clear(value);
        std::size_t i = 0;
        for (const auto& item : json.get_ref<const Json::array_t&>()) {
            bool ok = true;
            type.set->insert(value, [&](void* element) { return ok = ReadValue(*type.element, item, element, context); });
            if (!ok) {
                context.AddIndex(i);
                return false;
            }
            ++i;
        }
        return true;
    }
    case Kind::Record:
        if (!json.is_object()) return context.Fail(Kinded("expected an object", json));
        ResetToDefault(type, value); // a value record without a default constructor is filled as it is
        return ReadFields(type.Record(), value, json, context);
    case Kind::RecordPtr: {
        if (!json.is_object()) return context.Fail(Kinded("expected an object", json));
        // Always the declared record: no type tag travels.
        void* object = type.ptr->makeDefault(value);
        if (!object) object = type.ptr->get(value);
        if (!object) return context.Fail(std::string(type.Record().Name()) + " cannot be made without arguments");
        return ReadFields(type.Record(), object, json, context);
    }
    case Kind::Vector2:
    case Kind::Vector4:
    case Kind::Quaternion:
    case Kind::Color: {
        if (!json.is_object()) return context.Fail(Kinded("expected an object", json));
        ResetToDefault(type, value);
        float* c = static_cast<float*>(value);
        const std::string_view* names = type.kind == Kind::Color ? kColorNames : kVectorNames;
        for (int i = 0; i < eng::reflect::VectorComponents(type.kind); ++i) {
            auto it = json.find(names[i]);
            if (it == json.end()) it = json.find(JsonSerializer::GetKey(names[i]));
            if (it == json.end()) continue;
            if (!ReadFloatMember(*it, c[i], context)) {
                context.AddField(names[i]);
                return false;
            }
        }
        return true;
    }
    case Kind::Int32:
    case Kind::Int64:
        return ReadInteger(type, json, value, context);
    case Kind::Float:
    case Kind::Double:
        return ReadFloating(type, json, value, context);
    case Kind::Bool:
        *static_cast<bool*>(value) = Truthy(json);
        return true;
    case Kind::Int8:
    case Kind::UInt8:
    case Kind::Int16:
    case Kind::UInt16:
    case Kind::UInt32:
    case Kind::UInt64:
        return context.Fail(std::string(eng::reflect::KindName(type.kind)) +
                            " fields are written as text and cannot be read: use a 32- or 64-bit integer");
    case Kind::ObjectRef:
    case Kind::ComponentRef:
    case Kind::Custom:
        break;
    }
    return context.Fail("a " + std::string(eng::reflect::KindName(type.kind)) + " value cannot be read from JSON");
}

} // namespace Game
