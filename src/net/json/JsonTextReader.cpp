#include "net/json/JsonTextReader.h"

#include <algorithm>
#include <array>
#include <bit>
#include <bitset>
#include <charconv>
#include <cstring>
#include <deque>
#include <limits>
#include <new>
#include <optional>
#include <string>
#include <system_error>

// The block check's AVX2 road is built for x86 by GCC and Clang, and taken where the machine has AVX2.
#if defined(__SSE2__) && (defined(__x86_64__) || defined(__i386__)) && (defined(__GNUC__) || defined(__clang__))
#define GC_JSON_CHECK_AVX2 1
#else
#define GC_JSON_CHECK_AVX2 0
#endif

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if GC_JSON_CHECK_AVX2
#include <immintrin.h>
#endif

#include "engine/base/ShortText.h"
#include "net/json/JsonMapContext.h"
#include "net/json/JsonRecordPlan.h"
#include "net/json/JsonSerializer.h"

namespace Game::json_text {

namespace {

constexpr std::uint64_t kOnes = 0x0101010101010101ull;
constexpr std::uint64_t kHighs = 0x8080808080808080ull;

std::uint64_t Load8(const char* p) {
    std::uint64_t w;
    std::memcpy(&w, p, sizeof w);
    return w;
}
// Bytes under `n` (at most 0x80) have their top bit set; above the first such byte the bits may be wrong, so only
// the lowest set bit is to be trusted.
constexpr std::uint64_t Below(std::uint64_t x, std::uint64_t n) {
    return (x - kOnes * n) & ~x & kHighs;
}
constexpr std::uint64_t Zeros(std::uint64_t x) {
    return Below(x, 1);
}
// A quote or a backslash in the word (the lowest set bit marks the first).
constexpr std::uint64_t QuoteOrBackslash(std::uint64_t x) {
    return Zeros(x ^ (kOnes * '"')) | Zeros(x ^ (kOnes * '\\'));
}

// Texts are scanned a block at a time, for the first byte that ends a run of plain text: sixteen bytes with the
// vector instructions every x86-64 processor has, else eight in a word. Both reads stay within the padding.
#if defined(__SSE2__)
constexpr std::size_t kBlock = 16;
// The first quote, backslash, control byte or byte from 0x80 up (signed, those are below 0x20 too).
std::size_t FirstTextStop(const unsigned char* p) {
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i stops =
        _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(x, _mm_set1_epi8('"')), _mm_cmpeq_epi8(x, _mm_set1_epi8('\\'))),
                     _mm_cmplt_epi8(x, _mm_set1_epi8(0x20)));
    const unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(stops));
    return mask ? static_cast<std::size_t>(std::countr_zero(mask)) : kBlock;
}
// The first quote or backslash.
std::size_t FirstQuoteStop(const char* p) {
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i stops = _mm_or_si128(_mm_cmpeq_epi8(x, _mm_set1_epi8('"')), _mm_cmpeq_epi8(x, _mm_set1_epi8('\\')));
    const unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(stops));
    return mask ? static_cast<std::size_t>(std::countr_zero(mask)) : kBlock;
}
#else
constexpr std::size_t kBlock = 8;
std::size_t FirstTextStop(const unsigned char* p) {
    const std::uint64_t x = Load8(reinterpret_cast<const char*>(p));
    // A byte under 0x20 or from 0x80 up sets its top bit here (the first one exactly).
    const std::uint64_t stops = (((x - kOnes * 0x20) | x) & kHighs) | QuoteOrBackslash(x);
    return stops ? static_cast<std::size_t>(std::countr_zero(stops) / 8) : kBlock;
}
std::size_t FirstQuoteStop(const char* p) {
    const std::uint64_t stops = QuoteOrBackslash(Load8(p));
    return stops ? static_cast<std::size_t>(std::countr_zero(stops) / 8) : kBlock;
}
#endif

bool IsDigit(unsigned char c) {
    return static_cast<unsigned>(c - '0') < 10u;
}

// Zero exactly in the bytes that are ASCII digits, up to the first byte that is not (a byte from 0xFA up carries
// into the bytes above it, so only the lowest non-zero byte is to be trusted).
constexpr std::uint64_t NonDigits(std::uint64_t x) {
    constexpr std::uint64_t kHighNibbles = 0xF0F0F0F0F0F0F0F0ull;
    return ((x & kHighNibbles) | (((x + kOnes * 6) & kHighNibbles) >> 4)) ^ (kOnes * 0x33);
}
// How many digits stand at `p` (followed by a byte that is not one: the padding's NULs end every run). A word at a
// time.
std::size_t DigitRun(const unsigned char* p) {
    for (std::size_t n = 0;; n += 8)
        if (const std::uint64_t stops = NonDigits(Load8(reinterpret_cast<const char*>(p + n))))
            return n + static_cast<std::size_t>(std::countr_zero(stops) / 8);
}
// The value of the first `n` (1 to 8) bytes of the word, all digits, the first the most significant: the pairs,
// then the fours, then the eight, each step one multiplication.
constexpr std::uint64_t DigitsValue(std::uint64_t x, std::size_t n) {
    x = (x - kOnes * '0') << (8 * (8 - n)); // the digits to the top, zeros (leading zeros) below them
    x = (x * 10 + (x >> 8)) & 0x00FF00FF00FF00FFull;
    x = (x * 100 + (x >> 16)) & 0x0000FFFF0000FFFFull;
    return (x * 10000 + (x >> 32)) & 0xFFFFFFFFull;
}

// The strict grammar check (IsPlainObject), one pass without recursion. The text is followed by kPadding NUL
// bytes, which no token accepts, so the scans need no bounds: a NUL ends every run of digits, texts and blanks,
// and a NUL before the text's end is refused as it is anywhere.
class Checker {
public:
    explicit Checker(std::string_view text)
        : begin_(reinterpret_cast<const unsigned char*>(text.data())), end_(begin_ + text.size()) {}

    // Whether blanks stood anywhere outside texts: a text without any is read without looking for them.
    bool SawBlanks() const { return blanks_; }

    bool Check(std::vector<TopMember>& top) {
        const unsigned char* p = begin_;
        Blanks(p);
        if (*p != '{') return false;
        std::uint64_t objects = 0; // a bit for each open level: 1 an object, 0 an array
        int depth = 0;
        const unsigned char* name = nullptr;
        const unsigned char* nameEnd = nullptr;
        const unsigned char* value = nullptr;
        bool escaped = false;
        for (;;) {
            // At a value, or at the blanks before it.
            switch (*p) {
            case ' ':
            case '\t':
            case '\n':
            case '\r':
                Blanks(p);
                continue;
            case '{':
            case '[': {
                if (++depth > kMaxDepth) return false;
                const bool object = *p == '{';
                objects = objects << 1 | (object ? 1u : 0u);
                ++p;
                Blanks(p);
                if (*p == (object ? '}' : ']')) {
                    ++p;
                    objects >>= 1;
                    if (--depth == 0) return Ends(p);
                    break;
                }
                if (object) {
                    if (!Name(p, depth == 1, name, nameEnd, escaped)) return false;
                    if (depth == 1) value = p;
                }
                continue;
            }
            case '"':
                if (!String(p, nullptr)) return false;
                break;
            case 't':
                if (!Word(p, "true", 4)) return false;
                break;
            case 'f':
                if (!Word(p, "false", 5)) return false;
                break;
            case 'n':
                if (!Word(p, "null", 4)) return false;
                break;
            default:
                if (!Number(p)) return false;
                break;
            }
            // After a value: the next member or element, or the end of one or more levels.
            for (;;) {
                if (depth == 1) top.push_back({View(name, nameEnd), View(value, p), !escaped});
                Blanks(p);
                const bool object = objects & 1;
                if (*p == ',') {
                    ++p;
                    if (object) {
                        if (!Name(p, depth == 1, name, nameEnd, escaped)) return false;
                        if (depth == 1) value = p;
                    }
                    break;
                }
                if (*p != (object ? '}' : ']')) return false;
                ++p;
                objects >>= 1;
                if (--depth == 0) return Ends(p);
            }
        }
    }

private:
    static std::string_view View(const unsigned char* from, const unsigned char* to) {
        return {reinterpret_cast<const char*>(from), static_cast<std::size_t>(to - from)};
    }
    void Blanks(const unsigned char*& p) {
        if (*p > ' ') return;
        const unsigned char* from = p;
        while (*p == ' ' || *p == '\n' || *p == '\r' || *p == '\t')
            ++p;
        if (p != from) blanks_ = true;
    }
    bool Ends(const unsigned char* p) {
        Blanks(p);
        return p == end_;
    }
    static bool Word(const unsigned char*& p, const char* word, std::size_t n) {
        if (std::memcmp(p, word, n) != 0) return false;
        p += n;
        return true;
    }

    // `p` at a member's name or the blanks before it: past the name and its colon.
    bool Name(const unsigned char*& p, bool keep, const unsigned char*& name, const unsigned char*& nameEnd,
              bool& escaped) {
        if (*p != '"') {
            Blanks(p);
            if (*p != '"') return false;
        }
        const unsigned char* start = p + 1;
        bool hasEscape = false;
        if (!String(p, &hasEscape)) return false;
        if (keep) {
            name = start;
            nameEnd = p - 1;
            escaped = hasEscape;
        }
        if (*p != ':') {
            Blanks(p);
            if (*p != ':') return false;
        }
        ++p;
        return true;
    }

