#pragma once

namespace devserver {

class DevRouteTable;

// Shop purchases, as far as the demo sells: energy products paid with premium currency or money; the account's
// store records (none kept); the demo gift store the lobby asks for on entry (a limited offer running two hours
// from the first query and one product per advert trigger) and its advert reports (an advert rests a day).
class NewStoreHandler {
public:
    static void Register(DevRouteTable& table);
};

} // namespace devserver
