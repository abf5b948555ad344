#pragma once

#include <optional>
#include <string_view>

namespace eng {

// Keyboard keys. The device back key arrives as Escape.
// clang-format off
enum class KeyCode : int {
    None = 0,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Escape, Return, Space, Tab, Backspace, Delete,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    LeftBracket, RightBracket, Minus, Equals, Comma, Period, Slash,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    Count
};
// clang-format on

inline constexpr int kKeyCodeCount = static_cast<int>(KeyCode::Count);

// "Escape", "A", "Alpha1", "F2", "UpArrow", ... ("None" for None and out-of-range values).
std::string_view KeyCodeName(KeyCode key);
// The key of a name, case-insensitive ("escape", "return", "alpha1"); also single letters and digits ("w", "7").
std::optional<KeyCode> ParseKeyCode(std::string_view name);

} // namespace eng
