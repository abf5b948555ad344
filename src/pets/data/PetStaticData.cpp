/*
 * Holds the pet rows in one table, reached by id or walked in table order. Loading also turns the
 * three numbered material columns of a row into one map, so readers needn't know the columns.
 * Favourites and story scenes come from other tables and are fetched per row on the first request,
 * then kept in the row for later calls.
 */
#include "pets/data/PetStaticData.h"

#include "content/LocalizationText.h"
#include "content/StaticTable.h"
#include "pets/data/PetBehaviorStaticData.h"
#include "progression/data/SceneStaticData.h"

namespace Game {

ENG_RECORD_DEFINE(PetStaticData, ENG_FIELD(ID), ENG_FIELD(Element), ENG_FIELD(FragmentID), ENG_FIELD(FragmentCount),
                  ENG_FIELD(SummonItem), ENG_FIELD(FragmentRoutine), ENG_FIELD(InitialClass), ENG_FIELD(Description),
                  ENG_FIELD(AwakeningMaterial_1), ENG_FIELD(AwakeningMaterial_2), ENG_FIELD(AwakeningMaterial_3),
                  ENG_FIELD(AwakeningMaterialCount_1), ENG_FIELD(AwakeningMaterialCount_2),
                  ENG_FIELD(AwakeningMaterialCount_3), ENG_FIELD(CostMoney), ENG_FIELD(StarLimit),
                  ENG_FIELD(VersionControl))

namespace {
StaticTable<PetStaticData>& PetRows() {
    static StaticTable<PetStaticData> rows("StaticData/Pet");
    return rows;
}

// Slots without an id or with a count of 0 or less are left out. If two slots name the same item,
// the later count replaces the earlier one: counts 2 and 3 give 3, not 5.
void FillAwakeningMaterials(PetStaticData& row) {
    const std::pair<const std::string*, int> materials[] = {{&row.AwakeningMaterial_1, row.AwakeningMaterialCount_1},
                                                            {&row.AwakeningMaterial_2, row.AwakeningMaterialCount_2},
                                                            {&row.AwakeningMaterial_3, row.AwakeningMaterialCount_3}};
    row.AwakeningMaterialMap.clear();
    for (const auto& [id, count] : materials)
        if (!id->empty() && count > 0) row.AwakeningMaterialMap[*id] = count;
}
} // namespace

void PetStaticData::InitStaticData(std::string_view text, bool force) {
    // The callback derives the material map from each row it is handed, after the columns have
    // been read.
    PetRows().Fill(text, force, [](const std::shared_ptr<PetStaticData>& row) { FillAwakeningMaterials(*row); });
}

std::shared_ptr<PetStaticData> PetStaticData::GetPetStaticData(const std::string& petId) {
    return PetRows().Find(petId);
}

std::string PetStaticData::PetDescription() const {
    return LocalizationText::Get(Description);
}

// The separate flag is needed because null is a valid answer: testing the pointer alone would
// repeat the lookup for a pet without favourites. The flag and the pointer are set without a lock,
// so calls on a row must not overlap between threads.
const std::vector<std::shared_ptr<PetFavoriteStaticData>>* PetStaticData::PetFavoriteDataList() const {
    if (!favoritesLooked_) {
        favorites_ = PetFavoriteStaticData::GetStaticData(ID);
        favoritesLooked_ = true;
    }
    return favorites_;
}

// The reference points into this row and is good for as long as the row lives. An empty list is
// remembered too.
const std::vector<std::shared_ptr<SceneStaticData>>& PetStaticData::StorySceneList() const {
    if (!scenesLooked_) {
        scenes_ = SceneStaticData::GetStaticDataByPetID(ID);
        scenesLooked_ = true;
    }
    return scenes_;
}

std::vector<std::string> PetStaticData::GetIDList() {
    std::vector<std::string> ids;
    for (const auto& row : PetRows().Rows())
        ids.push_back(row->ID);
    return ids;
}

} // namespace Game
