#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

namespace Game {

// One argument of a composite format: a whole number, a 32-bit or 64-bit float, or a text.
class FormatArg {
public:
    template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>) FormatArg(T value)
        : value_(static_cast<std::int64_t>(value)) {}
    FormatArg(float value) : value_(value) {}
    FormatArg(double value) : value_(value) {}
    FormatArg(bool value) : value_(std::string(value ? "True" : "False")) {}
    FormatArg(std::string value) : value_(std::move(value)) {}
    FormatArg(std::string_view value) : value_(std::string(value)) {}
    FormatArg(const char* value) : value_(std::string(value ? value : "")) {}

    const std::variant<std::int64_t, float, double, std::string>& value() const { return value_; }

private:
    std::variant<std::int64_t, float, double, std::string> value_;
};

// Composite formatting with numbered holes, culture-invariant:
//   "{0}", "{1}" ... fill in the arguments by index; "{{" and "}}" are literal braces;
//   "{0,5}" / "{0,-5}" pad to a width on the left / right;
//   "{0:D2}" whole number with at least 2 digits (a minus sign stays in front: -01), "X4" hexadecimal,
//   "F2" fixed decimals, "N2" fixed decimals with thousands separators, "G"/"G5" general, "P1" percent,
//   and custom numeric patterns made of '0', '#', '.', ',' and '%' with literal characters kept in place
//   ("0.00", "#,##0", "0 ", "'x'0"); a custom pattern reads a 32-bit float to 7 significant digits and a 64-bit
//   one to 15, then rounds ties away from zero (12.5 with "0" gives 13).
// Without a format, a whole number is written in decimal, a 32-bit float in the general form with up to
// 7 significant digits (10050, 2.7, 1E+07) and a 64-bit float with up to 15. Texts ignore the format.
class TextFormat {
public:
    // The formatted text, or nullopt when the format is malformed, names an argument that was not given or uses
    // a format the argument's kind does not take ("D2" on a text is fine and ignored; "D2" on a float is not).
    // `error`, when given, receives a one-line reason.
    static std::optional<std::string> TryFormat(std::string_view format, std::span<const FormatArg> args,
                                                std::string* error = nullptr);

    // The same with the arguments listed in place.
    template <class... Args> static std::optional<std::string> TryFormatWith(std::string_view format, Args&&... args) {
        const FormatArg list[] = {FormatArg(std::forward<Args>(args))..., FormatArg(0)};
        return TryFormat(format, std::span<const FormatArg>(list, sizeof...(Args)));
    }

    // A 32-bit float in the general form with up to 7 significant digits.
    static std::string GeneralFloat(float value);
};

} // namespace Game
