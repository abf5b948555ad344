#pragma once

namespace devserver {

class DevRouteTable;

// The rune routes over the account's stored inventory, with the process's item and rune tables:
// "RuneHandler.RuneUpgrade" ("RuneUID", "SupportRuneUIDs": unique id to count; every third level opens a drawn
// sub-attribute; answers the rune and the money left), "RuneHandler.MosaicRune" ("ItemUID", "RoleGenre": an owned role;
// answers {}), "RuneHandler.RemoveRune"
// ("ItemUID"; free of charge, answers the money) and "RuneHandler.SaveRuneEquip" ("EquipRuneList",
// "UnEquipRuneList"; answers the bag count). Refusals carry the error ids the client declares (RuneManager).
class RuneHandler {
public:
    static void Register(DevRouteTable& table);
};

} // namespace devserver
