#pragma once

namespace devserver {

class DevRouteTable;

// "PushNotificationHandler.SavePushID": checks the account and the push id and answers them; keeps nothing.
class PushNotificationHandler {
public:
    static void Register(DevRouteTable& table);
};

} // namespace devserver
