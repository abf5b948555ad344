#pragma once

namespace devserver {

class DevRouteTable;

// The chat query of the demo: a few world lines of other players, item-gain and rune lines from the system senders
// (enough for the lobby's marquee to run) and two scheduled marquee texts.
class ChatHandler {
public:
    static void Register(DevRouteTable& table);
};

} // namespace devserver