    // `p` at the opening quote; past the closing one after. Eight bytes at a time up to the first byte that is not
    // plain ASCII text.
    static bool String(const unsigned char*& p, bool* escaped) {
        ++p;
        for (;;) {
            const std::size_t plain = FirstTextStop(p);
            p += plain;
            if (plain == kBlock) continue;
            const unsigned char c = *p;
            if (c == '"') {
                ++p;
                return true;
            }
            if (c == '\\') {
                if (escaped) *escaped = true;
                if (!Escape(p)) return false;
            } else if (c < 0x20) {
                return false;
            } else if (c >= 0x80) {
                if (!Utf8(p)) return false;
            } else {
                ++p;
            }
        }
    }

public:
    // The token checks, shared with the block check.

    // `p` at the backslash. A \u escape of a surrogate is refused (the parsers differ on lone ones).
    static bool Escape(const unsigned char*& p) {
        switch (p[1]) {
        case '"':
        case '\\':
        case '/':
        case 'b':
        case 'f':
        case 'n':
        case 'r':
        case 't':
            p += 2;
            return true;
        case 'u': {
            unsigned unit = 0;
            for (int i = 2; i < 6; ++i) {
                const unsigned char c = p[i];
                unsigned digit;
                if (IsDigit(c))
                    digit = c - '0';
                else if (c >= 'a' && c <= 'f')
                    digit = c - 'a' + 10;
                else if (c >= 'A' && c <= 'F')
                    digit = c - 'A' + 10;
                else
                    return false;
                unit = unit * 16 + digit;
            }
            if (unit >= 0xD800 && unit <= 0xDFFF) return false;
            p += 6;
            return true;
        }
        default:
            return false;
        }
    }

    // One UTF-8 sequence of two to four bytes: no overlong forms, no surrogates, nothing past U+10FFFF.
    static bool Utf8(const unsigned char*& p) {
        const unsigned char c = p[0];
        std::size_t length;
        unsigned char low = 0x80, high = 0xBF; // the second byte's range
        if (c >= 0xC2 && c <= 0xDF) {
            length = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            if (c == 0xE0) low = 0xA0;
            if (c == 0xED) high = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            if (c == 0xF0) low = 0x90;
            if (c == 0xF4) high = 0x8F;
        } else {
            return false;
        }
        if (p[1] < low || p[1] > high) return false;
        for (std::size_t i = 2; i < length; ++i)
            if (p[i] < 0x80 || p[i] > 0xBF) return false;
        p += length;
        return true;
    }

    // The number grammar, and the limits that keep both parsers' readings the same.
    [[gnu::always_inline]] static bool Number(const unsigned char*& p) {
        const unsigned char* start = p;
        const bool negative = *p == '-';
        if (negative) ++p;
        const unsigned char* digits = p;
        if (*p == '0') {
            ++p;
        } else if (IsDigit(*p)) {
            p += DigitRun(p);
        } else {
            return false;
        }
        const std::size_t whole = static_cast<std::size_t>(p - digits);
        if (*p != '.' && (*p | 0x20) != 'e') return whole <= 18 && !(negative && *digits == '0');
        if (*p == '.') {
            ++p;
            if (!IsDigit(*p)) return false;
            p += DigitRun(p);
        }
        int exponent = 0;
        if (*p == 'e' || *p == 'E') {
            ++p;
            if (*p == '+' || *p == '-') ++p;
            if (!IsDigit(*p)) return false;
            while (IsDigit(*p)) {
                exponent = std::min(exponent * 10 + (*p - '0'), 100000);
                ++p;
            }
        }
        // At most 40 characters and an exponent of at most 250 either way: far from overflow and from the
        // subnormal range, where parsers may round or refuse differently.
        return p - start <= 40 && exponent <= 250;
    }

private:
    const unsigned char* begin_;
    const unsigned char* end_;
    bool blanks_ = false;
};

#if defined(__SSE2__)
// The same check a block of 64 bytes at a time. Each block is classified with vector compares into masks: quotes,
// backslashes, the structural bytes {}[]:, and the bytes under 0x20 or from 0x80 up. The escaped bytes follow from
// the backslashes (a backslash that is not itself escaped escapes the next byte), the inside of texts from a prefix
// XOR of the unescaped quotes, carried from block to block. Inside texts a control byte is refused, escapes and
// UTF-8 sequences are checked where they start (a block of plain ASCII has no sequence to check). Blocks are
// classified sixteen at a time, by SSE2 or by AVX2. The grammar then steps from structural byte to structural byte
// (the structural bytes outside texts and the unescaped quotes, but for a quote right after a structural byte, which
// can only open a text, and a closing quote right before one): inside a text nothing is structural, so after a
// text's opening quote comes its closing quote or the structural byte right after it; what stands between two of
// them outside texts is checked as blanks, one text that starts right after the first, or one number or literal,
// which accounts for every other byte (a backslash, a control byte or a byte from 0x80 up outside texts is refused
// there).
class BlockChecker {
    // The block being visited: its structural bytes not visited yet and its first byte's place. Kept in locals of
    // Check (so in registers), refilled out of line.
    struct Cursor {
        std::uint64_t bits = 0;
        std::size_t base = 0;
    };

public:
    // With `copy`, the text is classified where it stands and copied block by block into `copy` (its size and
    // kPadding bytes), where the grammar reads it: the grammar reads no byte past the structural byte it is at, so
    // none that is not copied yet (reads of a word or a block past it only look at the bytes before it).
    BlockChecker(std::string_view text, BlockRoad road, char* copy)
        : source_(reinterpret_cast<const unsigned char*>(text.data())),
          text_(copy ? reinterpret_cast<const unsigned char*>(copy) : source_),
          copy_(reinterpret_cast<unsigned char*>(copy)), size_(text.size()), avx2_(road == BlockRoad::Avx2) {}

    bool SawBlanks() const { return blanks_; }

    bool Check(std::vector<TopMember>& top) {
        const unsigned char* t = text_;
        Cursor c;
        std::size_t at = Next(c);
        if (!Blanks(0, at) || t[at] != '{') return false;
        // A bit for each open level, the innermost lowest: 1 an object, 0 an array. The outermost level's bit is
        // always the highest set one, so it also tells the depth (1 at the top level, 0 once the text's object is
        // closed) without a counter of its own.
        std::uint64_t objects = 1;
        std::size_t name = 0, nameEnd = 0, value = 0, valueEnd = 0;
        std::size_t from = 0; // the byte after the last structural byte
    // After an opening bracket at `at`.
    opened:
        from = at + 1;
        at = Next(c);
        if (objects & 1) {
            if (t[from] != '"') {
                if (!Blanks(from, at)) return false;
                if (t[at] == '}') goto closed;
            }
            goto member;
        }
        if (t[at] == ']' && Blanks(from, at)) goto closed;
        goto element;
    member:
        // `from` is the byte after the opening bracket or the comma, `at` the next structural byte.
        {
            std::size_t open;
            if (t[from] == '"') {
                open = from; // an opening quote right after a structural byte is not visited
            } else {
                if (!Blanks(from, at) || t[at] != '"') return false;
                open = at;
                at = Next(c);
            }
            std::size_t close;
            if (t[at] == '"') {
                // Its closing quote, followed by something other than a structural byte.
                close = at;
                at = Next(c);
                if (!Blanks(close + 1, at)) return false;
            } else {
                close = at - 1; // a closing quote right before a structural byte is not visited
            }
            if (t[at] != ':') return false;
            if (objects == 1) name = open + 1, nameEnd = close;
            from = at + 1;
            if (objects == 1) value = from;
            at = Next(c);
        }
    element:
        // A value stands from `from` up to the structural byte at `at`, or is the one at `at`.
        if (at != from) {
            const unsigned char* p = t + from;
            if (*p == '"') goto text; // its opening quote, right after a structural byte, is not visited
            if (*p <= ' ') {
                p = SkipBlanks(p);
                if (p != t + from) blanks_ = true;
            }
            if (p != t + at) {
                if (ShortNumber(p, t + at)) {
                    valueEnd = at;
                    goto after;
                }
                if (!Scalar(p)) return false;
                valueEnd = static_cast<std::size_t>(p - t);
                if (!Blanks(valueEnd, at)) return false;
                goto after;
            }
        }
        switch (t[at]) {
        case '"':
            at = Next(c);
        text:
            // `at` is the text's closing quote or the structural byte right after it.
            if (t[at] == '"') {
                valueEnd = at + 1;
                at = Next(c);
                if (!Blanks(valueEnd, at)) return false;
            } else {
                valueEnd = at;
            }
            goto after;
        case '{':
        case '[':
            static_assert(kMaxDepth == 64, "one bit a level");
            if (objects >> 63) return false; // kMaxDepth levels open already
            objects = objects << 1 | (t[at] == '{' ? 1u : 0u);
            goto opened;
        default:
            return false;
        }
    closed:
        // `at` is the closing bracket of the innermost level (checked against its kind).
        objects >>= 1;
        if (objects == 0) return Ends(c, at + 1);
        valueEnd = at + 1;
        at = Next(c);
        if (!Blanks(valueEnd, at)) return false;
    after:
        // After a value ending at `valueEnd`, `at` the next structural byte, the blanks before it checked.
        if (objects == 1) top.push_back({View(name, nameEnd), View(value, valueEnd), !HasBackslash(name, nameEnd)});
        if (t[at] == ',') {
            from = at + 1;
            at = Next(c);
            if (objects & 1) goto member;
            goto element;
        }
        if (t[at] != ((objects & 1) ? '}' : ']')) return false;
        goto closed;
    }

private:
    static constexpr std::size_t kBlockBytes = 64;

