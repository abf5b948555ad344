#pragma once

namespace Game {

class AccountManager;

// The pet manager. The least form the account root builds: the pet requests land with the pets subsystem.
class PetManager {
public:
    // The process-wide pet reset count, set from the login reply's "ResetCount".
    static inline int ResetCount = 0;

    explicit PetManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
    PetManager(const PetManager&) = delete;
    PetManager& operator=(const PetManager&) = delete;

    AccountManager& Account;
};

} // namespace Game
