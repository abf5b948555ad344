#pragma once

#include <functional>
#include <string>

#include "engine/base/DateTime.h"

namespace Game {

class AccountManager;
class CustomSetting;

// The energy-full local notification, rescheduled after every energy-spending reply while the player's
// local-notification switch is on, and the request that registers a server push id. Keeps no state. Main thread
// only.
class PushNotificationManager {
public:
    static constexpr const char* PushIDKey = "PushID";
    // The energy-full notification's id.
    static constexpr int MaxEnergyPushID = 8;

    explicit PushNotificationManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
    PushNotificationManager(const PushNotificationManager&) = delete;
    PushNotificationManager& operator=(const PushNotificationManager&) = delete;

    // Cancels every local notification, then AddMaxEnergyPush; a failure inside is logged and swallowed.
    void ResetPushNotification();
    // What the energy-spending replies call: ResetPushNotification when the setting's local-notification switch
    // is on, nothing otherwise.
    void OnEnergySpent(const CustomSetting& setting);
    // Below the energy cap: notification 8 at device-local now plus the seconds until energy is full.
    void AddMaxEnergyPush();
    // A non-empty message is scheduled with the settings' notification title.
    void AddPushNotification(int inPushID, eng::DateTime inTime, const std::string& inMessage);
    // "PushNotificationHandler.SavePushID" with "AID", "PushID" and "Platform"; the callback gets true for a reply
    // without error. Not retried.
    void SavePushID(const std::string& inPlatform, const std::string& inServerPushID,
                    std::function<void(bool)> inCallback);

    // The account model that owns this manager.
    AccountManager& Account;
};

} // namespace Game
