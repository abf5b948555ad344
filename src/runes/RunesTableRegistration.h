#pragma once

namespace Game {

// Binds the parse entries of the six rune tables and the two gem tables in the design-table registry. Called once
// at start-up, before the tables load.
class RunesTableRegistration {
public:
    // False when the registry lacks one of the tables (each such table is logged by the registry).
    static bool RegisterParseEntries();
};

} // namespace Game
