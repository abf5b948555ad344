/*
 * Both loaders obtain the whole text first and only then call JsonSerializer::ReadMatchString, so
 * a failed load never reaches the key maps.
 */
#include "net/json/JsonKeyTable.h"

#include "engine/assets/Resources.h"
#include "engine/base/FileUtil.h"
#include "engine/base/Log.h"
#include "net/json/JsonSerializer.h"

namespace Game {

bool JsonKeyTable::LoadFromResources() {
    auto asset = eng::Resources::LoadText(AssetPath);
    if (!asset) {
        eng::log::Error("JsonKeyTable: the short-key table {} is missing; field names are used on the wire", AssetPath);
        return false;
    }
    JsonSerializer::ReadMatchString(asset->text());
    // True means the text was found and handed over; it does not report how parsing went.
    return true;
}

bool JsonKeyTable::LoadFromFolder(const std::string& folder) {
    // An empty folder must not gain a slash, or the path would become "/JsonKey.txt" at the root;
    // "data" gives "data/JsonKey.txt".
    std::string path = folder.empty() ? std::string(FileName) : folder + "/" + std::string(FileName);
    auto text = eng::FileUtil::ReadAllText(path);
    if (!text) {
        eng::log::Error("JsonKeyTable: cannot read the short-key table {}; field names are used on the wire", path);
        return false;
    }
    JsonSerializer::ReadMatchString(*text);
    return true;
}

} // namespace Game
