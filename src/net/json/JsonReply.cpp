#include "net/json/JsonReply.h"

#include <algorithm>
#include <array>
#include <bit>
#include <bitset>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <deque>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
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
#include "net/json/JsonTextReader.h"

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

// The parsed form as simdjson's DOM keeps it: one array of 64-bit words, a value's type in the top byte of its first
// word ('{' '[' '"' 'l' 'u' 'd' 't' 'f' 'n'). An object's or array's word holds, in its low 32 bits, the index just
// past its closing word and, in the next 24 bits, how many members or elements it has (0xFFFFFF: that many or
// more); its members follow it as a key's text word then the value. A number's bits are the word after it. A text's
// word holds where, in the text buffer, its 32-bit length stands, followed by its bytes. Read here by index, without
// element handles and their iterators; a value handed to the general road becomes an element again.
class Tape {
public:
    explicit Tape(dom::element root) {
        const Ref ref = std::bit_cast<Ref>(root);
        doc_ = ref.doc;
        root_ = ref.json_index;
        words_ = doc_->tape.get();
        texts_ = doc_->string_buf.get();
    }

    std::size_t Root() const { return root_; }
    char Type(std::size_t at) const { return static_cast<char>(words_[at] >> 56); }
    // The index just past the value at `at`.
    std::size_t After(std::size_t at) const {
        const std::uint64_t word = words_[at];
        const auto type = static_cast<unsigned char>(word >> 56);
        return type == '{' || type == '[' ? static_cast<std::uint32_t>(word) : at + kWords[type];
    }
    // The index of the closing word of the object or array at `at`.
    std::size_t End(std::size_t at) const { return static_cast<std::uint32_t>(words_[at]) - 1; }
    // The elements of the array at `at`.
    std::size_t Count(std::size_t at) const {
        const std::size_t count = (words_[at] >> 32) & 0xFFFFFF;
        if (count < 0xFFFFFF) return count;
        std::size_t n = 0;
        for (std::size_t i = at + 1, end = End(at); i < end; i = After(i))
            ++n;
        return n;
    }
    std::string_view Text(std::size_t at) const { return View(Stored(at)); }
    // The text at `at` as the buffer stores it: its length's four bytes, then its own.
    const unsigned char* Stored(std::size_t at) const { return texts_ + (words_[at] & kValueMask); }
    static std::string_view View(const unsigned char* stored) {
        return {reinterpret_cast<const char*>(stored + 4), Load<std::uint32_t>(stored)};
    }
    // Two stored texts compared in a few loads that stay within them: the lengths, then the bytes in (at most two,
    // overlapping) words, the word of a text under four bytes taking the length's last bytes with it. Member names
    // are short.
    static bool SameText(const unsigned char* a, const unsigned char* b) {
        const std::uint32_t n = Load<std::uint32_t>(a);
        if (n != Load<std::uint32_t>(b)) return false;
        if (n <= 4) return Load<std::uint32_t>(a + n) == Load<std::uint32_t>(b + n);
        if (n <= 8)
            return Load<std::uint32_t>(a + 4) == Load<std::uint32_t>(b + 4) &&
                   Load<std::uint32_t>(a + n) == Load<std::uint32_t>(b + n);
        if (n <= 16)
            return Load<std::uint64_t>(a + 4) == Load<std::uint64_t>(b + 4) &&
                   Load<std::uint64_t>(a + n - 4) == Load<std::uint64_t>(b + n - 4);
        return std::memcmp(a + 4, b + 4, n) == 0;
    }
    std::int64_t Int(std::size_t at) const { return Bits<std::int64_t>(at); }
    std::uint64_t UInt(std::size_t at) const { return Bits<std::uint64_t>(at); }
    double Double(std::size_t at) const { return Bits<double>(at); }
    dom::element Element(std::size_t at) const { return std::bit_cast<dom::element>(Ref(doc_, at)); }

private:
    using Ref = simdjson::internal::tape_ref;
    static_assert(sizeof(Ref) == sizeof(dom::element) && std::is_trivially_copyable_v<Ref> &&
                  std::is_trivially_copyable_v<dom::element>);
    static constexpr std::uint64_t kValueMask = 0x00FFFFFFFFFFFFFFull;
    // The words a value other than an object or array takes, by its type: numbers two, the rest one.
    static constexpr std::array<std::uint8_t, 256> kWords = [] {
        std::array<std::uint8_t, 256> words{};
        words.fill(1);
        words['l'] = words['u'] = words['d'] = 2;
        return words;
    }();

