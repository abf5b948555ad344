#pragma once

namespace Game {

class AccountManager;

// The equipment request manager. The least form the account root builds; its own subsystem fills it in.
class EquipManager {
public:
    explicit EquipManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
    EquipManager(const EquipManager&) = delete;
    EquipManager& operator=(const EquipManager&) = delete;

    // The account model that owns this manager.
    AccountManager& Account;
};

} // namespace Game
