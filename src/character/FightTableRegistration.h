#pragma once

namespace Game {

// Binds the parse entries of the tables that fighters' battle data and the combat formulas read (skills, skill
// triggers, statuses, skill level groups, bonus skills, battle buffs, pet levels) and gives the
// attribute fight value its bonus-skill source. Called once at start-up, before the tables load.
class FightTableRegistration {
public:
    // False when the registry lacks one of the tables (each such table is logged by the registry).
    static bool RegisterParseEntries();
};

} // namespace Game
