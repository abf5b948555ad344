#include "net/json/JsonReply.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>
#include <simdjson.h>

#include "engine/base/DateTime.h"
#include "engine/base/Log.h"
#include "engine/reflect/JsonDepth.h"
#include "net/json/JsonCompressKeyReplace.h"
#include "net/json/JsonMapEntry.h"
#include "net/json/JsonReadRules.h"

namespace Game {

using Json = nlohmann::ordered_json;
namespace dom = simdjson::dom;

struct JsonReply::Parsed {
    dom::document document;
    dom::element root;
};

namespace {

// Objects up to this many members are searched by comparison; larger ones get a hash table for names.
constexpr std::size_t kLinearMembers = 16;
// A parser's buffers grow to the largest text it has read; past this size they are given back after each text.
constexpr std::size_t kKeptParserCapacity = 16u * 1024u * 1024u;

struct Member {
    std::string_view name;
    dom::element value;
};

// By value: a loop over the result's reference would outlive the temporary result. Only called after the type
// has been checked.
dom::array ArrayOf(dom::element value) {
    return value.get_array().value_unsafe();
}
dom::object ObjectOf(dom::element value) {
    return value.get_object().value_unsafe();
}

// An object's members as its document would hold them: a repeated name keeps its first place and takes its
// last value (as the document parser does), and with `expand` every short key is renamed to its field name
// unless the object also holds that field name, in which case the short key's member is dropped
// (JsonCompressKeyReplace::KeyToName).
class MemberList {
public:
    MemberList(dom::object object, bool expand) {
        for (dom::key_value_pair field : object)
            Add(field.key, field.value);
        if (expand) Expand();
    }
    MemberList(const MemberList&) = delete;
    MemberList& operator=(const MemberList&) = delete;

    const Member* begin() const { return data_; }
    const Member* end() const { return data_ + size_; }
    std::size_t size() const { return size_; }

private:
    void Add(std::string_view name, dom::element value) {
        if (size_ >= kLinearMembers) {
            if (index_.empty())
                for (std::size_t i = 0; i < size_; ++i)
                    index_.emplace(data_[i].name, i);
            auto [it, added] = index_.emplace(name, size_);
            if (!added) {
                data_[it->second].value = value;
                return;
            }
        } else {
            for (std::size_t i = 0; i < size_; ++i) {
                if (data_[i].name == name) {
                    data_[i].value = value;
                    return;
                }
            }
        }
        Push({name, value});
    }

    void Push(const Member& m) {
        if (heap_.empty() && size_ < kLinearMembers) {
            data_[size_++] = m;
            return;
        }
        if (heap_.empty()) heap_.assign(data_, data_ + size_);
        heap_.push_back(m);
        data_ = heap_.data();
        size_ = heap_.size();
    }

    void Expand() {
        const JsonSerializer::KeyMap& keyToName = JsonSerializer::FieldKeyToNameMap();
        if (keyToName.empty()) return;
        auto isKey = [&](const Member& m) { return keyToName.find(m.name) != keyToName.end(); };
        if (std::none_of(begin(), end(), isKey)) return;
        std::vector<const std::string*> target(size_, nullptr);
        std::size_t renamed = 0;
        for (std::size_t i = 0; i < size_; ++i) {
            auto it = keyToName.find(data_[i].name);
            if (it == keyToName.end()) continue;
            target[i] = &it->second;
            ++renamed;
        }
        // A short key is dropped when its field name stands in the object under its own name.
        std::unordered_set<std::string_view> kept;
        if (renamed < size_)
            for (std::size_t i = 0; i < size_; ++i)
                if (!target[i]) kept.insert(data_[i].name);
        std::size_t out = 0;
        for (std::size_t i = 0; i < size_; ++i) {
            if (target[i] && kept.count(*target[i])) continue;
            data_[out] = data_[i];
            if (target[i]) data_[out].name = *target[i];
            ++out;
        }
        size_ = out;
    }

