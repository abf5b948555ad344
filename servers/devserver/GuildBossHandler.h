#pragma once

namespace devserver {

class DevRouteTable;

// The guild boss race ("GuildBossHandler.*"): each guild races the next guild of the store through the chain of
// the week (the guild boss activity's scenes, Gboss1..Gboss3); the race query answers the account's guild's race
// (an account outside a guild is refused, "NoGuildBoss"), the ranking query the guilds of a chain scene by score.
// The GM routes (GM accounts only) add damage to the own boss (a beaten boss hands over to the next), start the
// next week, set the guild's boss points and the own boss's end time.
class GuildBossHandler {
public:
    static void Register(DevRouteTable& table);
};

} // namespace devserver
