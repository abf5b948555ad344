/*
 * Turns a composite format and its arguments into text, or into nullopt with a reason. TryFormat
 * copies literal text and cuts out each hole, FormatOne picks a formatter by the argument's kind,
 * and ParseSpec tells a standard letter from a custom pattern. Floats in standard formats are
 * printed by the C library, while custom patterns work on DecimalDigits, a digit string that
 * Custom scales, rounds and lays into the placeholders. A nullopt from a helper travels up to
 * TryFormat and fails the whole text. Nothing is kept between calls.
 */
#include "core/TextFormat.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <vector>

namespace Game {

namespace {

// The pattern must take a precision through `.*` and then one double, as both calls pass exactly
// these two. A result too long for the stack buffer is printed again into a string of the length
// the first call reported; the extra byte holds the terminating zero, which the resize drops. A
// failed call gives an empty text.
std::string Printf(const char* pattern, int precision, double value) {
    char buffer[512];
    const int n = std::snprintf(buffer, sizeof buffer, pattern, precision, value);
    if (n < 0) {
        return {};
    }
    if (static_cast<std::size_t>(n) < sizeof buffer) {
        return std::string(buffer, static_cast<std::size_t>(n));
    }
    std::string big(static_cast<std::size_t>(n) + 1, '\0');
    std::snprintf(big.data(), big.size(), pattern, precision, value);
    big.resize(static_cast<std::size_t>(n));
    return big;
}

// Callers test isfinite first, so a value that is not NaN here is an infinity and its sign decides
// the text.
std::string NonFinite(double value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    return value > 0 ? "Infinity" : "-Infinity";
}

// General form with `digits` significant digits, exponent written with a sign and at least two digits.
std::string General(double value, int digits, bool upper) {
    if (!std::isfinite(value)) {
        return NonFinite(value);
    }
    std::string text = Printf(upper ? "%.*G" : "%.*g", digits, value);
    // One comparison is enough, because this form switches to an exponent for small values and so
    // writes "-0" only for negative zero itself.
    return text == "-0" ? "0" : text;
}

// Inserts ',' between groups of three digits of the integer part of a plain decimal text.
std::string Group(const std::string& text) {
    std::size_t start = (!text.empty() && text[0] == '-') ? 1 : 0;
    std::size_t end = text.find('.');
    if (end == std::string::npos) {
        end = text.size();
    }
    std::string out = text.substr(0, start);
    const std::size_t digits = end - start;
    for (std::size_t i = 0; i < digits; ++i) {
        // A comma goes in front of a digit when the number of digits still to write is a multiple
        // of three. With "-1234567.5" there are 7 integer digits, so commas come before the second
        // and the fifth: "-1,234,567.5".
        if (i > 0 && (digits - i) % 3 == 0) {
            out += ',';
        }
        out += text[start + i];
    }
    out += text.substr(end);
    return out;
}

// Characters other than 1 to 9 are passed over, so a whole text such as "-0.00" can be tested as
// well as bare digits. An empty text counts as zero.
bool IsAllZero(const std::string& digits) {
    for (char c : digits) {
        if (c >= '1' && c <= '9') {
            return false;
        }
    }
    return true;
}

// The decimal digits of a number: value = 0.d1 d2 d3 ... x 10^point, no trailing zeros; no digits for zero.
struct DecimalDigits {
    std::string digits;
    int point = 0;
    bool negative = false;
};

// Zeros at the end can go without touching `point`, because the digits stand after the decimal
// point. When no digit is left, `point` returns to 0 so that zero has one form; a leftover `point`
// would make Custom write filler zeros as integer digits.
void TrimTrailingZeros(DecimalDigits& number) {
    while (!number.digits.empty() && number.digits.back() == '0') {
        number.digits.pop_back();
    }
    if (number.digits.empty()) {
        number.point = 0;
    }
}

// A float read to `significant` digits, the way the patterns see it (7 for 32-bit, 15 for 64-bit values).
DecimalDigits DigitsOf(double value, int significant) {
    DecimalDigits number;
    number.negative = std::signbit(value);
    if (value == 0) {
        return number;
    }
    // The exponent form yields exactly `significant` digits whatever the size of the value. 12.5
    // read to 7 digits prints as "1.250000e+01", giving digits 1250000 and point 2, then 125 after
    // trimming.
    const std::string text = Printf("%.*e", significant - 1, std::fabs(value));
    const auto e = text.find('e');
    for (std::size_t i = 0; i < e; ++i) {
        if (text[i] >= '0' && text[i] <= '9') {
            number.digits += text[i];
        }
    }
    // Printf puts one digit before the point and DecimalDigits puts none there, hence the added 1.
    number.point = std::atoi(text.c_str() + e + 1) + 1;
    TrimTrailingZeros(number);
    return number;
}

DecimalDigits DigitsOf(std::int64_t value) {
    DecimalDigits number;
    number.negative = value < 0;
    // Negating in unsigned arithmetic also covers the smallest 64-bit value, whose positive
    // counterpart does not fit in std::int64_t.
    const std::uint64_t magnitude =
        value < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    if (magnitude == 0) {
        return number;
    }
    number.digits = std::to_string(magnitude);
    // Taken from the full length before the zeros are trimmed: 1200 becomes digits 12 with point
    // 4.
    number.point = static_cast<int>(number.digits.size());
    TrimTrailingZeros(number);
    return number;
}

// Keeps `decimals` digits after the point; a dropped part of one half or more rounds away from zero.
void RoundAwayFromZero(DecimalDigits& number, int decimals) {
    // The count of digits that stay: those before the point plus the wanted decimals. 12.345 with
    // 2 decimals has digits 12345 and point 2, so 4 stay, and the fifth, a 5, rounds the result up
    // to 12.35.
    const long long keep = static_cast<long long>(number.point) + decimals;
    if (keep >= static_cast<long long>(number.digits.size())) {
        return;
    }
    // The first digit lies at least one place beyond the one that decides the rounding, so the
    // result is zero: 0.04 with no decimals has point -1. With `keep` at exactly 0 the first digit
    // still decides, and 0.5 becomes 1.
    if (keep < 0) {
        number.digits.clear();
        number.point = 0;
        return;
    }
    const bool up = number.digits[static_cast<std::size_t>(keep)] >= '5';
    number.digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        // Carries through nines from the right. If all kept digits were nines, or none was kept, a
        // new leading 1 is added and the point moves: 9.96 with 1 decimal goes from 99 to 100 with
        // point 2, which is 10.
        std::size_t i = number.digits.size();
        while (i > 0 && number.digits[i - 1] == '9') {
            number.digits[--i] = '0';
        }
        if (i == 0) {
            number.digits.insert(number.digits.begin(), '1');
            ++number.point;
        } else {
            ++number.digits[i - 1];
        }
    }
    TrimTrailingZeros(number);
}

// One piece of a custom pattern: a digit placeholder ('0' or '#'), the decimal point, the percent sign or a
// literal text (any other character, a quoted text, or the character after a backslash).
struct PatternPiece {
    enum Kind { Zero, Hash, Point, Percent, Literal } kind;
    std::string text;
};

// Splits a custom pattern into pieces in their written order, or gives nullopt for a pattern it
// does not support. `grouping` is only ever switched on here, so the caller must start it at
// false.
std::optional<std::vector<PatternPiece>> ParsePattern(std::string_view pattern, bool& grouping) {
    std::vector<PatternPiece> pieces;
    bool afterPoint = false;
    bool sawDigit = false;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        switch (c) {
        case '0':
        case '#':
            pieces.push_back({c == '0' ? PatternPiece::Zero : PatternPiece::Hash, {}});
            sawDigit = true;
            break;
        case '.':
            // Only the first point counts; later ones are dropped without a piece.
            if (!afterPoint) {
                pieces.push_back({PatternPiece::Point, {}});
                afterPoint = true;
            }
            break;
        case ',':
            // A comma asks for grouping only after a digit placeholder and before the point.
            // Elsewhere it has no effect, and it is not kept as a literal.
            grouping = grouping || (!afterPoint && sawDigit);
            break;
        case '%':
            pieces.push_back({PatternPiece::Percent, {}});
            break;
        case '\\':
            if (++i >= pattern.size()) {
                return std::nullopt;
            }
            pieces.push_back({PatternPiece::Literal, std::string(1, pattern[i])});
            break;
        case '\'':
        case '"': {
            const auto close = pattern.find(c, i + 1);
            if (close == std::string_view::npos) {
                return std::nullopt;
            }
            pieces.push_back({PatternPiece::Literal, std::string(pattern.substr(i + 1, close - i - 1))});
            // Leaves `i` on the closing quote, and the loop's own step then moves past it.
            i = close;
            break;
        }
        case ';': // sections are not supported
            return std::nullopt;
        case 'E':
        case 'e': // neither is the exponent form
            if (i + 1 < pattern.size() && (pattern[i + 1] == '0' || pattern[i + 1] == '+' || pattern[i + 1] == '-')) {
                return std::nullopt;
            }
            [[fallthrough]];
        default:
            pieces.push_back({PatternPiece::Literal, std::string(1, c)});
            break;
        }
    }
    // Without a placeholder the number itself would not appear in the text, so such a pattern is
    // refused.
    if (!sawDigit) {
        return std::nullopt;
    }
    return pieces;
}