    // The first members live here (left uninitialised until written); more move to heap_.
    alignas(Member) unsigned char inline_[kLinearMembers * sizeof(Member)];
    Member* data_ = reinterpret_cast<Member*>(inline_);
    std::size_t size_ = 0;
    std::vector<Member> heap_;
    std::unordered_map<std::string_view, std::size_t> index_;
};

Json BuildDocument(dom::element value, bool expand);

Json BuildMembers(dom::object object, bool expand) {
    Json out = Json::object();
    auto& members = static_cast<Json::object_t::Container&>(out.get_ref<Json::object_t&>());
    const MemberList list(object, expand);
    members.reserve(list.size());
    // Appended as they are: expanded short keys may give two members one name, as renaming in place does.
    for (const Member& m : list)
        members.emplace_back(std::string(m.name), BuildDocument(m.value, expand));
    return out;
}

// The document the document parser makes of the same text (non-negative integers unsigned, as it holds them),
// with short keys expanded at every depth when asked.
Json BuildDocument(dom::element value, bool expand) {
    switch (value.type()) {
    case dom::element_type::ARRAY: {
        Json out = Json::array();
        auto& items = out.get_ref<Json::array_t&>();
        for (dom::element item : ArrayOf(value))
            items.push_back(BuildDocument(item, expand));
        return out;
    }
    case dom::element_type::OBJECT:
        return BuildMembers(ObjectOf(value), expand);
    case dom::element_type::INT64: {
        const std::int64_t v = value.get_int64().value_unsafe();
        return v >= 0 ? Json(static_cast<std::uint64_t>(v)) : Json(v);
    }
    case dom::element_type::UINT64:
        return Json(value.get_uint64().value_unsafe());
    case dom::element_type::DOUBLE:
        return Json(value.get_double().value_unsafe());
    case dom::element_type::STRING:
        return Json(std::string(value.get_string().value_unsafe()));
    case dom::element_type::BOOL:
        return Json(value.get_bool().value_unsafe());
    case dom::element_type::NULL_VALUE:
        break;
    }
    return Json(nullptr);
}

// A parsed value as the reading rules see it (JsonReadRules.h).
class ReplyValue {
public:
    ReplyValue() = default;
    ReplyValue(dom::element value, bool expand) : value_(value), type_(TypeOf(value)), expand_(expand) {}

    JsonType Type() const { return type_; }
    static JsonType TypeOf(dom::element value) {
        switch (value.type()) {
        case dom::element_type::ARRAY:
            return JsonType::Array;
        case dom::element_type::OBJECT:
            return JsonType::Object;
        case dom::element_type::INT64:
            return JsonType::Integer;
        case dom::element_type::UINT64:
            return JsonType::Unsigned;
        case dom::element_type::DOUBLE:
            return JsonType::Float;
        case dom::element_type::STRING:
            return JsonType::String;
        case dom::element_type::BOOL:
            return JsonType::Boolean;
        case dom::element_type::NULL_VALUE:
            return JsonType::Null;
        }
        return JsonType::Other;
    }
    const char* TypeName() const {
        switch (Type()) {
        case JsonType::Null:
            return "null";
        case JsonType::Boolean:
            return "boolean";
        case JsonType::Integer:
        case JsonType::Unsigned:
        case JsonType::Float:
            return "number";
        case JsonType::String:
            return "string";
        case JsonType::Array:
            return "array";
        case JsonType::Object:
            return "object";
        case JsonType::Other:
            break;
        }
        return "discarded";
    }
    bool Bool() const { return value_.get_bool().value_unsafe(); }
    std::int64_t Int() const { return value_.get_int64().value_unsafe(); }
    std::uint64_t UInt() const { return value_.get_uint64().value_unsafe(); }
    double Double() const { return value_.get_double().value_unsafe(); }
    std::string_view String() const { return value_.get_string().value_unsafe(); }
    std::size_t Size() const {
        const dom::array items = ArrayOf(value_);
        const std::size_t n = items.size();
        if (n < 0xFFFFFF) return n;
        return static_cast<std::size_t>(std::distance(items.begin(), items.end())); // the count saturates there
    }

