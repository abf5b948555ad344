#include "pets/data/PetBehaviorStaticData.h"

#include <unordered_map>

#include "content/DataTable.h"
#include "content/LocalizationText.h"
#include "content/RowGroups.h"
#include "core/MathHelper.h"
#include "core/RunState.h"
#include "items/data/ItemStaticData.h"

namespace Game {

ENG_RECORD_DEFINE(PetBehaviorStaticData, ENG_FIELD(TribeID), ENG_FIELD(EventID), ENG_FIELD(VoiceFile),
                  ENG_FIELD(UIEffectFile), ENG_FIELD(FaceFile), ENG_FIELD(BehaviorFile), ENG_FIELD(Dialog))
ENG_RECORD_DEFINE(PetFavoriteStaticData, ENG_FIELD(PetID), ENG_FIELD(ItemID), ENG_FIELD(FavoriteRate))

namespace {
// The rows belong to the run: a new run (RunState) starts without them.
std::unordered_map<std::string, PetBehaviorStaticData::TypeMap>& BehaviorsByPet() {
    static std::unordered_map<std::string, PetBehaviorStaticData::TypeMap> rows;
    [[maybe_unused]] static const bool registered = RunState::AtNewRun(&rows, [] { rows.clear(); });
    return rows;
}
RowGroups<PetFavoriteStaticData>& FavoritesByPet() {
    static RowGroups<PetFavoriteStaticData> rows;
    return rows;
}
} // namespace

void PetBehaviorStaticData::InitStaticData(std::string_view text, bool force) {
    auto& rows = BehaviorsByPet();
    if (!rows.empty() && !force) return;
    rows.clear();
    for (auto& row : DataTable::View(text).CreateDataObjectByTable<PetBehaviorStaticData>())
        rows[row->TribeID][row->EventID].push_back(std::move(row));
}

const PetBehaviorStaticData::TypeMap* PetBehaviorStaticData::GetStaticDataMap(const std::string& petId) {
    const auto& rows = BehaviorsByPet();
    const auto it = rows.find(petId);
    return it == rows.end() ? nullptr : &it->second;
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
    return (*list)[static_cast<std::size_t>(MathHelper::RandomInt(0, static_cast<int>(list->size())))];
}

std::string PetBehaviorStaticData::DialogText() const {
    return LocalizationText::Get(Dialog);
}

void PetFavoriteStaticData::InitStaticData(std::string_view text, bool force) {
    auto& rows = FavoritesByPet();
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
    if (!itemLooked_) {
        item_ = Game::ItemStaticData::GetStaticData(ItemID);
        itemLooked_ = true;
    }
    return item_;
}

} // namespace Game
