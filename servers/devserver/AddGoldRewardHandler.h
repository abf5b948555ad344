#pragma once

namespace devserver {

class DevRouteTable;

// The top-up reward events: A (targets 100 and 300, 150 topped up, nothing claimed: claimable), B (target 500,
// 600 topped up, claimed), C (ended in 2020), the stepped reward (steps 100 and 200, 250 topped up, step 100
// claimed: step 200 claimable), the double top-up (running) and the top-up ranking (ended).
class AddGoldRewardHandler {
public:
    static constexpr const char* RunningEnd = "2099/1/1 0:0:0";
    static constexpr const char* EndedEnd = "2020/2/1 0:0:0";

    static void Register(DevRouteTable& table);
};

} // namespace devserver
