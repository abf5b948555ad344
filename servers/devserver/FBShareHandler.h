#pragma once

namespace devserver {

class DevRouteTable;

// The social-network share routes. A share period runs to the next 00:00 of the account's game clock (UTC plus
// its offset): a share recorded after the period's start (NextTime) earns the reward once the period is over; a
// claimed reward starts a new period ending at the next 00:00. The reward is premium currency and money, so that
// clients see every line of it. Records are kept per server and per account id.
class FBShareHandler {
public:
    static void Register(DevRouteTable& table);
};

} // namespace devserver
