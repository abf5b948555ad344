#pragma once

// The mapper's reading rules (docs/json-mapper.md), written once over a JSON value type so that a record reads the
// same from a document (JsonValueReader) as straight from a parsed reply (JsonReply). Included only by those two
// sources; neither JSON library is named here.
//
// A value type V is a small handle with:
//   JsonType Type(); const char* TypeName();            nlohmann's type names ("number", "object", ...)
//   bool Bool(); std::int64_t Int(); std::uint64_t UInt(); double Double(); std::string_view String();
//   std::size_t Size();                                  elements of an array
//   bool ForEachItem(f(std::size_t, const V&) -> bool)  array elements in order; false when f stopped
//   bool ForEachMember(f(std::string_view, const V&) -> bool)
//                                                        object members as a parsed document holds them: one per
//                                                        name (a repeated name keeps its first place and its last
//                                                        value), after short-key expansion where that applies
//   bool Find(std::string_view, V& out)                  the first such member of that name
//   std::string Dump()                                   an object or array as compact JSON text
//   void SelectSources(plan, V* source, bool* has)       the member that fills each of the plan's fields, with
//                                                        the field name winning over a short key (SelectByMembers
//                                                        is the rule; a type may reach the same answer faster)

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/base/DateTime.h"
#include "engine/reflect/AnyValue.h"
#include "engine/reflect/RecordDesc.h"
#include "engine/reflect/TypeDesc.h"
#include "engine/reflect/TypeTraits.h"
#include "engine/reflect/Values.h"
#include "net/json/JsonMapContext.h"
#include "net/json/JsonRecordPlan.h"
#include "net/json/JsonSerializer.h"