    std::string_view View(std::size_t from, std::size_t to) const {
        return {reinterpret_cast<const char*>(text_ + from), to - from};
    }
    bool HasBackslash(std::size_t from, std::size_t to) const {
        return std::memchr(text_ + from, '\\', to - from) != nullptr;
    }
    // Past the blanks at `p`, sixteen bytes at a time (the first byte that is not a blank, the padding's NULs at the
    // latest, stops the scan, so the reads stay within the padding). Out of line: replies have few blanks.
    [[gnu::noinline]] static const unsigned char* SkipBlanks(const unsigned char* p) {
        for (;; p += 16) {
            const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            const __m128i blanks = _mm_or_si128(
                _mm_or_si128(_mm_cmpeq_epi8(x, _mm_set1_epi8(' ')), _mm_cmpeq_epi8(x, _mm_set1_epi8('\n'))),
                _mm_or_si128(_mm_cmpeq_epi8(x, _mm_set1_epi8('\r')), _mm_cmpeq_epi8(x, _mm_set1_epi8('\t'))));
            if (const unsigned stops = ~static_cast<unsigned>(_mm_movemask_epi8(blanks)) & 0xFFFFu)
                return p + std::countr_zero(stops);
        }
    }
    // Whether only blanks stand from `from` up to `to`.
    [[gnu::always_inline]] bool Blanks(std::size_t from, std::size_t to) { return from == to || SomeBlanks(from, to); }
    [[gnu::noinline]] bool SomeBlanks(std::size_t from, std::size_t to) {
        const unsigned char* p = text_ + from;
        const unsigned char* past = SkipBlanks(p);
        if (past != p) blanks_ = true;
        return past == text_ + to;
    }
    bool Ends(Cursor& c, std::size_t from) {
        const std::size_t at = Next(c);
        return Blanks(from, at) && at == size_ && !failed_;
    }
    // Whether the bytes from `p` up to `end` are one of the numbers most of a reply's are, found with a word or two
    // and no loop: an integer of one to sixteen digits without a leading zero, or a number of at most eight bytes
    // made of an optional minus, digits without a leading zero and an optional point between digits. Any other
    // token is left to Scalar, which gives the same answer for these.
    [[gnu::always_inline]] static bool ShortNumber(const unsigned char* p, const unsigned char* end) {
        const std::size_t n = static_cast<std::size_t>(end - p);
        if (n > 8) return n <= 16 && LongInteger(p, n);
        const std::uint64_t w = Load8(reinterpret_cast<const char*>(p));
        const std::uint64_t stops = NonDigits(w) & (~0ull >> (64 - 8 * n));
        if (stops == 0) return (w & 0xFF) != '0' || n == 1;
        return SignedOrPointed(w, n, stops);
    }
    // Nine to sixteen digits, the first not a zero: two words that overlap.
    static bool LongInteger(const unsigned char* p, std::size_t n) {
        const std::uint64_t first = Load8(reinterpret_cast<const char*>(p));
        const std::uint64_t last = Load8(reinterpret_cast<const char*>(p + n - 8));
        return (NonDigits(first) | NonDigits(last)) == 0 && (first & 0xFF) != '0';
    }
    // The `n` bytes of `w` (at most eight) with a byte that is not a digit: a minus first, a point between digits.
    // Neither byte carries in NonDigits, so above them the stops are exact too.
    static bool SignedOrPointed(std::uint64_t w, std::size_t n, std::uint64_t stops) {
        if ((w & 0xFF) == '-') {
            w >>= 8, stops >>= 8, --n;
            if (n == 0) return false;
            if (stops == 0) return (w & 0xFF) != '0'; // never -0
        }
        const unsigned point = static_cast<unsigned>(std::countr_zero(stops)) / 8;
        return ((w >> (8 * point)) & 0xFF) == '.' && (stops & ~(0xFFull << (8 * point))) == 0 && point >= 1 &&
               point + 2 <= n && ((w & 0xFF) != '0' || point == 1);
    }
    // A number or a literal at `p`; past it after.
    [[gnu::always_inline]] static bool Scalar(const unsigned char*& p) {
        switch (*p) {
        case 't':
            return Word(p, "true", 4);
        case 'f':
            return Word(p, "false", 5);
        case 'n':
            return Word(p, "null", 4);
        default:
            return Number(p);
        }
    }
    static bool Word(const unsigned char*& p, const char* word, std::size_t n) {
        if (std::memcmp(p, word, n) != 0) return false;
        p += n;
        return true;
    }
    [[gnu::always_inline]] static bool Number(const unsigned char*& p) { return Checker::Number(p); }

    // The place of the next structural byte; the text's size after the last one, and once a block is refused.
    [[gnu::always_inline]] std::size_t Next(Cursor& c) {
        if (c.bits == 0) [[unlikely]] {
            // The next classified block, if it has structural bytes (most have); the rest out of line.
            if (word_ < words_ && bits_[word_] != 0) {
                c = {bits_[word_], batch_ + kBlockBytes * word_};
                ++word_;
            } else {
                c = NextBits();
                if (c.bits == 0) return size_;
            }
        }
        const std::size_t at = c.base + static_cast<unsigned>(std::countr_zero(c.bits));
        c.bits &= c.bits - 1;
        return at;
    }
    // The structural bytes of the next block that has any; none at the end and once a block is refused (the text is
    // refused then, whatever the grammar finds before it).
    [[gnu::noinline]] Cursor NextBits() {
        for (;;) {
            while (word_ < words_) {
                const std::uint64_t bits = bits_[word_];
                const std::size_t base = batch_ + kBlockBytes * word_++;
                if (bits) return {bits, base};
            }
            if (failed_ || !Refill()) return {};
        }
    }
    // Classifies the next blocks, up to kBatch of them, into bits_ (words_ of them, the first one's first byte at
    // batch_); false when none is left or a block is refused.
    bool Refill() {
        batch_ = next_;
        word_ = 0;
        words_ = 0;
#if GC_JSON_CHECK_AVX2
        if (avx2_) return RefillAvx2();
#endif
        while (words_ < kBatch) {
            const unsigned char* p = NextBlock();
            if (!p) break;
            const Masks m = Classify(p);
            const std::uint64_t quotes = UnescapedQuotes(p, m);
            if (failed_ || !Texts(p, m, quotes, PrefixXor(quotes))) return false;
        }
        return words_ != 0 && !failed_;
    }

    struct Masks {
        std::uint64_t quotes = 0, backslashes = 0, structural = 0, lowOrHigh = 0;
    };
    static Masks Classify(const unsigned char* p) {
        Masks m;
        for (int k = 0; k < 4; ++k) {
            const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * k));
            const __m128i lower = _mm_or_si128(x, _mm_set1_epi8(0x20)); // [ and ] as { and }
            const __m128i ops = _mm_or_si128(
                _mm_or_si128(_mm_cmpeq_epi8(lower, _mm_set1_epi8('{')), _mm_cmpeq_epi8(lower, _mm_set1_epi8('}'))),
                _mm_or_si128(_mm_cmpeq_epi8(x, _mm_set1_epi8(':')), _mm_cmpeq_epi8(x, _mm_set1_epi8(','))));
            const int shift = 16 * k;
            m.quotes |= Bits(_mm_cmpeq_epi8(x, _mm_set1_epi8('"'))) << shift;
            m.backslashes |= Bits(_mm_cmpeq_epi8(x, _mm_set1_epi8('\\'))) << shift;
            m.structural |= Bits(ops) << shift;
            m.lowOrHigh |= Bits(_mm_cmplt_epi8(x, _mm_set1_epi8(0x20))) << shift; // signed: 0x80 up too
        }
        return m;
    }
    // The bytes from 0x80 up (asked only of blocks whose texts hold a byte under 0x20 or from 0x80 up).
    static std::uint64_t HighBits(const unsigned char* p) {
        std::uint64_t high = 0;
        for (int k = 0; k < 4; ++k)
            high |= Bits(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * k))) << (16 * k);
        return high;
    }
    static std::uint64_t Bits(__m128i x) {
        return static_cast<std::uint32_t>(_mm_movemask_epi8(x));
    }
