#pragma once

#include <string>
#include <string_view>

namespace Game {

// Loads the short-key table into JsonSerializer's key maps. The client's start-up asks its asset loader for the
// text asset `AssetPath` and hands the text to JsonSerializer::ReadMatchString; these helpers cover the other
// two sources: the built-in resources (the test-account driver) and a "JsonKey.txt" file in a folder. A missing
// table is logged and leaves the maps as they are: requests and replies then use plain field names.
class JsonKeyTable {
public:
    JsonKeyTable() = delete;

    static constexpr std::string_view AssetPath = "StaticData/JsonKey";
    static constexpr std::string_view FileName = "JsonKey.txt";

    // From the built-in resources (eng::Resources, main thread). False when the asset is missing.
    static bool LoadFromResources();
    // From `folder`/JsonKey.txt. False when the file cannot be read.
    static bool LoadFromFolder(const std::string& folder);
};

} // namespace Game
