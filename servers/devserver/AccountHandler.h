#pragma once

namespace devserver {

class DevRouteTable;

// The account routes of the start-up road: bulletin, server list, login, name, login steps, device report and
// usage statistics.
class AccountHandler {
public:
    static void Register(DevRouteTable& table);
};

} // namespace devserver