#if GC_JSON_CHECK_AVX2
    // The same with AVX2: two loads a block, the structural bytes found by one table lookup, the inside of texts by
    // one carry-less multiplication.
    [[gnu::noinline, gnu::target("avx2,pclmul")]] bool RefillAvx2() {
        while (words_ < kBatch) {
            const unsigned char* p = NextBlock();
            if (!p) break;
            const Masks m = ClassifyAvx2(p);
            const std::uint64_t quotes = UnescapedQuotes(p, m);
            if (failed_) return false;
            const std::uint64_t inside = static_cast<std::uint64_t>(_mm_cvtsi128_si64(
                _mm_clmulepi64_si128(_mm_cvtsi64_si128(static_cast<long long>(quotes)), _mm_set1_epi8(-1), 0)));
            if (!Texts(p, m, quotes, inside)) return false;
        }
        return words_ != 0 && !failed_;
    }
    [[gnu::target("avx2")]] static Masks ClassifyAvx2(const unsigned char* p) {
        // With 0x20 set, {}[]:, are {}{}:, whose low halves (B, D, B, D, A, C) tell the four apart: the table holds
        // each at its low half, so a byte is structural when the lookup gives it back (a byte from 0x80 up looks up
        // a zero). Two control bytes come out structural too (0x0C and 0x1A, as , and :): inside a text a control
        // byte is refused anyway, and outside one the grammar refuses a byte it does not expect.
        const __m256i table = _mm256_setr_epi8(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, ':', '{', ',', '}', 0, 0, //
                                               0, 0, 0, 0, 0, 0, 0, 0, 0, 0, ':', '{', ',', '}', 0, 0);
        Masks m;
        for (int k = 0; k < 2; ++k) {
            const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 32 * k));
            const __m256i lower = _mm256_or_si256(x, _mm256_set1_epi8(0x20));
            const __m256i ops = _mm256_cmpeq_epi8(_mm256_shuffle_epi8(table, lower), lower);
            const int shift = 32 * k;
            m.quotes |= Bits256(_mm256_cmpeq_epi8(x, _mm256_set1_epi8('"'))) << shift;
            m.backslashes |= Bits256(_mm256_cmpeq_epi8(x, _mm256_set1_epi8('\\'))) << shift;
            m.structural |= Bits256(ops) << shift;
            m.lowOrHigh |= Bits256(_mm256_cmpgt_epi8(_mm256_set1_epi8(0x20), x)) << shift; // signed: 0x80 up too
        }
        return m;
    }
    [[gnu::target("avx2")]] static std::uint64_t Bits256(__m256i x) {
        return static_cast<std::uint32_t>(_mm256_movemask_epi8(x));
    }
#endif
    // Each bit the XOR of itself and all below it: set from an opening quote up to the byte before its closing one.
    static std::uint64_t PrefixXor(std::uint64_t x) {
        x ^= x << 1;
        x ^= x << 2;
        x ^= x << 4;
        x ^= x << 8;
        x ^= x << 16;
        x ^= x << 32;
        return x;
    }

    // The next block's first byte (base_ its place), the last block copied with NULs after it; null at the text's
    // end or once a block is refused.
    [[gnu::always_inline]] const unsigned char* NextBlock() {
        if (next_ >= size_ || failed_) {
            if (inText_) failed_ = true; // a text open at the end
            return nullptr;
        }
        base_ = next_;
        next_ += kBlockBytes;
        const unsigned char* p = source_ + base_;
        if (size_ - base_ < kBlockBytes + kPadding) {
            // The last block, copied with NULs after it so that reads stay in the copy: the NULs are not structural
            // and are refused inside a text. (The text's last block is always one: fewer than 64 bytes follow it.)
            std::memset(tail_, 0, sizeof tail_);
            std::memcpy(tail_, p, std::min(size_ - base_, kBlockBytes + kPadding));
            if (copy_) std::memcpy(copy_ + base_, tail_, size_ - base_ + kPadding); // the padding's NULs with it
            return tail_;
        }
        if (copy_) std::memcpy(copy_ + base_, p, kBlockBytes);
        __builtin_prefetch(p + 2048); // the text is read once, from memory for a large one: ask ahead of the stream
        return p;
    }
    // The block's quotes that are not escaped; failed_ set when an escape is refused.
    [[gnu::always_inline]] std::uint64_t UnescapedQuotes(const unsigned char* p, const Masks& m) {
        std::uint64_t escaped = escapeCarry_;
        escapeCarry_ = 0;
        if (std::uint64_t starts = m.backslashes & ~escaped) {
            // Backslashes are rare: each one that is not escaped starts an escape, checked where it stands (one
            // outside texts is refused by the grammar anyway, so checking it too changes no answer).
            do {
                const int i = std::countr_zero(starts);
                const unsigned char* e = p + i;
                if (!Checker::Escape(e)) {
                    Refuse();
                    return 0;
                }
                if (i == 63) {
                    escapeCarry_ = 1;
                    break;
                }
                escaped |= 2ull << i;
                starts &= ~(3ull << i);
            } while (starts);
        }
        return m.quotes & ~escaped;
    }
    // The block's texts (`opened`: the prefix XOR of its unescaped quotes) checked and its structural bytes found
    // (bits_); false when the block is refused.
    [[gnu::always_inline]] bool Texts(const unsigned char* p, const Masks& m, std::uint64_t quotes,
                                      std::uint64_t opened) {
        const std::uint64_t inside = opened ^ (inText_ ? ~0ull : 0ull);
        inText_ = (inside >> 63) != 0;
        if (m.lowOrHigh & inside) {
            const std::uint64_t high = HighBits(p);
            if (m.lowOrHigh & ~high & inside) return Refuse(); // a control byte inside a text
            // UTF-8 sequences from their first bytes; the continuation bytes of one that runs into the next block
            // are skipped there.
            std::uint64_t leads = high & inside & ~utf8Carry_;
            utf8Carry_ = 0;
            while (leads) {
                const int i = std::countr_zero(leads);
                const unsigned char* e = p + i;
                if (!Checker::Utf8(e)) return Refuse();
                const int end = i + static_cast<int>(e - (p + i));
                if (end >= 64) {
                    utf8Carry_ = (1ull << (end - 64)) - 1;
                    break;
                }
                leads &= ~0ull << end;
            }
        } else {
            utf8Carry_ = 0;
        }
        // A quote right after a structural byte (an opening one) and a closing quote right before one are left
        // out: the grammar knows where they stand.
        const std::uint64_t ops = m.structural & ~inside;
        const std::uint64_t after = ops << 1 | opsCarry_;
        opsCarry_ = ops >> 63;
        bits_[words_++] = ops | (quotes & ~after & ~(quotes & ~inside & ops >> 1));
        return true;
    }
    bool Refuse() {
        failed_ = true;
        return false;
    }

    const unsigned char* source_; // the text the blocks are classified from
    const unsigned char* text_;   // the text the grammar reads: the copy, if any
    unsigned char* copy_;
    std::size_t size_;
    std::size_t base_ = 0;                    // the last block's first byte
    std::size_t next_ = 0;                    // the first byte of the next block
    static constexpr std::size_t kBatch = 16; // blocks classified at a time
    std::uint64_t bits_[kBatch];              // their structural bytes
    std::size_t batch_ = 0;                   // the first one's first byte
    std::size_t words_ = 0;                   // how many were classified
    std::size_t word_ = 0;                    // the next one to visit
    std::uint64_t escapeCarry_ = 0;           // 1 when the next block's first byte is escaped
    std::uint64_t utf8Carry_ = 0;             // the next block's bytes that end a sequence begun before it
    std::uint64_t opsCarry_ = 0;              // 1 when the last block ends with a structural byte
    bool inText_ = false;                     // whether the next block starts inside a text
    bool failed_ = false;
    bool blanks_ = false;
    bool avx2_;
    alignas(32) unsigned char tail_[kBlockBytes + 2 * kPadding];
};
#endif

// One value of a described type made by the reader and kept, default-constructed when made, destroyed with it.
class KeptValue {
public:
    KeptValue() = default;
    KeptValue(const KeptValue&) = delete;
    KeptValue& operator=(const KeptValue&) = delete;
    ~KeptValue() {
        if (!type_) return;
        type_->destroy(value_);
        ::operator delete (value_, std::align_val_t{type_->align});
    }

    // Made of `type`, when not made yet; false when the type cannot be made and destroyed.
    bool Make(const eng::reflect::TypeDesc& type) {
        if (!type.construct || !type.destroy) return false;
        value_ = ::operator new (type.size, std::align_val_t{type.align});
        type.construct(value_);
        type_ = &type;
        return true;
    }
    const eng::reflect::TypeDesc* Type() const { return type_; }
    void* Get() const { return value_; }

private:
    const eng::reflect::TypeDesc* type_ = nullptr;
    void* value_ = nullptr;
};

