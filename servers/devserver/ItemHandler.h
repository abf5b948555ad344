#pragma once

namespace devserver {

class DevRouteTable;

// The single-item routes ("ItemHandler.*"), the GM item commands ("GMHandler.AddItem", "GMHandler.GMSetItemLv")
// and buying bag slots ("AccountHandler.AddBagSize"), over the account's stored inventory. Prices and effects come
// from the process's item table.
class ItemHandler {
public:
    // The bag expansion the development server sells: slots per purchase and the premium-currency prices.
    static constexpr int BagStep = 10;
    static constexpr int BagPrices[] = {20, 40, 60, 80};
    // Energy restored per energy item whose row gives no amount, and the battle-point record's count.
    static constexpr int EnergyPerUse = 10;
    static constexpr int RecoverCount = 120;

    static void Register(DevRouteTable& table);
};

} // namespace devserver
