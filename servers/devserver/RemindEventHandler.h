#pragma once

namespace devserver {

class DevRouteTable;

// The events the lobby's red points read beside the top-up rewards: the growth plan (active, its first row
// claimed), the spending reward (targets 100 and 500, 120 spent, index 1 claimed: nothing to claim), the
// new-account spending reward (target 200, 300 spent, unclaimed) and the partner product of
// "ActivityHandler.QueryCompany". The top-up events are DevEventStore's.
class RemindEventHandler {
public:
    static constexpr const char* RunningEnd = "2099/1/1 0:0:0";
    static constexpr const char* CompanyProductName = "Star Garden";

    static void Register(DevRouteTable& table);
};

} // namespace devserver
