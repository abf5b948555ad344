#pragma once

namespace Game {

// Binds the parse entries of the item, drop and attribute tables in the design-table registry, and gives the
// feature switches the item colours they read. Called once at start-up, before the tables load.
class ItemTableRegistration {
public:
    // False when the registry lacks one of the tables (each such table is logged by the registry).
    static bool RegisterParseEntries();
};

} // namespace Game
