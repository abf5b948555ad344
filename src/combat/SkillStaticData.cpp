/*
 * Keeps the skill rows and finds them by id, or by genre through a second index that is filled in
 * the same pass as the table. Both sit in one static store and share the row objects. The lists
 * written as text in a row are split at the first request and then kept in that row.
 */
#include "combat/SkillStaticData.h"

#include <unordered_map>

#include "content/DataTable.h"
#include "content/StaticTable.h"

namespace Game {

ENG_RECORD_DEFINE(SkillStaticData, ENG_FIELD(ID), ENG_FIELD(GENRE), ENG_FIELD(SKILL_NAME), ENG_FIELD(Type),
                  ENG_FIELD(TYPEs), ENG_FIELD(IsOverwriteByCharacter), ENG_FIELD(LevelGroup), ENG_FIELD(PROPERTY),
                  ENG_FIELD(HitCount), ENG_FIELD(STATUS), ENG_FIELD(CanMove), ENG_FIELD(CancelAutoSelectTarget))

namespace {

struct Table {
    StaticTable<SkillStaticData> rows{"StaticData/SKILL"};
    // Genre to the first row of that genre in table order.
    std::unordered_map<std::string, std::shared_ptr<SkillStaticData>> firstByGenre;
};

Table& Rows() {
    static Table table;
    return table;
}

} // namespace

void SkillStaticData::InitStaticData(std::string_view text, bool force) {
    auto& table = Rows();
    // Checked before anything is cleared, so a skipped load leaves the genre index matching the
    // rows. Past this point the refill is already decided, which is why Fill is told to force.
    if (!table.rows.Empty() && !force) {
        return;
    }
    table.firstByGenre.clear();
    table.rows.Fill(text, true, [&table](const auto& row) {
        // emplace does nothing when the genre is already present, which is what keeps the first
        // row; an assignment would leave the last one. Rows without a genre can be found by id
        // only.
        if (!row->GENRE.empty()) table.firstByGenre.emplace(row->GENRE, row);
    });
}

std::shared_ptr<SkillStaticData> SkillStaticData::GetStaticData(const std::string& id) {
    return Rows().rows.Get(id);
}

std::shared_ptr<SkillStaticData> SkillStaticData::GetFirstStaticDataByGenre(const std::string& genre) {
    const auto it = Rows().firstByGenre.find(genre);
    return it == Rows().firstByGenre.end() ? nullptr : it->second;
}

const std::vector<std::string>& SkillStaticData::TypeList() const {
    if (!typeList_) {
        typeList_ = DataTable::SplitList(TYPEs);
    }
    return *typeList_;
}

const std::vector<std::string>& SkillStaticData::StatusList() const {
    if (!statusList_) {
        // Creates the list before splitting, so a STATUS without ids is also remembered as an
        // empty result. A text such as "12--7" gives 12 and 7. Later changes to STATUS are not
        // picked up.
        statusList_.emplace();
        for (auto& id : DataTable::SplitList(STATUS)) {
            if (!id.empty()) {
                statusList_->push_back(std::move(id));
            }
        }
    }
    return *statusList_;
}

} // namespace Game
