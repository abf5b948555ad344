#pragma once

namespace devserver {

class DevRouteTable;

// The server-settings routes: the patch list.
class ServerSettingsHandler {
public:
    static void Register(DevRouteTable& table);
};

} // namespace devserver
