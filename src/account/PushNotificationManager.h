#pragma once

namespace Game {

class AccountManager;

// The push-id and notification manager. The least form the account root builds; its own subsystem fills it in.
class PushNotificationManager {
public:
    explicit PushNotificationManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
    PushNotificationManager(const PushNotificationManager&) = delete;
    PushNotificationManager& operator=(const PushNotificationManager&) = delete;

    // The account model that owns this manager.
    AccountManager& Account;
};

} // namespace Game