    template <class F> bool ForEachItem(F&& f) const {
        std::size_t i = 0;
        for (dom::element item : ArrayOf(value_))
            if (!f(i++, ReplyValue(item, expand_))) return false;
        return true;
    }
    template <class F> bool ForEachMember(F&& f) const {
        for (const Member& m : MemberList(ObjectOf(value_), expand_))
            if (!f(m.name, ReplyValue(m.value, expand_))) return false;
        return true;
    }
    bool Find(std::string_view name, ReplyValue& out) const {
        for (const Member& m : MemberList(ObjectOf(value_), expand_)) {
            if (m.name == name) {
                out = ReplyValue(m.value, expand_);
                return true;
            }
        }
        return false;
    }
    // Replace, not throw: member names renamed through the short-key table may be invalid UTF-8.
    std::string Dump() const {
        return BuildDocument(value_, expand_).dump(-1, ' ', false, Json::error_handler_t::replace);
    }

    // One pass over the members in document order with one lookup each. When every field is filled from members
    // of one name (a repeated name: its last value), that is what the document would give. Two names for one
    // field (a field name beside its short key, two short keys of one name) are settled by the reference rule.
    void SelectSources(const JsonRecordPlan& plan, ReplyValue* source, bool* has) const {
        const std::size_t n = plan.Fields().size();
        constexpr std::size_t kInline = 48;
        // The member name that filled each field, written with has[] (so left uninitialised before).
        alignas(std::string_view) unsigned char inlineNames[kInline * sizeof(std::string_view)];
        std::unique_ptr<std::string_view[]> heapNames;
        auto* names = reinterpret_cast<std::string_view*>(inlineNames);
        if (n > kInline) {
            heapNames = std::make_unique<std::string_view[]>(n);
            names = heapNames.get();
        }
        bool settled = true;
        for (dom::key_value_pair field : ObjectOf(value_)) {
            const auto* targets = expand_ ? plan.FindExpanded(field.key) : plan.Find(field.key);
            if (!targets) continue;
            for (const JsonRecordPlan::Target& t : *targets) {
                if (!has[t.index]) {
                    has[t.index] = true;
                    names[t.index] = field.key;
                    source[t.index] = ReplyValue(field.value, expand_);
                } else if (names[t.index] == field.key) {
                    source[t.index] = ReplyValue(field.value, expand_);
                } else {
                    settled = false;
                }
            }
        }
        if (settled) return;
        std::fill_n(has, n, false);
        SelectByMembers(plan, *this, source, has);
    }

private:
    dom::element value_;
    JsonType type_ = JsonType::Null;
    bool expand_ = false;
};

using Rules = JsonReadRules<ReplyValue>;

// The reading rules straight over the parsed form, for the values replies carry most: a record's members are matched
// to its fields in one pass, a field is written at its place in the object, and numbers, texts, dates, vectors,
// lists and records of the expected JSON type are read here without the general road's text forms and temporaries.
// Every other value (null, another JSON type, a dictionary, an enumeration, a value that does not fit) goes to the
// general road (JsonReadRules), which gives the same value and the same failure.
class FastReader {
public:
    explicit FastReader(bool expand) : expand_(expand) {}

    // `json` is an object.
    bool ReadFields(const eng::reflect::RecordDesc& record, void* object, dom::element json,
                    JsonMapContext& context) const {
        if (!context.Enter()) return false;
        Shape& shape = ShapeOf(record);
        const JsonRecordPlan& plan = *shape.plan;
        const auto& fields = plan.Fields();
        const std::size_t n = fields.size();
        constexpr std::size_t kInline = 48;
        if (n > kInline) {
            context.Leave();
            return Rules::ReadFields(record, object, ReplyValue(json, expand_), context);
        }
        // Written with has[] (so left uninitialised before): trivially copyable handles and views.
        alignas(dom::element) unsigned char inlineSource[kInline * sizeof(dom::element)];
        alignas(std::string_view) unsigned char inlineNames[kInline * sizeof(std::string_view)];
        bool has[kInline];
        auto* source = reinterpret_cast<dom::element*>(inlineSource);
        auto* names = reinterpret_cast<std::string_view*>(inlineNames);
        std::fill_n(has, n, false);
        // The fields of each member, found once per member name: objects of one record in one reply mostly list the
        // same names in the same order, so a member whose name is the one at its place in the last object of the
        // record takes that name's fields without a lookup. The values are read once every member is placed: a
        // field filled from two different names (a field name beside its short key, two short keys of one name) is
        // settled by the general road's reference rule.
        std::size_t place = 0;
        for (dom::key_value_pair member : ObjectOf(json)) {
            const std::vector<JsonRecordPlan::Target>* targets = nullptr;
            if (place < shape.members.size() && SameName(shape.members[place].name, member.key)) {
                targets = shape.members[place].targets;
            } else {
                targets = expand_ ? plan.FindExpanded(member.key) : plan.Find(member.key);
                if (place < shape.members.size())
                    shape.members[place] = {member.key, targets};
                else if (place < kShapeMembers)
                    shape.members.push_back({member.key, targets});
            }
            ++place;
            if (!targets) continue;
            for (const JsonRecordPlan::Target& t : *targets) {
                if (!has[t.index]) {
                    has[t.index] = true;
                    names[t.index] = member.key;
                    source[t.index] = member.value;
                } else if (names[t.index] == member.key) {
                    source[t.index] = member.value;
                } else {
                    context.Leave();
                    return Rules::ReadFields(record, object, ReplyValue(json, expand_), context);
                }
            }
        }
        for (std::size_t i = 0; i < n; ++i) {
            if (!has[i]) continue;
            const eng::reflect::FieldDesc& f = *fields[i].desc;
            if (!ReadValue(*f.type, source[i], plan.FieldAddress(i, object), context)) {
                context.AddField(f.name);
                return false;
            }
        }
        context.Leave();
        return true;
    }

