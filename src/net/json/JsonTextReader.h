#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/reflect/RecordDesc.h"
#include "engine/reflect/TypeDesc.h"

namespace Game::json_text {

// The direct road of a reply: records read straight from the reply's text in one walk, driven by each record's
// plan (its fields' names, types and offsets), without a parsed form. Only the plainest texts take it; everything
// else goes to JsonReply's parsed form, so values, failures and messages come from the general road.

// NUL bytes a text is followed by in its buffer: words are read eight bytes at a time and may pass its end, and
// the NULs end every scan without a bounds check.
constexpr std::size_t kPadding = 16;

// A member of the top object as written: its name (false `plainName` when the name holds an escape) and its value's
// text.
struct TopMember {
    std::string_view name;
    std::string_view value;
    bool plainName;
};

// Whether the text is one JSON object that both of the reply's parsers read alike and that the direct road can walk
// without checking it again: strictly the JSON grammar (valid UTF-8, no control bytes in texts, no surrogate
// escapes), nested at most kMaxDepth levels, integers of at most 18 digits (never -0), other numbers far from the
// double's limits. False for anything else, which is left to the parsers. `text` is followed by kPadding NUL bytes.
// `top` receives the top object's members in text order, `blanks` whether blanks stand anywhere outside texts.
constexpr int kMaxDepth = 64;
// With SSE2 the text is classified 64 bytes at a time and the grammar steps from structural byte to structural
// byte; IsPlainObjectScalar reads it byte by byte (the reference, and the check without SSE2). Both give the same
// answers, blanks and members.
bool IsPlainObject(std::string_view text, std::vector<TopMember>& top, bool& blanks);
bool IsPlainObjectScalar(std::string_view text, std::vector<TopMember>& top, bool& blanks);
// The block check's roads, by the vector instructions that classify the blocks: SSE2 (every x86-64 machine) and
// AVX2 (with the carry-less multiplication). IsPlainObject takes the widest road the machine can (asked once);
// every road gives the scalar check's answers, which the tests and the fuzz target hold each one to.
enum class BlockRoad { Sse2, Avx2 };
// Whether this build and this machine can take the road.
bool CanTake(BlockRoad road);
// The block check by the road (the scalar check where the road cannot be taken). With `copy` (room for the text and
// kPadding bytes) the text needs no padding: it is copied into `copy` on the way, the padding's NULs after it, and
// `top` points into the copy. The copy is whole when the answer is true; after false it may be cut short.
bool IsPlainObjectBy(BlockRoad road, std::string_view text, std::vector<TopMember>& top, bool& blanks,
                     char* copy = nullptr);
// IsPlainObject of a text copied on the way into `copy`, as IsPlainObjectBy copies it: one pass over the text.
bool CopyPlainObject(std::string_view text, char* copy, std::vector<TopMember>& top, bool& blanks);

// A new record of the type read from a text IsPlainObject accepted (`blanks` as it told), short keys expanded when
// `expand`; null, with
// nothing logged, when the type cannot be made or the text holds anything the direct road does not read plainly (a
// null, another JSON type than the field's, an escape in a name or a text, a name repeated or two names for one
// field, a value that does not fit): the caller then reads the text by the general road.
std::shared_ptr<void> ReadNew(const eng::reflect::RecordDesc& type, std::string_view text, bool expand, bool blanks);

// Values read the same way by the direct road and the parsed form's reader.

// A text of exactly the form "yyyy/M/d H:m:s" (four digits of year, one or two of each other part), taken as local
// time: an impossible date gives DateTime::MinValue, as the general road gives it. False, with nothing written, for
// any other text (left to the general road).
bool ReadPlainDate(std::string_view text, eng::DateTime& out);
// A member name or number of the enumeration; false, with nothing written, for any other text.
bool ReadEnumText(const eng::reflect::TypeDesc& type, std::string_view text, void* value);
// Whether expanding short keys renames or drops a member of this name.
bool IsShortKey(std::string_view name);

} // namespace Game::json_text
