#pragma once

namespace devserver {

class DevRouteTable;

// The chat of the demo. "ChatHandler.QueryMsg": a few world lines of other players, a line of each system sender
// (enough for the lobby's marquee to run), a guild announcement for an account in a guild, the lines the account
// sent, and two scheduled marquee texts. "ChatHandler.SendMsg" keeps a guild line of the sender's own guild, a world
// line or a room invitation (a message within 3 s of the last one is refused "Error Send Time in CD.");
// "ChatHandler.Report" keeps the reported name ("TargetAID"). Refusals are "ChatError_..." errors.
class ChatHandler {
public:
    static void Register(DevRouteTable& table);
};

} // namespace devserver
