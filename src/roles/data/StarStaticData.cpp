/*
 * Turns the star table's text into two in-memory stores, one grouping rows by role type and page
 * and one keyed by role type and star id, and answers lookups from them. InitStaticData fills both
 * in one pass, and the id store takes its rows from the callback of the page store's fill. The
 * page store alone decides whether the table counts as loaded.
 */
#include "roles/data/StarStaticData.h"

#include <utility>

#include "content/StaticList.h"
#include "content/StaticTable.h"
#include "core/BaseBitData.h"

namespace Game {

namespace {
// Every star, grouped by role type and page.
StaticList<StarData, std::pair<std::string, std::string>>& StarPages() {
    static StaticList<StarData, std::pair<std::string, std::string>> list(
        std::string(StarStaticData::TableName), [](const StarData& row) { return std::pair(row.RoleID, row.Page); });
    return list;
}
// The first star of each role type and star id.
StaticTable<StarData>& StarsById() {
    static StaticTable<StarData> table(std::string(StarStaticData::TableName), [](const StarData& row) {
        return StarStaticData::GetID(row.RoleID, row.StarID);
    });
    return table;
}
} // namespace

void StarStaticData::InitStaticData(std::string_view text, bool force) {
    if (!StarPages().Empty() && !force) return;
    // Emptied first because the Contains test below would otherwise keep the old rows on a forced
    // reload.
    StarsById().Clear();
    StarPages().Fill(text, true, [](const std::shared_ptr<StarData>& row) {
        if (!StarsById().Contains(GetID(row->RoleID, row->StarID))) StarsById().Add(row);
    });
}

void StarStaticData::Clear() {
    StarPages().Clear();
    StarsById().Clear();
}

// The chart role type "" with star "-1" gives "_-1".
std::string StarStaticData::GetID(std::string_view roleType, std::string_view starId) {
    std::string id(roleType);
    id += '_';
    id += starId;
    return id;
}

const StarStaticData::Rows* StarStaticData::GetStarDatas(const std::string& roleType, std::string_view page) {
    return StarPages().Find(std::pair(roleType, std::string(page)));
}

std::shared_ptr<const StarStaticData::PageMap> StarStaticData::GetStarDatas(const std::string& roleType,
                                                                            const std::string* switchBits) {
    std::shared_ptr<PageMap> kept;
    const BaseBitData bits(switchBits ? std::string_view(*switchBits) : std::string_view());
    for (const auto& [key, rows] : StarPages().Groups()) {
        if (key.first != roleType) continue;
        // Made before the switch test, so a known role type with every page switched off gives an
        // empty map, not null.
        if (!kept) kept = std::make_shared<PageMap>();
        const int flag = rows.front()->VERSION_SWITCH;
        // Without switch bits every page stays; with them, a page whose flag is 5 needs bit 5.
        if (!switchBits || flag == 0 || bits.IsContainIndex(flag)) kept->emplace_back(key.second, rows);
    }
    return kept;
}

std::shared_ptr<StarData> StarStaticData::GetStarData(std::string_view roleType, std::string_view starId) {
    return StarsById().Find(GetID(roleType, starId));
}

} // namespace Game
