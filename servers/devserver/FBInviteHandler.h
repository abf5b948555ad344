#pragma once

namespace devserver {

class DevRouteTable;

// The social-network invite routes: the weekly invite record, the invite count the client reports and the
// rewards at invite-count steps (the steps of the demo table "StaticData/FBInviteReward"). Records are kept per
// server and per account id ("AID", which the client's request layer adds to every request once logged in);
// requests without one share the record of the empty id.
class FBInviteHandler {
public:
    static void Register(DevRouteTable& table);
};

} // namespace devserver
