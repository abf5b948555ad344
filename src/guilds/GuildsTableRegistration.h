#pragma once

namespace Game {

// Binds the parse entries of the guild tables in the design-table registry. The registry reads "Guild" before
// "GuildCheckinReward", whose rows join the level rows; the boss reward table is "GuildBossReward". Called once at
// start-up, before the tables load.
class GuildsTableRegistration {
public:
    // False when the registry lacks a table (logged by the registry).
    static bool RegisterParseEntries();
};

} // namespace Game
