// Game-server replies through the short-key table and the JSON mapper. The input is a key table, a NUL byte, and
// a reply: the table is loaded, the reply is parsed as the request layer parses it (JsonReply), its short keys are
// expanded and it is mapped onto a record with a field of every kind the wire carries. The document road (the
// document parser, the keys renamed in the document, the document mapped) must agree on every input: the same
// texts accepted, the same document, the same records and the same logged errors. What the mapper writes of a
// record it built must read back into a record that writes the same text again (checked with plain field
// names, since a table from the input may give a field a key that is another field's name). The reply's check a
// block at a time must give the byte-by-byte check's answers.

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/RunState.h"
#include "engine/base/Log.h"
#include "engine/reflect/JsonDepth.h"
#include "net/json/JsonCompressKeyReplace.h"
#include "net/json/JsonReply.h"
#include "net/json/JsonSerializer.h"
#include "net/json/JsonTextReader.h"
#include "support/FuzzRecords.h"
#include "support/FuzzSupport.h"

namespace gc_fuzz {

struct Gem {
    int Id = 0;
    std::string Name;
    std::vector<std::shared_ptr<Gem>> Inside;
};
ENG_RECORD(Gem, ENG_FIELD(Id), ENG_FIELD(Name), ENG_FIELD(Inside))

struct Reply {
    bool Ok = false;
    std::int32_t Code = 0;
    std::int64_t Uid = 0;
    float Rate = 0;
    double Gold = 0;
    std::string Text;
    std::optional<std::string> Note;
    Mood State = Mood::Calm;
    eng::DateTime EndTime;
    eng::Vector3 Position;
    eng::Vector2 Offset;
    eng::Color Tint;
    std::vector<int> Ids;
    std::vector<std::shared_ptr<Gem>> Gems;
    std::map<std::string, int> Counts;
    std::map<std::string, Gem> ById;
    std::set<std::string> Tags;
    Gem Main;
    std::shared_ptr<Gem> Extra;
    eng::reflect::AnyValue Data;
};
ENG_RECORD(Reply, ENG_FIELD(Ok), ENG_FIELD(Code), ENG_FIELD(Uid), ENG_FIELD(Rate), ENG_FIELD(Gold), ENG_FIELD(Text),
           ENG_FIELD(Note), ENG_FIELD(State), ENG_FIELD(EndTime), ENG_FIELD(Position), ENG_FIELD(Offset),
           ENG_FIELD(Tint), ENG_FIELD(Ids), ENG_FIELD(Gems), ENG_FIELD(Counts), ENG_FIELD(ById), ENG_FIELD(Tags),
           ENG_FIELD(Main), ENG_FIELD(Extra), ENG_FIELD(Data))

} // namespace gc_fuzz