    template <class T> T Bits(std::size_t at) const {
        T value;
        std::memcpy(&value, &words_[at + 1], sizeof value);
        return value;
    }
    template <class T> static T Load(const unsigned char* p) {
        T value;
        std::memcpy(&value, p, sizeof value);
        return value;
    }

    const dom::document* doc_;
    const std::uint64_t* words_;
    const unsigned char* texts_;
    std::size_t root_;
};

// The reading rules straight over the parsed form, for the values replies carry most: a record's members are matched
// to its fields in one pass, a field is written at its place in the object, and numbers, texts, enumerations, dates,
// vectors, lists and records of the expected JSON type are read here without the general road's text forms and
// temporaries. Every other value (null, another JSON type, a dictionary that repeats or expands a key, a value that
// does not fit) goes to the general road (JsonReadRules), which gives the same value and the same failure.
class FastReader {
public:
    FastReader(dom::element root, bool expand) : tape_(root), expand_(expand) {}

    // The top value, an object.
    bool ReadRoot(const eng::reflect::RecordDesc& record, void* object, JsonMapContext& context) const {
        return ReadFields(record, object, tape_.Root(), context);
    }

private:
    using Kind = eng::reflect::Kind;
    using TypeDesc = eng::reflect::TypeDesc;
    using Target = JsonRecordPlan::Target;

    // What the reader keeps of a record while it reads a reply: its plan (the key table does not change meanwhile),
    // each field's type and offset in the object (taken from the first object read), and the member names of the
    // last object read for it, each with the fields it fills (none: an empty range). The names are views of the
    // reply's texts, which outlive the reader. A shape serves one record for the whole read, so nested objects of
    // other records never change the shape an object is being read with.
    struct Shape {
        struct Member {
            const unsigned char* name; // stored (Tape::Stored)
            const Target* begin;
            const Target* end;
        };
        struct Field {
            const TypeDesc* type;
            std::ptrdiff_t offset;
        };
        // A field's value read from the member at a place of the names, with the field's type and offset: for an
        // object that lists exactly these names, the reads in field order.
        struct Read {
            const TypeDesc* type;
            std::ptrdiff_t offset;
            std::uint8_t field;
            std::uint8_t place;
        };
        enum class Reads : std::uint8_t { Stale, Ready, None };
        const eng::reflect::RecordDesc* record = nullptr;
        const JsonRecordPlan* plan = nullptr;
        std::vector<Field> fields; // empty until an object is read
        std::size_t memberCount = 0;
        std::array<Member, 64> members;
        Reads readsState = Reads::Stale; // Stale whenever the names change; None: two names compete for a field
        bool holdsItself = true;         // whether a value of the record can hold an object of the record
        std::size_t readCount = 0;
        std::array<Read, 48> reads;
    };
    static constexpr std::size_t kRecentShapes = 32; // the top five bits of a mixed address
    static constexpr std::size_t kInlineFields = 48;

    ReplyValue Value(std::size_t at) const { return ReplyValue(tape_.Element(at), expand_); }

