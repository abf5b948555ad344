#pragma once

#include <nlohmann/json_fwd.hpp>

namespace devserver {

class DevRouteTable;
struct DevAccount;

// The shop of "NewStoreHandler" over each account's shop state: purchases with limits, banked free uses, tickets and
// prices, resets on the game clock, summons drawn from the server's seeded generator, a ten-summon held until it is
// confirmed or drawn again, manual shop resets, the rating prompt, premium currency into money, banners and limited
// banner names. Registers the gift store's routes too (DevGiftStore).
class NewStoreHandler {
public:
    static void Register(DevRouteTable& table);
    // What the login reply carries of the summons: the banners (normal, friend, limited; open from a day before
    // the game clock's now for a month), the limited ten-summon's two special offers and the setting that offers
    // them once.
    static nlohmann::ordered_json SummonBannersJson();
    static nlohmann::ordered_json SummonSpecialsJson();
    static nlohmann::ordered_json SummonOnlySettingJson();
    // The account's shop state ("NewStoreHandler.QueryStoreProducts"'s answer): its product and manual-reset
    // records after the resets the game clock has reached (kept so).
    static nlohmann::ordered_json StoreProductsOf(DevAccount& account);
};

} // namespace devserver