namespace {

using Game::JsonSerializer;
using nlohmann::ordered_json;

std::string Dump(const ordered_json& json) {
    return json.dump(-1, ' ', false, ordered_json::error_handler_t::replace);
}

std::vector<std::string> Errors(eng::log::Capture& log) {
    std::vector<std::string> errors;
    for (const auto& e : log.Entries())
        if (e.level >= eng::log::Level::Error) errors.push_back(e.message);
    log.Clear();
    return errors;
}

// The record as plain-name text, with what that text rounds away; empty for no record.
template <class T> std::string Fingerprint(const std::shared_ptr<T>& record) {
    if (!record) return {};
    JsonSerializer::IsUseKey = false;
    std::string text = Dump(JsonSerializer::SerializeToJson(record));
    JsonSerializer::IsUseKey = true;
    if constexpr (std::is_same_v<T, gc_fuzz::Reply>) {
        for (float c : {record->Position.x, record->Position.y, record->Position.z})
            text += " " + std::to_string(c);
        text += " " + std::to_string(record->EndTime.ticks);
        text += " " + std::to_string(static_cast<int>(record->EndTime.kind));
    }
    return text;
}

// Both roads read the same text into T and must agree.
template <class T>
void SameRecords(const std::shared_ptr<Game::JsonReply>& reply, const ordered_json& document, eng::log::Capture& log) {
    const std::string fromReply = Fingerprint(JsonSerializer::Deserialize<T>(*reply));
    const auto replyErrors = Errors(log);
    const std::string fromDocument = Fingerprint(JsonSerializer::Deserialize<T>(document));
    GC_FUZZ_CHECK(fromReply == fromDocument);
    GC_FUZZ_CHECK(replyErrors == Errors(log));
}

// The block check, by every road the machine can take, and the scalar check of the reply (in a buffer followed by
// the padding) give the same answer, blanks and top members.
void SameChecks(std::string_view reply) {
    namespace jt = Game::json_text;
    std::string padded(reply);
    padded.append(jt::kPadding, '\0');
    const std::string_view text(padded.data(), reply.size());
    std::vector<jt::TopMember> scalarTop;
    bool scalarBlanks = false;
    const bool scalarPlain = jt::IsPlainObjectScalar(text, scalarTop, scalarBlanks);
    // Each road reads the padded text, then copies the text into a buffer of its own on the way (the members then
    // point into the copy, at the same places).
    std::string copy(padded.size(), 'x');
    for (const jt::BlockRoad road : {jt::BlockRoad::Sse2, jt::BlockRoad::Avx2}) {
        if (!jt::CanTake(road)) continue;
        for (const bool copying : {false, true}) {
            const char* base = copying ? copy.data() : padded.data();
            std::vector<jt::TopMember> top;
            bool blanks = false;
            const bool plain = jt::IsPlainObjectBy(road, text, top, blanks, copying ? copy.data() : nullptr);
            GC_FUZZ_CHECK(plain == scalarPlain);
            if (!plain) continue;
            GC_FUZZ_CHECK(!copying || copy == padded);
            GC_FUZZ_CHECK(blanks == scalarBlanks);
            GC_FUZZ_CHECK(top.size() == scalarTop.size());
            for (std::size_t i = 0; i < top.size(); ++i) {
                GC_FUZZ_CHECK(top[i].name.data() - base == scalarTop[i].name.data() - padded.data() &&
                              top[i].name == scalarTop[i].name);
                GC_FUZZ_CHECK(top[i].value.data() - base == scalarTop[i].value.data() - padded.data() &&
                              top[i].value == scalarTop[i].value);
                GC_FUZZ_CHECK(top[i].plainName == scalarTop[i].plainName);
            }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    gc_fuzz::QuietLogs();
    gc_fuzz::Cursor input(data, size);
    const auto table = input.TextUntil('\0');
    const auto reply = input.Rest();

    Game::RunState::NewRun(); // a new run: no texts, no short keys
    JsonSerializer::ReadMatchString(table);
    eng::log::Capture log;

    SameChecks(reply);
    const auto parsed = Game::JsonReply::Parse(reply);
    ordered_json document = eng::reflect::JsonDepth::Parse(reply);
    GC_FUZZ_CHECK((parsed != nullptr) == !document.is_discarded());
    if (!parsed) return 0;

    // As written, the way DeserializeFromString reads a text.
    SameRecords<gc_fuzz::Reply>(parsed, document, log);
    const std::string fromText = Fingerprint(JsonSerializer::DeserializeFromString<gc_fuzz::Reply>(reply));
    GC_FUZZ_CHECK(fromText == Fingerprint(JsonSerializer::Deserialize<gc_fuzz::Reply>(document)));
    log.Clear();

    // Expanded, the way the request layer hands a reply on.
    Game::JsonCompressKeyReplace::Instance().KeyToName(document);
    parsed->ExpandShortKeys();
    SameRecords<gc_fuzz::Reply>(parsed, document, log);
    SameRecords<gc_fuzz::AllKinds>(parsed, document, log);
    GC_FUZZ_CHECK(parsed->Contains("Code") == (document.is_object() && document.contains("Code")));
    GC_FUZZ_CHECK(parsed->Document() == document);

    const auto record = JsonSerializer::Deserialize<gc_fuzz::Reply>(*parsed);
    Game::JsonCompressKeyReplace::Instance().NameToKey(document);
    if (!record) return 0;
    (void)JsonSerializer::SerializeToJson(record); // with the input's short keys

    Game::RunState::NewRun(); // a new run: no texts, no short keys
    const ordered_json written = JsonSerializer::SerializeToJson(record);
    // A null element read into a list of records is kept, and the writer refuses it by rule: nothing to compare.
    if (written.is_null()) return 0;
    GC_FUZZ_CHECK(written.is_object());
    const auto again = JsonSerializer::Deserialize<gc_fuzz::Reply>(written);
    GC_FUZZ_CHECK(again != nullptr);
    GC_FUZZ_CHECK(Dump(JsonSerializer::SerializeToJson(again)) == Dump(written));
    return 0;
}
