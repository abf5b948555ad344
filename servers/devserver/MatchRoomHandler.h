#pragma once

namespace devserver {

class DevRouteTable;

// The room brokering: the room server a client creates a room on, the one that holds a room, and the server list of
// the region test; all name the room server the devserver was given (DevServer::SetRoomServerAddress), with its
// live rooms as the room servers report them.
class MatchRoomHandler {
public:
    static void Register(DevRouteTable& table);
};

} // namespace devserver
