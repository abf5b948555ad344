#include "account/NotificationSettings.h"

#include "core/ClientServices.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"

namespace Game {

NotificationSettings& NotificationSettings::Instance() {
    // Kept with the current run's client services: a fresh set (a new run, a test) reads the asset again.
    return ClientServices::Current().Own<NotificationSettings>([] {
        if (auto loaded = eng::Resources::TryLoadSettings<NotificationSettings>(AssetName)) return std::move(*loaded);
        eng::log::Warning("NotificationSettings: no built-in settings asset \"{}\"; using the defaults", AssetName);
        return NotificationSettings();
    });
}

ENG_RECORD_DEFINE(NotificationSettings, ENG_FIELD(Title))

} // namespace Game
