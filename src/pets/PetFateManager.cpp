#include "pets/PetFateManager.h"

#include "account/AccountManager.h"
#include "items/ItemManager.h"
#include "pets/PetFateData.h"

namespace Game {

std::shared_ptr<PetFateData> PetFateManager::GetPetFateData(bool update) {
    if (!petFateData_ || update) petFateData_ = RefreshPetFate(Account.ItemManager->GetAllPet());
    return petFateData_;
}

std::shared_ptr<PetFateData> PetFateManager::RefreshPetFate(const std::vector<std::shared_ptr<ItemData>>& pets) const {
    auto data = std::make_shared<PetFateData>();
    for (const auto& pet : pets)
        if (pet) data->Pets.push_back(pet);
    return data;
}

} // namespace Game
