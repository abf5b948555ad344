#pragma once

#include <string>

#include "engine/base/DateTime.h"

namespace Game {

// The local-notification plug-in, through the engine's notification service. Notifications are scheduled on
// Android only; iOS does nothing and other platforms log. Main thread only.
class OvikLocalNotification {
public:
    static constexpr const char* Channel = "default";

    // Schedules the notification for the device-local moment iScheduleTime, replacing a pending one of the id.
    static void scheduleNotification(int iPushID, eng::DateTime iScheduleTime, const std::string& iTitle,
                                     const std::string& iText);
    // Clears every scheduled notification (Android).
    static void cancelAllNotifications();
};

} // namespace Game
