/*
 * Screens asset names as plain text, without touching the file system. Check adds a log line to
 * the verdict of IsSafe, while Slashes and Lower return changed copies and refuse nothing.
 */
#include "content/AssetKey.h"

#include "engine/base/Log.h"

namespace Game {

bool AssetKey::IsSafe(std::string_view key) {
    if (key.find('\0') != std::string_view::npos) {
        return false;
    }
    if (!key.empty() && (key.front() == '/' || key.front() == '\\')) {
        return false;
    }
    if (key.find(':') != std::string_view::npos) {
        return false; // a drive ("C:x") or a scheme ("file:...")
    }
    // Compares whole parts between slashes of either kind: "a/../b" fails at its second part,
    // "a..b" passes. After the last part start becomes size + 1, which ends the loop.
    std::size_t start = 0;
    while (start <= key.size()) {
        std::size_t end = key.find_first_of("/\\", start);
        if (end == std::string_view::npos) {
            end = key.size();
        }
        if (key.substr(start, end - start) == "..") {
            return false;
        }
        start = end + 1;
    }
    return true;
}

bool AssetKey::Check(std::string_view key, std::string_view context) {
    if (IsSafe(key)) {
        return true;
    }
    eng::log::Error("{}: refused asset key \"{}\" (a key may not leave its folder)", context, key);
    return false;
}

std::string AssetKey::Slashes(std::string_view path) {
    std::string out(path);
    for (char& c : out) {
        if (c == '\\') {
            c = '/';
        }
    }
    return out;
}

std::string AssetKey::Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        // Only ASCII letters change, so the result does not depend on the locale and UTF-8 bytes
        // stay intact.
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return out;
}

} // namespace Game
