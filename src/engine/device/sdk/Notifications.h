#pragma once

#include <string>

#include "engine/device/sdk/SdkCallback.h"
#include "engine/math/Color.h"

namespace eng::device {

struct LocalNotification {
    int id = 0;
    double delaySeconds = 0; // from now
    std::string title;
    std::string text;
    Color colour = Color::Opaque(1, 1, 1);
    bool sound = true;
    bool vibrate = true;
    bool lights = true;
    std::string channel;
};

// Local notifications scheduled on the device, and the push-message id the game server sends pushes to.
// Called on the main thread.
class Notifications {
public:
    virtual ~Notifications() = default;

    // A notification with the id of a pending one replaces it.
    virtual void Schedule(const LocalNotification& notification) = 0;
    virtual void CancelAll() = 0;
    virtual void FetchPushId(SdkCallback<std::string> done) = 0;
};

} // namespace eng::device