// Lists kept by a thread from read to read, one per list type (a few types), that a long list of shared records is
// read into before the record's own list is made, at their count, and given them. Made before its elements, the
// record's list (a large allocation) has glibc's allocator first merge every small chunk the last records freed
// (a walk over all of them, and every small record after it carved from the merged chunks); made after them, it
// finds those chunks taken back one by one by the new records, and a spare list, kept, allocates nothing.
class SpareLists {
public:
    // The spare list of this type, empty, until Give; nullptr when it is lent already or no place is left.
    void* Take(const eng::reflect::TypeDesc& type) {
        for (Entry& entry : entries_) {
            if (!entry.list.Type() && !entry.list.Make(type)) return nullptr;
            if (entry.list.Type() == &type) {
                if (entry.busy) return nullptr;
                entry.busy = true;
                return entry.list.Get();
            }
        }
        return nullptr;
    }
    // Back, emptied: its storage kept, unless it held more than kMostKept bytes of elements (the list is then made
    // anew, without storage).
    void Give(const eng::reflect::TypeDesc& type) {
        for (Entry& entry : entries_)
            if (entry.list.Type() == &type) {
                void* list = entry.list.Get();
                if (type.list->size(list) * type.element->size > kMostKept) {
                    type.destroy(list);
                    type.construct(list);
                } else {
                    type.list->clear(list);
                }
                entry.busy = false;
            }
    }

private:
    static constexpr std::size_t kMostKept = 64 * 1024;
    struct Entry {
        KeptValue list;
        bool busy = false;
    };
    std::array<Entry, 8> entries_{};
};

// Dictionaries of scalar values kept by a thread from read to read, one per dictionary type (a few types): the last
// one of its type read, of at most kMostEntries entries. A dictionary whose keys are those of the kept one, in its
// order (a role's skills, say), has its values read into the kept one, which is then copied into the record: the
// library copies a tree node by node, without the comparisons and the rebalancing of each insert.
class KeptDictionaries {
public:
    static constexpr std::size_t kMostEntries = 16;

    struct KeyValue {
        std::string_view key;
        void* value;
    };
    struct Kept {
        void* dict = nullptr;
        std::array<KeyValue, kMostEntries> entries{}; // the dictionary's, in its order
        std::size_t size = 0;
    };

    // The kept dictionary of this type (empty the first time); nullptr when no place is left.
    Kept* Of(const eng::reflect::TypeDesc& type) {
        for (Entry& entry : entries_) {
            if (!entry.dict.Type()) {
                if (!type.copy || !entry.dict.Make(type)) return nullptr;
                entry.kept.dict = entry.dict.Get();
            }
            if (entry.dict.Type() == &type) return &entry.kept;
        }
        return nullptr;
    }
    // `from` copied into the kept one and its entries listed; one of more than kMostEntries leaves it empty. Out of
    // line: it runs for a dictionary unlike the last one only, and inlined it moved the check's code (0.04 ms slower).
    [[gnu::noinline]] static void Keep(const eng::reflect::TypeDesc& type, Kept& kept, const void* from) {
        kept.size = 0;
        if (type.dict->size(from) > kMostEntries) {
            type.dict->clear(kept.dict);
            return;
        }
        type.copy(kept.dict, from);
        type.dict->forEachMutable(kept.dict, [&](std::string_view key, void* value) {
            kept.entries[kept.size++] = {key, value};
            return kept.size < kMostEntries;
        });
    }

private:
    struct Entry {
        KeptValue dict;
        Kept kept; // kept.dict the one above
    };
    std::array<Entry, 8> entries_{};
};

