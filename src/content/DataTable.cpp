#include "content/DataTable.h"

#include "content/TableText.h"
#include "engine/base/Log.h"
#include "engine/base/ShortText.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Large row blocks are laid out in huge pages where the kernel offers them on request (Linux, Android).
#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#if defined(MADV_HUGEPAGE)
#define GC_HUGE_PAGE_ROWS 1
#endif
#endif

// The leak checker scans the heap, not mapped memory: a mapped row block is named to it as a place to look for
// pointers, so that what the rows in it own is not taken for leaked.
#if defined(GC_HUGE_PAGE_ROWS) && defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(leak_sanitizer)
#define GC_ROWS_LEAK_ROOTS 1
#endif
#endif
#if defined(GC_HUGE_PAGE_ROWS) && (defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_LEAK__))
#define GC_ROWS_LEAK_ROOTS 1
#endif
#if defined(GC_ROWS_LEAK_ROOTS)
#include <sanitizer/lsan_interface.h>
#endif

namespace Game {

namespace {

using eng::reflect::Kind;
using table_text::CountMarks;
using table_text::ForEachMark;
using table_text::MarkCount;
using table_text::ParseNumber;
using table_text::SetterFor;
using table_text::Trim;

// What one bound column does to a row: the conversion of its field's kind, written at the field's place.
enum class CellOp : std::uint8_t { Skip, Text, OptionalText, Int32, Int64, Float, Bool, Enum };

CellOp OpFor(Kind kind) {
    switch (kind) {
    case Kind::String:
        return CellOp::Text;
    case Kind::OptionalString:
        return CellOp::OptionalText;
    case Kind::Int32:
        return CellOp::Int32;
    case Kind::Int64:
        return CellOp::Int64;
    case Kind::Float:
        return CellOp::Float;
    case Kind::Bool:
        return CellOp::Bool;
    case Kind::Enum:
        return CellOp::Enum;
    default:
        return CellOp::Skip;
    }
}

struct ColumnPlan {
    const eng::reflect::TypeDesc* type = nullptr; // the field's type (an enumeration names its values)
    std::uint32_t offset = 0;                     // of the field from the row's address
    CellOp op = CellOp::Skip;
    // A text field that every row given to the batches so far holds empty in the string's own buffer, as a fresh
    // row's copy of an empty default does: its cells are made into it with no test of what it held.
    bool fresh = false;
};

// The short road of the number cells: digits with an optional '-' (and for floats one '.'), read until the first
// other byte. Where that byte ends the cell, a number fit for the short road is written at once; any other cell
// (blanks, '+', an exponent, too many digits, not a number) goes to the full conversion, which gives the same value
// for the cells the short road takes.

// Eight bytes as a word, the first byte lowest: each digit's byte turned into its value (`nibbles`), and nonzero
// exactly in the bytes that are not digits (`other`: a high nibble other than 3, or a low one above 9).
struct DigitBytes {
    std::uint64_t nibbles;
    std::uint64_t other;
};

[[gnu::always_inline]] inline DigitBytes DigitBytesAt(const char* p) {
    std::uint64_t word = 0;
    std::memcpy(&word, p, sizeof word);
    const std::uint64_t nibbles = word ^ 0x3030303030303030u;
    return {nibbles, (nibbles & 0xF0F0F0F0F0F0F0F0u) |
                         (((nibbles & 0x0F0F0F0F0F0F0F0Fu) + 0x0606060606060606u) & 0x1010101010101010u)};
}

// The value of the `count` (1 to 8) digits at the start of the word, combined pairwise in three multiplications: the
// digits are moved to the top of the word, zeros before them, and the bytes after them shifted out.
[[gnu::always_inline]] inline std::uint64_t DigitsValue(std::uint64_t nibbles, unsigned count) {
    std::uint64_t d = (nibbles & 0x0F0F0F0F0F0F0F0Fu) << (8 * (8 - count));
    d = (d * 10 + (d >> 8)) & 0x00FF00FF00FF00FFu;
    d = (d * 100 + (d >> 16)) & 0x0000FFFF0000FFFFu;
    return (d * 10000 + (d >> 32)) & 0xFFFFFFFFu;
}

// Reads the run of decimal digits at p, moving p past it, into `value` (value * 10^count + the digits, wrapping past
// 19 digits) and returns how many there were. While eight bytes remain they are looked at as one word: the digits
// in it are found by their bytes' nibbles and combined pairwise in three multiplications, with no branch per digit.
[[gnu::always_inline]] inline std::size_t ReadDigits(const char*& p, const char* end, std::uint64_t& value) {
    static constexpr std::uint64_t kPow10[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};
    const char* const from = p;
    if constexpr (std::endian::native == std::endian::little) {
        while (end - p >= 8) {
            const DigitBytes bytes = DigitBytesAt(p);
            const std::uint64_t marks =
                (((bytes.other & 0x7F7F7F7F7F7F7F7Fu) + 0x7F7F7F7F7F7F7F7Fu) | bytes.other) & 0x8080808080808080u;
            const auto count = static_cast<unsigned>(marks == 0 ? 8 : std::countr_zero(marks) / 8);
            if (count == 0) {
                break;
            }
            value = value * kPow10[count] + DigitsValue(bytes.nibbles, count);
            p += count;
            if (count != 8) {
                return static_cast<std::size_t>(p - from);
            }
        }
    }
    for (; p != end && static_cast<unsigned char>(*p - '0') <= 9; ++p) {
        value = value * 10 + static_cast<unsigned>(*p - '0');
    }
    return static_cast<std::size_t>(p - from);
}

// Reads an integer prefix at p; `stop` is where the digits end. True when the prefix has 1 to digits10 digits (so
// it cannot overflow N), with `value` set.
template <class N>
[[gnu::always_inline]] inline bool ReadIntegerPrefix(const char* p, const char* end, const char*& stop, N& value) {
    constexpr std::ptrdiff_t kSafeDigits = std::numeric_limits<N>::digits10;
    const bool negative = p != end && *p == '-';
    const char* const first = p + (negative ? 1 : 0);
    std::uint64_t magnitude = 0; // wraps past 19 digits, which are then left to the full conversion
    const char* q = first;
    const auto count = static_cast<std::ptrdiff_t>(ReadDigits(q, end, magnitude));
    stop = q;
    if (count == 0 || count > kSafeDigits) {
        return false;
    }
    const auto signedValue = static_cast<std::int64_t>(magnitude);
    value = static_cast<N>(negative ? -signedValue : signedValue);
    return true;
}

// The float nearest digits / 10^fraction, negated when `negative`, for digits that are an exact double (at most 19
// places of value) and at most 19 places of fraction. True with `value` set: both the digits and the power of ten
// (at most 10^19) are exact doubles, so their quotient is the exact value rounded once, and rounding that double to
// float gives the float nearest the exact value unless the double lies exactly halfway between two floats. Every
// nonzero such value lies in the range of normal floats, where a halfway double is one whose 29 bits below a float's
// precision read 1000...0; those are left to the full conversion (false), which rounds correctly as well. Zero digits
// give a zero of the cell's sign (their product's bits lie nowhere near a halfway point).
[[gnu::always_inline]] inline bool FloatFromExactDigits(std::uint64_t digits, std::size_t fraction, bool negative,
                                                        float& value) {
    static constexpr double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,
                                        1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19};
    // The quotient's division is slow; the product by the double nearest 10^-fraction is within two units of its last
    // place of the exact value (two roundings, each within half a unit relative to the result). Both round to the
    // same float unless a float's halfway point lies between them, which would put the product's 29 bits below a
    // float's precision within two of 1000...0: within four of it, the quotient is taken as before.
    static constexpr double kInversePow10[] = {1e0,   1e-1,  1e-2,  1e-3,  1e-4,  1e-5,  1e-6,  1e-7,  1e-8,  1e-9,
                                               1e-10, 1e-11, 1e-12, 1e-13, 1e-14, 1e-15, 1e-16, 1e-17, 1e-18, 1e-19};
    constexpr std::uint64_t kBelowFloat = (std::uint64_t{1} << 29) - 1;
    constexpr std::uint64_t kHalfway = std::uint64_t{1} << 28;
    constexpr std::uint64_t kNearHalfway = 4;
    double rounded = static_cast<double>(digits) * kInversePow10[fraction];
    if ((std::bit_cast<std::uint64_t>(rounded) & kBelowFloat) - (kHalfway - kNearHalfway) <= 2 * kNearHalfway) {
        rounded = static_cast<double>(digits) / kPow10[fraction];
        if ((std::bit_cast<std::uint64_t>(rounded) & kBelowFloat) == kHalfway) {
            return false;
        }
    }
    const auto magnitude = static_cast<float>(rounded);
    value = negative ? -magnitude : magnitude;
    return true;
}

// The float nearest digits / 10^fraction (`count` digits in all), negated when `negative`: FloatFromExactDigits for 1
// to 19 digits of at most 2^53 (so that they are an exact double); false for any other.
[[gnu::always_inline]] inline bool FloatFromDigits(std::uint64_t digits, std::size_t count, std::size_t fraction,
                                                   bool negative, float& value) {
    if (count == 0 || count > 19 || digits > (std::uint64_t{1} << 53)) {
        return false;
    }
    return FloatFromExactDigits(digits, fraction, negative, value);
}

// Reads a plain decimal prefix ("12.5", "-0.25", "3", "5.", ".5") at p; `stop` is where it ends. True when
// FloatFromDigits takes its digits, with `value` set.
[[gnu::always_inline]] inline bool ReadFloatPrefix(const char* p, const char* end, const char*& stop, float& value) {
    const bool negative = p != end && *p == '-';
    p += negative ? 1 : 0;
    std::uint64_t digits = 0; // wraps past 19 digits, which are then left to the full conversion
    std::size_t count = ReadDigits(p, end, digits);
    std::size_t fraction = 0;
    if (p != end && *p == '.') {
        ++p;
        fraction = ReadDigits(p, end, digits);
        count += fraction;
    }
    stop = p;
    return FloatFromDigits(digits, count, fraction, negative, value);
}

template <class N> void WriteInteger(N& field, const char* text, std::size_t size) {
    const char* stop = nullptr;
    N value{};
    if (ReadIntegerPrefix(text, text + size, stop, value) && stop == text + size) {
        field = value;
        return;
    }
    ParseNumber(std::string_view(text, size), field);
}

void WriteFloat(float& field, const char* text, std::size_t size) {
    const char* stop = nullptr;
    float value = 0;
    if (ReadFloatPrefix(text, text + size, stop, value) && stop == text + size) {
        field = value;
        return;
    }
    ParseNumber(std::string_view(text, size), field);
}

// A text cell into its field. A field still empty, as a fresh row's are, is made anew from the cell, which spares
// the general replacement (its overlap and capacity cases) for the common case. Where kShortText bytes are readable
// from the cell's start (`readable`), a short cell is made by eng::ConstructShortText, without a call.
constexpr std::size_t kShortText = eng::kShortTextBytes;

[[gnu::always_inline]] inline void WriteText(std::string& field, const char* text, std::size_t size,
                                             std::size_t readable) {
    if (field.empty()) {
        std::destroy_at(&field);
        if (size <= kShortText && readable >= kShortText)
            eng::ConstructShortText(&field, text, size);
        else
            std::construct_at(&field, text, size);
    } else {
        field.assign(text, size);
    }
}

// A text cell into a field known to be empty in the string's own buffer (ColumnPlan::fresh), which holds no memory:
// a short cell's string is made anew over it without being destroyed first.
[[gnu::always_inline]] inline void WriteFreshText(std::string& field, const char* text, std::size_t size,
                                                  std::size_t readable) {
    if (size <= kShortText && readable >= kShortText)
        eng::ConstructShortText(&field, text, size);
    else
        WriteText(field, text, size, readable);
}

// Whether a text field is empty in the string's own buffer: a string of that capacity holds no memory.
inline bool EmptyInOwnBuffer(const std::string& field) {
    return field.empty() && field.capacity() == std::string().capacity();
}

// "1" or "true" in any case (table_text::IsTrueText), read as one word.
[[gnu::always_inline]] inline bool IsTrueCell(const char* text, std::size_t size) {
    if (size == 1) {
        return *text == '1';
    }
    if (size != 4) {
        return false;
    }
    std::uint32_t word = 0;
    std::uint32_t lower = 0;
    std::memcpy(&word, text, sizeof word);
    std::memcpy(&lower, "true", sizeof lower);
    // Setting bit 5 of each byte lowers the letters and maps no other byte onto one of "true".
    return (word | 0x20202020u) == lower;
}

// One bound cell into its field. A cell that is empty or exactly "0" keeps the field's default.
[[gnu::always_inline]] inline void WriteCell(const ColumnPlan& plan, char* row, const char* text, std::size_t size) {
    if (plan.op == CellOp::Skip || size == 0 || (size == 1 && *text == '0')) {
        return;
    }
    void* const field = row + plan.offset;
    switch (plan.op) {
    case CellOp::Skip:
        return;
    case CellOp::Text:
        WriteText(*static_cast<std::string*>(field), text, size, size);
        return;
    case CellOp::OptionalText:
        static_cast<std::optional<std::string>*>(field)->emplace(text, size);
        return;
    case CellOp::Int32:
        WriteInteger(*static_cast<std::int32_t*>(field), text, size);
        return;
    case CellOp::Int64:
        WriteInteger(*static_cast<std::int64_t*>(field), text, size);
        return;
    case CellOp::Float:
        WriteFloat(*static_cast<float*>(field), text, size);
        return;
    case CellOp::Bool:
        *static_cast<bool*>(field) = IsTrueCell(text, size);
        return;
    case CellOp::Enum:
        table_text::SetEnum(*plan.type, field, std::string_view(text, size));
        return;
    }
}

// How many records [from, to) holds: a record starts at `from` and after each line end unless another line end or
// the end of the text follows.
std::size_t CountLineStarts(const char* base, std::uint32_t from, std::uint32_t to) {
    const auto isEnd = [](char c) { return c == '\n' || c == '\r'; };
    if (from >= to) {
        return 0;
    }
    std::size_t count = isEnd(base[from]) ? 0 : 1;
    std::uint32_t at = from;
#if defined(__SSE2__)
    const __m128i lfBytes = _mm_set1_epi8('\n');
    const __m128i crBytes = _mm_set1_epi8('\r');
    const __m128i zero = _mm_setzero_si128();
    const auto ends = [&](const char* p) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        return _mm_or_si128(_mm_cmpeq_epi8(v, lfBytes), _mm_cmpeq_epi8(v, crBytes));
    };
    // Per-byte counters (a line start compares as -1), summed before they can wrap.
    __m128i starts = zero;
    int pending = 0;
    const auto flush = [&] {
        const __m128i sum = _mm_sad_epu8(starts, zero);
        count += static_cast<std::size_t>(_mm_cvtsi128_si32(sum) + _mm_extract_epi16(sum, 4));
        starts = zero;
        pending = 0;
    };
    for (; to - at > 16; at += 16) {
        starts = _mm_sub_epi8(starts, _mm_andnot_si128(ends(base + at + 1), ends(base + at)));
        if (++pending == 255) {
            flush();
        }
    }
    flush();
#endif
    for (; at + 1 < to; ++at) {
        count += isEnd(base[at]) && !isEnd(base[at + 1]) ? 1 : 0;
    }
    return count;
}

