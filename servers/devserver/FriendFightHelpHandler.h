#pragma once

namespace devserver {

class DevRouteTable;

// The friend fight help routes: the helper candidates offered to a team and the day's use record.
class FriendFightHelpHandler {
public:
    static void Register(DevRouteTable& table);
};

} // namespace devserver