// Reads records from a text the checker accepted: the structure, the texts and the numbers need no further checks,
// so the walk stops only at what it does not read plainly. `kBlanks`: whether the text has blanks outside texts.
template <bool kBlanks> class Reader {
public:
    Reader(std::string_view text, bool expand) : p_(text.data()), expand_(expand) {
        // A read within a read (none is made now) keeps its own.
        Kept& kept = ThreadKept();
        if (!kept.busy) {
            kept.busy = true;
            kept_ = &kept;
            shapes_ = &kept.shapes;
            listCounts_ = &kept.listCounts;
            spares_ = &kept.spares;
            dictionaries_ = &kept.dictionaries;
        } else {
            shapes_ = &own_.emplace();
        }
    }
    ~Reader() {
        if (kept_) kept_->busy = false;
    }
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    bool ReadRoot(const eng::reflect::RecordDesc& record, void* object) {
        Ws();
        return ReadFields(record, object);
    }

private:
    using Kind = eng::reflect::Kind;
    using TypeDesc = eng::reflect::TypeDesc;
    using Target = JsonRecordPlan::Target;

    // What the reader keeps of a record for one read: its plan, each field's type and offset, and the member names
    // of the last object read for it, each with the fields it fills, so that a member whose name is the one at its
    // place there needs no lookup.
    struct Shape {
        struct Slot {
            const TypeDesc* type;
            std::ptrdiff_t offset;
        };
        struct Known {
            const char* name; // in the text, followed by its closing quote
            std::size_t size;
            const Target* begin;
            const Target* end;
            // A name that fills exactly one field and fits in a word with its quote: the word compared (the name's
            // bytes with its quote, kept as a value so that the test loads only the member's name) and the bytes of it
            // to compare, that field's bit, type (its kind too, read without going through the type) and offset. Any
            // other name compares a word no text holds (kNoWord, all of it), so that the fast test needs no other
            // condition.
            std::uint64_t word;
            std::uint64_t mask;
            std::uint64_t bit;
            const TypeDesc* type;
            std::ptrdiff_t offset;
            Kind kind;
        };
        const eng::reflect::RecordDesc* record = nullptr;
        const JsonRecordPlan* plan = nullptr;
        std::vector<Slot> slots;
        std::size_t knownCount = 0;
        std::array<Known, 64> known;
    };
    static constexpr std::size_t kMostFields = 64; // one bit each for the fields filled
    // The bytes of a list's elements from which its storage is a large allocation for glibc (a request past its
    // small bins).
    static constexpr std::size_t kLongList = 1024;
    // Bytes of 0xFF, which no checked text holds (they are never valid UTF-8).
    static constexpr std::uint64_t kNoWord = ~std::uint64_t{0};

    void Ws() {
        if constexpr (kBlanks)
            while (static_cast<unsigned char>(*p_) <= ' ')
                ++p_;
    }
    void Expect() { // past the ':' or ',' already known to stand here, and the blanks after it
        ++p_;
        Ws();
    }

    // `p_` just past an opening quote: the text up to the closing quote, `p_` past it; none (with `p_` at a
    // backslash) when the text holds an escape. Inlined where it is read: most texts end within the first block.
    [[gnu::always_inline]] std::optional<std::string_view> PlainText() {
        const char* start = p_;
        const std::size_t plain = FirstQuoteStop(p_);
        p_ += plain;
        if (plain == kBlock) [[unlikely]]
            PastPlainBlocks();
        if (*p_ != '"') return std::nullopt;
        const std::string_view text(start, static_cast<std::size_t>(p_ - start));
        ++p_;
        return text;
    }

    // `p_` past a block of plain text: at the first quote or backslash after it.
    [[gnu::noinline]] void PastPlainBlocks() {
        for (std::size_t plain = kBlock; plain == kBlock; p_ += plain)
            plain = FirstQuoteStop(p_);
    }

    // Names are short: compared in words where the padded text lets whole words be read.
    static bool SameName(const char* a, const char* b, std::size_t n) {
        if (n <= 8) {
            if (n == 0) return true;
            const std::uint64_t mask = ~std::uint64_t{0} >> (64 - 8 * n);
            return ((Load8(a) ^ Load8(b)) & mask) == 0;
        }
        if (n <= 16) return Load8(a) == Load8(b) && Load8(a + n - 8) == Load8(b + n - 8);
        return std::memcmp(a, b, n) == 0;
    }

    static typename Shape::Known MakeKnown(const Shape& shape, const char* name, std::size_t size, const Target* first,
                                           const Target* last) {
        typename Shape::Known known{name, size, first, last, kNoWord, ~std::uint64_t{0}, 0, nullptr, 0, Kind{}};
        if (size + 1 <= 8 && last - first == 1) {
            known.mask = ~std::uint64_t{0} >> (64 - 8 * (size + 1));
            known.word = Load8(name) & known.mask;
            known.bit = std::uint64_t{1} << first->index;
            known.type = shape.slots[first->index].type;
            known.offset = shape.slots[first->index].offset;
            known.kind = known.type->kind;
        }
        return known;
    }

    // A record's shape: found in a small table by a hash of the record's address, else in the list (and made there the
    // first time); records read in turn (a role, its equipment, their gems) each keep their entry.
    Shape& ShapeOf(const eng::reflect::RecordDesc& record, void* object) {
        Shape*& recent = recent_[(reinterpret_cast<std::uintptr_t>(&record) * 0x9E3779B97F4A7C15ull) >> 60];
        if (!recent || recent->record != &record) recent = &FindShape(record, object);
        return *recent;
    }
    [[gnu::noinline]] Shape& FindShape(const eng::reflect::RecordDesc& record, void* object) {
        std::deque<Shape>& shapes = *shapes_;
        for (std::size_t i = 0; i < used_; ++i)
            if (shapes[i].record == &record) return shapes[i];
        Shape& added = used_ < shapes.size() ? shapes[used_] : shapes.emplace_back();
        ++used_;
        added.record = &record;
        added.plan = &JsonRecordPlan::For(record);
        added.slots.clear();
        added.knownCount = 0;
        const auto& fields = added.plan->Fields();
        for (std::size_t i = 0; i < fields.size(); ++i)
            added.slots.push_back({fields[i].desc->type, static_cast<char*>(added.plan->FieldAddress(i, object)) -
                                                             static_cast<char*>(object)});
        for (auto& known : added.known) {
            known.word = kNoWord;
            known.mask = ~std::uint64_t{0};
        }
        return added;
    }

    // `p_` at an object's '{'.
    bool ReadFields(const eng::reflect::RecordDesc& record, void* object) {
        if (++depth_ > JsonMapContext::kMaxDepth) return false;
        Shape& shape = ShapeOf(record, object);
        const std::size_t n = shape.slots.size();
        if (n > kMostFields) return false;
        const JsonRecordPlan& plan = *shape.plan;
        Expect();
        std::uint64_t filled = 0;
        if (*p_ == '}') {
            ++p_;
            --depth_;
            return true;
        }
        for (std::size_t place = 0;; ++place) {
            ++p_;
            const char* name = p_;
            const Target* first;
            const Target* last;
            // The name at this place in the last object, when it stands here whole: no scan for the closing quote. Past
            // the kept places an entry still names its own fields, so any entry whose name matches may be taken.
            const auto& kept = shape.known[place % shape.known.size()];
            if ((Load8(name) & kept.mask) == kept.word) {
                // The common case, a short name of one field: read straight into it.
                p_ += kept.size + 1;
                Ws();
                Expect();
                if (filled & kept.bit) return false; // a name repeated, or two names for one field
                filled |= kept.bit;
                if (!ReadValue(kept.kind, *kept.type, static_cast<char*>(object) + kept.offset)) return false;
                Ws();
                if (*p_ == '}') break;
                Expect();
                continue;
            }
            if (place < shape.knownCount && SameName(kept.name, name, kept.size + 1)) {
                first = kept.begin;
                last = kept.end;
                p_ += kept.size + 1;
            } else {
                if (!PlainText()) return false;
                const std::size_t size = static_cast<std::size_t>(p_ - 1 - name);
                const std::string_view text(name, size);
                const std::vector<Target>* targets = expand_ ? plan.FindExpanded(text) : plan.Find(text);
                first = targets ? targets->data() : nullptr;
                last = targets ? targets->data() + targets->size() : nullptr;
                if (place < shape.knownCount)
                    shape.known[place] = MakeKnown(shape, name, size, first, last);
                else if (place < shape.known.size())
                    shape.known[shape.knownCount++] = MakeKnown(shape, name, size, first, last);
            }
            Ws();
            Expect();
            if (first == last) {
                Skip();
            } else {
                const char* value = p_;
                for (const Target* t = first; t != last; ++t) {
                    const std::uint64_t bit = std::uint64_t{1} << t->index;
                    if (filled & bit) return false; // a name repeated, or two names for one field
                    filled |= bit;
                    p_ = value;
                    const auto& slot = shape.slots[t->index];
                    if (!ReadValue(*slot.type, static_cast<char*>(object) + slot.offset)) return false;
                }
            }
            Ws();
            if (*p_ == '}') break;
            Expect();
        }
        ++p_;
        --depth_;
        return true;
    }

    struct Number {
        bool integer;
        std::int64_t i;
        double d;
    };
    static constexpr std::uint64_t kScales[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};
    static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                         1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    // `p_` at a number's first character. Integers have at most 18 digits and are never -0 (the checker saw to it).
    // Inlined where a number field is read: a single digit is read as it stands, an integer of up to seven digits
    // (most of the rest) is one word of the text; longer ones take more words, fractions and exponents ReadFraction.
    [[gnu::always_inline]] Number ReadNumber() {
        const char* start = p_;
        const bool negative = *p_ == '-';
        const char* q = p_ + (negative ? 1 : 0);
        std::uint64_t v;
        std::size_t n;
        if (!IsDigit(static_cast<unsigned char>(q[1]))) {
            // One digit (counts, levels, flags: about two in five of a reply's numbers): no word to measure.
            n = 1;
            v = static_cast<unsigned char>(q[0]) - static_cast<unsigned>('0');
        } else if (const std::uint64_t word = Load8(q), stops = NonDigits(word); stops) [[likely]] {
            n = static_cast<std::size_t>(std::countr_zero(stops) / 8); // at least two digits
            v = DigitsValue(word, n);
        } else {
            n = LongDigits(q, v);
        }
        q += n;
        if (*q != '.' && (*q | 0x20) != 'e') [[likely]] {
            p_ = q;
            const auto i = static_cast<std::int64_t>(v);
            return Number{true, negative ? -i : i, 0};
        }
        return Number{false, 0, ReadFraction(start, q, v, n, negative)};
    }
    // The digits of an integer whose first eight are all digits (at most 18 in all, so at most three words): how
    // many, their value in `v`.
    [[gnu::noinline]] static std::size_t LongDigits(const char* q, std::uint64_t& v) {
        v = DigitsValue(Load8(q), 8);
        for (std::size_t n = 8;; n += 8) {
            const std::uint64_t word = Load8(q + n);
            const std::uint64_t stops = NonDigits(word);
            if (stops) {
                const auto k = static_cast<std::size_t>(std::countr_zero(stops) / 8);
                if (k != 0) v = v * kScales[k] + DigitsValue(word, k);
                return n + k;
            }
            v = v * kScales[8] + DigitsValue(word, 8);
        }
    }
    // `q` at the '.' or exponent after a number's whole part (`digits` digits of value `whole`); `p_` past the number
    // after. A fraction of at most seven digits, no exponent and at most 15 significant digits in all (most replies'
    // non-integers) is one word of the text and one exact division; the rest go to ReadDouble.
    [[gnu::noinline]] double ReadFraction(const char* start, const char* q, std::uint64_t whole, std::size_t digits,
                                          bool negative) {
        if (*q == '.') {
            // One digit (a rounded coordinate, a half): taken as it stands, as a one-digit integer is.
            if (!IsDigit(static_cast<unsigned char>(q[2])) && (q[2] | 0x20) != 'e' && digits < 15) {
                p_ = q + 2;
                const double m = static_cast<double>(static_cast<std::int64_t>(whole * 10 + (q[1] - '0')));
                const double d = m / 10.0;
                return negative ? -d : d;
            }
            const std::uint64_t word = Load8(q + 1);
            const std::uint64_t stops = NonDigits(word);
            const std::size_t k = stops ? static_cast<std::size_t>(std::countr_zero(stops) / 8) : 8;
            if (k < 8 && digits + k <= 15 && (q[1 + k] | 0x20) != 'e') {
                p_ = q + 1 + k;
                // Exact: under 10^15, so under 2^53, divided by an exact power of ten: one correct rounding.
                const double m =
                    static_cast<double>(static_cast<std::int64_t>(whole * kScales[k] + DigitsValue(word, k)));
                const double d = m / kPowers[k];
                return negative ? -d : d;
            }
        }
        while (IsDigit(static_cast<unsigned char>(*q)) || *q == '.' || *q == 'e' || *q == 'E' || *q == '+' || *q == '-')
            ++q;
        p_ = q;
        return ReadDouble(start, q);
    }
    // A number's text as the nearest double. A few significant digits and a small power of ten (most replies'
    // numbers) are exact as doubles, so one division or multiplication rounds correctly; the rest go to the library.
    static double ReadDouble(const char* start, const char* end) {
        const char* p = start;
        const bool negative = *p == '-';
        if (negative) ++p;
        std::uint64_t mantissa = 0;
        int digits = 0;
        int scale = 0; // the power of ten the mantissa is multiplied by
        for (; IsDigit(static_cast<unsigned char>(*p)); ++p, ++digits)
            mantissa = mantissa * 10 + static_cast<unsigned>(*p - '0');
        if (*p == '.')
            for (++p; IsDigit(static_cast<unsigned char>(*p)); ++p, ++digits, --scale)
                mantissa = mantissa * 10 + static_cast<unsigned>(*p - '0');
        if (p == end && digits <= 15 && scale >= -22) {
            const double m = static_cast<double>(mantissa); // exact: under 2^53
            const double d = scale < 0 ? m / kPowers[-scale] : m;
            return negative ? -d : d;
        }
        double d = 0;
        (void)std::from_chars(start, end, d); // the checker kept the number in the double's range
        return d;
    }
    static bool StartsNumber(char c) { return c == '-' || IsDigit(static_cast<unsigned char>(c)); }

    // `p_` at the value; past it after a true answer. The scalars here, inlined where the value is read; the rest in
    // ReadOther.
    [[gnu::always_inline]] bool ReadValue(const TypeDesc& type, void* value) {
        return ReadValue(type.kind, type, value);
    }
    // The same with the type's kind known (`kind` is `type.kind`).
    [[gnu::always_inline]] bool ReadValue(Kind kind, const TypeDesc& type, void* value) {
        const char c = *p_;
        switch (kind) {
        case Kind::Int32:
            if (StartsNumber(c)) {
                const auto number = ReadNumber();
                if (number.integer && number.i >= std::numeric_limits<std::int32_t>::min() &&
                    number.i <= std::numeric_limits<std::int32_t>::max()) {
                    *static_cast<std::int32_t*>(value) = static_cast<std::int32_t>(number.i);
                    return true;
                }
            }
            return false;
        case Kind::Int64:
            if (StartsNumber(c)) {
                const auto number = ReadNumber();
                if (number.integer) {
                    *static_cast<std::int64_t*>(value) = number.i;
                    return true;
                }
            }
            return false;
        case Kind::Float:
        case Kind::Double: {
            if (!StartsNumber(c)) return false;
            const auto number = ReadNumber();
            const double d = number.integer ? static_cast<double>(number.i) : number.d;
            if (kind == Kind::Float)
                *static_cast<float*>(value) = static_cast<float>(d);
            else
                *static_cast<double*>(value) = d;
            return true;
        }
        case Kind::Bool:
            if (c == 't' || c == 'f') {
                *static_cast<bool*>(value) = c == 't';
                p_ += c == 't' ? 4 : 5;
                return true;
            }
            if (StartsNumber(c)) {
                const auto number = ReadNumber();
                if (number.integer) {
                    *static_cast<bool*>(value) = number.i == 1;
                    return true;
                }
            }
            return false;
        case Kind::String:
            if (c == '"') {
                ++p_;
                const auto text = PlainText();
                if (!text) return false;
                // A field still empty, as a fresh record's are, is made anew from the text.
                auto* field = static_cast<std::string*>(value);
                if (field->empty() && text->size() < kShortText) {
                    ShortText(field, text->data(), text->size());
                } else if (field->empty()) {
                    std::destroy_at(field);
                    std::construct_at(field, text->data(), text->size());
                } else {
                    field->assign(text->data(), text->size());
                }
                return true;
            }
            return false;
        default:
            return ReadOther(type, c, value);
        }
    }

    // Texts shorter than this fit any string's own buffer.
    static constexpr std::size_t kShortText = eng::kShortTextBytes + 1;
    // A text of fewer than kShortText bytes into an empty string, made without a call (the padding after the text
    // lets eng::ConstructShortText read its bytes).
    [[gnu::flatten]] static void ShortText(std::string* field, const char* text, std::size_t size) {
        std::destroy_at(field);
        eng::ConstructShortText(field, text, size);
    }

    [[gnu::noinline]] bool ReadOther(const TypeDesc& type, char c, void* value) {
        switch (type.kind) {
        case Kind::OptionalString:
            if (c == '"') {
                ++p_;
                const auto text = PlainText();
                if (!text) return false;
                static_cast<std::optional<std::string>*>(value)->emplace(text->data(), text->size());
                return true;
            }
            return false;
        case Kind::Enum:
            if (c == '"') {
                ++p_;
                const auto text = PlainText();
                return text && ReadEnumText(type, *text, value);
            }
            if (StartsNumber(c)) {
                const auto number = ReadNumber();
                if (!number.integer) return false;
                // The number's decimal text, as the general road's text form gives it.
                char digits[24];
                const auto written = std::to_chars(digits, digits + sizeof digits, number.i);
                return ReadEnumText(type, std::string_view(digits, static_cast<std::size_t>(written.ptr - digits)),
                                    value);
            }
            return false;
        case Kind::DateTime:
            if (c == '"') {
                ++p_;
                const auto text = PlainText();
                return text && ReadPlainDate(*text, *static_cast<eng::DateTime*>(value));
            }
            return false;
        case Kind::Vector3:
            return c == '[' && ReadThreeNumbers(static_cast<float*>(value));
        case Kind::List:
            return c == '[' && ReadList(type, value);
        case Kind::Dictionary:
            return c == '{' && type.key->kind == Kind::String && ReadDictionary(type, value);
        case Kind::Record:
            if (c == '{' && type.destroy && type.construct) {
                type.destroy(value);
                type.construct(value);
                return ReadFields(type.Record(), value);
            }
            return false;
        case Kind::RecordPtr:
            if (c == '{') {
                void* object = type.ptr->makeDefault(value);
                if (!object) object = type.ptr->get(value);
                return object && ReadFields(type.Record(), object);
            }
            return false;
        default:
            return false;
        }
    }

    // `p_` at '['. A list of shared records whose type's last list was long is read into the thread's spare list of
    // its type (SpareLists), then copied (the pointers shared) into the record's list, made at their count; any other
    // list is read in place.
    bool ReadList(const TypeDesc& type, void* value) {
        if (spares_ && type.element->kind == Kind::RecordPtr && type.copy &&
            LastCount(type) * type.element->size >= kLongList) {
            if (void* spare = spares_->Take(type)) {
                struct Lent {
                    SpareLists& spares;
                    const TypeDesc& type;
                    ~Lent() { spares.Give(type); }
                } lent{*spares_, type};
                if (!ReadElements(type, spare)) return false;
                type.copy(value, spare);
                return true;
            }
        }
        return ReadElements(type, value);
    }
    // `p_` at '['. The list is sized once to the count its type's last list had (lists of one type in one reply are
    // mostly alike, and so are one type's lists from reply to reply), its elements filled where they stand as fresh
    // defaults; more are appended, fewer cut off.
    bool ReadElements(const TypeDesc& type, void* value) {
        Expect();
        if (*p_ == ']') {
            type.list->clear(value);
            ++p_;
            return true;
        }
        const TypeDesc& element = *type.element;
        // Records, held or shared, are read straight into the element: its record is fetched once for the list.
        const bool shared = element.kind == Kind::RecordPtr;
        const eng::reflect::RecordDesc* record = element.kind == Kind::Record || shared ? &element.Record() : nullptr;
        const std::size_t sized = LastCount(type);
        auto* items = static_cast<char*>(type.list->clearResize(value, sized));
        std::size_t count = 0;
        for (;; ++count) {
            void* item = items && count < sized ? items + count * element.size : type.list->append(value);
            if (!item) return false;
            if (record && *p_ == '{') {
                void* object = item;
                if (shared) {
                    object = element.ptr->makeDefault(item);
                    if (!object) object = element.ptr->get(item);
                    if (!object) return false;
                }
                if (!ReadFields(*record, object)) return false;
            } else if (!ReadValue(element, item)) {
                return false;
            }
            Ws();
            if (*p_ == ']') break;
            Expect();
        }
        ++p_;
        ++count;
        if (items && count < sized && !type.list->resize(value, count)) return false;
        KeepCount(type, count);
        return true;
    }

    std::size_t LastCount(const TypeDesc& type) const {
        for (const ListCount& kept : *listCounts_) {
            if (kept.type == &type) return kept.count;
            if (!kept.type) break;
        }
        return 0;
    }
    void KeepCount(const TypeDesc& type, std::size_t count) {
        for (ListCount& kept : *listCounts_) {
            if (kept.type == &type || !kept.type) {
                kept = {&type, count};
                return;
            }
        }
    }

    // `p_` at '{'. A key repeated, or one that expanding would rename or drop, is left to the general road.
    bool ReadDictionary(const TypeDesc& type, void* value) {
        type.dict->clear(value);
        Expect();
        if (*p_ == '}') {
            ++p_;
            return true;
        }
        const TypeDesc& element = *type.element;
        auto* kept = dictionaries_ && IsScalar(element.kind) ? dictionaries_->Of(type) : nullptr;
        if (kept) {
            if (const auto same = ReadAsKept(type, *kept)) {
                if (!*same) return false;
                type.copy(value, kept->dict);
                return true;
            }
        }
        if (!ReadEntries(type, value)) return false;
        // Kept for the next one; one too large to be kept leaves none, which the next does not try.
        if (kept) KeptDictionaries::Keep(type, *kept, value);
        return true;
    }
    static bool IsScalar(Kind kind) {
        return kind == Kind::Int32 || kind == Kind::Int64 || kind == Kind::Float || kind == Kind::Double ||
               kind == Kind::Bool || kind == Kind::String;
    }
    // `p_` past the '{' and the blanks after it, at a key. When the keys are the kept dictionary's, in its order: its
    // values read into it, `p_` past the '}' and the answer whether they were read plainly; else none, `p_` where it
    // was.
    std::optional<bool> ReadAsKept(const TypeDesc& type, KeptDictionaries::Kept& kept) {
        const auto& entries = kept.entries;
        const std::size_t size = kept.size;
        if (size == 0) return std::nullopt;
        const char* start = p_;
        for (std::size_t i = 0;; ++i) {
            ++p_;
            const char* key = p_;
            const std::size_t n = entries[i].key.size();
            // The kept key and its closing quote (the padding lets a word be read past the text's end).
            if (!SameName(key, entries[i].key.data(), n) || key[n] != '"' || (expand_ && IsShortKey(entries[i].key))) {
                p_ = start;
                return std::nullopt;
            }
            p_ = key + n + 1;
            Ws();
            Expect();
            if (!ReadValue(*type.element, entries[i].value)) return false;
            Ws();
            if (*p_ == '}') {
                if (i + 1 != size) {
                    p_ = start;
                    return std::nullopt;
                }
                ++p_;
                return true;
            }
            if (i + 1 == size) {
                p_ = start;
                return std::nullopt;
            }
            Expect();
        }
    }
    // `p_` past the '{' and the blanks after it, at a key: the entries inserted one by one.
    bool ReadEntries(const TypeDesc& type, void* value) {
        const TypeDesc& element = *type.element;
        std::size_t count = 0;
        for (;; ++count) {
            ++p_;
            const auto key = PlainText();
            if (!key || (expand_ && IsShortKey(*key))) return false;
            void* entry = type.dict->findOrInsert(value, *key);
            if (!entry) return false;
            Ws();
            Expect();
            if (!ReadValue(element, entry)) return false;
            Ws();
            if (*p_ == '}') break;
            Expect();
        }
        ++p_;
        // A repeated key was read into its first entry: fewer entries than keys. Counted once, at the end (the record
        // is let go then, so what the repeated key's value did to the entry does not matter).
        return type.dict->size(value) == count + 1;
    }

    // `p_` at '['. The first three values when they are all numbers; the rest are passed over.
    bool ReadThreeNumbers(float* out) {
        float read[3];
        Expect();
        for (int i = 0; i < 3; ++i) {
            if (i > 0) {
                if (*p_ != ',') return false;
                Expect();
            }
            if (!StartsNumber(*p_)) return false;
            const auto number = ReadNumber();
            read[i] = number.integer ? static_cast<float>(number.i) : static_cast<float>(number.d);
            Ws();
        }
        while (*p_ == ',') {
            Expect();
            Skip();
            Ws();
        }
        ++p_; // ']'
        std::copy_n(read, 3, out);
        return true;
    }

    // `p_` just past an opening quote; past the closing one after.
    void SkipText() {
        for (;;) {
            for (std::size_t plain = kBlock; plain == kBlock; p_ += plain)
                plain = FirstQuoteStop(p_);
            if (*p_ == '"') {
                ++p_;
                return;
            }
            p_ += 2; // the backslash and the character it escapes (a \\u escape's digits are plain)
        }
    }

    // Past one value: texts by their quotes, objects and arrays by counting brackets outside texts.
    void Skip() {
        char c = *p_;
        if (c == '"') {
            ++p_;
            SkipText();
            return;
        }
        if (c == '{' || c == '[') {
            int depth = 0;
            for (;;) {
                c = *p_++;
                if (c == '"') {
                    SkipText();
                } else if (c == '{' || c == '[') {
                    ++depth;
                } else if (c == '}' || c == ']') {
                    if (--depth == 0) return;
                }
            }
        }
        while (c != ',' && c != '}' && c != ']' && static_cast<unsigned char>(c) > ' ')
            c = *++p_;
    }

    struct ListCount {
        const TypeDesc* type = nullptr;
        std::size_t count = 0;
    };
    using ListCounts = std::array<ListCount, 16>;
    // What a thread's reads keep from read to read. The shapes' storage: a shape is large (its kept names), and a
    // large allocation at the start of a read would have the allocator merge the last records' freed chunks (see
    // SpareLists); a shape is made again for each read. The lists' counts: a list is sized from the first.
    struct Kept {
        std::deque<Shape> shapes; // in place as more are added
        ListCounts listCounts{};
        SpareLists spares;
        KeptDictionaries dictionaries;
        bool busy = false;
    };
    static Kept& ThreadKept() {
        thread_local Kept kept;
        return kept;
    }

    const char* p_;
    bool expand_;
    int depth_ = 0;
    Kept* kept_ = nullptr;                 // the thread's, unless another read holds it
    std::optional<std::deque<Shape>> own_; // else this read's own (made only then: a deque allocates when made)
    ListCounts ownCounts_{};
    std::deque<Shape>* shapes_ = nullptr; // the first `used_` are this read's
    std::size_t used_ = 0;
    ListCounts* listCounts_ = &ownCounts_; // the last count of each list type read
    SpareLists* spares_ = nullptr;
    KeptDictionaries* dictionaries_ = nullptr; // none for a read within a read
    std::array<Shape*, 16> recent_{};          // by the top four bits of the record's address times a large odd number
};

