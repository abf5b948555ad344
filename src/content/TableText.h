#pragma once

// The design-table reader's pieces of work on its text: the scans for separators and line ends (sixteen bytes
// compared at once where the processor has the instructions, which every x86-64 has; a byte loop does the rest)
// and the conversions of one cell into a field of each kind it sets (the rules in DataTable.h). For the reader's
// own sources and its benchmark; other code reads tables through DataTable.

#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>

#include "engine/reflect/Reflect.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Game::table_text {

inline bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

inline std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && IsBlank(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

// A plain decimal ("12.5", "-0.25", "3e2") as the nearest float, without the library call. With at most 2^53 in
// the digits and a power of ten up to 22, one double operation rounds the exact value once; rounding that double
// to float gives the float nearest the exact value unless the double lies exactly halfway between two floats,
// which is left to std::from_chars, as is everything else (more digits, other forms).
inline bool ParsePlainFloat(std::string_view s, float& out) {
    static constexpr double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const char* p = s.data();
    const char* const end = p + s.size();
    const bool negative = p != end && *p == '-';
    if (negative) {
        ++p;
    }
    std::uint64_t digits = 0;
    int significant = 0;
    int exponent = 0;
    bool any = false;
    auto take = [&](char c) {
        any = true;
        if (digits == 0 && c == '0') {
            return true;
        }
        if (++significant > 16) {
            return false;
        }
        digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
        return true;
    };
    for (; p != end && *p >= '0' && *p <= '9'; ++p) {
        if (!take(*p)) {
            return false;
        }
    }
    if (p != end && *p == '.') {
        for (++p; p != end && *p >= '0' && *p <= '9'; ++p) {
            if (!take(*p)) {
                return false;
            }
            --exponent;
        }
    }
    if (!any) {
        return false;
    }
    if (p != end && (*p == 'e' || *p == 'E')) {
        ++p;
        const bool down = p != end && *p == '-';
        if (p != end && (*p == '-' || *p == '+')) {
            ++p;
        }
        if (p == end) {
            return false;
        }
        int e = 0;
        for (; p != end && *p >= '0' && *p <= '9'; ++p) {
            if ((e = e * 10 + (*p - '0')) > 1000) {
                return false;
            }
        }
        exponent += down ? -e : e;
    }
    if (p != end) {
        return false;
    }
    if (digits == 0) {
        out = negative ? -0.0f : 0.0f;
        return true;
    }
    if (exponent < -22 || exponent > 22) {
        return false;
    }
    const double d = exponent >= 0 ? static_cast<double>(digits) * kPow10[exponent]
                                   : static_cast<double>(digits) / kPow10[-exponent];
    const auto f = static_cast<float>(d);
    if (static_cast<double>(f) != d) {
        const float next = std::nextafter(f, static_cast<double>(f) < d ? HUGE_VALF : -HUGE_VALF);
        if ((static_cast<double>(f) + static_cast<double>(next)) / 2 == d) {
            return false;
        }
    }
    out = negative ? -f : f;
    return true;
}

// A number cell: blanks around it and a leading '+' are accepted; the whole rest must be the number.
template <class N> inline bool ParseNumber(std::string_view cell, N& out) {
    std::string_view s = Trim(cell);
    if (!s.empty() && s.front() == '+') {
        s.remove_prefix(1);
        if (!s.empty() && s.front() == '-') {
            return false;
        }
    }
    if (s.empty()) {
        return false;
    }
    N value{};
    std::from_chars_result r;
    if constexpr (std::is_same_v<N, float>) {
        if (ParsePlainFloat(s, value)) {
            out = value;
            return true;
        }
    }
    if constexpr (std::is_floating_point_v<N>) {
        r = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::general);
    } else {
        r = std::from_chars(s.data(), s.data() + s.size(), value, 10);
    }
    if (r.ec != std::errc() || r.ptr != s.data() + s.size()) {
        return false;
    }
    out = value;
    return true;
}

inline bool IsTrueText(std::string_view cell) {
    if (cell == "1") {
        return true;
    }
    if (cell.size() != 4) {
        return false;
    }
    static constexpr char kTrue[] = "TRUE";
    for (std::size_t i = 0; i < 4; ++i) {
        char c = cell[i];
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
        if (c != kTrue[i]) {
            return false;
        }
    }
    return true;
}

inline bool SetText(const eng::reflect::TypeDesc&, void* address, std::string_view cell) {
    static_cast<std::string*>(address)->assign(cell);
    return true;
}

inline bool SetOptionalText(const eng::reflect::TypeDesc&, void* address, std::string_view cell) {
    static_cast<std::optional<std::string>*>(address)->emplace(cell);
    return true;
}

template <class N> inline bool SetNumber(const eng::reflect::TypeDesc&, void* address, std::string_view cell) {
    return ParseNumber(cell, *static_cast<N*>(address));
}

inline bool SetBool(const eng::reflect::TypeDesc&, void* address, std::string_view cell) {
    *static_cast<bool*>(address) = IsTrueText(cell);
    return true;
}

inline bool SetEnum(const eng::reflect::TypeDesc& type, void* address, std::string_view cell) {
    std::int64_t value = 0;
    if (type.enumeration == nullptr || !type.enumeration->Parse(cell, true, value) || !type.enumeration->Fits(value)) {
        return false;
    }
    type.enumeration->set(address, value);
    return true;
}

