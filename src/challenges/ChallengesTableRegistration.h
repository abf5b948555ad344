#pragma once

namespace Game {

// Binds the parse entries of the challenge tables ("KingPVPReward", "KingScore") in the design-table registry.
// Called once at start-up, before the tables load.
class ChallengesTableRegistration {
public:
    // False when the registry lacks a table (logged by the registry).
    static bool RegisterParseEntries();
};

} // namespace Game
