#pragma once

namespace Game {

// A process-wide key for the type T, the same wherever it is asked for; T may be incomplete. Registries that find
// their entries by type (the account model's managers, the canvas's live panels) key them by it.
template <class T> const void* TypeKey() {
    static const char key = 0;
    return &key;
}

} // namespace Game
