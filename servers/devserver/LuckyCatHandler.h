#pragma once

namespace devserver {

class DevRouteTable;

// The lucky-cat draws ("LuckyCatHandler" and "NewAccountLuckyCatHandler") on the event store: each family's seed
// table (three steps of 100, 200 and 300 premium currency with their prize ranges, running until EndTime) and the
// account's record (the last step drawn: the first normal step, no new-account step). "<family>.Play" draws the
// account's next step: refused outside the window ("Error Not In Time"), after the last step ("Error Data End"), for
// a record naming no step ("Error Data") and without the step's price ("Error Not Enough Gold"); otherwise the price
// is paid, a range is drawn by its weight and an amount inside it by the server's seeded draws, the amount is given
// and the record moves on.
class LuckyCatHandler {
public:
    static constexpr const char* GeneralFamily = "LuckyCatHandler";
    static constexpr const char* NewAccountFamily = "NewAccountLuckyCatHandler";
    static constexpr const char* EndTime = "2099/1/1 0:0:0";

    static void Register(DevRouteTable& table);
};

} // namespace devserver
