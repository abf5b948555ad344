#pragma once

namespace Game {

class AccountManager;

// The serial-number (gift code) manager. The least form the account root builds; its own subsystem fills it in.
class SerialNumberManager {
public:
    explicit SerialNumberManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
    SerialNumberManager(const SerialNumberManager&) = delete;
    SerialNumberManager& operator=(const SerialNumberManager&) = delete;

    // The account model that owns this manager.
    AccountManager& Account;
};

} // namespace Game