    bool ReadValue(const eng::reflect::TypeDesc& type, dom::element json, void* value, JsonMapContext& context) const {
        using eng::reflect::Kind;
        const dom::element_type jt = json.type();
        switch (type.kind) {
        case Kind::Int32:
            if (jt == dom::element_type::INT64) {
                const std::int64_t v = IntOf(json);
                if (v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max()) {
                    *static_cast<std::int32_t*>(value) = static_cast<std::int32_t>(v);
                    return true;
                }
            }
            break;
        case Kind::Int64:
            if (jt == dom::element_type::INT64) {
                *static_cast<std::int64_t*>(value) = IntOf(json);
                return true;
            }
            break;
        case Kind::Float:
        case Kind::Double: {
            double d = 0;
            if (jt == dom::element_type::DOUBLE)
                d = DoubleOf(json);
            else if (jt == dom::element_type::INT64)
                d = static_cast<double>(IntOf(json));
            else
                break;
            if (type.kind == Kind::Float)
                *static_cast<float*>(value) = static_cast<float>(d);
            else
                *static_cast<double*>(value) = d;
            return true;
        }
        case Kind::Bool:
            if (jt == dom::element_type::BOOL) {
                *static_cast<bool*>(value) = json.get_bool().value_unsafe();
                return true;
            }
            if (jt == dom::element_type::INT64) {
                *static_cast<bool*>(value) = IntOf(json) == 1;
                return true;
            }
            break;
        case Kind::String:
            if (jt == dom::element_type::STRING) {
                // A field still empty, as a fresh record's are, is made anew from the text.
                const std::string_view text = json.get_string().value_unsafe();
                auto* field = static_cast<std::string*>(value);
                if (field->empty()) {
                    std::destroy_at(field);
                    std::construct_at(field, text.data(), text.size());
                } else {
                    field->assign(text.data(), text.size());
                }
                return true;
            }
            break;
        case Kind::Dictionary:
            if (jt == dom::element_type::OBJECT && type.key->kind == Kind::String)
                if (const std::optional<bool> read = ReadDictionary(type, json, value, context)) return *read;
            break;
        case Kind::DateTime:
            if (jt == dom::element_type::STRING &&
                ReadPlainDate(json.get_string().value_unsafe(), *static_cast<eng::DateTime*>(value)))
                return true;
            break;
        case Kind::Vector3:
            if (jt == dom::element_type::ARRAY && ReadThreeNumbers(ArrayOf(json), static_cast<float*>(value)))
                return true;
            break;
        case Kind::List:
            if (jt == dom::element_type::ARRAY) return ReadList(type, json, value, context);
            break;
        case Kind::Record:
            if (jt == dom::element_type::OBJECT && type.destroy && type.construct) {
                type.destroy(value);
                type.construct(value);
                return ReadFields(type.Record(), value, json, context);
            }
            break;
        case Kind::RecordPtr:
            if (jt == dom::element_type::OBJECT) {
                void* object = type.ptr->makeDefault(value);
                if (!object) object = type.ptr->get(value);
                if (object) return ReadFields(type.Record(), object, json, context);
            }
            break;
        default:
            break;
        }
        return Rules::ReadValue(type, ReplyValue(json, expand_), value, context);
    }

private:
    // A record's plan (the key table does not change while a reply is read) and the member names of the last object
    // read for it, each with the fields it fills (null: none). The names are views of the reply's texts, which
    // outlive the reader.
    struct Shape {
        struct Member {
            std::string_view name;
            const std::vector<JsonRecordPlan::Target>* targets;
        };
        const eng::reflect::RecordDesc* record = nullptr;
        const JsonRecordPlan* plan = nullptr;
        std::vector<Member> members;
    };
    static constexpr std::size_t kShapes = 32; // the top five bits of a mixed address
    static constexpr std::size_t kShapeMembers = 64;

