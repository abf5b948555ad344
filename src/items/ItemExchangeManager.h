#pragma once

namespace Game {

class AccountManager;

// The item exchange and break manager. The least form the account root builds; its own subsystem fills it in.
class ItemExchangeManager {
public:
    explicit ItemExchangeManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
    ItemExchangeManager(const ItemExchangeManager&) = delete;
    ItemExchangeManager& operator=(const ItemExchangeManager&) = delete;

    // The account model that owns this manager.
    AccountManager& Account;
};

} // namespace Game