// One or two digits at `p` (before `end`), then `after` (none for the last part, which ends the text).
[[gnu::always_inline]] inline bool DatePart(const char*& p, const char* end, char after, int& part) {
    if (p == end || !IsDigit(static_cast<unsigned char>(*p))) return false;
    part = *p++ - '0';
    if (p != end && IsDigit(static_cast<unsigned char>(*p))) part = part * 10 + (*p++ - '0');
    if (after == '\0') return p == end;
    if (p == end || *p != after) return false;
    ++p;
    return true;
}

} // namespace

bool CanTake(BlockRoad road) {
#if GC_JSON_CHECK_AVX2
    // Asked of the machine once.
    static const bool avx2 = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("pclmul");
    return road == BlockRoad::Sse2 || avx2;
#elif defined(__SSE2__)
    return road == BlockRoad::Sse2;
#else
    (void)road;
    return false;
#endif
}

bool IsPlainObject(std::string_view text, std::vector<TopMember>& top, bool& blanks) {
#if defined(__SSE2__)
    static const BlockRoad road = CanTake(BlockRoad::Avx2) ? BlockRoad::Avx2 : BlockRoad::Sse2;
    return IsPlainObjectBy(road, text, top, blanks);
#else
    return IsPlainObjectScalar(text, top, blanks);
#endif
}