#if defined(GC_HUGE_PAGE_ROWS)
constexpr std::size_t kHugePage = std::size_t{2} << 20;

template <class N> N RoundUp(N value, std::size_t to) {
    return static_cast<N>((value + to - 1) / to * to);
}

std::size_t SmallPage() {
    static const std::size_t size = [] {
        const long page = ::sysconf(_SC_PAGESIZE);
        return page > 0 ? static_cast<std::size_t>(page) : std::size_t{4096};
    }();
    return size;
}
#endif

// The fused road reads each cell while it looks for the cell's end. A separator that the short road of the numbers
// reads as part of a number (a digit, '-', '.') would be read into the number, and a separator that is a line end
// would end the record; tables split by one of those take the split-then-write road.
bool TakesFusedRoad(char sep) {
    return (sep < '0' || sep > '9') && sep != '-' && sep != '.' && sep != '\n' && sep != '\r';
}

inline bool IsMark(char c, char sep) {
    return c == sep || c == '\n' || c == '\r';
}

// The first separator or line end at or after p, or end.
inline const char* NextMark(const char* p, const char* end, char sep) {
#if defined(__SSE2__)
    const __m128i sepBytes = _mm_set1_epi8(sep);
    const __m128i lfBytes = _mm_set1_epi8('\n');
    const __m128i crBytes = _mm_set1_epi8('\r');
    for (; end - p >= 16; p += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i hit = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, sepBytes), _mm_cmpeq_epi8(v, lfBytes)),
                                         _mm_cmpeq_epi8(v, crBytes));
        if (const auto mask = static_cast<unsigned>(_mm_movemask_epi8(hit)); mask != 0) {
            return p + std::countr_zero(mask);
        }
    }