// Custom numeric patterns: '0' (digit, always shown), '#' (digit, shown when significant), '.', ',' (thousands
// separator when between integer placeholders), '%' (the value times 100), and literal characters kept in place.
// The number is rounded to the pattern's decimals with ties away from zero; the integer digits fill the integer
// placeholders from the right, the first one taking any extra leading digits.
std::optional<std::string> Custom(DecimalDigits number, std::string_view pattern) {
    bool grouping = false;
    const auto pieces = ParsePattern(pattern, grouping);
    if (!pieces) {
        return std::nullopt;
    }
    int intSlots = 0;
    int decSlots = 0;
    int firstIntZero = -1; // index among the integer slots
    int lastDecZero = -1;  // index among the decimal slots
    bool percent = false;
    bool afterPoint = false;
    // The first pass only counts: how many placeholders stand on each side of the point, and which
    // zeros force digits to be shown. Rounding and padding need these totals before anything can
    // be written.
    for (const auto& piece : *pieces) {
        if (piece.kind == PatternPiece::Point) {
            afterPoint = true;
        } else if (piece.kind == PatternPiece::Percent) {
            percent = true;
        } else if (piece.kind == PatternPiece::Zero || piece.kind == PatternPiece::Hash) {
            const bool zero = piece.kind == PatternPiece::Zero;
            if (afterPoint) {
                if (zero) {
                    lastDecZero = decSlots;
                }
                ++decSlots;
            } else {
                if (zero && firstIntZero < 0) {
                    firstIntZero = intSlots;
                }
                ++intSlots;
            }
        }
    }
    // Moving the point multiplies by 100 without any floating-point error. It must come before the
    // rounding: 0.125 with "0%" becomes 12.5 and then "13%". Zero is left out to keep its point at
    // 0, and a second percent sign does not scale again.
    if (percent && !number.digits.empty()) {
        number.point += 2;
    }
    RoundAwayFromZero(number, decSlots);
    std::string intDigits;
    std::string decDigits;
    // Puts back the zeros that trimming took from the integer part: digits 12 with point 4 give
    // "1200". A point of 0 or less leaves the integer part empty.
    for (int i = 0; i < number.point; ++i) {
        intDigits += i < static_cast<int>(number.digits.size()) ? number.digits[static_cast<std::size_t>(i)] : '0';
    }
    // A negative point stands for zeros between the decimal point and the first digit: digit 4
    // with point -2 gives "004".
    for (int i = number.point; i < static_cast<int>(number.digits.size()); ++i) {
        decDigits += i < 0 ? '0' : number.digits[static_cast<std::size_t>(i)];
    }
    // Every integer placeholder from the leftmost '0' onwards must show a digit, even if it is
    // '#'. "#,##0" has 4 slots with the zero at index 3, so at least 1 digit is written.
    const int minInt = firstIntZero < 0 ? 0 : intSlots - firstIntZero;
    if (static_cast<int>(intDigits.size()) < minInt) {
        intDigits.insert(0, static_cast<std::size_t>(minInt) - intDigits.size(), '0');
    }
    // Pads up to the last '0' after the point; '#' placeholders behind it stay empty when there is
    // no digit. With "0.0#", 3 gives "3.0".
    if (static_cast<int>(decDigits.size()) < lastDecZero + 1) {
        decDigits.append(static_cast<std::size_t>(lastDecZero + 1) - decDigits.size(), '0');
    }
    const int length = static_cast<int>(intDigits.size());
    std::string out;
    auto putIntDigit = [&](int at) {
        out += intDigits[static_cast<std::size_t>(at)];
        // The separator depends on the digits to the right and not on where the comma stood in the
        // pattern.
        const int right = length - 1 - at;
        if (grouping && right > 0 && right % 3 == 0) {
            out += ',';
        }
    };
    int intSlot = 0;
    int decSlot = 0;
    afterPoint = false;
    for (const auto& piece : *pieces) {
        switch (piece.kind) {
        case PatternPiece::Zero:
        case PatternPiece::Hash:
            if (afterPoint) {
                if (decSlot < static_cast<int>(decDigits.size())) {
                    out += decDigits[static_cast<std::size_t>(decSlot)];
                }
                ++decSlot;
            } else {
                // Lines digits up with slots from the right; a negative index means there is no
                // digit for this slot. The first slot also writes everything before its own digit:
                // 1234567 in "#,##0" has `at` 3 there, so that slot writes "1,234," and the other
                // three add "567".
                const int at = length - (intSlots - intSlot);
                for (int i = intSlot == 0 ? 0 : at; i <= at; ++i) {
                    if (i >= 0) {
                        putIntDigit(i);
                    }
                }
                ++intSlot;
            }
            break;
        case PatternPiece::Point:
            afterPoint = true;
            // The point appears only if a decimal follows, so 3 with "0.##" is "3" and not "3.".
            if (!decDigits.empty()) {
                out += '.';
            }
            break;
        case PatternPiece::Percent:
            out += '%';
            break;
        case PatternPiece::Literal:
            out += piece.text;
            break;
        }
    }
    // Decided on the digits after rounding, so -0.4 with "0" gives "0". The sign goes before
    // everything, literals included: -5 with "'x'0" gives "-x5".
    if (number.negative && !(IsAllZero(intDigits) && IsAllZero(decDigits))) {
        out.insert(out.begin(), '-');
    }
    return out;
}

