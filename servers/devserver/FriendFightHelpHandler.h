#pragma once

namespace devserver {

class DevRouteTable;

// The friend fight help routes: the helper candidates offered to a team.
class FriendFightHelpHandler {
public:
    static void Register(DevRouteTable& table);
};

} // namespace devserver
