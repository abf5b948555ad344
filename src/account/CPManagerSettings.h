#pragma once

#include <string>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace Game::CPManager {

// The reader's permissions, kept as JSON text under the stored setting "cpm_settings".
class CPManagerSettingsObject {
public:
    std::vector<std::string> AndroidCPPermissions;
};

ENG_RECORD_DECLARE(CPManagerSettingsObject)

class CPManagerSettings {
public:
    using SettingsObject = CPManagerSettingsObject;
    static constexpr const char* Key = "cpm_settings";

    // The stored record; a new empty one when the key is empty or unreadable (logged).
    static SettingsObject GetSettings();
    static void SetSettings(const SettingsObject& settings);
};

} // namespace Game::CPManager
