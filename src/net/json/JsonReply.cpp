#include "net/json/JsonReply.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>
#include <simdjson.h>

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
    return JsonMapEntry::ReadNew(
        type, root.Type() == JsonType::Null, root.Type() == JsonType::Object, root.TypeName(),
        [&](void* object, JsonMapContext& context) { return Rules::ReadFields(type, object, root, context); });
}

bool JsonReply::Deserialize(const eng::reflect::RecordDesc& type, void* object) const {
    if (document_) return JsonSerializer::Deserialize(type, *document_, object);
    const ReplyValue root(parsed_->root, expanded_);
    return JsonMapEntry::ReadInto(
        type, root.Type() == JsonType::Null, root.Type() == JsonType::Object, root.TypeName(), object,
        [&](void* into, JsonMapContext& context) { return Rules::ReadFields(type, into, root, context); });
}

} // namespace Game
