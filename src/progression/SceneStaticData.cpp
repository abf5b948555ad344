/*
 * Parses the scene table into shared rows and answers lookups on them by id, by scene type and by
 * feature switches. InitStaticData fills two containers from the same rows: a map for lookups by
 * id and a list that keeps the table order for GetStaticDataByType. Both must change together, so
 * the load and Clear empty the two of them. The columns that hold lists stay raw text in the row
 * and are split at '-' when asked for.
 */
#include "progression/SceneStaticData.h"

#include <algorithm>

#include "character/TableRowReader.h"
#include "content/LocalizationText.h"
#include "core/VersionControlManager.h"

namespace Game {

namespace {
// The parts of a "-"-separated list that are not empty.
std::vector<std::string> NonEmptyParts(const std::string& text) {
    std::vector<std::string> out;
    // A start equal to the size is still searched, so a trailing dash ends cleanly: "a--b-" yields
    // "a", skips the two empty parts and yields "b".
    std::size_t start = 0;
    while (start <= text.size()) {
        const auto dash = text.find('-', start);
        auto part = text.substr(start, dash == std::string::npos ? std::string::npos : dash - start);
        if (!part.empty()) out.push_back(std::move(part));
        if (dash == std::string::npos) break;
        start = dash + 1;
    }
    return out;
}
} // namespace

// Built on first use, so a caller during static initialization finds it ready. The transparent
// comparison lets a string_view be looked up without building a string.
std::map<std::string, std::shared_ptr<SceneStaticData>, std::less<>>& SceneStaticData::Map() {
    static std::map<std::string, std::shared_ptr<SceneStaticData>, std::less<>> map;
    return map;
}

std::vector<std::shared_ptr<SceneStaticData>>& SceneStaticData::List() {
    static std::vector<std::shared_ptr<SceneStaticData>> list;
    return list;
}

const std::vector<std::string>& SceneStaticData::DropIDs() const {
    // Split on the first call only; a later change of DropID would not show here.
    if (!dropIds_) dropIds_ = NonEmptyParts(DropID);
    return *dropIds_;
}

std::string SceneStaticData::SceneName() const {
    return LocalizationText::Get(Name);
}

std::vector<std::string> SceneStaticData::VersionList() const {
    return NonEmptyParts(VersionControl);
}

std::vector<std::string> SceneStaticData::LevelDesignList() const {
    return NonEmptyParts(LevelDesign);
}

std::vector<std::string> SceneStaticData::NextIDs() const {
    std::vector<std::string> ids;
    std::string_view rest = NextID;
    // Unlike NonEmptyParts this keeps empty parts, so positions hold: "A--B" gives "A", "" and
    // "B".
    for (;;) {
        const auto dash = rest.find('-');
        ids.emplace_back(rest.substr(0, dash));
        if (dash == std::string_view::npos) break;
        rest.remove_prefix(dash + 1);
    }
    return ids;
}

void SceneStaticData::InitStaticData(std::string_view text, bool force) {
    auto& map = Map();
    if (!map.empty() && !force) return;
    map.clear();
    auto& list = List();
    list.clear();
    for (auto& row : TableRowReader::Read<SceneStaticData>(text)) {
        auto it = map.find(row->ID);
        if (it != map.end()) {
            // The list is searched for the old pointer, so this must run before the map entry is
            // overwritten.
            std::replace(list.begin(), list.end(), it->second, row);
            it->second = row;
        } else {
            list.push_back(row);
            map.emplace(row->ID, std::move(row));
        }
    }
}

void SceneStaticData::Clear() {
    Map().clear();
    List().clear();
}

std::shared_ptr<SceneStaticData> SceneStaticData::GetStaticData(std::string_view id) {
    if (id.empty()) return nullptr;
    auto it = Map().find(id);
    return it == Map().end() ? nullptr : it->second;
}

std::shared_ptr<SceneStaticData> SceneStaticData::GetStaticData(std::string_view id,
                                                                const VersionControlManager* manager) {
    auto row = GetStaticData(id);
    if (!row || !manager) return nullptr;
    const auto switches = row->VersionList();
    return manager->IsVersionActive(std::span<const std::string>(switches)) ? row : nullptr;
}

std::vector<std::shared_ptr<SceneStaticData>> SceneStaticData::GetStaticDataByType(std::span<const int> types,
                                                                                   std::string_view switchText) {
    std::vector<std::shared_ptr<SceneStaticData>> out;
    for (const auto& row : List()) {
        if (std::find(types.begin(), types.end(), row->Type) == types.end()) continue;
        const auto switches = row->VersionList();
        if (!VersionControlManager::IsVersionActive(switchText, std::span<const std::string>(switches))) continue;
        out.push_back(row);
    }
    return out;
}

} // namespace Game
