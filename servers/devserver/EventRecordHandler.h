#pragma once

namespace devserver {

class DevRouteTable;

// The slot minigame (running, played once today).
class EventRecordHandler {
public:
    static void Register(DevRouteTable& table);
};

} // namespace devserver