// What ParseSpec found in the text after a hole's colon. At most one of `letter` and `custom` is
// set, and neither for an empty format. `custom` points into the caller's text, so a Spec must not
// outlive it.
struct Spec {
    char letter = 0;    // standard format letter, 0 for none or a custom pattern
    int precision = -1; // digits after the letter, -1 when absent
    std::string_view custom;
};

std::optional<Spec> ParseSpec(std::string_view format) {
    Spec spec;
    if (format.empty()) {
        return spec;
    }
    const char first = format[0];
    const bool letter = (first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z');
    // A standard format is one letter with at most two digits, which keeps the precision at 99 or
    // below. Anything else, such as "0.00" or "x-0", is read as a custom pattern.
    if (letter && format.size() <= 3) {
        int precision = 0;
        bool digits = true;
        for (char c : format.substr(1)) {
            if (c < '0' || c > '9') {
                digits = false;
                break;
            }
            precision = precision * 10 + (c - '0');
        }
        if (digits) {
            spec.letter = first;
            spec.precision = format.size() > 1 ? precision : -1;
            return spec;
        }
    }
    spec.custom = format;
    return spec;
}

// Formats a whole number without passing through floating point, except for "G" with a precision.
// Letters it does not know give nullopt; FormatOne sends F, N and P to FormatFloating before they
// get here.
std::optional<std::string> FormatInteger(std::int64_t value, const Spec& spec) {
    const bool negative = value < 0;
    const std::uint64_t magnitude =
        negative ? std::uint64_t{0} - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    switch (spec.letter) {
    case 0:
        if (!spec.custom.empty()) {
            return Custom(DigitsOf(value), spec.custom);
        }
        return std::to_string(value);
    case 'D':
    case 'd': {
        std::string digits = std::to_string(magnitude);
        // The precision counts digits only, so the sign is added after the padding.
        if (spec.precision > static_cast<int>(digits.size())) {
            digits.insert(0, static_cast<std::size_t>(spec.precision) - digits.size(), '0');
        }
        return negative ? "-" + digits : digits;
    }
    case 'X':
    case 'x': {
        const char* alphabet = spec.letter == 'X' ? "0123456789ABCDEF" : "0123456789abcdef";
        std::uint64_t bits = static_cast<std::uint64_t>(value);
        std::string digits;
        // Runs at least once so that zero gives "0". A negative value has no minus sign but shows
        // its 64-bit two's complement pattern.
        do {
            digits.insert(digits.begin(), alphabet[bits & 0xF]);
            bits >>= 4;
        } while (bits != 0);
        if (spec.precision > static_cast<int>(digits.size())) {
            digits.insert(0, static_cast<std::size_t>(spec.precision) - digits.size(), '0');
        }
        return digits;
    }
    case 'G':
    case 'g':
        // A missing or zero precision writes the number in full; otherwise it is cut to
        // significant digits, and 12345 with "G3" gives "1.23E+04".
        if (spec.precision <= 0) {
            return std::to_string(value);
        }
        return General(static_cast<double>(value), spec.precision, spec.letter == 'G');
    default:
        break;
    }
    return std::nullopt;
}

// `single` only sets how many significant digits are used when the format does not say. D and X
// are refused here, which makes the format fail for a float.
std::optional<std::string> FormatFloating(double value, bool single, const Spec& spec) {
    const int defaultDigits = single ? 7 : 15;
    switch (spec.letter) {
    case 0:
        if (!spec.custom.empty()) {
            // Must come before DigitsOf, which looks for the exponent in the printed number; the
            // texts for NaN and infinity have none.
            if (!std::isfinite(value)) {
                return NonFinite(value);
            }
            return Custom(DigitsOf(value, defaultDigits), spec.custom);
        }
        return General(value, defaultDigits, true);
    case 'G':
    case 'g':
        return General(value, spec.precision > 0 ? spec.precision : defaultDigits, spec.letter == 'G');
    case 'F':
    case 'f':
    case 'N':
    case 'n':
    case 'P':
    case 'p': {
        if (!std::isfinite(value)) {
            return NonFinite(value);
        }
        const bool percent = spec.letter == 'P' || spec.letter == 'p';
        const int precision = spec.precision >= 0 ? spec.precision : 2;
        // The C library does the rounding here, from the binary value; RoundAwayFromZero serves
        // custom patterns only.
        std::string text = Printf("%.*f", precision, percent ? value * 100.0 : value);
        // A small negative value can round to "-0.00", which is shown as "0.00".
        if (text[0] == '-' && IsAllZero(text)) {
            text.erase(0, 1);
        }
        if (spec.letter == 'N' || spec.letter == 'n' || percent) {
            text = Group(text);
        }
        return percent ? text + " %" : text;
    }
    default:
        break;
    }
    return std::nullopt;
}

std::optional<std::string> FormatOne(const FormatArg& arg, std::string_view format) {
    const auto spec = ParseSpec(format);
    if (!spec) {
        return std::nullopt;
    }
    return std::visit(
        [&](const auto& value) -> std::optional<std::string> {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, std::string>) {
                return value;
            } else if constexpr (std::is_same_v<T, std::int64_t>) {
                // These three formats need decimals, so a whole number borrows the 64-bit float
                // path: 1234 with "N2" gives "1,234.00".
                if (spec->letter == 'F' || spec->letter == 'f' || spec->letter == 'N' || spec->letter == 'n' ||
                    spec->letter == 'P' || spec->letter == 'p') {
                    return FormatFloating(static_cast<double>(value), false, *spec);
                }
                return FormatInteger(value, *spec);
            } else {
                return FormatFloating(static_cast<double>(value), std::is_same_v<T, float>, *spec);
            }
        },
        arg.value());
}

