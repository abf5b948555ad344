/*
 * Keeps the energy notification in step with the account's energy and sends the server push id to
 * the game server. A spend of energy leads through OnEnergySpent to a reset, which clears what is
 * scheduled and works out the moment of full energy anew. Without account data the notification is
 * skipped, while the push id is still sent with an empty AID.
 */
#include "account/PushNotificationManager.h"

#include <cmath>
#include <exception>

#include "account/NotificationSettings.h"
#include "account/OvikLocalNotification.h"
#include "account/SdkRequests.h"
#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/model/AccountManager.h"
#include "content/LocalizationText.h"
#include "core/CustomSetting.h"
#include "engine/base/Log.h"
#include "engine/base/TimeSpan.h"
#include "engine/core/Clock.h"

namespace Game {

void PushNotificationManager::ResetPushNotification() {
    eng::log::Info("PushNotification: reset");
    try {
        // Cancelling comes first because spent energy moves the full moment later, and the earlier
        // time must not stay scheduled. When AddMaxEnergyPush then returns early, no notification
        // is left.
        OvikLocalNotification::cancelAllNotifications();
        AddMaxEnergyPush();
    } catch (const std::exception& e) {
        eng::log::Warning("PushNotification: reset failed: {}", e.what());
    } catch (...) {
        eng::log::Warning("PushNotification: reset failed");
    }
}

void PushNotificationManager::OnEnergySpent(const CustomSetting& setting) {
    if (setting.IsLocalNotification()) ResetPushNotification();
}

void PushNotificationManager::AddMaxEnergyPush() {
    if (!Account.AccountData || !Account.AccountData->Info) return;
    AccountInfo& info = *Account.AccountData->Info;
    if (info.Energy >= info.MaxEnergy()) return;
    const double seconds = info.GetMaxEnergyFullRemainTime();
    // An infinite or NaN remaining time gives no moment to schedule. With 1800 seconds left at
    // 14:00 local time, the notification is set for 14:30.
    if (!std::isfinite(seconds)) return;
    const eng::DateTime moment = eng::CurrentClock().LocalNow() + eng::TimeSpan::FromSeconds(seconds);
    AddPushNotification(MaxEnergyPushID, moment, LocalizationText::Get("UI_Setting_Push"));
}

void PushNotificationManager::AddPushNotification(int inPushID, eng::DateTime inTime, const std::string& inMessage) {
    if (inMessage.empty()) return;
    OvikLocalNotification::scheduleNotification(inPushID, inTime, NotificationSettings::Instance().Title, inMessage);
}

void PushNotificationManager::SavePushID(const std::string& inPlatform, const std::string& inServerPushID,
                                         std::function<void(bool)> inCallback) {
    PushIdRequest request;
    request.AID = Account.AccountData && Account.AccountData->Info ? Account.AccountData->Info->ID() : "";
    request.PushID = inServerPushID;
    request.Platform = inPlatform;
    Account.SendAcknowledged("PushNotificationHandler.SavePushID", request, std::move(inCallback));
}

} // namespace Game
