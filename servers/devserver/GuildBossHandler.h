#pragma once

namespace devserver {

class DevRouteTable;

// The guild boss race ("GuildBossHandler.*"): each guild races the next guild of the store through the chain
// Gboss1..Gboss3 of the week; the race query answers the account's guild's race (an account outside a guild is
// refused, "NoGuildBoss"), the ranking query the guilds of a chain scene by score. The GM routes (GM accounts only)
// add damage to the own boss, start the next week, set the guild's boss points and a boss's end time.
class GuildBossHandler {
public:
    static void Register(DevRouteTable& table);
};

} // namespace devserver
