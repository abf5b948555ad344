#pragma once

namespace devserver {

class DevRouteTable;

// The account's tutorial progress (the bit set the login reply carries as "TeachingData"): the save of one
// completed tutorial, and the GM commands that make one playable again or set the progress to the ids 0 to n.
class TeachingHandler {
public:
    // The largest tutorial id a request may name.
    static constexpr int MaxTeachID = 9999;

    static void Register(DevRouteTable& table);
};

} // namespace devserver
