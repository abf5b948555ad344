#pragma once

#include "engine/device/sdk/Notifications.h"

namespace eng::device {

// The desktop shows no notifications: scheduling and cancelling are logged; there is no push id (kUnavailable
// on the next frame).
class DesktopNotifications final : public Notifications {
public:
    void Schedule(const LocalNotification& notification) override;
    void CancelAll() override;
    void FetchPushId(SdkCallback<std::string> done) override;
};

} // namespace eng::device
