#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/reflect/Reflect.h"

namespace Game {

// A game-server reply as the request layer hands it on: parsed once by a parser made for speed and mapped into
// records straight from that parsed form, member by member in document order, by the mapper's rules
// (docs/json-mapper.md). A document (nlohmann::ordered_json) is built only when a caller asks for one.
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
    std::unique_ptr<Parsed> parsed_;                   // the fast parser's form; null for a document reply
    std::shared_ptr<nlohmann::ordered_json> document_; // built or given
    bool expanded_ = false;
};

} // namespace Game
