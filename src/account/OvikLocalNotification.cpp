/*
 * Turns a notification request into an engine LocalNotification and schedules it, once the
 * platform has been checked. The requested moment becomes a delay from now, while colour, sound,
 * vibration and lights are the same for each call. No state is kept here: what is pending is held
 * by the engine's service and told apart by id.
 */
#include "account/OvikLocalNotification.h"

#include "engine/base/Log.h"
#include "engine/core/Clock.h"
#include "engine/device/Device.h"
#include "engine/device/Services.h"
#include "engine/device/sdk/Notifications.h"

namespace Game {

void OvikLocalNotification::scheduleNotification(int iPushID, eng::DateTime iScheduleTime, const std::string& iTitle,
                                                 const std::string& iText) {
    auto& services = eng::device::Services::Get();
    eng::log::Info("Push Notification {} at {}", iText, iScheduleTime.ToString("yyyy/M/d H:m:s"));
    const eng::device::Device& device = services.device();
    // Leaves before the platform message below, so an iPhone is not logged as unsupported.
    if (device.IsIPhone()) return;
    if (!device.IsAndroid()) {
        eng::log::Info("Push Notification Not Support Platform {}", eng::device::PlatformName(device.platform()));
        return;
    }
    eng::device::LocalNotification notification;
    notification.id = iPushID;
    // Both sides must be local time: 18:30:00 requested at 18:00:00 gives 1800 seconds. A moment
    // already past gives a negative delay, which is passed on unchanged.
    notification.delaySeconds = (iScheduleTime - eng::CurrentClock().LocalNow()).TotalSeconds();
    notification.title = iTitle;
    notification.text = iText;
    // Colour parts run from 0 to 1, so 168 / 255 is about 0.66.
    notification.colour = eng::Color{20.0f / 255.0f, 168.0f / 255.0f, 168.0f / 255.0f, 1.0f};
    notification.sound = true;
    notification.vibrate = true;
    notification.lights = true;
    notification.channel = Channel;
    // A notification with the id of a pending one replaces it.
    services.notifications().Schedule(notification);
}

void OvikLocalNotification::cancelAllNotifications() {
    auto& services = eng::device::Services::Get();
    const eng::device::Device& device = services.device();
    if (device.IsAndroid())
        services.notifications().CancelAll();
    else if (!device.IsIPhone())
        eng::log::Warning("Push Notification: cancel is not supported on {}",
                          eng::device::PlatformName(device.platform()));
}

} // namespace Game
