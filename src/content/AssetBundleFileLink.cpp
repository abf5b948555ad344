#include "content/AssetBundleFileLink.h"

#include <map>

#include "content/AssetKey.h"
#include "content/DataTable.h"
#include "engine/base/Log.h"

namespace Game {

ENG_RECORD_DEFINE(AssetBundleFileLink, ENG_FIELD(Path), ENG_FIELD(AssetBundle))

namespace {

std::map<std::string, std::shared_ptr<const AssetBundleFileLink>, std::less<>>& Map() {
    static std::map<std::string, std::shared_ptr<const AssetBundleFileLink>, std::less<>> map;
    return map;
}

} // namespace

void AssetBundleFileLink::InitStaticData(std::string_view inDataText) {
    auto& map = Map();
    map.clear();
    const auto table = DataTable::View(inDataText);
    for (auto& row : table.CreateDataObjectByTable<AssetBundleFileLink>()) {
        std::string key = AssetKey::Lower(row->Path);
        if (!AssetKey::Check(row->AssetBundle, "AssetBundleLink.txt")) {
            continue;
        }
        if (map.count(key) != 0) {
            eng::log::Error("AssetBundleLink.txt: path \"{}\" listed twice, the first row kept", row->Path);
            continue;
        }
        map.emplace(std::move(key), std::move(row));
    }
}

std::string AssetBundleFileLink::GetAssetBundleName(std::string_view inPath) {
    const std::string key = AssetKey::Lower(inPath);
    const auto& map = Map();
    const auto it = map.find(key);
    return it == map.end() ? key : AssetKey::Lower(it->second->AssetBundle);
}

std::string AssetBundleFileLink::FindKey(std::string_view inName, std::string_view inMainDir) {
    const std::string name = AssetKey::Lower(inName);
    for (const auto& [key, row] : Map()) {
        const auto slash = key.find_last_of('/');
        const std::string_view file =
            slash == std::string::npos ? std::string_view(key) : std::string_view(key).substr(slash + 1);
        if (key.find(inMainDir) != std::string::npos && file == name) {
            return key;
        }
    }
    return {};
}

bool AssetBundleFileLink::Links(std::string_view inPath) {
    return Map().count(AssetKey::Lower(inPath)) != 0;
}

std::size_t AssetBundleFileLink::Count() {
    return Map().size();
}

void AssetBundleFileLink::Clear() {
    Map().clear();
}

} // namespace Game
