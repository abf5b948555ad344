#pragma once

namespace Game {

// Binds the parse entries of the pet tables and the four dispatch tables in the design-table registry (the pet
// level table is bound with the fight tables). Called once at start-up, before the tables load.
class PetsTableRegistration {
public:
    // False when the registry lacks one of the tables (each such table is logged by the registry).
    static bool RegisterParseEntries();
};

} // namespace Game
