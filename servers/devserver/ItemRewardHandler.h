#pragma once

namespace devserver {

class DevRouteTable;

// A development-only reward route, so that tests and the demo can hand an account any reward reply (pets and roles
// included) and then see the client's re-login bring the granted items and roles back from the store.
class ItemRewardHandler {
public:
    static void Register(DevRouteTable& table);
};

} // namespace devserver
