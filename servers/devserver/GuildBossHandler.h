#pragma once

#include <cstdint>
#include <string>

namespace devserver {

class DevRouteTable;
struct DevAccount;
class DevStore;

// The guild boss race ("GuildBossHandler.*"): each guild races the next guild of the store through the chain of
// the week (the guild boss activity's scenes, Gboss1..Gboss3); the race query answers the account's guild's race
// (an account outside a guild is refused, "NoGuildBoss"), the ranking query the guilds of a chain scene by score.
// The GM routes (GM accounts only) add damage to the own boss (a beaten boss hands over to the next), start the
// next week, set the guild's boss points and the own boss's end time.
class GuildBossHandler {
public:
    static void Register(DevRouteTable& table);
    // The end of a room fight of the account in a scene: a fight of its guild's current boss adds its damage to
    // that boss (a beaten boss hands over to the next) and to the account's damage row of the race, which the race
    // query lists for each side. True when the scene was the guild's boss's.
    static bool EndRoomFight(const DevAccount& account, DevStore& store, const std::string& scene, std::int64_t damage);
};

} // namespace devserver
