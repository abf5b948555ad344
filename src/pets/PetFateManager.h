#pragma once

namespace Game {

class AccountManager;

// The pet fate manager. The least form the account root builds; its own subsystem fills it in.
class PetFateManager {
public:
    explicit PetFateManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
    PetFateManager(const PetFateManager&) = delete;
    PetFateManager& operator=(const PetFateManager&) = delete;

    // The account model that owns this manager.
    AccountManager& Account;
};

} // namespace Game
