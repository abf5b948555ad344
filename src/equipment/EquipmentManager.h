#pragma once

namespace Game {

class AccountManager;

// The equipment-set manager (held by the account model as SetManager). The least form the account root builds; its
// own subsystem fills it in.
class EquipmentManager {
public:
    explicit EquipmentManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
    EquipmentManager(const EquipmentManager&) = delete;
    EquipmentManager& operator=(const EquipmentManager&) = delete;

    // The account model that owns this manager.
    AccountManager& Account;
};

} // namespace Game
