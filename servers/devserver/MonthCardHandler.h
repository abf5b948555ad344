#pragma once

namespace devserver {

class DevRouteTable;

// "MonthCardHandler.QueryMonthCardData": the account's month-card state on the event store (family Family); the
// demo's is a normal card never activated with 12.5 of its top-up target paid, and no lifetime card.
class MonthCardHandler {
public:
    static constexpr const char* Family = "MonthCardHandler";

    static void Register(DevRouteTable& table);
};

} // namespace devserver