#endif
    while (p != end && !IsMark(*p, sep)) {
        ++p;
    }
    return p;
}

// The first line end at or after p, or end.
inline const char* NextLineEnd(const char* p, const char* end) {
#if defined(__SSE2__)
    const __m128i lfBytes = _mm_set1_epi8('\n');
    const __m128i crBytes = _mm_set1_epi8('\r');
    for (; end - p >= 16; p += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i hit = _mm_or_si128(_mm_cmpeq_epi8(v, lfBytes), _mm_cmpeq_epi8(v, crBytes));
        if (const auto mask = static_cast<unsigned>(_mm_movemask_epi8(hit)); mask != 0) {
            return p + std::countr_zero(mask);
        }
    }
#endif
    while (p != end && *p != '\n' && *p != '\r') {
        ++p;
    }
    return p;
}

// A number cell from p: where the short road's prefix is the whole cell it is written at once (a cell of exactly
// "0" keeps the default); any other cell is found to its end and given to the full conversion.
template <class N> inline const char* ReadNumberCell(N& field, const char* p, const char* end, char sep) {
    const char* stop = p;
    N value{};
    bool shortRoad = false;
    if constexpr (std::is_same_v<N, float>) {
        shortRoad = ReadFloatPrefix(p, end, stop, value);
    } else {
        shortRoad = ReadIntegerPrefix(p, end, stop, value);
    }
    if (shortRoad && (stop == end || IsMark(*stop, sep))) {
        if (stop - p != 1 || *p != '0') {
            field = value;
        }
        return stop;
    }
    const char* const cellEnd = NextMark(stop, end, sep);
    const auto size = static_cast<std::size_t>(cellEnd - p);
    if (size != 0 && (size != 1 || *p != '0')) {
        ParseNumber(std::string_view(p, size), field);
    }
    return cellEnd;
}

// One cell read from p and written into its field by the column's plan; returns the cell's end (the separator or
// line end after it, or the end of the text).
[[gnu::always_inline]] inline const char* ReadCell(const ColumnPlan& plan, char* row, const char* p, const char* end,
                                                   char sep) {
    switch (plan.op) {
    case CellOp::Int32:
        return ReadNumberCell(*reinterpret_cast<std::int32_t*>(row + plan.offset), p, end, sep);
    case CellOp::Int64:
        return ReadNumberCell(*reinterpret_cast<std::int64_t*>(row + plan.offset), p, end, sep);
    case CellOp::Float:
        return ReadNumberCell(*reinterpret_cast<float*>(row + plan.offset), p, end, sep);
    case CellOp::Text: {
        const char* const stop = NextMark(p, end, sep);
        const auto size = static_cast<std::size_t>(stop - p);
        if (size > 1 || (size == 1 && *p != '0')) {
            WriteText(*reinterpret_cast<std::string*>(row + plan.offset), p, size, static_cast<std::size_t>(end - p));
        }
        return stop;
    }
    default: {
        const char* const stop = NextMark(p, end, sep);
        WriteCell(plan, row, p, static_cast<std::size_t>(stop - p));
        return stop;
    }
    }
}

// The cells of one record from p, from column `column` on, each read as its end is looked for (ReadCell); returns
// the record's end (its line end, or the end of the text).
inline const char* ScanCells(const ColumnPlan* plan, std::size_t planCount, std::size_t column, char* row,
                             const char* p, const char* end, char sep) {
    for (;; ++column) {
        if (column == planCount) {
            return NextLineEnd(p, end); // the columns after the last bound one
        }
        p = ReadCell(plan[column], row, p, end, sep);
        if (p == end || *p != sep) {
            return p;
        }
        ++p;
    }
}

#if defined(__SSE2__)
// The marks (separators and line ends) and the line ends alone among the 64 bytes from p, as bits (bit i: p[i]).
struct WindowMarks {
    std::uint64_t marks;
    std::uint64_t lineEnds;
};

