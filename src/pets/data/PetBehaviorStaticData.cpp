/*
 * Answers lookups on two pet tables: the reactions of the 2D pet and the favourite items.
 * Reactions are filled into a list grouped by pet, from which a second index by pet and type is
 * built at the first lookup and rebuilt when the list's generation changes. The map, list and
 * random lookups each build on the one before, so all three see the same index. Favourites need no
 * second index and are searched within the pet's group.
 */
#include "pets/data/PetBehaviorStaticData.h"

#include <cstdint>
#include <unordered_map>

#include "content/LocalizationText.h"
#include "content/RowGroups.h"
#include "content/StaticList.h"
#include "core/MathHelper.h"
#include "items/data/ItemStaticData.h"

namespace Game {

ENG_RECORD_DEFINE(PetBehaviorStaticData, ENG_FIELD(TribeID), ENG_FIELD(EventID), ENG_FIELD(VoiceFile),
                  ENG_FIELD(UIEffectFile), ENG_FIELD(FaceFile), ENG_FIELD(BehaviorFile), ENG_FIELD(Dialog))
ENG_RECORD_DEFINE(PetFavoriteStaticData, ENG_FIELD(PetID), ENG_FIELD(ItemID), ENG_FIELD(FavoriteRate))

namespace {
// Every reaction, grouped by pet.
StaticList<PetBehaviorStaticData>& BehaviorsByPet() {
    // TribeID is the grouping key, so it is what the petId of the lookups is matched against.
    static StaticList<PetBehaviorStaticData> list("StaticData/PetBehavior",
                                                  [](const PetBehaviorStaticData& row) { return row.TribeID; });
    return list;
}
// Each pet's reactions by type, worked out from one generation of the list (so a new run's empty list has none).
// Main thread.
struct PetBehaviorTypes {
    std::uint64_t generation = 0;
    // Tells an index not yet built from one built at generation 0, which the number alone could
    // not.
    bool built = false;
    std::unordered_map<std::string, PetBehaviorStaticData::TypeMap> byPet;
};
const std::unordered_map<std::string, PetBehaviorStaticData::TypeMap>& TypesByPet() {
    static PetBehaviorTypes types;
    const auto& list = BehaviorsByPet();
    if (types.built && types.generation == list.Generation()) return types.byPet;
    // Replacing the whole struct drops the old index, so map and list pointers handed out earlier
    // do not outlast a rebuild; callers should look them up again rather than keep them.
    types = PetBehaviorTypes{list.Generation(), true, {}};
    // Rows are appended in group order, which keeps table order within a type: types 27, 28, 27
    // give type 27 the first and third rows and type 28 the second.
    for (const auto& [pet, rows] : list.Groups())
        for (const auto& row : rows)
            types.byPet[pet][row->EventID].push_back(row);
    return types.byPet;
}
RowGroups<PetFavoriteStaticData>& FavoritesByPet() {
    static RowGroups<PetFavoriteStaticData> rows;
    return rows;
}
} // namespace

void PetBehaviorStaticData::InitStaticData(std::string_view text, bool force) {
    BehaviorsByPet().Fill(text, force);
}

const PetBehaviorStaticData::TypeMap* PetBehaviorStaticData::GetStaticDataMap(const std::string& petId) {
    const auto& types = TypesByPet();
    const auto it = types.find(petId);
    return it == types.end() ? nullptr : &it->second;
}

const PetBehaviorStaticData::RowList* PetBehaviorStaticData::GetStaticDataList(const std::string& petId, int type) {
    const auto* map = GetStaticDataMap(petId);
    if (!map) return nullptr;
    const auto it = map->find(type);
    return it == map->end() ? nullptr : &it->second;
}

std::shared_ptr<PetBehaviorStaticData> PetBehaviorStaticData::GetRandomStaticData(const std::string& petId, int type) {
    const auto* list = GetStaticDataList(petId, type);
    if (!list || list->empty()) return nullptr;
    // The upper bound passed is the row count itself, so this relies on RandomInt leaving that
    // bound out: three rows must give an index of 0, 1 or 2.
    return (*list)[static_cast<std::size_t>(MathHelper::RandomInt(0, static_cast<int>(list->size())))];
}

std::string PetBehaviorStaticData::DialogText() const {
    return LocalizationText::Get(Dialog);
}

void PetFavoriteStaticData::InitStaticData(std::string_view text, bool force) {
    auto& rows = FavoritesByPet();
    // Rows already loaded stay unless force is set; an empty table is filled either way.
    if (!rows.Empty() && !force) return;
    rows.Fill(text, [](const PetFavoriteStaticData& row) { return row.PetID; });
}

const PetFavoriteStaticData::RowList* PetFavoriteStaticData::GetStaticData(const std::string& petId) {
    return FavoritesByPet().Find(petId);
}

std::shared_ptr<PetFavoriteStaticData> PetFavoriteStaticData::GetStaticData(const std::string& petId,
                                                                            const std::string& itemId) {
    return FavoritesByPet().FindFirst(petId, [&itemId](const auto& row) { return row.ItemID == itemId; });
}

std::shared_ptr<Game::ItemStaticData> PetFavoriteStaticData::ItemStaticData() const {
    // The flag, not item_, records that the lookup was done, so a null result is kept as well and
    // not looked up again. Ask only once the item table is loaded.
    if (!itemLooked_) {
        item_ = Game::ItemStaticData::GetStaticData(ItemID);
        itemLooked_ = true;
    }
    return item_;
}

} // namespace Game
