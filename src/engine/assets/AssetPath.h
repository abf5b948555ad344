#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace eng {

// Asset paths are keys relative to the resources folder, written with '/' and without an extension
// ("UI/MessageBox", "StaticData/JsonKey", "Version"). The file on disk carries an extension chosen by the asset's
// type (see the extension lists below).
class AssetPath {
public:
    AssetPath() = delete;

    // The key form of a path: '\' becomes '/', a leading "./" is dropped, and so are empty and "." parts and a
    // trailing '/'. A path that is empty, absolute ("/x", "C:/x"), has a ".." part or holds a NUL character is
    // refused: an error is logged and nullopt returned, so that a load can never reach outside the folder.
    static std::optional<std::string> Normalize(std::string_view path);

    // The last part of a key ("UI/MessageBox" gives "MessageBox").
    static std::string_view FileName(std::string_view key);

    // Extensions tried, in order, for each asset type.
    static std::span<const std::string_view> TextExtensions();     // ".txt", ".csv", ".bytes"
    static std::span<const std::string_view> DocumentExtensions(); // ".json" (templates, scenes, settings)
};

} // namespace eng
