#pragma once

#include <cstdint>
#include <string>

namespace devserver {

class DevRouteTable;
class DevStore;

// Co-operative boss rooms kept by the store for every account: opening one for a scene, the room list with the
// rooms the account has fought in, one room, letting others join, the damage ranking and (GM accounts) dealing
// damage to a room's boss.
class PVEHandler {
public:
    // The boss HP a new room starts with, and the hours its window stays open.
    static constexpr std::int64_t BossRoomHP = 100000;
    static constexpr int BossRoomHours = 24;
    // How many rows the ranking answers.
    static constexpr int RankRows = 3;

    static void Register(DevRouteTable& table);

    // A member's end of a fight in the boss room `roomId` of the scene: the member joins the room (counted once)
    // and the boss loses the damage dealt, never below 0; a boss brought to 0 ends the room now. A room that is
    // unknown, of another scene or already over is left as it is, and so is a room that already has
    // `PublicVariableStaticData.PVEJoinMax` members for a member who has not fought in it. False when nothing was
    // counted.
    static bool EndRoomFight(DevStore& store, const std::string& aid, const std::string& roomId,
                             const std::string& sceneId, std::int64_t damage);
};

} // namespace devserver
