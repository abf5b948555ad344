#pragma once

namespace devserver {

class DevRouteTable;

// The game master's test routes over pets, roles, items, drops, the tower and the account summary, GM accounts only:
// "GMHandler.GmGetAllPet" and "GMHandler.GmGetAllPetAndSetFullFeel" (every pet of the Pet table the account lacks
// joins it, the second also raises every pet's affection to its cap; answer the reward body of the new pets),
// "GMHandler.GmSetTouchHead" (touches refilled to PetTouchHeadCheck), "GMHandler.GMAddPetFeel" ("PetID", "Feel":
// affection added to the account's pet of that id; answers the pet item), "GMHandler.GmOpenAllRole" (every player
// role of the Character table joins), "GMHandler.GmSetRoleData" (an owned role's record replaced by the body's),
// "GMHandler.GmSetItemData" (the stored entry of the body's "_id": the members it holds take the body's values),
// "GMHandler.GMTestDrop" ("DropID": the drop text handed out; answers the reward body),
// "GMHandler.GmPassUnlimitedTower" ("Layer" 0 to 10,000 becomes the highest floor cleared; answers the tower
// record), "GMHandler.GMSetAccountCreateTime" ("AddHour": whole hours, within a century either way, added to the
// account's creation time; answers the summary), "AccountHandler.GmGetAccount" (the account summary) and
// "ChatHandler.GmTestMsg" ("Msg", 1 to 200 characters; acknowledged).
class GmHandler {
public:
    static void Register(DevRouteTable& table);
};

} // namespace devserver
