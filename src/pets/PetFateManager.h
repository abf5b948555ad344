#pragma once

#include <memory>
#include <vector>

namespace Game {

class AccountManager;
class ItemData;
class PetFateData;

// The pet fate manager: the cached pet fate state of the account. The least form the account root builds and the
// reward merge reads; its own subsystem fills in the fate rules.
class PetFateManager {
public:
    explicit PetFateManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
    PetFateManager(const PetFateManager&) = delete;
    PetFateManager& operator=(const PetFateManager&) = delete;

    // The cached state; recomputed from the inventory's owned pets (ItemManager::GetAllPet) when there is none yet
    // or when `update` is set. Never null.
    std::shared_ptr<PetFateData> GetPetFateData(bool update);
    // The fate state of the given pet items.
    std::shared_ptr<PetFateData> RefreshPetFate(const std::vector<std::shared_ptr<ItemData>>& pets) const;

    // The account model that owns this manager.
    AccountManager& Account;

private:
    std::shared_ptr<PetFateData> petFateData_;
};

} // namespace Game
