#pragma once

namespace Game {

class AccountManager;
class PetFateData;

// The account buff manager (pet fate bonuses). The least form the account root builds and the reward merge reads;
// its own subsystem fills in the rest.
class AccountBuffManager {
public:
    explicit AccountBuffManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
    AccountBuffManager(const AccountBuffManager&) = delete;
    AccountBuffManager& operator=(const AccountBuffManager&) = delete;

    // The pet max-energy bonus: EnergyMax of every fate ability added up (clamped to the int range); 0 for none.
    int PetAddMaxHP(const PetFateData* data) const;

    // The account model that owns this manager.
    AccountManager& Account;
};

} // namespace Game
