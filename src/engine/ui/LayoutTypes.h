#pragma once

namespace eng::ui {

// Where content sits inside a rectangle.
// clang-format off
enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight
};
// clang-format on

// 0 = left, 0.5 = centre, 1 = right.
constexpr float HorizontalFraction(TextAnchor a) {
    return static_cast<float>(static_cast<int>(a) % 3) * 0.5f;
}
// 0 = top, 0.5 = middle, 1 = bottom (measured downwards from the top edge).
constexpr float VerticalFraction(TextAnchor a) {
    return static_cast<float>(static_cast<int>(a) / 3) * 0.5f;
}

// Inner margins of a layout group, in canvas units.
struct RectOffset {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
    constexpr float Horizontal() const { return left + right; }
    constexpr float Vertical() const { return top + bottom; }
};

enum class Axis { Horizontal = 0, Vertical = 1 };

} // namespace eng::ui
