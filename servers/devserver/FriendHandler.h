#pragma once

namespace devserver {

class DevRouteTable;

// The friend routes: so far the friend lists.
class FriendHandler {
public:
    static void Register(DevRouteTable& table);
};

} // namespace devserver
