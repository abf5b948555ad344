#pragma once

#include "engine/math/Vector4.h"

#include <string>
#include <string_view>

namespace eng {

// A linear RGBA colour with float channels, nominally in [0, 1]. Every channel defaults to 0, so Color{}
// is transparent black and Color{1, 0, 0} has alpha 0: use Opaque(r, g, b) for an opaque colour.
// Equality is approximate, as for Vector4.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    static const Color white;
    static const Color black;
    static const Color clear;
    static const Color red;
    static const Color green;
    static const Color blue;
    static const Color yellow;
    static const Color cyan;
    static const Color magenta;
    static const Color gray;
    static const Color grey;

    static constexpr Color Opaque(float rValue, float gValue, float bValue) { return {rValue, gValue, bValue, 1.0f}; }
    // From 8-bit channels (0..255).
    static constexpr Color FromBytes(int r8, int g8, int b8, int a8 = 255);

    static constexpr Color LerpUnclamped(Color from, Color to, float t);
    // Channel-wise interpolation, t clamped to [0, 1].
    static constexpr Color Lerp(Color from, Color to, float t);

    // Parses "#RRGGBB" or "#RRGGBBAA" (hex digits in either case; the '#' is required). On failure returns
    // false and leaves `out` untouched.
    static bool TryParseHtmlString(std::string_view text, Color& out);
    // "RRGGBB" / "RRGGBBAA" in upper case, channels clamped to [0, 1] and rounded to the nearest byte.
    std::string ToHexRGB() const;
    std::string ToHexRGBA() const;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Vector4 ToVector4() const { return {r, g, b, a}; }
    // Brightness by the usual weights of the eye's sensitivity.
    constexpr float Grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    constexpr float MaxColorComponent() const { return r > g ? (r > b ? r : b) : (g > b ? g : b); }
};

inline constexpr Color Color::white{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::black{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::clear{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Color Color::red{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::green{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Color::blue{0.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::yellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};
inline constexpr Color Color::cyan{0.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::magenta{1.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::grey{0.5f, 0.5f, 0.5f, 1.0f};

constexpr Color operator+(Color x, Color y) {
    return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
}
constexpr Color operator-(Color x, Color y) {
    return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
}
// Channel-wise product (tinting).
constexpr Color operator*(Color x, Color y) {
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
}
constexpr Color operator*(Color x, float s) {
    return {x.r * s, x.g * s, x.b * s, x.a * s};
}
constexpr Color operator*(float s, Color x) {
    return x * s;
}
constexpr Color operator/(Color x, float s) {
    return {x.r / s, x.g / s, x.b / s, x.a / s};
}
constexpr bool operator==(Color x, Color y) {
    return x.ToVector4() == y.ToVector4();
}
constexpr bool operator!=(Color x, Color y) {
    return !(x == y);
}

constexpr Color Color::FromBytes(int r8, int g8, int b8, int a8) {
    return {static_cast<float>(r8) / 255.0f, static_cast<float>(g8) / 255.0f, static_cast<float>(b8) / 255.0f,
            static_cast<float>(a8) / 255.0f};
}

constexpr Color Color::LerpUnclamped(Color from, Color to, float t) {
    return from + (to - from) * t;
}

constexpr Color Color::Lerp(Color from, Color to, float t) {
    return LerpUnclamped(from, to, t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t));
}

} // namespace eng
