#pragma once

namespace devserver {

class DevRouteTable;

// The first top-up (made, reward waiting) and the slot minigame (running, played once today).
class EventRecordHandler {
public:
    static void Register(DevRouteTable& table);
};

} // namespace devserver
