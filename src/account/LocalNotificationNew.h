#pragma once

#include "engine/core/Component.h"

namespace Game {

// The local-notification component that the login driver adds to the client object after the first login. It
// schedules nothing yet: creation, an application pause and ProcessLocalNotification do no work.
class LocalNotificationNew : public eng::Component {
public:
    void ProcessLocalNotification() {}

    bool WantsUpdate() const override { return false; }
};

} // namespace Game
