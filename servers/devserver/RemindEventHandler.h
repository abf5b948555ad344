#pragma once

namespace devserver {

class DevRouteTable;

// The events the lobby's red points read beside the server-table events: the bonus gifts and the partner product
// of "ActivityHandler.QueryCompany". The top-up, spending, first top-up and growth-plan events are DevEventStore's.
class RemindEventHandler {
public:
    static constexpr const char* RunningEnd = "2099/1/1 0:0:0";
    static constexpr const char* CompanyProductName = "Star Garden";

    static void Register(DevRouteTable& table);
};

} // namespace devserver
