/*
 * Answers what each level of a skill genre costs and how far the genre can go. InitStaticData
 * groups the rows by Genre in one shared map, and the static lookups search that map by genre and
 * level. The row methods resolve material ids through the item table, so their answers also depend
 * on the item rows being loaded. CountingMaterial decides whether a slot counts, and
 * CountingMaterials applies it to the three slots.
 */
#include "roles/data/SkillUpgradeStaticData.h"

#include "combat/data/SkillStaticData.h"
#include "content/RowGroups.h"
#include "core/RunState.h"
#include "items/data/ItemStaticData.h"

namespace Game {

ENG_RECORD_DEFINE(SkillUpgradeStaticData, ENG_FIELD(Genre), ENG_FIELD(SkillLevel), ENG_FIELD(RoleLevel),
                  ENG_FIELD(CostMoney), ENG_FIELD(mat1), ENG_FIELD(mat2), ENG_FIELD(mat3), ENG_FIELD(cost1),
                  ENG_FIELD(cost2), ENG_FIELD(cost3), ENG_FIELD(SkillValue))

namespace {
RowGroups<SkillUpgradeStaticData>& Map() {
    static RowGroups<SkillUpgradeStaticData> groups;
    return groups;
}
} // namespace

void SkillUpgradeStaticData::InitStaticData(std::string_view text, bool force) {
    if (!Map().Empty() && !force) return;
    Map().Fill(text, [](const SkillUpgradeStaticData& row) { return row.Genre; });
}

void SkillUpgradeStaticData::Clear() {
    Map().Clear();
}

namespace {
// The rows belong to the run: a new run (RunState) starts without them.
[[maybe_unused]] const bool kSkillUpgradeStaticDataEndsWithTheRun =
    RunState::AtNewRun(nullptr, &SkillUpgradeStaticData::Clear);
} // namespace

const std::vector<std::shared_ptr<SkillUpgradeStaticData>>*
SkillUpgradeStaticData::GetStaticDataList(std::string_view genre) {
    // The caller does not own the list behind this pointer and should not keep it across Clear or
    // a forced refill.
    return Map().Find(std::string(genre));
}

std::shared_ptr<SkillUpgradeStaticData> SkillUpgradeStaticData::GetStaticData(std::string_view genre, int skillLevel) {
    return Map().FindFirst(std::string(genre),
                           [skillLevel](const SkillUpgradeStaticData& row) { return row.SkillLevel == skillLevel; });
}

int SkillUpgradeStaticData::GetMaxLevel(std::string_view genre) {
    const auto* rows = GetStaticDataList(genre);
    // This takes the last row, not the largest level, so a genre's rows must stand in ascending
    // order: levels 2, 3, 4 give 4, but 2, 4, 3 would give 3.
    return rows && !rows->empty() ? rows->back()->SkillLevel : 1;
}

std::set<std::string> SkillUpgradeStaticData::GetAllMaterialItemIDs() {
    std::set<std::string> ids;
    for (const auto& [genre, rows] : Map().Groups())
        for (const auto& row : rows)
            for (const std::string* id : {&row->mat1, &row->mat2, &row->mat3})
                if (ItemStaticData::GetStaticData(*id)) ids.insert(*id);
    return ids;
}

std::shared_ptr<ItemStaticData> SkillUpgradeStaticData::MaterialItemStaticData1() const {
    return ItemStaticData::GetStaticData(mat1);
}
std::shared_ptr<ItemStaticData> SkillUpgradeStaticData::MaterialItemStaticData2() const {
    return ItemStaticData::GetStaticData(mat2);
}
std::shared_ptr<ItemStaticData> SkillUpgradeStaticData::MaterialItemStaticData3() const {
    return ItemStaticData::GetStaticData(mat3);
}

std::shared_ptr<SkillStaticData> SkillUpgradeStaticData::SkillStaticData() const {
    // Game:: is needed because the plain name means this method inside the class.
    return Game::SkillStaticData::GetStaticData(Genre);
}

std::optional<SkillUpgradeStaticData::Material> SkillUpgradeStaticData::CountingMaterial(int slot) const {
    const std::string* ids[] = {&mat1, &mat2, &mat3};
    const int counts[] = {cost1, cost2, cost3};
    // Slots are numbered from 1 and the arrays from 0, so the range is checked before indexing:
    // slot 2 reads mat2 and cost2, while 0 or 4 gives nullopt.
    if (slot < 1 || slot > 3) return std::nullopt;
    const std::string& id = *ids[slot - 1];
    const int count = counts[slot - 1];
    if (count <= 0 || !ItemStaticData::GetStaticData(id)) return std::nullopt;
    return Material{id, count};
}

std::vector<SkillUpgradeStaticData::Material> SkillUpgradeStaticData::CountingMaterials() const {
    std::vector<Material> out;
    // Slots that don't count leave no gap: if only slots 1 and 3 count, the result has two entries
    // and the slot numbers are lost.
    for (int slot = 1; slot <= 3; ++slot)
        if (auto material = CountingMaterial(slot)) out.push_back(*material);
    return out;
}

} // namespace Game