// `sepBytes` holds the separator in each byte.
[[gnu::always_inline]] inline WindowMarks MarksAt(const char* p, __m128i sepBytes) {
    const __m128i lfBytes = _mm_set1_epi8('\n');
    const __m128i crBytes = _mm_set1_epi8('\r');
    WindowMarks w{0, 0};
    for (int i = 0; i < 4; ++i) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * i));
        const __m128i ends = _mm_or_si128(_mm_cmpeq_epi8(v, lfBytes), _mm_cmpeq_epi8(v, crBytes));
        const __m128i marks = _mm_or_si128(ends, _mm_cmpeq_epi8(v, sepBytes));
        w.marks |= static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(marks))) << (16 * i);
        w.lineEnds |= static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(ends))) << (16 * i);
    }
    return w;
}

[[gnu::always_inline]] inline WindowMarks MarksAt(const char* p, char sep) {
    return MarksAt(p, _mm_set1_epi8(sep));
}
#endif

// How many bytes from a number cell's start the word road may read: a cell of up to 17 bytes whose digits are read in
// one register of sixteen bytes from after the sign, or without SSE2 as words of eight bytes per part.
constexpr std::ptrdiff_t kWordReach = 40;

#if !defined(__SSE2__)
// The digits of [p, p + n), 1 <= n <= 8, read as one word (eight bytes readable at p): true with their value when all
// n bytes are digits. The bytes after them are shifted out unread.
[[gnu::always_inline]] inline bool DigitWord(const char* p, std::size_t n, std::uint64_t& value) {
    const DigitBytes bytes = DigitBytesAt(p);
    if ((bytes.other << (8 * (8 - n))) != 0) {
        return false;
    }
    value = DigitsValue(bytes.nibbles, static_cast<unsigned>(n));
    return true;
}

// The digits of [p, p + n), n <= 16 (sixteen bytes readable at p), as DigitWord; an empty run is 0.
[[gnu::always_inline]] inline bool DigitRun(const char* p, std::size_t n, std::uint64_t& value) {
    if (n <= 8) {
        value = 0;
        return n == 0 || DigitWord(p, n, value);
    }
    std::uint64_t high = 0;
    std::uint64_t low = 0;
    if (!DigitWord(p, n - 8, high) || !DigitWord(p + n - 8, 8, low)) {
        return false;
    }
    value = high * 100000000u + low;
    return true;
}
#endif

#if defined(__SSE2__)
// The inverse of 5^j modulo 2^64 (5^j is odd), j = 0 to 16: an exact division by 10^j is a shift by j and a
// multiplication by it.
constexpr std::uint64_t InverseOdd(std::uint64_t a) {
    std::uint64_t x = a; // right in the lowest three bits, as a * a = 1 modulo 8 for any odd a
    for (int i = 0; i < 5; ++i) {
        x *= 2 - a * x; // each step doubles the bits that are right
    }
    return x;
}
constexpr auto kInversePow5 = [] {
    std::array<std::uint64_t, 17> inverse{};
    std::uint64_t pow5 = 1;
    for (std::size_t j = 0; j < inverse.size(); ++j, pow5 *= 5) {
        inverse[j] = InverseOdd(pow5);
    }
    return inverse;
}();

// Sixteen bytes that keep the first k (0 to 16) of a register: loaded from kFirstBytes + 16 - k.
alignas(16) constexpr std::uint8_t kFirstBytes[32] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                                      0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0,    0,    0,    0,    0,    0,
                                                      0,    0,    0,    0,    0,    0,    0,    0,    0,    0};
[[gnu::always_inline]] inline __m128i FirstBytes(std::size_t k) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(kFirstBytes + 16 - k));
}

// The sixteen digit values of a register (the first byte the most significant, each 0 to 9) as one number, combined
// pairwise in three multiply-adds of the lanes: pairs, then groups of four, then of eight.
[[gnu::always_inline]] inline std::uint64_t SixteenDigitsValue(__m128i digits) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i tens = _mm_set1_epi32(0x0001000A);         // 10, 1 in each pair of 16-bit lanes
    const __m128i hundreds = _mm_set1_epi32(0x00010064);     // 100, 1
    const __m128i tenThousands = _mm_set1_epi32(0x00012710); // 10000, 1
    const __m128i pairs = _mm_packs_epi32(_mm_madd_epi16(_mm_unpacklo_epi8(digits, zero), tens),
                                          _mm_madd_epi16(_mm_unpackhi_epi8(digits, zero), tens));
    const __m128i fours = _mm_madd_epi16(pairs, hundreds);
    const __m128i eights = _mm_madd_epi16(_mm_packs_epi32(fours, fours), tenThousands);
    std::uint64_t both = 0;
    _mm_storel_epi64(reinterpret_cast<__m128i*>(&both), eights);
    return (both & 0xFFFFFFFFu) * 100000000u + (both >> 32);
}

// The digits of the cell [q, q + n), 1 <= n <= 16, sixteen bytes readable at q, read in one register; for a float
// one '.' may stand among them (`dotAllowed`), whose place is given in `whole` (n when there is none). True with the
// digits (the dot left out) as sixteen places, `scaled` = their value times 10^(16 - count), and their count when
// every other byte is a digit: the digits are gathered at the front of the register, the bytes after them cleared.
[[gnu::always_inline]] inline bool ReadScaledDigits(const char* q, std::size_t n, bool dotAllowed,
                                                    std::uint64_t& scaled, std::size_t& count, std::size_t& whole) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q));
    const __m128i values = _mm_sub_epi8(bytes, _mm_set1_epi8('0'));
    const __m128i nine = _mm_set1_epi8(9);
    const __m128i digitBytes = _mm_cmpeq_epi8(_mm_max_epu8(values, nine), nine);
    const auto digits = static_cast<unsigned>(_mm_movemask_epi8(digitBytes));
    const unsigned past = 1u << n; // the bit of the byte after the cell
    const unsigned cell = past - 1;
    unsigned dot = 0;
    whole = n;
    if (dotAllowed) {
        const auto dots = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('.')))) & cell;
        dot = dots & (0u - dots); // the first dot; a second one is not a digit and fails below
        whole = static_cast<unsigned>(std::countr_zero(dots | past)); // n when there is none
    }
    if (((digits | dot) & cell) != cell) {
        return false;
    }
    count = n - (dot != 0 ? 1 : 0);
    // The digits before the dot stay; those after it move one byte toward the front, over the dot's byte, which is
    // cleared with the bytes after the cell.
    const __m128i kept = FirstBytes(n);
    __m128i gathered = _mm_and_si128(values, kept);
    if (dotAllowed) {
        gathered = _mm_and_si128(gathered, digitBytes);
        const __m128i front = FirstBytes(whole);
        gathered = _mm_or_si128(_mm_and_si128(gathered, front), _mm_srli_si128(_mm_andnot_si128(front, gathered), 1));
    }
    scaled = SixteenDigitsValue(gathered);
    return true;
}

