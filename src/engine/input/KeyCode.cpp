/*
 * Converts between key codes and their names through one table indexed by the code's number. The
 * table must therefore follow the order of the KeyCode enum, and a key added to one needs its
 * place in the other.
 */
#include "engine/input/KeyCode.h"

#include <array>
#include <cctype>

namespace eng {

namespace {

// clang-format off
constexpr std::array<std::string_view, kKeyCodeCount> kNames = {
    "None",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4", "Alpha5", "Alpha6", "Alpha7", "Alpha8", "Alpha9",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "Escape", "Return", "Space", "Tab", "Backspace", "Delete",
    "UpArrow", "DownArrow", "LeftArrow", "RightArrow",
    "LeftBracket", "RightBracket", "Minus", "Equals", "Comma", "Period", "Slash",
    "LeftShift", "RightShift", "LeftControl", "RightControl", "LeftAlt", "RightAlt",
};
// clang-format on

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // The casts matter: std::tolower is undefined for negative values, which a plain char can
    // hold.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

} // namespace

std::string_view KeyCodeName(KeyCode key) {
    const int i = static_cast<int>(key);
    // A code out of range is named like None, so the result is always a valid table entry.
    return (i > 0 && i < kKeyCodeCount) ? kNames[static_cast<std::size_t>(i)] : kNames[0];
}

std::optional<KeyCode> ParseKeyCode(std::string_view name) {
    // A single digit is short for the Alpha keys: "7" gives Alpha0 + 7, which is Alpha7. This
    // needs the ten codes to be consecutive.
    if (name.size() == 1 && std::isdigit(static_cast<unsigned char>(name[0])))
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (name[0] - '0'));
    // Starts at 1, so the text "None" gives no key.
    for (int i = 1; i < kKeyCodeCount; ++i)
        if (EqualsIgnoreCase(name, kNames[static_cast<std::size_t>(i)])) return static_cast<KeyCode>(i);
    // Extra names are tried after the table; "back" means Escape, while "Backspace" has its own
    // entry.
    if (EqualsIgnoreCase(name, "enter")) return KeyCode::Return;
    if (EqualsIgnoreCase(name, "back")) return KeyCode::Escape;
    return std::nullopt;
}

} // namespace eng
