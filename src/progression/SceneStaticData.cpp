#include "progression/SceneStaticData.h"

#include "character/TableRowReader.h"

namespace Game {

std::map<std::string, std::shared_ptr<SceneStaticData>, std::less<>>& SceneStaticData::Map() {
    static std::map<std::string, std::shared_ptr<SceneStaticData>, std::less<>> map;
    return map;
}

std::vector<std::string> SceneStaticData::VersionList() const {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start <= VersionControl.size()) {
        const auto dash = VersionControl.find('-', start);
        auto part = VersionControl.substr(start, dash == std::string::npos ? std::string::npos : dash - start);
        if (!part.empty()) out.push_back(std::move(part));
        if (dash == std::string::npos) break;
        start = dash + 1;
    }
    return out;
}

void SceneStaticData::InitStaticData(std::string_view text, bool force) {
    TableRowReader::FillKeyed(Map(), text, force, [](const SceneStaticData& row) { return row.ID; });
}

void SceneStaticData::Clear() {
    Map().clear();
}

std::shared_ptr<SceneStaticData> SceneStaticData::GetStaticData(std::string_view id) {
    if (id.empty()) return nullptr;
    auto it = Map().find(id);
    return it == Map().end() ? nullptr : it->second;
}

} // namespace Game
