#pragma once

namespace devserver {

class DevRouteTable;

// Shop purchases, as far as the demo sells: energy products paid with premium currency or money.
class NewStoreHandler {
public:
    static void Register(DevRouteTable& table);
};

} // namespace devserver
