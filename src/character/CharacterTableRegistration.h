#pragma once

namespace Game {

// Binds the parse entries of the character tables and of the neighbouring rows a role's attributes read (skins,
// skill upgrades and dating) in the design-table registry. Called once at
// start-up, before the tables load.
class CharacterTableRegistration {
public:
    // False when the registry lacks one of the tables (each such table is logged by the registry).
    static bool RegisterParseEntries();
};

} // namespace Game
