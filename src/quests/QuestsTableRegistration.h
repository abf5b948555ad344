#pragma once

namespace Game {

// Binds the parse entry of the quest table in the design-table registry (the tutorial table is bound by the
// folder's install). Called once at start-up, before the tables load.
class QuestsTableRegistration {
public:
    // False when the registry lacks the table (logged by the registry).
    static bool RegisterParseEntries();
};

} // namespace Game
