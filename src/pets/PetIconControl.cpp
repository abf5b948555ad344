/*
 * Keeps a pet's item row and copies its icon name to the image.
 */
#include "pets/PetIconControl.h"

#include "items/ItemStaticData.h"

namespace Game {

void PetIconControl::SetData(std::shared_ptr<Game::ItemStaticData> inRow) {
    ItemRow = std::move(inRow);
    if (Icon) Icon->sprite = ItemRow ? ItemRow->IconFullName() : std::string{};
}

} // namespace Game
