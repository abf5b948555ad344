#pragma once

namespace devserver {

class DevRouteTable;

// The slot minigame (running, played once today) and the online-time
// rewards: the normal table has one of three rewards taken and its step ended long ago; the new-account table has
// every reward taken.
class EventRecordHandler {
public:
    static constexpr const char* OnlineTableID = "OR-DEMO";
    static constexpr const char* NewAccountOnlineTableID = "ORN-DEMO";

    static void Register(DevRouteTable& table);
};

} // namespace devserver
