#include "roles/SkillUpgradeStaticData.h"

#include <unordered_map>

#include "character/TableRowReader.h"

namespace Game {

ENG_RECORD_DEFINE(SkillUpgradeStaticData, ENG_FIELD(Genre), ENG_FIELD(SkillLevel), ENG_FIELD(RoleLevel),
                  ENG_FIELD(CostMoney), ENG_FIELD(SkillValue))

namespace {
std::unordered_map<std::string, std::vector<std::shared_ptr<SkillUpgradeStaticData>>>& Map() {
    static std::unordered_map<std::string, std::vector<std::shared_ptr<SkillUpgradeStaticData>>> map;
    return map;
}
} // namespace

void SkillUpgradeStaticData::InitStaticData(std::string_view text, bool force) {
    if (!Map().empty() && !force) return;
    Clear();
    for (auto& row : TableRowReader::Read<SkillUpgradeStaticData>(text))
        Map()[row->Genre].push_back(std::move(row));
}

void SkillUpgradeStaticData::Clear() {
    Map().clear();
}

const std::vector<std::shared_ptr<SkillUpgradeStaticData>>*
SkillUpgradeStaticData::GetStaticDataList(std::string_view genre) {
    const auto it = Map().find(std::string(genre));
    return it == Map().end() ? nullptr : &it->second;
}

std::shared_ptr<SkillUpgradeStaticData> SkillUpgradeStaticData::GetStaticData(std::string_view genre, int skillLevel) {
    if (const auto* rows = GetStaticDataList(genre)) {
        for (const auto& row : *rows) {
            if (row->SkillLevel == skillLevel) return row;
        }
    }
    return nullptr;
}

} // namespace Game
