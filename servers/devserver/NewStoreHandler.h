#pragma once

namespace devserver {

class DevRouteTable;

// Shop purchases, as far as the demo sells: energy products paid with premium currency or money; the account's
// store records (none kept) and its gift-store data (none) that the lobby asks for on entry.
class NewStoreHandler {
public:
    static void Register(DevRouteTable& table);
};

} // namespace devserver