    // `at` is an object.
    bool ReadFields(const eng::reflect::RecordDesc& record, void* object, std::size_t at,
                    JsonMapContext& context) const {
        if (!context.Enter()) return false;
        Shape& shape = ShapeOf(record);
        const JsonRecordPlan& plan = *shape.plan;
        const auto& fields = plan.Fields();
        const std::size_t n = fields.size();
        if (n > kInlineFields) {
            context.Leave();
            return Rules::ReadFields(record, object, Value(at), context);
        }
        if (shape.fields.size() != n)
            for (std::size_t i = 0; i < n; ++i)
                shape.fields.push_back({fields[i].desc->type,
                                        static_cast<char*>(plan.FieldAddress(i, object)) - static_cast<char*>(object)});
        // The key of the member that fills each field (its index; 0, the root's word, for none). Objects of one
        // record in one reply mostly list the same names in the same order, so a member whose name is the one at
        // its place in the last object of the record takes that name's fields without a lookup. The values are read
        // once every member is placed, in field order: a field filled from two different names (a field name beside
        // its short key, two short keys of one name) is settled by the general road's reference rule.
        Shape::Member* const known = shape.members.data();
        if (shape.readsState == Shape::Reads::Ready) {
            // An object that lists the names of the last one, in their order, is read by the table of reads made for
            // them; any other takes the walk below, which makes the table again.
            std::uint32_t keyAt[std::tuple_size_v<decltype(shape.members)>];
            std::size_t count = 0;
            bool same = true;
            for (std::size_t key = at + 1, end = tape_.End(at); key < end; key = tape_.After(key + 1), ++count) {
                if (count == shape.memberCount || !Tape::SameText(known[count].name, tape_.Stored(key))) {
                    same = false;
                    break;
                }
                keyAt[count] = static_cast<std::uint32_t>(key);
            }
            if (same && count == shape.memberCount) {
                // A nested object of the same record may make the shape's table again: the table is copied for
                // a record that can hold itself, and read where it stands for any other.
                const std::size_t readCount = shape.readCount;
                const Shape::Read* reads = shape.reads.data();
                Shape::Read copied[std::tuple_size_v<decltype(shape.reads)>];
                if (shape.holdsItself) reads = std::copy_n(reads, readCount, copied) - readCount;
                for (std::size_t r = 0; r < readCount; ++r) {
                    const Shape::Read& read = reads[r];
                    if (!ReadValue(*read.type, keyAt[read.place] + 1, static_cast<char*>(object) + read.offset,
                                   context)) {
                        context.AddField(fields[read.field].desc->name);
                        return false;
                    }
                }
                context.Leave();
                return true;
            }
        }
        std::uint32_t keyOf[kInlineFields];
        std::fill_n(keyOf, n, 0u);
        std::size_t place = 0;
        for (std::size_t key = at + 1, end = tape_.End(at); key < end; key = tape_.After(key + 1), ++place) {
            const unsigned char* name = tape_.Stored(key);
            const Target* first;
            const Target* last;
            if (place < shape.memberCount && Tape::SameText(known[place].name, name)) {
                first = known[place].begin;
                last = known[place].end;
            } else {
                const std::string_view text = Tape::View(name);
                const std::vector<Target>* targets = expand_ ? plan.FindExpanded(text) : plan.Find(text);
                first = targets ? targets->data() : nullptr;
                last = targets ? targets->data() + targets->size() : nullptr;
                if (place < shape.memberCount) {
                    known[place] = {name, first, last};
                    shape.readsState = Shape::Reads::Stale;
                } else if (place < shape.members.size()) {
                    known[shape.memberCount++] = {name, first, last};
                    shape.readsState = Shape::Reads::Stale;
                }
            }
            for (; first != last; ++first) {
                std::uint32_t& filler = keyOf[first->index];
                if (filler != 0 && !Tape::SameText(tape_.Stored(filler), name)) {
                    context.Leave();
                    return Rules::ReadFields(record, object, Value(at), context);
                }
                filler = static_cast<std::uint32_t>(key);
            }
        }
        if (shape.readsState == Shape::Reads::Stale) MakeReads(shape, n);
        const Shape::Field* slot = shape.fields.data();
        for (std::size_t i = 0; i < n; ++i) {
            if (keyOf[i] == 0) continue;
            if (!ReadValue(*slot[i].type, keyOf[i] + 1, static_cast<char*>(object) + slot[i].offset, context)) {
                context.AddField(fields[i].desc->name);
                return false;
            }
        }
        context.Leave();
        return true;
    }

    // The reads of an object that lists exactly the names kept for the record (of `n` fields), in field order, each
    // field from the last place that fills it, as the walk takes them; None when two different names fill one field
    // (the walk settles those objects).
    static void MakeReads(Shape& shape, std::size_t n) {
        std::uint32_t placeOf[kInlineFields];
        std::fill_n(placeOf, n, 0u); // the place + 1; 0 for none
        shape.readsState = Shape::Reads::None;
        for (std::size_t place = 0; place < shape.memberCount; ++place) {
            const Shape::Member& member = shape.members[place];
            for (const Target* t = member.begin; t != member.end; ++t) {
                std::uint32_t& filler = placeOf[t->index];
                if (filler != 0 && !Tape::SameText(shape.members[filler - 1].name, member.name)) return;
                filler = static_cast<std::uint32_t>(place + 1);
            }
        }
        shape.readCount = 0;
        for (std::size_t i = 0; i < n; ++i)
            if (placeOf[i] != 0)
                shape.reads[shape.readCount++] = {shape.fields[i].type, shape.fields[i].offset,
                                                  static_cast<std::uint8_t>(i),
                                                  static_cast<std::uint8_t>(placeOf[i] - 1)};
        shape.readsState = Shape::Reads::Ready;
    }

