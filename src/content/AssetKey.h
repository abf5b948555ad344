#pragma once

#include <string>
#include <string_view>

namespace Game {

// Asset and package names that come from tables, index files or servers are keys, never file paths: a key with
// a ".." part, an absolute path ("/x", "\\x"), a drive ("C:"), a scheme ("file:") or a NUL character is refused
// with an error line naming where it came from, so that no such name reaches outside the package folders.
class AssetKey {
public:
    static bool IsSafe(std::string_view key);
    // IsSafe, logging "<context>: refused asset key \"<key>\"" when it is not.
    static bool Check(std::string_view key, std::string_view context);
    // Every '\' turned into '/'.
    static std::string Slashes(std::string_view path);
    static std::string Lower(std::string_view text);
};

} // namespace Game
