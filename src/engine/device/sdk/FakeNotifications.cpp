/*
 * Keeps scheduled notifications in a list without ever firing them, and posts the scripted push id
 * or error to the main thread.
 */
#include "engine/device/sdk/FakeNotifications.h"

#include <algorithm>

#include "engine/device/Services.h"

namespace eng::device {

void FakeNotifications::Schedule(const LocalNotification& notification) {
    // Erasing first keeps ids unique; a replaced notification moves to the end of the list.
    std::erase_if(pending_, [&](const LocalNotification& n) { return n.id == notification.id; });
    pending_.push_back(notification);
}

void FakeNotifications::CancelAll() {
    pending_.clear();
    ++cancelAlls_;
}

void FakeNotifications::FetchPushId(SdkCallback<std::string> done) {
    if (!done) return;
    Services::Get().mainThread().Post(
        [done = std::move(done), e = pushError, id = pushError.empty() ? pushId : ""] { done(e, id); });
}

} // namespace eng::device