// As ReadScaledDigits, with the digits' own value: the factor 10^(16 - count) taken back by an exact division.
[[gnu::always_inline]] inline bool ReadDigitRegister(const char* q, std::size_t n, bool dotAllowed,
                                                     std::uint64_t& value, std::size_t& count, std::size_t& whole) {
    std::uint64_t scaled = 0;
    if (!ReadScaledDigits(q, n, dotAllowed, scaled, count, whole)) {
        return false;
    }
    const std::size_t zeros = 16 - count;
    value = (scaled >> zeros) * kInversePow5[zeros];
    return true;
}
#endif

// The short road of a number cell [p, stop) whose length is known, its digits read in one register or as whole words
// (kWordReach bytes readable at p): true with `value` set for exactly the cells the short road's prefix takes whole
// (ReadIntegerPrefix, ReadFloatPrefix) of at most 16 digits after the sign, with the same value; false for any other
// cell.
template <class N> [[gnu::always_inline]] inline bool ReadWordNumber(const char* p, const char* stop, N& value) {
    if constexpr (std::endian::native != std::endian::little) {
        return false;
    }
    const bool negative = *p == '-';
    const char* const q = p + (negative ? 1 : 0);
    const auto n = static_cast<std::size_t>(stop - q);
    if constexpr (std::is_same_v<N, float>) {
        if (n == 0 || n > 16) {
            return false;
        }
#if defined(__SSE2__)
        std::uint64_t digits = 0;
        std::size_t count = 0;
        std::size_t whole = 0;
        // The digits as sixteen places are the value times 10^(16 - whole), an exact double for up to fifteen
        // digits: they leave a factor 10 in the places, and half of them is below 2^53. Sixteen digits (no dot) and
        // none at all go to the prefix, which gives the same value, in one test.
        if (!ReadScaledDigits(q, n, true, digits, count, whole) || count - 1 >= 15) {
            return false;
        }
        return FloatFromExactDigits(digits, 16 - whole, negative, value);
#else
        const void* const dot = std::memchr(q, '.', n);
        const std::size_t whole = dot != nullptr ? static_cast<std::size_t>(static_cast<const char*>(dot) - q) : n;
        const std::size_t fraction = whole < n ? n - whole - 1 : 0;
        std::uint64_t integral = 0;
        std::uint64_t decimals = 0;
        if (!DigitRun(q, whole, integral) || !DigitRun(q + whole + 1, fraction, decimals)) {
            return false;
        }
        static constexpr std::uint64_t kPow10[] = {1,
                                                   10,
                                                   100,
                                                   1000,
                                                   10000,
                                                   100000,
                                                   1000000,
                                                   10000000,
                                                   100000000,
                                                   1000000000,
                                                   10000000000,
                                                   100000000000,
                                                   1000000000000,
                                                   10000000000000,
                                                   100000000000000,
                                                   1000000000000000};
        return FloatFromDigits(integral * kPow10[fraction] + decimals, whole + fraction, fraction, negative, value);
#endif
    } else {
        if (n - 1 < 2) {
            // One or two digits, the commonest numbers of the tables, without the word's arithmetic.
            const unsigned first = static_cast<unsigned char>(q[0]) - unsigned{'0'};
            const unsigned last = static_cast<unsigned char>(q[n - 1]) - unsigned{'0'};
            if (first > 9 || last > 9) {
                return false;
            }
            const auto magnitude = static_cast<std::int64_t>(n == 1 ? first : first * 10 + last);
            value = static_cast<N>(negative ? -magnitude : magnitude);
            return true;
        }
        if (n == 0 || n > 16 || n > static_cast<std::size_t>(std::numeric_limits<N>::digits10)) {
            return false;
        }
        std::uint64_t magnitude = 0;
#if defined(__SSE2__)
        std::size_t count = 0;
        std::size_t whole = 0;
        if (!ReadDigitRegister(q, n, false, magnitude, count, whole)) {
            return false;
        }
#else
        if (!DigitRun(q, n, magnitude)) {
            return false;
        }
#endif
        const auto signedValue = static_cast<std::int64_t>(magnitude);
        value = static_cast<N>(negative ? -signedValue : signedValue);
        return true;
    }
}

// A number cell [p, stop) that the word road does not take: by the short road's prefix (which may read words up to
// `end`), else the full conversion. Out of line and cold, so that the loops of the number columns keep their values
// in registers rather than on the stack beside this road's.
template <class N>
[[gnu::noinline, gnu::cold]] void ReadNumberByPrefix(N& field, const char* p, const char* stop, const char* end) {
    const auto size = static_cast<std::size_t>(stop - p);
    N value{};
    const char* read = p;
    bool shortRoad = false;
    if constexpr (std::is_same_v<N, float>) {
        shortRoad = ReadFloatPrefix(p, end, read, value);
    } else {
        shortRoad = ReadIntegerPrefix(p, end, read, value);
    }
    if (shortRoad && read == stop) {
        field = value;
        return;
    }
    ParseNumber(std::string_view(p, size), field);
}

// A number cell whose end is known, kWordReach bytes readable from its start: empty or exactly "0" keeps the default;
// else the short road when the cell is one of its numbers (read whole, else by its prefix), else the full
// conversion. The prefix may read words up to `end`: it stops at the cell's end, which is a mark, never a byte of a
// number.
template <class N>
[[gnu::always_inline]] inline void ReadBoundedNumber(N& field, const char* p, const char* stop, const char* end) {
    const auto size = static_cast<std::size_t>(stop - p);
    if (size == 0 || (size == 1 && *p == '0')) {
        return;
    }
    N value{};
    if (ReadWordNumber(p, stop, value)) {
        field = value;
        return;
    }
    ReadNumberByPrefix(field, p, stop, end);
}

// One cell [p, stop) written into its field by the column's plan, kWordReach bytes readable from its start; a text
// cell by WriteFreshText when `Fresh`.
template <bool Fresh = false>
[[gnu::always_inline]] inline void ReadBoundedCell(const ColumnPlan& plan, char* row, const char* p, const char* stop,
                                                   const char* end) {
    switch (plan.op) {
    case CellOp::Int32:
        ReadBoundedNumber(*reinterpret_cast<std::int32_t*>(row + plan.offset), p, stop, end);
        return;
    case CellOp::Int64:
        ReadBoundedNumber(*reinterpret_cast<std::int64_t*>(row + plan.offset), p, stop, end);
        return;
    case CellOp::Float:
        ReadBoundedNumber(*reinterpret_cast<float*>(row + plan.offset), p, stop, end);
        return;
    case CellOp::Text: {
        const auto size = static_cast<std::size_t>(stop - p);
        if (size > 1 || (size == 1 && *p != '0')) {
            if constexpr (Fresh) {
                WriteFreshText(*reinterpret_cast<std::string*>(row + plan.offset), p, size, kShortText);
            } else {
                WriteText(*reinterpret_cast<std::string*>(row + plan.offset), p, size, kShortText);
            }
        }
        return;
    }
    case CellOp::Bool: {
        const auto size = static_cast<std::size_t>(stop - p);
        if (size != 0 && (size != 1 || *p != '0')) {
            *reinterpret_cast<bool*>(row + plan.offset) = IsTrueCell(p, size);
        }
        return;
    }
    default:
        WriteCell(plan, row, p, static_cast<std::size_t>(stop - p));
        return;
    }
}

