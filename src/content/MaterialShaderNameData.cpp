#include "content/MaterialShaderNameData.h"

#include <map>

#include "content/AssetKey.h"
#include "content/DataTable.h"
#include "engine/base/Log.h"

namespace Game {

ENG_RECORD_DEFINE(MaterialShaderNameData, ENG_FIELD(Name), ENG_FIELD(Shader))

namespace {

std::map<std::string, std::shared_ptr<const MaterialShaderNameData>, std::less<>>& Map() {
    static std::map<std::string, std::shared_ptr<const MaterialShaderNameData>, std::less<>> map;
    return map;
}

} // namespace

void MaterialShaderNameData::InitStaticData(std::string_view inDataText) {
    auto& map = Map();
    map.clear();
    const auto table = DataTable::View(inDataText);
    for (auto& row : table.CreateDataObjectByTable<MaterialShaderNameData>()) {
        std::string key = AssetKey::Lower(row->Name);
        if (map.count(key) != 0) {
            eng::log::Error("MaterialShaderName.txt: material \"{}\" listed twice, the first row kept", row->Name);
            continue;
        }
        map.emplace(std::move(key), std::move(row));
    }
}

std::shared_ptr<const MaterialShaderNameData> MaterialShaderNameData::GetStaticData(std::string_view inName) {
    const auto& map = Map();
    const auto it = map.find(AssetKey::Lower(inName));
    return it == map.end() ? nullptr : it->second;
}

std::size_t MaterialShaderNameData::Count() {
    return Map().size();
}

void MaterialShaderNameData::Clear() {
    Map().clear();
}

} // namespace Game