    // The scalars here, inlined where the value is read; the rest in ReadOther.
    [[gnu::always_inline]] bool ReadValue(const TypeDesc& type, std::size_t at, void* value,
                                          JsonMapContext& context) const {
        const char jt = tape_.Type(at);
        switch (type.kind) {
        case Kind::Int32:
            if (jt == 'l') {
                const std::int64_t v = tape_.Int(at);
                if (v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max()) {
                    *static_cast<std::int32_t*>(value) = static_cast<std::int32_t>(v);
                    return true;
                }
            }
            break;
        case Kind::Int64:
            if (jt == 'l') {
                *static_cast<std::int64_t*>(value) = tape_.Int(at);
                return true;
            }
            break;
        case Kind::Float:
        case Kind::Double: {
            double d = 0;
            if (jt == 'd')
                d = tape_.Double(at);
            else if (jt == 'l')
                d = static_cast<double>(tape_.Int(at));
            else
                break;
            if (type.kind == Kind::Float)
                *static_cast<float*>(value) = static_cast<float>(d);
            else
                *static_cast<double*>(value) = d;
            return true;
        }
        case Kind::Bool:
            if (jt == 't' || jt == 'f') {
                *static_cast<bool*>(value) = jt == 't';
                return true;
            }
            if (jt == 'l') {
                *static_cast<bool*>(value) = tape_.Int(at) == 1;
                return true;
            }
            break;
        case Kind::String:
            if (jt == '"') {
                // A field still empty, as a fresh record's are, is made anew from the text.
                const std::string_view text = tape_.Text(at);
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
        default:
            return ReadOther(type, jt, at, value, context);
        }
        return General(type, at, value, context);
    }

    [[gnu::noinline]] bool ReadOther(const TypeDesc& type, char jt, std::size_t at, void* value,
                                     JsonMapContext& context) const {
        switch (type.kind) {
        case Kind::OptionalString:
            if (jt == '"') {
                const std::string_view text = tape_.Text(at);
                static_cast<std::optional<std::string>*>(value)->emplace(text.data(), text.size());
                return true;
            }
            break;
        case Kind::Enum:
            if (jt == '"' && json_text::ReadEnumText(type, tape_.Text(at), value)) return true;
            if (jt == 'l') {
                // The number's decimal text, as the general road's text form gives it.
                char digits[24];
                const auto written = std::to_chars(digits, digits + sizeof digits, tape_.Int(at));
                if (json_text::ReadEnumText(
                        type, std::string_view(digits, static_cast<std::size_t>(written.ptr - digits)), value))
                    return true;
            }
            break;
        case Kind::Dictionary:
            if (jt == '{' && type.key->kind == Kind::String)
                if (const std::optional<bool> read = ReadDictionary(type, at, value, context)) return *read;
            break;
        case Kind::DateTime:
            if (jt == '"' && json_text::ReadPlainDate(tape_.Text(at), *static_cast<eng::DateTime*>(value))) return true;
            break;
        case Kind::Vector3:
            if (jt == '[' && ReadThreeNumbers(at, static_cast<float*>(value))) return true;
            break;
        case Kind::List:
            if (jt == '[') return ReadList(type, at, value, context);
            break;
        case Kind::Record:
            if (jt == '{' && type.destroy && type.construct) {
                type.destroy(value);
                type.construct(value);
                return ReadFields(type.Record(), value, at, context);
            }
            break;
        case Kind::RecordPtr:
            if (jt == '{') {
                void* object = type.ptr->makeDefault(value);
                if (!object) object = type.ptr->get(value);
                if (object) return ReadFields(type.Record(), object, at, context);
            }
            break;
        default:
            break;
        }
        return General(type, at, value, context);
    }

    [[gnu::noinline]] bool General(const TypeDesc& type, std::size_t at, void* value, JsonMapContext& context) const {
        return Rules::ReadValue(type, Value(at), value, context);
    }

    Shape& ShapeOf(const eng::reflect::RecordDesc& record) const {
        // The record's address mixed, so that records described one after the other fall on different entries.
        const std::uint64_t mixed = reinterpret_cast<std::uintptr_t>(&record) * 0x9E3779B97F4A7C15ull;
        Shape*& recent = recent_[mixed >> 59];
        if (recent && recent->record == &record) return *recent;
        auto found = std::find_if(shapes_.begin(), shapes_.end(), [&](const Shape& s) { return s.record == &record; });
        if (found != shapes_.end()) return *(recent = &*found);
        Shape& added = shapes_.emplace_back(); // at the end: the others stay in place
        added.record = &record;
        added.plan = &JsonRecordPlan::For(record);
        std::vector<const eng::reflect::RecordDesc*> seen;
        added.holdsItself = HoldsRecord(record, record, seen);
        return *(recent = &added);
    }

    // Whether a value of a field of `outer`, at any depth (records, pointers to records, containers' elements and
    // keys), can be an object of `record`. `seen` holds the records already looked into.
    static bool HoldsRecord(const eng::reflect::RecordDesc& outer, const eng::reflect::RecordDesc& record,
                            std::vector<const eng::reflect::RecordDesc*>& seen) {
        if (std::find(seen.begin(), seen.end(), &outer) != seen.end()) return false;
        seen.push_back(&outer);
        for (const eng::reflect::FieldDesc& field : outer.Fields())
            if (field.type && TypeHoldsRecord(*field.type, record, seen)) return true;
        return false;
    }
    static bool TypeHoldsRecord(const TypeDesc& type, const eng::reflect::RecordDesc& record,
                                std::vector<const eng::reflect::RecordDesc*>& seen) {
        if (type.recordOf) {
            const eng::reflect::RecordDesc& inner = type.Record();
            if (&inner == &record || HoldsRecord(inner, record, seen)) return true;
        }
        return (type.element && TypeHoldsRecord(*type.element, record, seen)) ||
               (type.key && TypeHoldsRecord(*type.key, record, seen));
    }

    // A dictionary with text keys, entry by entry in document order, when the object holds each key once and no
    // key is a short key that expanding would rename or drop: whether it was read (false: an entry did not fit);
    // none, with nothing changed, for the objects the general road settles.
    std::optional<bool> ReadDictionary(const TypeDesc& type, std::size_t at, void* value,
                                       JsonMapContext& context) const {
        constexpr std::size_t kMostKeys = 16;
        const unsigned char* keys[kMostKeys];
        std::size_t count = 0;
        const std::size_t end = tape_.End(at);
        for (std::size_t key = at + 1; key < end; key = tape_.After(key + 1)) {
            const unsigned char* name = tape_.Stored(key);
            if (count == kMostKeys || (expand_ && json_text::IsShortKey(Tape::View(name)))) return std::nullopt;
            for (std::size_t i = 0; i < count; ++i)
                if (Tape::SameText(keys[i], name)) return std::nullopt;
            keys[count++] = name;
        }
        type.dict->clear(value);
        const TypeDesc& element = *type.element;
        for (std::size_t key = at + 1; key < end; key = tape_.After(key + 1)) {
            const std::string_view name = tape_.Text(key);
            void* entry = type.dict->findOrInsert(value, name);
            if (!ReadValue(element, key + 1, entry, context)) {
                context.AddKey(name);
                return false;
            }
        }
        return true;
    }

    // A list's elements read in place, one after the other in the list's storage, which is sized once from the
    // array's count. Elements of a record are fresh defaults here, so they are filled as they are.
    // `at` is an array.
    bool ReadList(const TypeDesc& type, std::size_t at, void* value, JsonMapContext& context) const {
        const std::size_t count = tape_.Count(at);
        auto* item = static_cast<char*>(type.list->clearResize(value, count));
        if (count == 0) return true;
        const TypeDesc& element = *type.element;
        const eng::reflect::RecordDesc* record = element.kind == Kind::Record ? &element.Record() : nullptr;
        std::size_t i = 0;
        for (std::size_t e = at + 1, end = tape_.End(at); e < end; e = tape_.After(e), ++i, item += element.size) {
            const bool ok = record && tape_.Type(e) == '{' ? ReadFields(*record, item, e, context)
                                                           : ReadValue(element, e, item, context);
            if (!ok) {
                context.AddIndex(i);
                return false;
            }
        }
        return true;
    }

    // The first three values of an array when they are all numbers (the general road fails on anything else).
    bool ReadThreeNumbers(std::size_t at, float* out) const {
        float read[3];
        std::size_t i = 0;
        for (std::size_t e = at + 1, end = tape_.End(at); e < end && i < 3; e = tape_.After(e), ++i) {
            switch (tape_.Type(e)) {
            case 'd':
                read[i] = static_cast<float>(tape_.Double(e));
                break;
            case 'l':
                read[i] = static_cast<float>(tape_.Int(e));
                break;
            case 'u':
                read[i] = static_cast<float>(tape_.UInt(e));
                break;
            default:
                return false;
            }
        }
        if (i != 3) return false;
        std::copy_n(read, 3, out);
        return true;
    }

    Tape tape_;
    bool expand_;
    mutable std::deque<Shape> shapes_; // one for each record read; a deque keeps them in place
    mutable std::array<Shape*, kRecentShapes> recent_{};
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

// The text buffer of the last text-form reply this thread let go, kept for the same reason.
std::string& SpareText() {
    thread_local std::string spare;
    return spare;
}

} // namespace

std::shared_ptr<JsonReply> JsonReply::Parse(std::string_view text, std::string* error, bool* tooDeep) {
    if (error) error->clear();
    if (tooDeep) *tooDeep = false;
    // The text is copied into the buffer by the check, block by block as it reads them; the buffer is sized
    // first, which writes only what it grows by (a reused buffer of the same size is not written twice).
    std::string padded = std::move(SpareText());
    const std::size_t size = text.size() + json_text::kPadding;
    if (padded.capacity() < size) {
        padded.clear();
        padded.reserve(size);
    }
    padded.resize(size);
    std::vector<json_text::TopMember> top;
    bool blanks = false;
    if (json_text::CopyPlainObject(text, padded.data(), top, blanks))
        return std::shared_ptr<JsonReply>(new JsonReply(std::move(padded), std::move(top), blanks));
    SpareText() = std::move(padded);
    return ParseWhole(text, error, tooDeep);
}

std::shared_ptr<JsonReply> JsonReply::ParseWhole(std::string_view text, std::string* error, bool* tooDeep) {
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

JsonReply::JsonReply(std::string text, std::vector<json_text::TopMember> top, bool blanks)
    : text_(std::move(text)), top_(std::move(top)), blanks_(blanks) {}

JsonReply::~JsonReply() {
    if (parsed_ && parsed_->document.capacity() <= kKeptParserCapacity) SpareParsed() = std::move(parsed_);
    if (text_.capacity() > SpareText().capacity() && text_.capacity() <= kKeptParserCapacity)
        SpareText() = std::move(text_);
}

std::string_view JsonReply::Text() const {
    return {text_.data(), text_.size() - json_text::kPadding};
}

void JsonReply::Settle() const {
    if (!IsText()) return;
    if (std::shared_ptr<JsonReply> whole = ParseWhole(Text(), nullptr, nullptr)) {
        parsed_ = std::move(whole->parsed_);
        document_ = std::move(whole->document_);
    }
    if (!parsed_ && !document_) {
        // The text passed a check meant to accept only what the parsers accept, so this does not happen.
        eng::log::Error("JsonReply: a reply that passed the text check could not be parsed");
        document_ = std::make_shared<Json>();
    }
    if (document_ && expanded_) JsonCompressKeyReplace::Instance().KeyToName(*document_);
    text_.clear();
    top_.clear();
}

JsonReply::Found JsonReply::TextMember(std::string_view name, std::string_view& value) const {
    // The members as MemberList lists them: one per name (its first place, its last value), then, once expanded,
    // each short key renamed unless its field name stands in the object, where it is dropped.
    // Compared pair by pair: a top object of many members is left to the parsed form's index.
    if (top_.size() > kLinearMembers) return Found::Unsure;
    std::vector<json_text::TopMember> list;
    list.reserve(top_.size());
    for (const json_text::TopMember& m : top_) {
        if (!m.plainName) return Found::Unsure;
        auto same = std::find_if(list.begin(), list.end(), [&](const auto& l) { return l.name == m.name; });
        if (same != list.end())
            same->value = m.value;
        else
            list.push_back(m);
    }
    const JsonSerializer::KeyMap& keyToName = JsonSerializer::FieldKeyToNameMap();
    if (expanded_ && !keyToName.empty()) {
        std::vector<const std::string*> target(list.size(), nullptr);
        for (std::size_t i = 0; i < list.size(); ++i)
            if (auto it = keyToName.find(list[i].name); it != keyToName.end()) target[i] = &it->second;
        auto kept = [&](const std::string& field) {
            for (std::size_t i = 0; i < list.size(); ++i)
                if (!target[i] && list[i].name == field) return true;
            return false;
        };
        std::vector<json_text::TopMember> expandedList;
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (target[i] && kept(*target[i])) continue;
            expandedList.push_back(list[i]);
            if (target[i]) expandedList.back().name = *target[i];
        }
        list = std::move(expandedList);
    }
    for (const json_text::TopMember& m : list) {
        if (m.name == name) {
            value = m.value;
            return Found::Yes;
        }
    }
    return Found::No;
}

bool JsonReply::IsNull() const {
    if (IsText()) return false;
    return document_ ? document_->is_null() : parsed_->root.is_null();
}

bool JsonReply::IsObject() const {
    if (IsText()) return true;
    return document_ ? document_->is_object() : parsed_->root.type() == dom::element_type::OBJECT;
}

const char* JsonReply::TypeName() const {
    if (IsText()) return "object";
    return document_ ? document_->type_name() : ReplyValue(parsed_->root, false).TypeName();
}

void JsonReply::ExpandShortKeys() {
    if (expanded_) return;
    expanded_ = true;
    if (document_) JsonCompressKeyReplace::Instance().KeyToName(*document_);
}

bool JsonReply::Contains(std::string_view name) const {
    if (IsText()) {
        std::string_view value;
        const Found found = TextMember(name, value);
        if (found != Found::Unsure) return found == Found::Yes;
        Settle();
    }
    if (document_) return document_->is_object() && document_->contains(name);
    ReplyValue found;
    return IsObject() && ReplyValue(parsed_->root, expanded_).Find(name, found);
}

std::optional<Json> JsonReply::Member(std::string_view name) const {
    if (IsText()) {
        std::string_view value;
        const Found found = TextMember(name, value);
        if (found == Found::No) return std::nullopt;
        if (found == Found::Yes) {
            // The value's own text, parsed as the document parser parses it; its names expanded as the reply's are.
            Json member = Json::parse(value, nullptr, false);
            if (!member.is_discarded()) {
                if (expanded_) JsonCompressKeyReplace::Instance().KeyToName(member);
                return member;
            }
        }
        Settle();
    }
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
    Settle();
    if (!document_) document_ = std::make_shared<Json>(BuildDocument(parsed_->root, expanded_));
    return *document_;
}

std::shared_ptr<void> JsonReply::Deserialize(const eng::reflect::RecordDesc& type) const {
    if (IsText()) {
        // The direct road; at the first thing it does not read plainly, the parsed form's road reads the whole text.
        if (std::shared_ptr<void> record = json_text::ReadNew(type, Text(), expanded_, blanks_)) return record;
        Settle();
    }
    if (document_) return JsonSerializer::Deserialize(type, *document_);
    const ReplyValue root(parsed_->root, expanded_);
    const FastReader reader(parsed_->root, expanded_);
    return JsonMapEntry::ReadNew(
        type, root.Type() == JsonType::Null, root.Type() == JsonType::Object, root.TypeName(),
        [&](void* object, JsonMapContext& context) { return reader.ReadRoot(type, object, context); });
}

bool JsonReply::Deserialize(const eng::reflect::RecordDesc& type, void* object) const {
    Settle();
    if (document_) return JsonSerializer::Deserialize(type, *document_, object);
    const ReplyValue root(parsed_->root, expanded_);
    const FastReader reader(parsed_->root, expanded_);
    return JsonMapEntry::ReadInto(
        type, root.Type() == JsonType::Null, root.Type() == JsonType::Object, root.TypeName(), object,
        [&](void* into, JsonMapContext& context) { return reader.ReadRoot(type, into, context); });
}

} // namespace Game
