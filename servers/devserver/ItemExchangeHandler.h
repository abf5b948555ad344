#pragma once

namespace devserver {

class DevRouteTable;

// Exchange by formula and breaking items ("ItemExchangeHandler.*"), over the account's stored inventory. Formulas
// and break items come from the process's "StaticData/ItemExchange" and item tables.
class ItemExchangeHandler {
public:
    // The most exchanges or breaks one request may ask for.
    static constexpr int MaxTimes = 1000;

    static void Register(DevRouteTable& table);
};

} // namespace devserver
