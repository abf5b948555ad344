/*
 * Supplies the titled rows of a role type's skill list, with switched-off skills taken out.
 * InitStaticData groups the rows by RoleType, and GetUIList copies them and filters the genre
 * lists of the leading rows. GetEndGenreList builds on that filtered result, so both agree for the
 * same switch text. The stored rows keep their full genre lists, whatever switches a caller
 * passes.
 */
#include "roles/data/SkillUIListStaticData.h"

#include <algorithm>

#include "combat/data/SkillStaticData.h"
#include "content/DataTable.h"
#include "content/LocalizationText.h"
#include "content/RowGroups.h"
#include "core/VersionControlManager.h"

namespace Game {

// _GenreList is not a table column: it is derived from Genre, or replaced on the copies GetUIList
// returns.
ENG_RECORD_DEFINE(SkillUIListStaticData, ENG_FIELD(ID), ENG_FIELD(RoleType), ENG_FIELD(Name), ENG_FIELD(Genre))

namespace {
RowGroups<SkillUIListStaticData>& UIListMap() {
    static RowGroups<SkillUIListStaticData> groups;
    return groups;
}
} // namespace

void SkillUIListStaticData::InitStaticData(std::string_view text, bool force) {
    if (!UIListMap().Empty() && !force) return;
    UIListMap().Fill(text, [](const SkillUIListStaticData& row) { return row.RoleType; });
}

void SkillUIListStaticData::Clear() {
    UIListMap().Clear();
}

const std::vector<std::string>& SkillUIListStaticData::GenreList() const {
    if (!_GenreList) {
        std::vector<std::string> parts;
        std::size_t start = 0;
        while (true) {
            const std::size_t dash = Genre.find('-', start);
            parts.push_back(Genre.substr(start, dash == std::string::npos ? std::string::npos : dash - start));
            // The part is stored before this test, so the text after the last dash is kept. "a-b"
            // gives two parts, and an empty Genre gives one empty part, so only the filter in
            // GetUIList can leave a list empty.
            if (dash == std::string::npos) break;
            start = dash + 1;
        }
        _GenreList = std::move(parts);
    }
    return *_GenreList;
}

std::string SkillUIListStaticData::NAME() const {
    return LocalizationText::Get(Name);
}

std::vector<std::shared_ptr<SkillUIListStaticData>> SkillUIListStaticData::GetUIList(const std::string& roleType,
                                                                                     std::string_view switchText) {
    std::vector<std::shared_ptr<SkillUIListStaticData>> out;
    const auto* rows = UIListMap().Find(roleType);
    if (!rows) return out;
    for (std::size_t i = 0; i < rows->size(); ++i) {
        auto copy = std::make_shared<SkillUIListStaticData>(*(*rows)[i]);
        // This is a copy, so the erasing below cannot touch the list cached on the stored row.
        std::vector<std::string> genres = (*rows)[i]->GenreList();
        if (i < FilteredRows) {
            for (const auto& skill : SkillStaticData::GetFirstStaticDataByGenreList(genres)) {
                if (VersionControlManager::IsVersionActive(switchText, skill->VersionList())) continue;
                // A genre is dropped when an inactive skill's ID equals it: "a-b-c" with skill b
                // switched off leaves a and c, in order.
                if (auto it = std::find(genres.begin(), genres.end(), skill->ID); it != genres.end()) genres.erase(it);
            }
        }
        // Filling the cache makes GenreList on the copy return the filtered genres. The copy's
        // Genre text is still the full one, so read the genres through GenreList.
        copy->_GenreList = std::move(genres);
        out.push_back(std::move(copy));
    }
    return out;
}

std::set<std::string> SkillUIListStaticData::GetEndGenreList(const std::string& roleType, std::string_view switchText) {
    std::set<std::string> ends;
    for (const auto& row : GetUIList(roleType, switchText))
        if (!row->GenreList().empty()) ends.insert(row->GenreList().back());
    return ends;
}

} // namespace Game
