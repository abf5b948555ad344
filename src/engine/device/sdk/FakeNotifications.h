#pragma once

#include <string>
#include <vector>

#include "engine/device/sdk/Notifications.h"

namespace eng::device {

// Keeps the pending local notifications (as the device would) and answers the scripted push id.
class FakeNotifications final : public Notifications {
public:
    std::string pushId = "push-id";
    std::string pushError;

    const std::vector<LocalNotification>& pending() const { return pending_; }
    int cancelAllCount() const { return cancelAlls_; }

    void Schedule(const LocalNotification& notification) override;
    void CancelAll() override;
    void FetchPushId(SdkCallback<std::string> done) override;

private:
    std::vector<LocalNotification> pending_;
    int cancelAlls_ = 0;
};

} // namespace eng::device
