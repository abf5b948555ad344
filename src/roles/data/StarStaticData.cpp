#include "roles/data/StarStaticData.h"

#include <algorithm>

#include "content/DataTable.h"
#include "core/BaseBitData.h"

namespace Game {

namespace {
struct StarTables {
    std::unordered_map<std::string, std::shared_ptr<StarStaticData::PageMap>> byRole;
    std::unordered_map<std::string, std::shared_ptr<StarData>> byId;
};
StarTables& Tables() {
    static StarTables tables;
    return tables;
}
StarStaticData::Rows* FindPage(StarStaticData::PageMap& pages, std::string_view page) {
    auto it = std::find_if(pages.begin(), pages.end(), [page](const auto& entry) { return entry.first == page; });
    return it == pages.end() ? nullptr : &it->second;
}
} // namespace

void StarStaticData::InitStaticData(std::string_view text, bool force) {
    auto& tables = Tables();
    if (!tables.byRole.empty() && !force) return;
    Clear();
    for (auto& row : DataTable::View(text).CreateDataObjectByTable<StarData>()) {
        auto& pages = tables.byRole[row->RoleID];
        if (!pages) pages = std::make_shared<PageMap>();
        Rows* rows = FindPage(*pages, row->Page);
        if (!rows) rows = &pages->emplace_back(row->Page, Rows{}).second;
        rows->push_back(row);
        tables.byId.emplace(GetID(row->RoleID, row->StarID), row);
    }
}

void StarStaticData::Clear() {
    Tables().byRole.clear();
    Tables().byId.clear();
}

std::string StarStaticData::GetID(std::string_view roleType, std::string_view starId) {
    std::string id(roleType);
    id += '_';
    id += starId;
    return id;
}

const StarStaticData::Rows* StarStaticData::GetStarDatas(const std::string& roleType, std::string_view page) {
    auto it = Tables().byRole.find(roleType);
    return it == Tables().byRole.end() ? nullptr : FindPage(*it->second, page);
}

std::shared_ptr<const StarStaticData::PageMap> StarStaticData::GetStarDatas(const std::string& roleType,
                                                                            const std::string* switchBits) {
    auto it = Tables().byRole.find(roleType);
    if (it == Tables().byRole.end()) return nullptr;
    if (!switchBits) return it->second;
    const BaseBitData bits(*switchBits);
    auto kept = std::make_shared<PageMap>();
    for (const auto& [page, rows] : *it->second) {
        const int flag = rows.empty() ? 0 : rows.front()->VERSION_SWITCH;
        if (flag == 0 || bits.IsContainIndex(flag)) kept->emplace_back(page, rows);
    }
    return kept;
}

std::shared_ptr<StarData> StarStaticData::GetStarData(std::string_view roleType, std::string_view starId) {
    auto it = Tables().byId.find(GetID(roleType, starId));
    return it == Tables().byId.end() ? nullptr : it->second;
}

} // namespace Game