void SetError(std::string* error, std::string text) {
    if (error) {
        *error = std::move(text);
    }
}

} // namespace

std::string TextFormat::GeneralFloat(float value) {
    return General(static_cast<double>(value), 7, true);
}

// Reads the format once from left to right. Failure anywhere discards the text built so far, and
// `error` is written only in that case. A hole is read in fixed order: index, optional width after
// a comma, optional format after a colon.
std::optional<std::string> TextFormat::TryFormat(std::string_view format, std::span<const FormatArg> args,
                                                 std::string* error) {
    std::string out;
    out.reserve(format.size() + 16);
    std::size_t i = 0;
    const std::size_t n = format.size();
    while (i < n) {
        const char c = format[i];
        if (c == '}') {
            if (i + 1 < n && format[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            SetError(error, "unmatched '}' at " + std::to_string(i));
            return std::nullopt;
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < n && format[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        const std::size_t holeStart = i;
        ++i;
        // Index.
        std::size_t index = 0;
        bool anyDigit = false;
        while (i < n && format[i] >= '0' && format[i] <= '9') {
            index = index * 10 + static_cast<std::size_t>(format[i] - '0');
            anyDigit = true;
            ++i;
            // Stops before a long run of digits can overflow the index.
            if (index > 1'000'000) {
                break;
            }
        }
        while (i < n && format[i] == ' ') {
            ++i;
        }
        // Width.
        int width = 0;
        bool leftAlign = false;
        bool widthOk = true;
        if (i < n && format[i] == ',') {
            ++i;
            while (i < n && format[i] == ' ') {
                ++i;
            }
            if (i < n && format[i] == '-') {
                leftAlign = true;
                ++i;
            }
            bool widthDigit = false;
            while (i < n && format[i] >= '0' && format[i] <= '9') {
                width = width * 10 + (format[i] - '0');
                widthDigit = true;
                ++i;
                // The same guard for the width, which here also marks the hole as malformed.
                if (width > 10'000) {
                    widthOk = false;
                    break;
                }
            }
            widthOk = widthOk && widthDigit;
            while (i < n && format[i] == ' ') {
                ++i;
            }
        }
        // Format text.
        std::string_view itemFormat;
        if (widthOk && i < n && format[i] == ':') {
            const std::size_t start = ++i;
            // An opening brace ends the format text too, and the check below then refuses the
            // hole, so braces cannot appear inside a format even in quotes.
            while (i < n && format[i] != '}' && format[i] != '{') {
                ++i;
            }
            itemFormat = format.substr(start, i - start);
        }
        // The common check for every way a hole can go wrong, among them no index, a comma without
        // a width and a missing closing brace. The length is tested before the character is read.
        if (!anyDigit || !widthOk || i >= n || format[i] != '}') {
            SetError(error, "malformed hole at " + std::to_string(holeStart));
            return std::nullopt;
        }
        ++i;
        if (index >= args.size()) {
            SetError(error, "hole {" + std::to_string(index) + "} has no argument (" + std::to_string(args.size()) +
                                " given)");
            return std::nullopt;
        }
        auto text = FormatOne(args[index], itemFormat);
        if (!text) {
            SetError(error,
                     "format \"" + std::string(itemFormat) + "\" does not apply to argument " + std::to_string(index));
            return std::nullopt;
        }
        // The width is a minimum counted in chars; a longer text is kept whole.
        if (static_cast<int>(text->size()) < width) {
            const std::string pad(static_cast<std::size_t>(width) - text->size(), ' ');
            *text = leftAlign ? *text + pad : pad + *text;
        }
        out += *text;
    }
    return out;
}

} // namespace Game