bool IsPlainObjectBy(BlockRoad road, std::string_view text, std::vector<TopMember>& top, bool& blanks, char* copy) {
#if defined(__SSE2__)
    if (CanTake(road)) {
        top.clear();
        BlockChecker checker(text, road, copy);
        const bool plain = checker.Check(top);
        blanks = checker.SawBlanks();
        return plain;
    }
#else
    (void)road;
#endif
    if (!copy) return IsPlainObjectScalar(text, top, blanks);
    std::memcpy(copy, text.data(), text.size());
    std::memset(copy + text.size(), 0, kPadding);
    return IsPlainObjectScalar(std::string_view(copy, text.size()), top, blanks);
}

bool CopyPlainObject(std::string_view text, char* copy, std::vector<TopMember>& top, bool& blanks) {
    static const BlockRoad road = CanTake(BlockRoad::Avx2) ? BlockRoad::Avx2 : BlockRoad::Sse2;
    return IsPlainObjectBy(road, text, top, blanks, copy);
}

bool IsPlainObjectScalar(std::string_view text, std::vector<TopMember>& top, bool& blanks) {
    top.clear();
    Checker checker(text);
    const bool plain = checker.Check(top);
    blanks = checker.SawBlanks();
    return plain;
}

std::shared_ptr<void> ReadNew(const eng::reflect::RecordDesc& type, std::string_view text, bool expand, bool blanks) {
    std::shared_ptr<void> record = type.Create();
    if (!record) return nullptr;
    const bool read = blanks ? Reader<true>(text, expand).ReadRoot(type, record.get())
                             : Reader<false>(text, expand).ReadRoot(type, record.get());
    return read ? record : nullptr;
}

bool ReadPlainDate(std::string_view text, eng::DateTime& out) {
    // "yyyy/M/d H:m:s": at least 14 characters, the year's four digits and its '/' first.
    if (text.size() < 14) return false;
    const char* p = text.data();
    const char* end = p + text.size();
    int parts[6];
    parts[0] = 0;
    for (int i = 0; i < 4; ++i) {
        if (!IsDigit(static_cast<unsigned char>(p[i]))) return false;
        parts[0] = parts[0] * 10 + (p[i] - '0');
    }
    if (p[4] != '/') return false;
    p += 5;
    if (!DatePart(p, end, '/', parts[1]) || !DatePart(p, end, ' ', parts[2]) || !DatePart(p, end, ':', parts[3]) ||
        !DatePart(p, end, ':', parts[4]) || !DatePart(p, end, '\0', parts[5]))
        return false;
    out = eng::DateTime::FromYMDHMS(parts[0], parts[1], parts[2], parts[3], parts[4], parts[5], 0,
                                    eng::DateTime::Kind::Local)
              .value_or(eng::DateTime::MinValue);
    return true;
}

bool ReadEnumText(const eng::reflect::TypeDesc& type, std::string_view text, void* value) {
    std::int64_t v = 0;
    if (!type.enumeration->Parse(text, false, v)) return false;
    type.enumeration->set(value, v);
    return true;
}

// Most names are not short keys: a filter of the key table's lengths and first bytes, made again when the table
// changes, answers for them without a lookup.
bool IsShortKey(std::string_view name) {
    struct Filter {
        std::uint64_t generation = std::numeric_limits<std::uint64_t>::max();
        std::uint64_t lengths = 0; // bit min(length, 63)
        std::bitset<256> firsts;
    };
    thread_local Filter filter;
    const JsonSerializer::KeyMap& keyToName = JsonSerializer::FieldKeyToNameMap();
    if (filter.generation != JsonSerializer::KeyGeneration()) {
        filter = Filter{JsonSerializer::KeyGeneration()};
        for (const auto& entry : keyToName) {
            const std::string& key = entry.first;
            filter.lengths |= std::uint64_t{1} << std::min<std::size_t>(key.size(), 63);
            if (!key.empty()) filter.firsts.set(static_cast<unsigned char>(key[0]));
        }
    }
    if (!(filter.lengths >> std::min<std::size_t>(name.size(), 63) & 1)) return false;
    if (!name.empty() && !filter.firsts.test(static_cast<unsigned char>(name[0]))) return false;
    return keyToName.find(name) != keyToName.end();
}

} // namespace Game::json_text