using CellSetter = bool (*)(const eng::reflect::TypeDesc& type, void* address, std::string_view cell);

// The conversion of a field kind the reader sets; null for the kinds it never sets.
inline CellSetter SetterFor(eng::reflect::Kind kind) {
    using eng::reflect::Kind;
    switch (kind) {
    case Kind::String:
        return &SetText;
    case Kind::OptionalString:
        return &SetOptionalText;
    case Kind::Int32:
        return &SetNumber<std::int32_t>;
    case Kind::Int64:
        return &SetNumber<std::int64_t>;
    case Kind::Float:
        return &SetNumber<float>;
    case Kind::Bool:
        return &SetBool;
    case Kind::Enum:
        return &SetEnum;
    default:
        return nullptr;
    }
}

// Calls visit(position) for every separator, LF and CR in [from, to), in order; a visit that also takes a bool is
// told whether the mark is a line end (LF or CR).
template <class Visit>
inline void ForEachMark(const char* base, std::uint32_t from, std::uint32_t to, char sep, Visit&& visit) {
    constexpr bool kTellsLineEnds = std::is_invocable_v<Visit&, std::uint32_t, bool>;
    std::uint32_t at = from;
#if defined(__SSE2__)
    const __m128i sepBytes = _mm_set1_epi8(sep);
    const __m128i lfBytes = _mm_set1_epi8('\n');
    const __m128i crBytes = _mm_set1_epi8('\r');
    for (; at <= to && to - at >= 32; at += 32) {
        const __m128i lo = _mm_loadu_si128(reinterpret_cast<const __m128i*>(base + at));
        const __m128i hi = _mm_loadu_si128(reinterpret_cast<const __m128i*>(base + at + 16));
        const auto marks = [&](__m128i v) {
            const __m128i hit = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, sepBytes), _mm_cmpeq_epi8(v, lfBytes)),
                                             _mm_cmpeq_epi8(v, crBytes));
            return static_cast<std::uint32_t>(_mm_movemask_epi8(hit));
        };
        const auto ends = [&](__m128i v) {
            return static_cast<std::uint32_t>(
                _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(v, lfBytes), _mm_cmpeq_epi8(v, crBytes))));
        };
        std::uint32_t mask = marks(lo) | (marks(hi) << 16);
        if constexpr (kTellsLineEnds) {
            const std::uint32_t lineEnds = ends(lo) | (ends(hi) << 16);
            while (mask != 0) {
                const auto bit = static_cast<std::uint32_t>(std::countr_zero(mask));
                visit(at + bit, ((lineEnds >> bit) & 1) != 0);
                mask &= mask - 1;
            }
        } else {
            while (mask != 0) {
                visit(at + static_cast<std::uint32_t>(std::countr_zero(mask)));
                mask &= mask - 1;
            }
        }
    }
#endif
    for (; at < to; ++at) {
        const char c = base[at];
        if (c == sep || c == '\n' || c == '\r') {
            if constexpr (kTellsLineEnds) {
                visit(at, c == '\n' || c == '\r');
            } else {
                visit(at);
            }
        }
    }
}

// How many line ends (LF, CR) and separators [from, to) holds, to size the index before it is filled.
struct MarkCount {
    std::size_t lineEnds = 0;
    std::size_t separators = 0;
};

inline MarkCount CountMarks(const char* base, std::uint32_t from, std::uint32_t to, char sep) {
    MarkCount count;
    std::uint32_t at = from;
#if defined(__SSE2__)
    const __m128i sepBytes = _mm_set1_epi8(sep);
    const __m128i lfBytes = _mm_set1_epi8('\n');
    const __m128i crBytes = _mm_set1_epi8('\r');
    const __m128i zero = _mm_setzero_si128();
    // Per-byte counters (a match compares as -1), summed before they can wrap.
    __m128i ends = zero;
    __m128i seps = zero;
    int pending = 0;
    auto flush = [&] {
        const __m128i e = _mm_sad_epu8(ends, zero);
        const __m128i p = _mm_sad_epu8(seps, zero);
        count.lineEnds += static_cast<std::size_t>(_mm_cvtsi128_si32(e) + _mm_extract_epi16(e, 4));
        count.separators += static_cast<std::size_t>(_mm_cvtsi128_si32(p) + _mm_extract_epi16(p, 4));
        ends = seps = zero;
        pending = 0;
    };
    for (; at <= to && to - at >= 16; at += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(base + at));
        const __m128i end = _mm_or_si128(_mm_cmpeq_epi8(v, lfBytes), _mm_cmpeq_epi8(v, crBytes));
        ends = _mm_sub_epi8(ends, end);
        seps = _mm_sub_epi8(seps, _mm_andnot_si128(end, _mm_cmpeq_epi8(v, sepBytes)));
        if (++pending == 255) {
            flush();
        }
    }
    flush();
#endif
    for (; at < to; ++at) {
        const char c = base[at];
        if (c == '\n' || c == '\r') {
            ++count.lineEnds;
        } else if (c == sep) {
            ++count.separators;
        }
    }
    return count;
}

} // namespace Game::table_text
