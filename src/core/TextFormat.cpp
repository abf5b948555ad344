#include "core/TextFormat.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace Game {

namespace {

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
        if (i > 0 && (digits - i) % 3 == 0) {
            out += ',';
        }
        out += text[start + i];
    }
    out += text.substr(end);
    return out;
}

bool IsAllZero(const std::string& digits) {
    for (char c : digits) {
        if (c >= '1' && c <= '9') {
            return false;
        }
    }
    return true;
}

// Custom numeric patterns built from '0' (digit, always shown), '#' (digit, shown when significant), '.',
// ',' (thousands separator when between integer placeholders) and '%'.
std::optional<std::string> Custom(double value, std::string_view pattern) {
    int intZeros = 0;
    int decZeros = 0;
    int decHashes = 0;
    bool grouping = false;
    bool percent = false;
    bool afterPoint = false;
    bool sawDigit = false;
    for (char c : pattern) {
        switch (c) {
        case '0':
            (afterPoint ? decZeros : intZeros) += 1;
            sawDigit = true;
            break;
        case '#':
            if (afterPoint) {
                ++decHashes;
            }
            sawDigit = true;
            break;
        case '.':
            if (afterPoint) {
                return std::nullopt;
            }
            afterPoint = true;
            break;
        case ',':
            grouping = grouping || (!afterPoint && sawDigit);
            break;
        case '%':
            percent = true;
            break;
        default:
            return std::nullopt;
        }
    }
    if (!sawDigit) {
        return std::nullopt;
    }
    if (!std::isfinite(value)) {
        return NonFinite(value);
    }
    if (percent) {
        value *= 100.0;
    }
    std::string text = Printf("%.*f", decZeros + decHashes, std::fabs(value));
    std::string intPart = text;
    std::string decPart;
    if (const auto dot = text.find('.'); dot != std::string::npos) {
        intPart = text.substr(0, dot);
        decPart = text.substr(dot + 1);
    }
    while (static_cast<int>(decPart.size()) > decZeros && !decPart.empty() && decPart.back() == '0') {
        decPart.pop_back();
    }
    if (intPart == "0" && intZeros == 0) {
        intPart.clear();
    }
    while (static_cast<int>(intPart.size()) < intZeros) {
        intPart.insert(intPart.begin(), '0');
    }
    const bool negative = value < 0 && !(IsAllZero(intPart) && IsAllZero(decPart));
    std::string out = intPart;
    if (grouping && !out.empty()) {
        out = Group(out);
    }
    if (!decPart.empty()) {
        out += '.';
        out += decPart;
    }
    if (negative) {
        out.insert(out.begin(), '-');
    }
    if (percent) {
        out += '%';
    }
    return out;
}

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

std::optional<std::string> FormatInteger(std::int64_t value, const Spec& spec) {
    const bool negative = value < 0;
    const std::uint64_t magnitude =
        negative ? std::uint64_t{0} - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    switch (spec.letter) {
    case 0:
        if (!spec.custom.empty()) {
            return Custom(static_cast<double>(value), spec.custom);
        }
        return std::to_string(value);
    case 'D':
    case 'd': {
        std::string digits = std::to_string(magnitude);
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
        if (spec.precision <= 0) {
            return std::to_string(value);
        }
        return General(static_cast<double>(value), spec.precision, spec.letter == 'G');
    default:
        break;
    }
    return std::nullopt;
}

std::optional<std::string> FormatFloating(double value, bool single, const Spec& spec) {
    const int defaultDigits = single ? 7 : 15;
    switch (spec.letter) {
    case 0:
        if (!spec.custom.empty()) {
            return Custom(value, spec.custom);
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
        std::string text = Printf("%.*f", precision, percent ? value * 100.0 : value);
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
            while (i < n && format[i] != '}' && format[i] != '{') {
                ++i;
            }
            itemFormat = format.substr(start, i - start);
        }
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
        if (static_cast<int>(text->size()) < width) {
            const std::string pad(static_cast<std::size_t>(width) - text->size(), ' ');
            *text = leftAlign ? *text + pad : pad + *text;
        }
        out += *text;
    }
    return out;
}

} // namespace Game
