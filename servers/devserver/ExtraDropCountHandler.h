#pragma once

namespace devserver {

class DevRouteTable;

// The extra-drop events ("ExtraDropCountHandler.QueryData"): a demo event running for years and one that has ended.
class ExtraDropCountHandler {
public:
    static constexpr const char* RunningEventID = "ED-DEMO";
    static constexpr const char* EndedEventID = "ED-OLD";

    static void Register(DevRouteTable& table);
};

} // namespace devserver
