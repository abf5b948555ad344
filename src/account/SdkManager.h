#pragma once

namespace Game {

class AccountManager;

// The SDK data manager (advertising ids and platform data). The least form the account root builds; its own
// subsystem fills it in.
class SdkManager {
public:
    explicit SdkManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
    SdkManager(const SdkManager&) = delete;
    SdkManager& operator=(const SdkManager&) = delete;

    // The account model that owns this manager.
    AccountManager& Account;
};

} // namespace Game
