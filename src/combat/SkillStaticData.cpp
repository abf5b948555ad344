#include "combat/SkillStaticData.h"

#include <unordered_map>

#include "character/TableRowReader.h"
#include "content/DataTable.h"

namespace Game {

ENG_RECORD_DEFINE(SkillStaticData, ENG_FIELD(ID), ENG_FIELD(GENRE), ENG_FIELD(SKILL_NAME), ENG_FIELD(Type),
                  ENG_FIELD(TYPEs), ENG_FIELD(IsOverwriteByCharacter), ENG_FIELD(LevelGroup), ENG_FIELD(PROPERTY),
                  ENG_FIELD(HitCount), ENG_FIELD(STATUS), ENG_FIELD(CanMove), ENG_FIELD(CancelAutoSelectTarget))

namespace {

struct Table {
    std::unordered_map<std::string, std::shared_ptr<SkillStaticData>> rows;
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
    if (!table.rows.empty() && !force) {
        return;
    }
    table.rows.clear();
    table.firstByGenre.clear();
    for (auto& row : TableRowReader::Read<SkillStaticData>(text)) {
        if (!row->GENRE.empty()) {
            table.firstByGenre.emplace(row->GENRE, row);
        }
        table.rows[row->ID] = std::move(row);
    }
}

std::shared_ptr<SkillStaticData> SkillStaticData::GetStaticData(const std::string& id) {
    const auto it = Rows().rows.find(id);
    return it == Rows().rows.end() ? nullptr : it->second;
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
