/*
 * Looks up a reward's item and describes the pair as text.
 */
#include "activities/RewardItemSimple.h"

#include "items/ItemStaticData.h"

namespace Game {

std::shared_ptr<Game::ItemStaticData> RewardItemSimple::ItemStaticData() const {
    return Game::ItemStaticData::GetStaticData(ID);
}

// For ID "7", Count 3 and an item named "Gem" the text is "Gem (7) x 3"; an unknown item gives "7
// x 3".
std::string RewardItemSimple::ToString() const {
    const auto row = ItemStaticData();
    const std::string item = row ? row->ItemName() + " (" + ID + ")" : ID;
    return item + " x " + std::to_string(Count);
}

ENG_RECORD_DEFINE(RewardItemSimple, ENG_FIELD(ID), ENG_FIELD(Count))

} // namespace Game