// One record from p, which starts it; returns where the next record may start: past the record's line end, with at
// most further line ends before it (or the end of the text). Where 64 bytes and kWordReach more remain (so that each
// cell that starts among the 64 has kWordReach bytes readable), the marks among the 64 are found at once, so that
// each cell's bounds come from one bit each and no cell waits on the scan of the one before; the marks after the
// record's line end are dropped, so that its last cell is the one whose end is that line end. The columns of a record
// that goes on past those bytes, and the records of the text's last 104 bytes, are read by ScanCells.
inline const char* ReadRecord(const ColumnPlan* plan, std::size_t planCount, char* row, const char* p, const char* end,
                              char sep) {
#if defined(__SSE2__)
    if (end - p >= 64 + kWordReach) {
        const WindowMarks window = MarksAt(p, sep);
        const auto lineEnd = static_cast<unsigned>(window.lineEnds != 0 ? std::countr_zero(window.lineEnds) : 64);
        std::uint64_t marks = lineEnd < 64 ? window.marks & ((std::uint64_t{2} << lineEnd) - 1) : window.marks;
        // The first byte after the line end that ends no line, when the window holds one; else the window's end.
        const std::uint64_t after = lineEnd < 64 ? ~window.lineEnds & (~std::uint64_t{1} << lineEnd) : 0;
        const char* const next = after != 0 ? p + std::countr_zero(after) : p + 64;
        const char* cell = p;
        const ColumnPlan* const last = plan + planCount;
        for (const ColumnPlan* column = plan; column != last; ++column) {
            if (marks == 0) {
                return ScanCells(plan, planCount, static_cast<std::size_t>(column - plan), row, cell, end, sep);
            }
            const auto at = static_cast<unsigned>(std::countr_zero(marks));
            marks &= marks - 1;
            ReadBoundedCell(*column, row, cell, p + at, end);
            if (at == lineEnd) {
                return next;
            }
            cell = p + at + 1;
        }
        // The columns after the last bound one, to the line end.
        return lineEnd < 64 ? next : NextLineEnd(cell, end);
    }
#endif
    return ScanCells(plan, planCount, 0, row, p, end, sep);
}

#if defined(__SSE2__)
// Records whose planned cells all end in their window, kept until a batch is full (or the text ends) and then
// converted column by column: each column's conversion runs over the batch in a loop of its own kind, with no choice
// of kind per cell, and the cells of neighbouring records, independent of one another, overlap in the processor.
constexpr std::size_t kBatchRecords = 64;

struct WindowBatch {
    explicit WindowBatch(char sep) : sepBytes(_mm_set1_epi8(sep)) {}
    __m128i sepBytes; // the separator in each byte, made once for the windows' marks
    std::size_t count = 0;
    const char* records[kBatchRecords]; // each record's start, kWordReach bytes readable past its window
    char* rows[kBatchRecords];
    // Where each planned cell starts, from its record's start: cell c is [starts[c], starts[c + 1] - 1).
    std::uint8_t starts[kBatchRecords][65];
};

// One record from p, which starts it, as ReadRecord: its cells' starts and its row kept in the batch when each planned
// cell ends in its window (kWordReach bytes readable after it), else read at once. Returns where the next record may
// start.
inline const char* TakeRecord(const ColumnPlan* plan, std::size_t planCount, char* row, const char* p, const char* end,
                              char sep, WindowBatch& batch) {
    if (end - p >= 64 + kWordReach) {
        const WindowMarks window = MarksAt(p, batch.sepBytes);
        const auto lineEnd = static_cast<unsigned>(window.lineEnds != 0 ? std::countr_zero(window.lineEnds) : 64);
        std::uint64_t marks = lineEnd < 64 ? window.marks & ((std::uint64_t{2} << lineEnd) - 1) : window.marks;
        const std::size_t r = batch.count;
        std::uint8_t* const starts = batch.starts[r];
        starts[0] = 0;
        std::size_t c = 0;
        for (; c < planCount && marks != 0; ++c) {
            starts[c + 1] = static_cast<std::uint8_t>(__builtin_ctzll(marks) + 1);
            marks &= marks - 1;
        }
        if (c == planCount) {
            // Every planned cell ends in the window: the record waits in the batch.
            batch.count = r + 1;
            batch.records[r] = p;
            batch.rows[r] = row;
            if (lineEnd == 64) {
                return NextLineEnd(p + starts[planCount], end); // the columns after the last bound one
            }
            const std::uint64_t after = ~window.lineEnds & (~std::uint64_t{1} << lineEnd);
            return after != 0 ? p + std::countr_zero(after) : p + 64;
        }
    }
    return ReadRecord(plan, planCount, row, p, end, sep);
}

// One column of the batch's records, every cell by the conversion of kind Op.
template <CellOp Op, bool Fresh = false>
[[gnu::noinline]] void FillColumn(const ColumnPlan& plan, std::size_t column, const WindowBatch& batch,
                                  const char* end) {
    ColumnPlan fixed = plan;
    fixed.op = Op;
    // The count is read once: the writes into the rows could otherwise be taken to change it.
    const std::size_t count = batch.count;
#pragma GCC unroll 4
    for (std::size_t r = 0; r < count; ++r) {
        const char* const record = batch.records[r];
        const std::uint8_t* const starts = batch.starts[r];
        ReadBoundedCell<Fresh>(fixed, batch.rows[r], record + starts[column], record + starts[column + 1] - 1, end);
    }
}

// Converts the batch's records, column by column, and empties it.
inline void FillBatch(const ColumnPlan* plan, std::size_t planCount, WindowBatch& batch, const char* end) {
    for (std::size_t c = 0; c < planCount && batch.count != 0; ++c) {
        switch (plan[c].op) {
        case CellOp::Skip:
            break;
        case CellOp::Text:
            if (plan[c].fresh) {
                FillColumn<CellOp::Text, true>(plan[c], c, batch, end);
            } else {
                FillColumn<CellOp::Text>(plan[c], c, batch, end);
            }
            break;
        case CellOp::OptionalText:
            FillColumn<CellOp::OptionalText>(plan[c], c, batch, end);
            break;
        case CellOp::Int32:
            FillColumn<CellOp::Int32>(plan[c], c, batch, end);
            break;
        case CellOp::Int64:
            FillColumn<CellOp::Int64>(plan[c], c, batch, end);
            break;
        case CellOp::Float:
            FillColumn<CellOp::Float>(plan[c], c, batch, end);
            break;
        case CellOp::Bool:
            FillColumn<CellOp::Bool>(plan[c], c, batch, end);
            break;
        case CellOp::Enum:
            FillColumn<CellOp::Enum>(plan[c], c, batch, end);
            break;
        }
    }
    batch.count = 0;
}
#endif

} // namespace

DataTable::DataTable(std::string text, char splitChar) : owned_(std::move(text)), text_(owned_), splitChar_(splitChar) {
    Parse();
}

DataTable::DataTable(Viewed, std::string_view text, char splitChar) : text_(text), splitChar_(splitChar) {
    Parse();
}