    Shape& ShapeOf(const eng::reflect::RecordDesc& record) const {
        // The record's address mixed, so that records described one after the other fall on different entries.
        const std::uint64_t mixed = reinterpret_cast<std::uintptr_t>(&record) * 0x9E3779B97F4A7C15ull;
        Shape& shape = shapes_[mixed >> 59];
        if (shape.record != &record) {
            shape.record = &record;
            shape.plan = &JsonRecordPlan::For(record);
            shape.members.clear();
        }
        return shape;
    }

    // The parsed form's numbers, read where the type is known.
    [[gnu::flatten]] static std::int64_t IntOf(dom::element json) { return json.get_int64().value_unsafe(); }
    [[gnu::flatten]] static double DoubleOf(dom::element json) { return json.get_double().value_unsafe(); }

    // A dictionary with text keys, entry by entry in document order, when the object holds each key once and no
    // key is a short key that expanding would rename or drop: whether it was read (false: an entry did not fit);
    // none, with nothing changed, for the objects the general road settles.
    std::optional<bool> ReadDictionary(const eng::reflect::TypeDesc& type, dom::element json, void* value,
                                       JsonMapContext& context) const {
        constexpr std::size_t kMostKeys = 16;
        std::string_view keys[kMostKeys];
        std::size_t count = 0;
        const JsonSerializer::KeyMap& keyToName = JsonSerializer::FieldKeyToNameMap();
        const bool renames = expand_ && !keyToName.empty();
        for (dom::key_value_pair member : ObjectOf(json)) {
            if (count == kMostKeys || (renames && keyToName.find(member.key) != keyToName.end())) return std::nullopt;
            for (std::size_t i = 0; i < count; ++i)
                if (keys[i] == member.key) return std::nullopt;
            keys[count++] = member.key;
        }
        type.dict->clear(value);
        const eng::reflect::TypeDesc& element = *type.element;
        for (dom::key_value_pair member : ObjectOf(json)) {
            void* entry = type.dict->findOrInsert(value, member.key);
            if (!ReadValue(element, member.value, entry, context)) {
                context.AddKey(member.key);
                return false;
            }
        }
        return true;
    }

    // Member names are short: compared in eight-byte words where they have them (the last word overlapping).
    static bool SameName(std::string_view a, std::string_view b) {
        const std::size_t n = a.size();
        if (n != b.size()) return false;
        const char* x = a.data();
        const char* y = b.data();
        if (n < 8) {
            for (std::size_t i = 0; i < n; ++i)
                if (x[i] != y[i]) return false;
            return true;
        }
        auto word = [](const char* p) {
            std::uint64_t w;
            std::memcpy(&w, p, sizeof w);
            return w;
        };
        for (std::size_t i = 0; i + 8 < n; i += 8)
            if (word(x + i) != word(y + i)) return false;
        return word(x + n - 8) == word(y + n - 8);
    }

    // A list's elements read in place, one after the other in the list's storage. Elements of a record are fresh
    // defaults here, so they are filled as they are.
    // `items` is an array.
    bool ReadList(const eng::reflect::TypeDesc& type, dom::element items, void* value, JsonMapContext& context) const {
        const std::size_t count = ReplyValue(items, expand_).Size();
        type.list->clear(value);
        type.list->resize(value, count);
        if (count == 0) return true;
        const eng::reflect::TypeDesc& element = *type.element;
        auto* at = static_cast<char*>(type.list->at(value, 0));
        std::size_t i = 0;
        for (dom::element item : ArrayOf(items)) {
            const bool ok = element.kind == eng::reflect::Kind::Record && item.type() == dom::element_type::OBJECT
                                ? ReadFields(element.Record(), at, item, context)
                                : ReadValue(element, item, at, context);
            if (!ok) {
                context.AddIndex(i);
                return false;
            }
            at += element.size;
            ++i;
        }
        return true;
    }

