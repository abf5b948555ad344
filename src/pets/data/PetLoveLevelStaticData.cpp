/*
 * Loads the affection levels shared by all pets and finds a row by its level number. The item row
 * is reached through ItemID.
 */
#include "pets/data/PetLoveLevelStaticData.h"

#include "content/StaticTable.h"
#include "items/data/ItemStaticData.h"

namespace Game {

ENG_RECORD_DEFINE(PetLoveLevelStaticData, ENG_FIELD(LoveLevel), ENG_FIELD(LoveValue), ENG_FIELD(ItemID),
                  ENG_FIELD(ItemNumber))

namespace {
// The key is the number LoveLevel and not a text id, so callers can ask for the level before or
// after by plain arithmetic.
StaticTable<PetLoveLevelStaticData, int>& LoveRows() {
    static StaticTable<PetLoveLevelStaticData, int> rows(
        "StaticData/PetLoveLevel", [](const PetLoveLevelStaticData& row) { return row.LoveLevel; });
    return rows;
}
} // namespace

void PetLoveLevelStaticData::InitStaticData(std::string_view text, bool force) {
    LoveRows().Fill(text, force);
}

std::shared_ptr<PetLoveLevelStaticData> PetLoveLevelStaticData::GetStaticData(int level) {
    return LoveRows().Find(level);
}

std::shared_ptr<Game::ItemStaticData> PetLoveLevelStaticData::ItemStaticData() const {
    return Game::ItemStaticData::GetStaticData(ItemID);
}

} // namespace Game
