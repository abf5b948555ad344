#pragma once

namespace Game {

class AccountManager;

// The pet energy gift manager. The least form the account root builds; its own subsystem fills it in.
class PetSendEnergyManager {
public:
    explicit PetSendEnergyManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
    PetSendEnergyManager(const PetSendEnergyManager&) = delete;
    PetSendEnergyManager& operator=(const PetSendEnergyManager&) = delete;

    // The account model that owns this manager.
    AccountManager& Account;
};

} // namespace Game
