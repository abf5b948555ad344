/*
 * Loads and saves the permission record as JSON text under one stored-settings key. Both
 * directions use the record's reflected field list, so a new field must be added there to be kept.
 */
#include "account/CPManagerSettings.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/storage/StoredSettings.h"
#include "net/json/JsonSerializer.h"

namespace Game::CPManager {

CPManagerSettings::SettingsObject CPManagerSettings::GetSettings() {
    const std::string text = eng::StoredSettings::Instance().GetString(Key);
    if (text.empty()) return {};
    // With exceptions turned off, malformed text gives a discarded value, which is not an object
    // and so takes the error path.
    auto parsed = nlohmann::ordered_json::parse(text, nullptr, false);
    SettingsObject settings;
    if (!parsed.is_object() || !JsonSerializer::Deserialize(parsed, settings)) {
        eng::log::Error("CPManagerSettings => Unable to get local settings. Data could be corrupted. Cause: the "
                        "stored text is not a settings record\n");
        // A fresh record is returned because a failed read may have partly filled settings.
        return {};
    }
    return settings;
}

void CPManagerSettings::SetSettings(const SettingsObject& settings) {
    nlohmann::ordered_json json = JsonSerializer::SerializeToJson(settings);
    if (json.is_null()) {
        eng::log::Error("CPManagerSettings => Unable to set settings. Cause: the record could not be written\n");
        return;
    }
    eng::StoredSettings::Instance().SetString(Key, json.dump());
}

ENG_RECORD_DEFINE(CPManagerSettingsObject, ENG_FIELD(AndroidCPPermissions))

} // namespace Game::CPManager
