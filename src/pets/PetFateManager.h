#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace Game {

class AccountManager;
class ItemData;
class PetFateData;

// The account's pet fates: the kept fate data of the owned pets, and the fate rule for any set of items.
class PetFateManager {
public:
    static constexpr std::string_view PetAddMaxEnergyKey = "PetAddMaxEnergy";

    explicit PetFateManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
    PetFateManager(const PetFateManager&) = delete;
    PetFateManager& operator=(const PetFateManager&) = delete;

    // The kept fate data; recomputed from the owned pets (ItemManager::GetAllPet) when there is none yet or when
    // `update` is set. Never null.
    std::shared_ptr<PetFateData> GetPetFateData(bool update);
    // The fates of the pet items of a list (the first item of a pet id counts): a fate is active when every
    // non-empty partner is among them at the fate's class or above, and awakened when the fate asks for it.
    static std::shared_ptr<PetFateData> RefreshPetFate(const std::vector<std::shared_ptr<ItemData>>& items);

    // The account model that owns this manager.
    AccountManager& Account;

private:
    std::shared_ptr<PetFateData> petFateData_;
};

} // namespace Game
