#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/base/DateTime.h"

namespace devserver {

class DevStore;
struct DevAccount;

// The ranked modes' record of one account in the store (DevStore::rankedModes): one JSON object per mode key,
// read whole and written back whole.
class DevRankedState {
public:
    DevRankedState() = delete;

    // The mode's object; an empty object when there is none (or the stored text does not read).
    static nlohmann::ordered_json Load(const DevStore& store, const DevAccount& account, const char* mode);
    static void Save(DevStore& store, const DevAccount& account, const char* mode, const nlohmann::ordered_json& value);
    // The account's game clock now (UTC plus its offset).
    static eng::DateTime GameNow(const DevAccount& account);
};

} // namespace devserver
