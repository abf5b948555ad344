/*
 * Loads the fate and fate skill tables, answers lookups on them and adds skill rows together. Fate
 * rows are held twice, by FateID in a table and by PetID in groups that share the same row
 * objects, so both must be cleared and filled together. Skill rows are found by id alone. The sum
 * operator is what turns several active fates into one ability row.
 */
#include "pets/data/PetFateStaticData.h"

#include "content/RowGroups.h"
#include "content/StaticTable.h"

namespace Game {

ENG_RECORD_DEFINE(PetFateStaticData, ENG_FIELD(FateID), ENG_FIELD(FateName), ENG_FIELD(FateInfo), ENG_FIELD(PetID),
                  ENG_FIELD(PartnerID), ENG_FIELD(Class), ENG_FIELD(Awakening), ENG_FIELD(FateSkill),
                  ENG_FIELD(SkillStatus))
ENG_RECORD_DEFINE(PetFateSkillStaticData, ENG_FIELD(ID), ENG_FIELD(ResetTouch), ENG_FIELD(ActivityCount),
                  ENG_FIELD(BuyEnergyCount), ENG_FIELD(EnergyMax), ENG_FIELD(StageGoldRate),
                  ENG_FIELD(UpgradeEquipMoney), ENG_FIELD(UpgradeRuneMoney), ENG_FIELD(EveryDayQuestCount),
                  ENG_FIELD(DispatchTime), ENG_FIELD(DispatchExtraDrop), ENG_FIELD(DispatchReward),
                  ENG_FIELD(DispatchRate), ENG_FIELD(DispatchRate_Dark), ENG_FIELD(DispatchRate_Light),
                  ENG_FIELD(DispatchRate_Wind), ENG_FIELD(DispatchRate_Fire), ENG_FIELD(DispatchRate_Ice),
                  ENG_FIELD(DispatchRate_Thunder), ENG_FIELD(DispatchRate_Physical))

namespace {
StaticTable<PetFateStaticData>& FateRows() {
    static StaticTable<PetFateStaticData> rows("StaticData/PetFate",
                                               [](const PetFateStaticData& row) { return row.FateID; });
    return rows;
}
RowGroups<PetFateStaticData>& FatesByPet() {
    static RowGroups<PetFateStaticData> groups;
    return groups;
}
StaticTable<PetFateSkillStaticData>& FateSkillRows() {
    static StaticTable<PetFateSkillStaticData> rows("StaticData/PetFateSkill");
    return rows;
}
} // namespace

void PetFateStaticData::InitStaticData(std::string_view text, bool force) {
    auto& groups = FatesByPet();
    // This test must come before the groups are cleared: otherwise a repeated load without force
    // would empty them while the table kept its rows.
    if (!FateRows().Empty() && !force) return;
    groups.Clear();
    // The choice to load has been made above, so the table is always told to fill. The callback
    // puts each row it is given into its pet's group.
    FateRows().Fill(text, true,
                    [&groups](const std::shared_ptr<PetFateStaticData>& row) { groups.Add(row->PetID, row); });
}

std::shared_ptr<PetFateStaticData> PetFateStaticData::GetPetFateStaticData(const std::string& fateId) {
    return FateRows().Find(fateId);
}

// The list belongs to the index, which a reload clears, so callers should not hold the pointer
// across InitStaticData.
const PetFateStaticData::RowList* PetFateStaticData::GetPetFateStaticDataListByPetID(const std::string& petId) {
    return FatesByPet().Find(petId);
}

void PetFateSkillStaticData::InitStaticData(std::string_view text, bool force) {
    // There is no second index to keep in step here, so force goes straight to the table.
    FateSkillRows().Fill(text, force);
}

std::shared_ptr<PetFateSkillStaticData> PetFateSkillStaticData::GetPetFateSkillData(const std::string& id) {
    return FateSkillRows().Find(id);
}

PetFateSkillStaticData operator+(const PetFateSkillStaticData& a, const PetFateSkillStaticData& b) {
    using Row = PetFateSkillStaticData;
    // Whole number and float columns need separate lists because a member pointer carries the
    // field's type. A numeric column added to the row must also be added to one of them, or it
    // stays 0 in every sum.
    static constexpr int Row::*counts[] = {&Row::ResetTouch, &Row::ActivityCount,      &Row::BuyEnergyCount,
                                           &Row::EnergyMax,  &Row::EveryDayQuestCount, &Row::DispatchReward};
    static constexpr float Row::*rates[] = {
        &Row::StageGoldRate,     &Row::UpgradeEquipMoney, &Row::UpgradeRuneMoney,     &Row::DispatchTime,
        &Row::DispatchRate,      &Row::DispatchRate_Dark, &Row::DispatchRate_Light,   &Row::DispatchRate_Wind,
        &Row::DispatchRate_Fire, &Row::DispatchRate_Ice,  &Row::DispatchRate_Thunder, &Row::DispatchRate_Physical};
    Row c;
    for (const auto field : counts)
        c.*field = a.*field + b.*field;
    for (const auto field : rates)
        c.*field = a.*field + b.*field;
    // The dash is written even when a side is empty. Starting from an empty sum, adding "A" and
    // then "B" gives "-A" and then "-A-B", so a reader of the joined text must expect empty
    // pieces.
    c.DispatchExtraDrop = a.DispatchExtraDrop + "-" + b.DispatchExtraDrop;
    return c;
}

} // namespace Game
