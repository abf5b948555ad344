#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/reflect/Reflect.h"

namespace Game {

namespace json_text {
struct TopMember;
}

// A game-server reply as the request layer hands it on: parsed once by a parser made for speed and mapped into
// records straight from that parsed form, member by member in document order, by the mapper's rules
// (docs/json-mapper.md). A document (nlohmann::ordered_json) is built only when a caller asks for one.
//
// A reply of the plainest kind (one object, strictly JSON, no extreme numbers or deep nesting: most replies) is only
// checked and kept as its text: its records are read straight from the text, driven by the records' field tables,
// and the parsed form is made only when something asks for more than that road reads plainly.
//
// What a caller sees is what the reply's document would hold: one member per name (a name repeated in the text
// keeps its first place and its last value) and, once ExpandShortKeys has run, the short keys renamed as
// JsonCompressKeyReplace::KeyToName renames them. Texts are parsed with the nesting limit of JsonDepth; a text
// the fast parser refuses is tried with the document parser, so the two accept exactly the same texts (a byte
// order mark, integers beyond 64 bits).
//
// Not thread-safe: one thread reads a reply at a time (the main thread, as for the mapper).
class JsonReply {
public:
    struct Parsed;

    // The text as a reply; null when it is not JSON or nests deeper than JsonDepth::MaxDepth, with *error (when
    // given) set to the document parser's message and *tooDeep to whether the depth was the reason.
    static std::shared_ptr<JsonReply> Parse(std::string_view text, std::string* error = nullptr,
                                            bool* tooDeep = nullptr);
    // A reply that is this document (a test double's answer, a reply built by hand). The document is shared, not
    // copied, and ExpandShortKeys renames its members in place.
    explicit JsonReply(std::shared_ptr<nlohmann::ordered_json> document);
    explicit JsonReply(std::unique_ptr<Parsed> parsed);
    ~JsonReply();
    JsonReply(const JsonReply&) = delete;
    JsonReply& operator=(const JsonReply&) = delete;

    bool IsNull() const;
    bool IsObject() const;
    // nlohmann's name of the top value's type ("object", "array", "null"...).
    const char* TypeName() const;

    // From now on, member names are short keys expanded (the request layer calls it once, before any caller
    // sees the reply). A second call does nothing.
    void ExpandShortKeys();
    bool ShortKeysExpanded() const { return expanded_; }

    // Top-level members, by the name the document would have.
    bool Contains(std::string_view name) const;
    // A copy of the member's value; none when the reply is not an object or has no such member.
    std::optional<nlohmann::ordered_json> Member(std::string_view name) const;
    // The member as text: a string as it is, any other value as its JSON text; none when absent.
    std::optional<std::string> MemberText(std::string_view name) const;

    // The whole reply as an editable document, built on the first call (with the short keys expanded when
    // ExpandShortKeys has run) and kept.
    nlohmann::ordered_json& Document();

    // The reply's top object read as a new record of the type (JsonSerializer::Deserialize's rules and
    // failures: null, logged, when the reply is not an object or a member does not fit).
    std::shared_ptr<void> Deserialize(const eng::reflect::RecordDesc& type) const;
    // Fills an existing record; false on a failure (logged; the record may be partly filled).
    bool Deserialize(const eng::reflect::RecordDesc& type, void* object) const;
    template <class T> std::shared_ptr<T> Deserialize() const {
        return std::static_pointer_cast<T>(Deserialize(eng::reflect::RecordOf<T>()));
    }

private:
    enum class Found : std::uint8_t { No, Yes, Unsure };

    // A reply kept as its checked text (followed by the padding the text reader needs), its top members and whether
    // blanks stand outside its texts.
    JsonReply(std::string text, std::vector<json_text::TopMember> top, bool blanks);
    static std::shared_ptr<JsonReply> ParseWhole(std::string_view text, std::string* error, bool* tooDeep);
    bool IsText() const { return !text_.empty(); }
    std::string_view Text() const;
    // The text form made into the parsed form (or, for a text the fast parser refuses, a document).
    void Settle() const;
    // A top member of the text form by its document name; Unsure when only the parsed form can tell.
    Found TextMember(std::string_view name, std::string_view& value) const;

    mutable std::unique_ptr<Parsed> parsed_;                   // the fast parser's form
    mutable std::shared_ptr<nlohmann::ordered_json> document_; // built or given
    mutable std::string text_;                                 // the text form; empty once settled
    mutable std::vector<json_text::TopMember> top_;            // the text form's top members
    bool blanks_ = false;
    bool expanded_ = false;
};

} // namespace Game