    // The first three values of an array when they are all numbers (the general road fails on anything else).
    static bool ReadThreeNumbers(dom::array items, float* out) {
        float read[3];
        std::size_t i = 0;
        for (dom::element item : items) {
            if (i == 3) break;
            switch (item.type()) {
            case dom::element_type::DOUBLE:
                read[i] = static_cast<float>(DoubleOf(item));
                break;
            case dom::element_type::INT64:
                read[i] = static_cast<float>(IntOf(item));
                break;
            case dom::element_type::UINT64:
                read[i] = static_cast<float>(item.get_uint64().value_unsafe());
                break;
            default:
                return false;
            }
            ++i;
        }
        if (i != 3) return false;
        std::copy_n(read, 3, out);
        return true;
    }

    // A text of exactly the form "yyyy/M/d H:m:s" (four digits of year, one or two of each other part, read as the
    // general road's pattern reads them), taken as local time: an impossible date gives DateTime::MinValue, as
    // there. False, with nothing written, for any other text (left to the general road).
    static bool ReadPlainDate(std::string_view text, eng::DateTime& out) {
        std::size_t pos = 0;
        auto number = [&](std::size_t least, std::size_t most, int& part) {
            std::size_t digits = 0;
            part = 0;
            while (digits < most && pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
                part = part * 10 + (text[pos] - '0');
                ++pos;
                ++digits;
            }
            return digits >= least;
        };
        auto literal = [&](char c) {
            if (pos >= text.size() || text[pos] != c) return false;
            ++pos;
            return true;
        };
        int parts[6] = {};
        if (!number(4, 4, parts[0]) || !literal('/') || !number(1, 2, parts[1]) || !literal('/') ||
            !number(1, 2, parts[2]) || !literal(' ') || !number(1, 2, parts[3]) || !literal(':') ||
            !number(1, 2, parts[4]) || !literal(':') || !number(1, 2, parts[5]) || pos != text.size())
            return false;
        out = eng::DateTime::FromYMDHMS(parts[0], parts[1], parts[2], parts[3], parts[4], parts[5], 0,
                                        eng::DateTime::Kind::Local)
                  .value_or(eng::DateTime::MinValue);
        return true;
    }

