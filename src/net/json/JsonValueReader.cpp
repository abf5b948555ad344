/*
 * Adapts nlohmann's ordered JSON tree to the templated rules in JsonReadRules, and writes doubles
 * as text. JsonDocumentValue is a view of one node that answers the questions the rules ask. The
 * JsonValueReader functions wrap their Json argument in it and pass the call on, so the conversion
 * decisions are made in the rules. The views own nothing, so the document must outlive them and
 * stay unmodified while it is read.
 */
#include "net/json/JsonValueReader.h"

#include <charconv>
#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "net/json/JsonReadRules.h"

namespace Game {

using Json = nlohmann::ordered_json;

namespace {

// A document's value as the reading rules see it. Documents hold one member per name already, and a reply's
// short keys were expanded in place before it is read.
class JsonDocumentValue {
public:
    // Holds a null pointer until assigned, as Find does to its `out`; every accessor dereferences
    // the pointer unchecked.
    JsonDocumentValue() = default;
    explicit JsonDocumentValue(const Json& json) : json_(&json) {}

    JsonType Type() const {
        switch (json_->type()) {
        case Json::value_t::null:
            return JsonType::Null;
        case Json::value_t::boolean:
            return JsonType::Boolean;
        case Json::value_t::number_integer:
            return JsonType::Integer;
        case Json::value_t::number_unsigned:
            return JsonType::Unsigned;
        case Json::value_t::number_float:
            return JsonType::Float;
        case Json::value_t::string:
            return JsonType::String;
        case Json::value_t::array:
            return JsonType::Array;
        case Json::value_t::object:
            return JsonType::Object;
        default:
            return JsonType::Other;
        }
    }
    const char* TypeName() const { return json_->type_name(); }
    bool Bool() const { return json_->get<bool>(); }
    // nlohmann converts between number kinds without a range check: an unsigned value above the
    // int64 maximum would come out negative here, so Type() decides which getter is exact.
    std::int64_t Int() const { return json_->get<std::int64_t>(); }
    std::uint64_t UInt() const { return json_->get<std::uint64_t>(); }
    double Double() const { return json_->get<double>(); }
    // The view points into the document's own string; a value of another type makes get_ref throw.
    std::string_view String() const { return json_->get_ref<const std::string&>(); }
    // Counts items or members; nlohmann gives 0 for null and 1 for any other scalar, so this is
    // not a string's length.
    std::size_t Size() const { return json_->size(); }

    // False means that the callback stopped the walk by returning false; an empty array gives
    // true.
    template <class F> bool ForEachItem(F&& f) const {
        std::size_t i = 0;
        for (const Json& item : json_->get_ref<const Json::array_t&>())
            if (!f(i++, JsonDocumentValue(item))) return false;
        return true;
    }
    template <class F> bool ForEachMember(F&& f) const {
        for (const auto& member : json_->get_ref<const Json::object_t&>())
            if (!f(std::string_view(member.first), JsonDocumentValue(member.second))) return false;
        return true;
    }
    // `out` is written only when the name is found.
    bool Find(std::string_view name, JsonDocumentValue& out) const {
        auto it = json_->find(name);
        if (it == json_->end()) return false;
        out = JsonDocumentValue(*it);
        return true;
    }
    // Replace, not throw: member names renamed through the short-key table may be invalid UTF-8.
    std::string Dump() const { return json_->dump(-1, ' ', false, Json::error_handler_t::replace); }
    void SelectSources(const JsonRecordPlan& plan, JsonDocumentValue* source, bool* has) const {
        SelectByMembers(plan, *this, source, has);
    }

private:
    const Json* json_ = nullptr;
};

} // namespace

// Up to 14 places after the first digit and down to 0.0001 the number is written plainly, beyond
// that with an exponent of at least two digits: 1e14 gives "100000000000000", 1e15 gives "1E+15",
// 0.000015 gives "1.5E-05". Negative zero keeps its sign as "-0".
std::string FormatGeneralNumber(double d) {
    if (std::isnan(d)) return "NaN";
    if (std::isinf(d)) return d > 0 ? "Infinity" : "-Infinity";
    char buf[64];
    // Without a precision, to_chars writes the fewest digits that read back as the same double, at
    // most 24 characters in this form, so the buffer cannot run out.
    auto end = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::scientific).ptr;
    std::string_view s(buf, static_cast<std::size_t>(end - buf));
    std::string out;
    if (s.front() == '-') {
        out += '-';
        s.remove_prefix(1);
    }
    std::size_t e = s.find('e');
    std::string digits(1, s[0]);
    // Skips the point at index 1: "1.2345e+02" leaves the digits "12345". A single digit, as in
    // "5e+00", has no point to skip.
    if (e > 1) digits.append(s.substr(2, e - 2));
    std::string_view expText = s.substr(e + 1);
    bool negExp = expText.front() == '-';
    int exp = 0;
    // from_chars rejects a leading plus, so the sign is stepped over and applied afterwards.
    std::from_chars(expText.data() + 1, expText.data() + expText.size(), exp);
    if (negExp) exp = -exp;
    if (exp > -5 && exp < 15) {
        if (exp >= 0) {
            auto whole = static_cast<std::size_t>(exp) + 1;
            // 1500 has digits "15" and exponent 3, so two zeros fill the four whole places; 123.45
            // has exponent 2, so the point goes after three digits.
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
            // 0.00012 has exponent -4, hence three zeros before "12".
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

// Wraps the text as a JSON string value; it is not parsed.
std::shared_ptr<Json> JsonTextValue(std::string text) {
    return std::make_shared<Json>(std::move(text));
}

std::string JsonValueReader::TextForm(const Json& json) {
    return JsonReadRules<JsonDocumentValue>::TextForm(JsonDocumentValue(json));
}

bool JsonValueReader::Truthy(const Json& json) {
    return JsonReadRules<JsonDocumentValue>::Truthy(JsonDocumentValue(json));
}

bool JsonValueReader::ReadFields(const eng::reflect::RecordDesc& record, void* object, const Json& json,
                                 JsonMapContext& context) {
    return JsonReadRules<JsonDocumentValue>::ReadFields(record, object, JsonDocumentValue(json), context);
}

bool JsonValueReader::ReadValue(const eng::reflect::TypeDesc& type, const Json& json, void* value,
                                JsonMapContext& context) {
    return JsonReadRules<JsonDocumentValue>::ReadValue(type, JsonDocumentValue(json), value, context);
}

} // namespace Game
