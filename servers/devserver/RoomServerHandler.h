#pragma once

#include <string>

namespace devserver {

class DevRouteTable;

// The room server's routes: the member check, the AI accounts, the room reports and the end of a room fight
// (co-operative, king fight, one against one).
// Only a request that carries the room server's key ("RoomKey") is answered; a logged-in client that calls them
// gets an error and nothing else. The end of a fight is paid only for a room the room server's reports hold in
// battle with the member, once per member and room.
class RoomServerHandler {
public:
    static constexpr const char* KeyName = "RoomKey";
    // The AI account the room server fills rooms with.
    static constexpr const char* AIAccountID = "900001";
    static constexpr const char* AIAccountName = "Sparring Bot";
    // The one-against-one ladder points of a won fight, and those a lost one takes off (a draw moves nothing).
    static constexpr int DuelWinScore = 20;
    static constexpr int DuelLossScore = 10;

    static void Register(DevRouteTable& table);
};

} // namespace devserver
