#pragma once

#include <nlohmann/json_fwd.hpp>

namespace Game {
class RuneData;
}

namespace devserver {

class DevStore;

// The rune part ("RuneData") of stored inventory entries, read and written member by member with their field
// names, and the record a new rune is given.
class DevRune {
public:
    // The entry's record; a default record when the entry has none.
    static Game::RuneData Read(const nlohmann::ordered_json& entry);
    static nlohmann::ordered_json Write(const Game::RuneData& rune);
    // Gives a rune entry without a record a new one drawn from the rune tables (its item row's Value as the rune
    // id) with the store's generator; other entries, and runes without a basic row, stay as they are.
    static void Complete(nlohmann::ordered_json& entry, DevStore& store);
};

} // namespace devserver