void DataTable::Parse() {
    const char* p = text_.data();
    const char* const end = p + text_.size();
    const char sep = splitChar_;
    if (p == end) {
        return;
    }
    if (text_.size() >= std::numeric_limits<std::uint32_t>::max()) {
        eng::log::Error("design table of {} bytes refused: tables are limited to 4 GiB", text_.size());
        return;
    }

    // Header: every cell trimmed; a later cell of the same name replaces the earlier index.
    {
        const char* cell = p;
        int index = 0;
        auto addColumn = [&](const char* from, const char* to) {
            std::string name(Trim(std::string_view(from, static_cast<std::size_t>(to - from))));
            m_ColumnNameIndexMap.insert_or_assign(name, index++);
            columnNames_.push_back(std::move(name));
        };
        while (p != end && *p != '\n' && *p != '\r') {
            if (*p == sep) {
                addColumn(cell, p);
                cell = p + 1;
            }
            ++p;
        }
        addColumn(cell, p);
    }

    if (p != end) {
        dataStart_ = static_cast<std::uint32_t>(p - text_.data()) + 1;
    }
}

// Every line end (LF or CR) closes a line; a CR LF pair and blank lines leave empty lines, which are skipped, so
// each line end can be taken alone. A record's cells start at its line's start and after each separator in it.
// For each record in order: begin() once its line is known not to be empty, then cell(column, start, stop) for each
// of its cells, then end(lineEnd).
template <class OnBegin, class OnCell, class OnEnd>
void DataTable::ForEachCell(OnBegin&& begin, OnCell&& cell, OnEnd&& end) const {
    const char* const base = text_.data();
    const auto size = static_cast<std::uint32_t>(text_.size());
    if (dataStart_ == 0 || dataStart_ > size) {
        return;
    }
    std::uint32_t cellStart = dataStart_;
    std::uint32_t column = 0;
    bool open = false; // begin() has been called for the current line
    ForEachMark(base, dataStart_, size, splitChar_, [&](std::uint32_t at, bool lineEnd) {
        if (!open) {
            if (lineEnd && at == cellStart) {
                cellStart = at + 1; // an empty line
                return;
            }
            begin();
            open = true;
        }
        cell(column, cellStart, at);
        cellStart = at + 1;
        if (lineEnd) {
            end(at);
            open = false;
            column = 0;
        } else {
            ++column;
        }
    });
    if (open || cellStart < size) {
        if (!open) {
            begin();
        }
        cell(column, cellStart, size);
        end(size);
    }
}

void DataTable::EnsureIndex() const {
    if (indexed_) {
        return;
    }
    indexed_ = true;
    if (dataStart_ != 0) {
        // Every record has one cell more than its separators, and there are no more records than line ends + 1.
        const MarkCount count =
            CountMarks(text_.data(), dataStart_, static_cast<std::uint32_t>(text_.size()), splitChar_);
        cells_.reserve(count.separators + count.lineEnds + 1);
        records_.reserve(count.lineEnds + 1);
    }
    std::uint32_t first = 0;
    ForEachCell([this, &first] { first = static_cast<std::uint32_t>(cells_.size()); },
                [this](std::uint32_t, std::uint32_t start, std::uint32_t) { cells_.push_back(start); },
                [this, &first](std::uint32_t lineEnd) {
                    records_.push_back({first, static_cast<std::uint32_t>(cells_.size()) - first, lineEnd});
                });
}

std::size_t DataTable::EstimateRecords() const {
    if (indexed_ || dataStart_ == 0) {
        return records_.size();
    }
    const char* const base = text_.data();
    const auto size = static_cast<std::uint32_t>(text_.size());
    constexpr std::uint32_t kSamples = 16;
    constexpr std::uint32_t kSampleBytes = 4096;
    if (dataStart_ >= size || size - dataStart_ <= kSamples * kSampleBytes * 4) {
        return CountLineStarts(base, dataStart_, size);
    }
    // Line starts after a line end inside each sample, scaled to the whole text, with a sixteenth more to spare.
    const std::uint64_t data = size - dataStart_;
    std::uint64_t starts = 0;
    for (std::uint32_t i = 0; i < kSamples; ++i) {
        const auto from = static_cast<std::uint32_t>(dataStart_ + (data - kSampleBytes) * i / (kSamples - 1));
        const bool opens = base[from] != '\n' && base[from] != '\r';
        starts += CountLineStarts(base, from, from + kSampleBytes) - (opens ? 1 : 0);
    }
    const std::uint64_t estimate = starts * data / (std::uint64_t{kSamples} * kSampleBytes);
    return static_cast<std::size_t>(estimate + estimate / 16 + 1);
}

