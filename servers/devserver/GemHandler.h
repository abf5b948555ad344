#pragma once

namespace devserver {

class DevRouteTable;

// The gem routes over the account's stored inventory, with the process's item, equipment and gem tables:
// "GemHandler.Mosaic" ("EquipUID", "GemUID": one gem into the first free hole of its colour; answers the piece),
// "GemHandler.Remove" ("EquipUID", "GemItemID", "UseGold": a paid removal costs the gem row's RemoveCost and gives
// the gem back, a free one destroys it; answers {"NewEquip", "ReturnGem"}) and "GemHandler.Upgrade" ("GemUIDs":
// five gems of one kind become one of the next kind for the first gem's MoneyCost, with a forging event drawn by
// weight from GemMergeEvent with the store's generator; answers the GemUpgradeResult members).
class GemHandler {
public:
    static void Register(DevRouteTable& table);
};

} // namespace devserver
