#pragma once

namespace devserver {

class DevRouteTable;

// The equipment upgrade routes ("EquipHandler.AddExp", "EquipHandler.ClassUp") over the account's stored
// inventory, with the process's item, equipment and account level tables. Both take "ItemUID" (the piece) and
// "SupportItemUIDs" (unique id to count) and answer {"NewItemData": the piece, "NowMoney": the money left}, or
// the error ids the client declares (EquipManager).
class EquipHandler {
public:
    static void Register(DevRouteTable& table);
};

} // namespace devserver