void* DataTable::AllocateRows(std::size_t bytes, std::size_t alignment) {
#if defined(GC_HUGE_PAGE_ROWS)
    if (bytes >= kHugePage) {
        // Mapped with room to start on a huge page; the rest before and after is given back.
        const std::size_t mapped = RoundUp(bytes, SmallPage());
        void* const raw =
            ::mmap(nullptr, mapped + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (raw == MAP_FAILED) {
            throw std::bad_alloc();
        }
        const auto from = reinterpret_cast<std::uintptr_t>(raw);
        const std::uintptr_t start = RoundUp(from, kHugePage);
        if (start != from) {
            ::munmap(raw, start - from);
        }
        if (const std::size_t after = kHugePage - (start - from); after != 0) {
            ::munmap(reinterpret_cast<void*>(start + mapped), after);
        }
        // Only whole huge pages are advised: the tail stays in small pages, so no memory past the rows is backed.
        ::madvise(reinterpret_cast<void*>(start), bytes / kHugePage * kHugePage, MADV_HUGEPAGE);
#if defined(GC_ROWS_LEAK_ROOTS)
        __lsan_register_root_region(reinterpret_cast<void*>(start), mapped);
#endif
        return reinterpret_cast<void*>(start);
    }
#endif
    return ::operator new(bytes, std::align_val_t(alignment));
}

void DataTable::FreeRows(void* rows, std::size_t bytes, std::size_t alignment) {
#if defined(GC_HUGE_PAGE_ROWS)
    if (bytes >= kHugePage) {
#if defined(GC_ROWS_LEAK_ROOTS)
        __lsan_unregister_root_region(rows, RoundUp(bytes, SmallPage()));
#endif
        ::munmap(rows, RoundUp(bytes, SmallPage()));
        return;
    }
#endif
    ::operator delete(rows, std::align_val_t(alignment));
}

int DataTable::RecordCount() const {
    EnsureIndex();
    return static_cast<int>(records_.size());
}

int DataTable::ColumnIndex(std::string_view name) const {
    const auto it = m_ColumnNameIndexMap.find(std::string(name));
    return it == m_ColumnNameIndexMap.end() ? -1 : it->second;
}

std::optional<std::string_view> DataTable::ColumnName(int columnIndex) const {
    if (columnIndex < 0 || columnIndex >= ColumnCount()) {
        return std::nullopt;
    }
    return std::string_view(columnNames_[static_cast<std::size_t>(columnIndex)]);
}

std::optional<std::string_view> DataTable::GetDataByIndex(int rowIndex, int columnIndex) const {
    if (rowIndex < 0 || rowIndex >= RecordCount() || columnIndex < 0) {
        return std::nullopt;
    }
    const Record& r = records_[static_cast<std::size_t>(rowIndex)];
    if (static_cast<std::size_t>(columnIndex) >= r.cellCount) {
        return std::nullopt;
    }
    return CellOf(&cells_[r.firstCell], r.cellCount, r.lineEnd, static_cast<std::size_t>(columnIndex));
}

std::optional<std::string_view> DataTable::GetData(int rowIndex, std::string_view columnName) const {
    const int column = ColumnIndex(columnName);
    if (column < 0) {
        return std::nullopt;
    }
    return GetDataByIndex(rowIndex, column);
}

int DataTable::GetIntDataByIndex(int rowIndex, int columnIndex) const {
    int value = 0;
    if (auto cell = GetDataByIndex(rowIndex, columnIndex)) {
        ParseNumber(*cell, value);
    }
    return value;
}

int DataTable::GetIntData(int rowIndex, std::string_view columnName) const {
    return GetIntDataByIndex(rowIndex, ColumnIndex(columnName));
}

float DataTable::GetFloatDataByIndex(int rowIndex, int columnIndex) const {
    float value = 0;
    if (auto cell = GetDataByIndex(rowIndex, columnIndex)) {
        ParseNumber(*cell, value);
    }
    return value;
}

float DataTable::GetFloatData(int rowIndex, std::string_view columnName) const {
    return GetFloatDataByIndex(rowIndex, ColumnIndex(columnName));
}

bool DataTable::SetCell(const eng::reflect::TypeDesc& type, void* address, std::string_view cell) {
    const table_text::CellSetter set = SetterFor(type.kind);
    return set != nullptr && set(type, address, cell);
}

bool DataTable::ReadsKind(eng::reflect::Kind kind) {
    return OpFor(kind) != CellOp::Skip;
}

std::size_t DataTable::FillRows(const eng::reflect::RecordDesc& record,
                                eng::reflect::FunctionRef<RowRun()> more) const {
    struct Binding {
        std::size_t column;
        const eng::reflect::FieldDesc* field;
        CellOp op;
    };
    // The binding is worked out once per call, in column order.
    std::vector<Binding> bindings;
    for (const auto& [name, column] : m_ColumnNameIndexMap) {
        const eng::reflect::FieldDesc* field = record.Find(name);
        if (field == nullptr || field->NotMapped()) {
            continue;
        }
        if (const CellOp op = OpFor(field->type->kind); op != CellOp::Skip) {
            bindings.push_back({static_cast<std::size_t>(column), field, op});
        }
    }
    std::sort(bindings.begin(), bindings.end(), [](const Binding& a, const Binding& b) { return a.column < b.column; });

    // The plan, by column up to the last bound one: a field sits at the same place in every row of the record, so
    // its offset is taken from the first row made.
    std::vector<ColumnPlan> plans;
    RowRun run;
    std::size_t filled = 0;
    auto nextRun = [&] {
        const RowRun next = more();
        if (plans.empty() && !bindings.empty()) {
            char* const row = next.first;
            plans.resize(bindings.back().column + 1);
            for (const Binding& b : bindings) {
                const auto offset = static_cast<std::uint32_t>(static_cast<char*>(b.field->Address(row)) - row);
                plans[b.column] = {b.field->type, offset, b.op, b.op == CellOp::Text};
            }
        }
        // A text field stays fresh while every run's rows are copies of a first row that holds it so.
        for (ColumnPlan& plan : plans) {
            if (plan.fresh && next.count != 0) {
                plan.fresh =
                    next.copies && EmptyInOwnBuffer(*reinterpret_cast<const std::string*>(next.first + plan.offset));
            }
        }
        return next;
    };
    auto makeRow = [&] {
        if (run.count == 0) {
            run = nextRun();
        }
        char* const row = run.first;
        run.first += run.stride;
        --run.count;
        ++filled;
        return row;
    };
    const char* const base = text_.data();
    if (indexed_) {
        for (const Record& r : records_) {
            char* const row = makeRow();
            for (const Binding& b : bindings) {
                if (b.column >= r.cellCount) {
                    break;
                }
                const std::string_view cell = CellOf(&cells_[r.firstCell], r.cellCount, r.lineEnd, b.column);
                WriteCell(plans[b.column], row, cell.data(), cell.size());
            }
        }
        return filled;
    }
    // Not indexed yet: the records are read and filled in one pass, each cell written as it is found.
    if (TakesFusedRoad(splitChar_)) {
        if (dataStart_ == 0 || dataStart_ > text_.size()) {
            return filled;
        }
        const char* p = base + dataStart_;
        const char* const end = base + text_.size();
        const char sep = splitChar_;
#if defined(__SSE2__)
        WindowBatch batch(sep);
#endif
        // The current run, the plans and the count are kept in locals of this loop alone, so that they stay in
        // registers rather than being stored and loaded again around every record.
        RowRun rest;
        const ColumnPlan* plan = plans.data();
        std::size_t planCount = plans.size();
        std::size_t rows = 0;
        while (true) {
            while (p != end && (*p == '\n' || *p == '\r')) {
                ++p; // line ends and empty lines
            }
            if (p == end) {
#if defined(__SSE2__)
                FillBatch(plan, planCount, batch, end);
#endif
                return rows;
            }
            if (rest.count == 0) {
                rest = nextRun();
                plan = plans.data();
                planCount = plans.size();
            }
            char* const row = rest.first;
            rest.first += rest.stride;
            --rest.count;
            ++rows;
#if defined(__SSE2__)
            p = TakeRecord(plan, planCount, row, p, end, sep, batch);
            if (batch.count == kBatchRecords) {
                FillBatch(plan, planCount, batch, end);
            }
#else
            p = ReadRecord(plan, planCount, row, p, end, sep);
#endif
        }
    }
    char* row = nullptr;
    ForEachCell([&] { row = makeRow(); },
                [&](std::uint32_t column, std::uint32_t start, std::uint32_t stop) {
                    if (column < plans.size()) {
                        WriteCell(plans[column], row, base + start, stop - start);
                    }
                },
                [](std::uint32_t) {});
    return filled;
}

std::vector<std::optional<std::string>> DataTable::HandMadeSplit(std::string_view line, char splitChar,
                                                                 int columnCount) {
    std::vector<std::optional<std::string>> result(static_cast<std::size_t>(columnCount > 0 ? columnCount : 0));
    std::size_t next = 0;
    std::string buffer;
    auto store = [&] {
        if (next < result.size()) {
            result[next] = buffer;
        }
        ++next;
        buffer.clear();
    };
    for (char c : line) {
        if (c == splitChar) {
            store();
        } else {
            buffer.push_back(c);
        }
    }
    store();
    return result;
}

std::vector<std::string> DataTable::SplitList(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const auto at = text.find(separator, start);
        parts.emplace_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

} // namespace Game
