#pragma once

namespace Game {

// Binds the parse entries of the eight equipment tables in the design-table registry. Called once at start-up,
// before the tables load.
class EquipmentTableRegistration {
public:
    // False when the registry lacks one of the tables (each such table is logged by the registry).
    static bool RegisterParseEntries();
};

} // namespace Game
