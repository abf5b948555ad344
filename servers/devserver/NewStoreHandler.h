#pragma once

namespace devserver {

class DevRouteTable;

// The shop of "NewStoreHandler" over each account's shop state: purchases with limits, banked free uses, tickets and
// prices, resets on the game clock, summons drawn from the server's seeded generator, a ten-summon held until it is
// confirmed or drawn again, manual shop resets, the rating prompt, premium currency into money, banners and limited
// banner names. Registers the gift store's routes too (DevGiftStore).
class NewStoreHandler {
public:
    static void Register(DevRouteTable& table);
};

} // namespace devserver
