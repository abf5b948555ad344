#pragma once

#include <nlohmann/json_fwd.hpp>

namespace Game {
class EquipData;
}

namespace devserver {

class DevStore;

// The equipment part ("EquipData") of stored inventory entries, read and written member by member with their
// field names, and the record a new piece is given. Reads the process's equipment tables by lookups that never
// log, so that the server thread changes no table state.
class DevEquipment {
public:
    // The entry's record; a default record when the entry has none.
    static Game::EquipData Read(const nlohmann::ordered_json& entry);
    static nlohmann::ordered_json Write(const Game::EquipData& equip);
    // Gives an equipment entry without a record a new one (its item row's Value as the equipment id, sub-attributes
    // drawn from the store's generator), and a rune entry without one a new rune record (DevRune::Complete); other
    // entries, and pieces whose Equipment row is missing, stay as they are.
    static void Complete(nlohmann::ordered_json& entry, DevStore& store);
};

} // namespace devserver
