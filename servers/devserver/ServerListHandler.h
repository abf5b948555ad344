#pragma once

#include <vector>

namespace devserver {

class DevRouteTable;
struct DevGameServer;

// The server-list route "AccountHandler.GetDBList": the store's game servers, or an error while the store still
// owes error replies.
class ServerListHandler {
public:
    static void Register(DevRouteTable& table);
    // The demo lists: one server ("1"), or three ("1", "2", "10": good, busy and new, so that the client lists
    // them by id as text as 1, 10, 2). Any count other than 3 gives the one-server list.
    static std::vector<DevGameServer> DemoList(int count);
};

} // namespace devserver