namespace Game {

enum class JsonType : std::uint8_t { Null, Boolean, Integer, Unsigned, Float, String, Array, Object, Other };

// The shortest round-trip digits of a double, laid out like the general number format: plain notation for
// exponents from -4 to 14, otherwise d.dddE+XX.
std::string FormatGeneralNumber(double d);

// An any-value's JSON: the text form held as a JSON string (built where the JSON library is known).
std::shared_ptr<nlohmann::ordered_json> JsonTextValue(std::string text);

// The reference selection: one pass over the members, a field name beating a short key wherever the two stand.
template <class V> void SelectByMembers(const JsonRecordPlan& plan, const V& object, V* source, bool* has) {
    const std::size_t n = plan.Fields().size();
    constexpr std::size_t kInline = 48;
    bool inlineByName[kInline];
    std::unique_ptr<bool[]> heapByName;
    bool* byName = inlineByName;
    if (n > kInline) {
        heapByName = std::make_unique<bool[]>(n);
        byName = heapByName.get();
    }
    std::fill_n(byName, n, false);
    object.ForEachMember([&](std::string_view name, const V& value) {
        const auto* targets = plan.Find(name);
        if (!targets) return true;
        for (const JsonRecordPlan::Target& t : *targets) {
            if (t.byName) {
                source[t.index] = value;
                has[t.index] = true;
                byName[t.index] = true;
            } else if (!byName[t.index]) {
                source[t.index] = value;
                has[t.index] = true;
            }
        }
        return true;
    });
}

template <class V> class JsonReadRules {
public:
    using Kind = eng::reflect::Kind;
    using TypeDesc = eng::reflect::TypeDesc;

    static std::string TextForm(const V& json) {
        switch (json.Type()) {
        case JsonType::String:
            return std::string(json.String());
        case JsonType::Boolean:
            return json.Bool() ? "True" : "False";
        case JsonType::Integer:
            return std::to_string(json.Int());
        case JsonType::Unsigned:
            return std::to_string(json.UInt());
        case JsonType::Float:
            return FormatGeneralNumber(json.Double());
        case JsonType::Object:
        case JsonType::Array:
            return json.Dump();
        default:
            return {};
        }
    }

    static bool Truthy(const V& json) {
        switch (json.Type()) {
        case JsonType::Boolean:
            return json.Bool();
        case JsonType::Integer:
            return json.Int() == 1;
        case JsonType::Unsigned:
            return json.UInt() == 1;
        case JsonType::Float:
            return std::nearbyint(json.Double()) == 1.0;
        case JsonType::String: {
            const std::string_view s = json.String();
            if (s == "TRUE" || s == "True" || s == "true") return true;
            std::int32_t n = 0;
            return eng::reflect::SetFromText(eng::reflect::TypeOf<std::int32_t>(), &n, s) && n == 1;
        }
        default:
            return false;
        }
    }

    static bool ReadFields(const eng::reflect::RecordDesc& record, void* object, const V& json,
                           JsonMapContext& context) {
        if (!context.Enter()) return false;
        const JsonRecordPlan& plan = JsonRecordPlan::For(record);
        const auto& fields = plan.Fields();
        const std::size_t n = fields.size();

        // A source is written before it is read (has[i] tells), so the inline slots are left uninitialised: value
        // types are trivially copyable handles.
        static_assert(std::is_trivially_copyable_v<V> && std::is_trivially_destructible_v<V>);
        constexpr std::size_t kInline = 48;
        alignas(V) unsigned char inlineSource[kInline * sizeof(V)];
        bool inlineHas[kInline];
        std::unique_ptr<V[]> heapSource;
        std::unique_ptr<bool[]> heapHas;
        V* source = reinterpret_cast<V*>(inlineSource);
        bool* has = inlineHas;
        if (n > kInline) {
            heapSource = std::make_unique<V[]>(n);
            heapHas = std::make_unique<bool[]>(n);
            source = heapSource.get();
            has = heapHas.get();
        }
        std::fill_n(has, n, false);
        json.SelectSources(plan, source, has);

        for (std::size_t i = 0; i < n; ++i) {
            if (!has[i]) continue;
            const eng::reflect::FieldDesc& f = *fields[i].desc;
            if (!ReadValue(*f.type, source[i], f.Address(object), context)) {
                context.AddField(f.name);
                return false;
            }
        }
        context.Leave();
        return true;
    }

    static bool ReadValue(const TypeDesc& type, const V& json, void* value, JsonMapContext& context) {
        const JsonType jt = json.Type();
        if (jt == JsonType::Null) {
            // A reference becomes none, a value its default.
            if (type.kind >= Kind::ObjectRef || !ResetToDefault(type, value))
                return context.Fail("cannot set a " + std::string(eng::reflect::KindName(type.kind)) + " to null");
            return true;
        }
        switch (type.kind) {
        case Kind::Vector3: {
            if (jt != JsonType::Array || json.Size() < 3)
                return context.Fail(Kinded("expected an array of three numbers", json));
            float* c = static_cast<float*>(value);
            bool ok = true;
            json.ForEachItem([&](std::size_t i, const V& item) {
                if (i >= 3) return false; // the first three are read, the rest ignored
                if (ReadFloatMember(item, c[i], context)) return true;
                context.AddIndex(i);
                return ok = false;
            });
            return ok;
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
            static_cast<eng::reflect::AnyValue*>(value)->value = JsonTextValue(TextForm(json));
            return true;
        case Kind::DateTime:
            return ReadDate(json, *static_cast<eng::DateTime*>(value), context);
        case Kind::List: {
            if (jt == JsonType::Object) {
                type.list->clear(value);
                return true;
            }
            if (jt != JsonType::Array) return context.Fail(Kinded("expected an array", json));
            type.list->clear(value);
            type.list->resize(value, json.Size());
            return json.ForEachItem([&](std::size_t i, const V& item) {
                if (ReadValue(*type.element, item, type.list->at(value, i), context)) return true;
                context.AddIndex(i);
                return false;
            });
        }
        case Kind::Array:
            if (jt == JsonType::Object) return true;
            return context.Fail(Kinded("fixed-size arrays are written only, never read", json));
        case Kind::Dictionary: {
            if (jt != JsonType::Object) return context.Fail(Kinded("expected an object", json));
            if (type.key->kind != Kind::String) return context.Fail("only dictionaries with text keys can be read");
            type.dict->clear(value);
            return json.ForEachMember([&](std::string_view key, const V& member) {
                void* entry = type.dict->findOrInsert(value, key);
                if (ReadValue(*type.element, member, entry, context)) return true;
                context.AddKey(key);
                return false;
            });
        }
        case Kind::Set: {
            if (jt == JsonType::Object) {
                type.set->clear(value);
                return true;
            }
            if (jt != JsonType::Array) return context.Fail(Kinded("expected an array", json));
            type.set->clear(value);
            return json.ForEachItem([&](std::size_t i, const V& item) {
                bool ok = true;
                type.set->insert(value,
                                 [&](void* element) { return ok = ReadValue(*type.element, item, element, context); });
                if (!ok) context.AddIndex(i);
                return ok;
            });
        }
        case Kind::Record:
            if (jt != JsonType::Object) return context.Fail(Kinded("expected an object", json));
            ResetToDefault(type, value); // a value record without a default constructor is filled as it is
            return ReadFields(type.Record(), value, json, context);
        case Kind::RecordPtr: {
            if (jt != JsonType::Object) return context.Fail(Kinded("expected an object", json));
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
            if (jt != JsonType::Object) return context.Fail(Kinded("expected an object", json));
            ResetToDefault(type, value);
            float* c = static_cast<float*>(value);
            const std::string_view* names = type.kind == Kind::Color ? kColorNames : kVectorNames;
            for (int i = 0; i < eng::reflect::VectorComponents(type.kind); ++i) {
                V member;
                if (!json.Find(names[i], member) && !json.Find(JsonSerializer::GetKey(names[i]), member)) continue;
                if (!ReadFloatMember(member, c[i], context)) {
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

private:
    static constexpr std::string_view kVectorNames[] = {"x", "y", "z", "w"};
    static constexpr std::string_view kColorNames[] = {"r", "g", "b", "a"};

    static std::string Kinded(const char* what, const V& json) {
        return std::string(what) + " (got " + json.TypeName() + ")";
    }

    static bool ResetToDefault(const TypeDesc& type, void* value) {
        if (!type.destroy || !type.construct) return false;
        type.destroy(value);
        type.construct(value);
        return true;
    }

    // A number for a 32- or 64-bit integer field: integers as they are, doubles rounded halves to even, bools 1
    // and 0, texts parsed as decimal integers. Out of range fails.
    // Inlined where it is called: the most common read of the general road (a batch build of the sources otherwise may
    // leave it a call when the unit grows).
    [[gnu::always_inline]] static bool ReadInteger(const TypeDesc& type, const V& json, void* value,
                                                   JsonMapContext& context) {
        const bool is32 = type.kind == Kind::Int32;
        const std::int64_t lo =
            is32 ? std::numeric_limits<std::int32_t>::min() : std::numeric_limits<std::int64_t>::min();
        const std::int64_t hi =
            is32 ? std::numeric_limits<std::int32_t>::max() : std::numeric_limits<std::int64_t>::max();
        std::int64_t v = 0;
        switch (json.Type()) {
        case JsonType::Integer:
            v = json.Int();
            if (v < lo || v > hi) return context.Fail("the integer " + std::to_string(v) + " is out of range");
            break;
        case JsonType::Unsigned: {
            const std::uint64_t u = json.UInt();
            if (u > static_cast<std::uint64_t>(hi))
                return context.Fail("the integer " + std::to_string(u) + " is out of range");
            v = static_cast<std::int64_t>(u);
            break;
        }
        case JsonType::Float: {
            const double r = std::nearbyint(json.Double());
            if (!(r >= static_cast<double>(lo) && r < -static_cast<double>(lo)))
                return context.Fail("the number " + FormatGeneralNumber(json.Double()) + " is out of range");
            v = static_cast<std::int64_t>(r);
            break;
        }
        case JsonType::Boolean:
            v = json.Bool() ? 1 : 0;
            break;
        case JsonType::String:
            if (!eng::reflect::SetFromText(type, value, json.String()))
                return context.Fail("the text \"" + std::string(json.String()) + "\" is not an integer in range");
            return true;
        default:
            return context.Fail(Kinded("expected a number", json));
        }
        return eng::reflect::SetInteger(type, value, v) || context.Fail("the integer is out of range");
    }

    static bool ReadFloating(const TypeDesc& type, const V& json, void* value, JsonMapContext& context) {
        double d = 0;
        switch (json.Type()) {
        case JsonType::Integer:
            d = static_cast<double>(json.Int());
            break;
        case JsonType::Unsigned:
            d = static_cast<double>(json.UInt());
            break;
        case JsonType::Float:
            d = json.Double();
            break;
        case JsonType::Boolean:
            d = json.Bool() ? 1 : 0;
            break;
        case JsonType::String:
            if (!eng::reflect::SetFromText(type, value, json.String()))
                return context.Fail("the text \"" + std::string(json.String()) + "\" is not a number");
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

    static bool ReadFloatMember(const V& json, float& out, JsonMapContext& context) {
        switch (json.Type()) {
        case JsonType::Integer:
            out = static_cast<float>(json.Int());
            return true;
        case JsonType::Unsigned:
            out = static_cast<float>(json.UInt());
            return true;
        case JsonType::Float:
            out = static_cast<float>(json.Double());
            return true;
        default:
            return context.Fail(Kinded("expected a number", json));
        }
    }

    static bool ReadDate(const V& json, eng::DateTime& out, JsonMapContext& context) {
        if (json.Type() == JsonType::Object) {
            V ms;
            if (!json.Find("$date", ms)) return context.Fail("a date object without \"$date\"");
            switch (ms.Type()) {
            case JsonType::Float:
                out = eng::DateTime::UnixEpoch.AddMilliseconds(ms.Double());
                return true;
            case JsonType::Unsigned:
                out = eng::DateTime::FromUnixMilliseconds(
                    static_cast<std::int64_t>(std::min<std::uint64_t>(ms.UInt(), INT64_MAX)));
                return true;
            case JsonType::Integer:
                out = eng::DateTime::FromUnixMilliseconds(ms.Int());
                return true;
            default:
                return context.Fail(Kinded("\"$date\" must be a number of milliseconds", ms));
            }
        }
        auto parsed = eng::DateTime::ParseExact(TextForm(json), "yyyy/M/d H:m:s", eng::DateTime::Kind::Local);
        out = parsed.value_or(eng::DateTime::MinValue);
        return true;
    }
};

} // namespace Game