    bool expand_;
    mutable std::array<Shape, kShapes> shapes_;
};

dom::parser NewParser() {
    dom::parser parser;
    // The nesting limit applies from the first text on: the parser keeps it when its buffers grow.
    if (parser.allocate(simdjson::dom::MINIMAL_DOCUMENT_CAPACITY, eng::reflect::JsonDepth::MaxDepth))
        eng::log::Error("JsonReply: the JSON parser could not allocate its buffers; replies go to the document "
                        "parser");
    return parser;
}

dom::parser& ThreadParser() {
    thread_local dom::parser parser = NewParser();
    return parser;
}

// The parsed form of the last reply this thread let go, kept so that the next reply reuses its buffers.
std::unique_ptr<JsonReply::Parsed>& SpareParsed() {
    thread_local std::unique_ptr<JsonReply::Parsed> spare;
    return spare;
}

} // namespace

std::shared_ptr<JsonReply> JsonReply::Parse(std::string_view text, std::string* error, bool* tooDeep) {
    if (error) error->clear();
    if (tooDeep) *tooDeep = false;
    std::unique_ptr<Parsed> parsed = std::move(SpareParsed());
    if (!parsed) parsed = std::make_unique<Parsed>();
    dom::parser& parser = ThreadParser();
    const simdjson::error_code code =
        parser.max_depth() == static_cast<std::size_t>(eng::reflect::JsonDepth::MaxDepth)
            ? parser.parse_into_document(parsed->document, text.data(), text.size()).get(parsed->root)
            : simdjson::MEMALLOC;
    if (parser.capacity() > kKeptParserCapacity) parser = NewParser();
    if (code == simdjson::SUCCESS) return std::make_shared<JsonReply>(std::move(parsed));
    SpareParsed() = std::move(parsed);
    if (code == simdjson::DEPTH_ERROR) {
        if (tooDeep) *tooDeep = true;
        if (error) *error = "nested deeper than " + std::to_string(eng::reflect::JsonDepth::MaxDepth) + " levels";
        return nullptr;
    }
    // The document parser accepts a few texts this one refuses (a leading byte order mark, integers beyond 64
    // bits, read as doubles) and words its refusals for people.
    bool deep = false;
    try {
        Json document = eng::reflect::JsonDepth::Parse(text, &deep, true);
        if (!deep) return std::make_shared<JsonReply>(std::make_shared<Json>(std::move(document)));
    } catch (const Json::exception& e) {
        if (error) *error = e.what();
        return nullptr;
    }
    if (tooDeep) *tooDeep = true;
    if (error) *error = "nested deeper than " + std::to_string(eng::reflect::JsonDepth::MaxDepth) + " levels";
    return nullptr;
}

JsonReply::JsonReply(std::shared_ptr<Json> document) : document_(std::move(document)) {
    if (!document_) document_ = std::make_shared<Json>();
}

JsonReply::JsonReply(std::unique_ptr<Parsed> parsed) : parsed_(std::move(parsed)) {}

JsonReply::~JsonReply() {
    if (parsed_ && parsed_->document.capacity() <= kKeptParserCapacity) SpareParsed() = std::move(parsed_);
}

bool JsonReply::IsNull() const {
    return document_ ? document_->is_null() : parsed_->root.is_null();
}

bool JsonReply::IsObject() const {
    return document_ ? document_->is_object() : parsed_->root.type() == dom::element_type::OBJECT;
}

const char* JsonReply::TypeName() const {
    return document_ ? document_->type_name() : ReplyValue(parsed_->root, false).TypeName();
}

void JsonReply::ExpandShortKeys() {
    if (expanded_) return;
    expanded_ = true;
    if (document_) JsonCompressKeyReplace::Instance().KeyToName(*document_);
}

bool JsonReply::Contains(std::string_view name) const {
    if (document_) return document_->is_object() && document_->contains(name);
    ReplyValue found;
    return IsObject() && ReplyValue(parsed_->root, expanded_).Find(name, found);
}

std::optional<Json> JsonReply::Member(std::string_view name) const {
    if (document_) {
        if (!document_->is_object()) return std::nullopt;
        auto it = document_->find(name);
        if (it == document_->end()) return std::nullopt;
        return *it;
    }
    if (!IsObject()) return std::nullopt;
    for (const auto& m : MemberList(ObjectOf(parsed_->root), expanded_))
        if (m.name == name) return BuildDocument(m.value, expanded_);
    return std::nullopt;
}

std::optional<std::string> JsonReply::MemberText(std::string_view name) const {
    std::optional<Json> value = Member(name);
    if (!value) return std::nullopt;
    return value->is_string() ? value->get<std::string>() : value->dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json& JsonReply::Document() {
    if (!document_) document_ = std::make_shared<Json>(BuildDocument(parsed_->root, expanded_));
    return *document_;
}

std::shared_ptr<void> JsonReply::Deserialize(const eng::reflect::RecordDesc& type) const {
    if (document_) return JsonSerializer::Deserialize(type, *document_);
    const ReplyValue root(parsed_->root, expanded_);
    const FastReader reader(expanded_);
    return JsonMapEntry::ReadNew(
        type, root.Type() == JsonType::Null, root.Type() == JsonType::Object, root.TypeName(),
        [&](void* object, JsonMapContext& context) { return reader.ReadFields(type, object, parsed_->root, context); });
}

bool JsonReply::Deserialize(const eng::reflect::RecordDesc& type, void* object) const {
    if (document_) return JsonSerializer::Deserialize(type, *document_, object);
    const ReplyValue root(parsed_->root, expanded_);
    const FastReader reader(expanded_);
    return JsonMapEntry::ReadInto(
        type, root.Type() == JsonType::Null, root.Type() == JsonType::Object, root.TypeName(), object,
        [&](void* into, JsonMapContext& context) { return reader.ReadFields(type, into, parsed_->root, context); });
}

} // namespace Game
