/*
 * Logs scheduling and cancelling without keeping a list, so CancelAll has nothing to undo. Only
 * the push id request has an answer to deliver, and it goes through the main-thread queue.
 */
#include "engine/device/sdk/DesktopNotifications.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/device/Services.h"

namespace eng::device {

void DesktopNotifications::Schedule(const LocalNotification& n) {
    log::Info("Local notification {} in {} s on channel \"{}\": {} / {}", n.id, n.delaySeconds, n.channel, n.title,
              n.text);
}

void DesktopNotifications::CancelAll() {
    log::Info("Local notifications cancelled");
}

void DesktopNotifications::FetchPushId(SdkCallback<std::string> done) {
    log::Info("Push id: {}", kUnavailable);
    // The error carries the answer; the string is only a filler.
    if (done) Services::Get().mainThread().Post([done = std::move(done)] { done(kUnavailable, std::string()); });
}

} // namespace eng::device
