/*
 * Keeps the account's computed fates and hands out the same object until asked to update; after a
 * pet changes, pass true or the earlier fates come back.
 */
#include "pets/PetFateManager.h"

#include "account/model/AccountManager.h"
#include "items/ItemManager.h"
#include "items/data/ItemData.h"
#include "pets/data/PetFateData.h"

namespace Game {

std::shared_ptr<PetFateData> PetFateManager::GetPetFateData(bool update) {
    if (!petFateData_ || update) petFateData_ = RefreshPetFate(Account.ItemManager->GetAllPet());
    return petFateData_;
}

std::shared_ptr<PetFateData> PetFateManager::RefreshPetFate(const std::vector<std::shared_ptr<ItemData>>& items) {
    return PetFateData::Refresh(items);
}

} // namespace Game
