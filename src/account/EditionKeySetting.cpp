/*
 * Loads the per-edition settings record once for each set of client services and names its fields
 * for the engine's reflection.
 */
#include "account/EditionKeySetting.h"

#include "core/ClientServices.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"

namespace Game {

EditionKeySetting& EditionKeySetting::Instance() {
    // Kept with the current run's client services: a fresh set (a new run, a test) reads the asset again.
    return ClientServices::Current().Own<EditionKeySetting>([] {
        // A missing or unreadable asset does not stop the client: callers still get a record, with
        // blank values, and the warning names only the asset.
        if (auto loaded = eng::Resources::TryLoadSettings<EditionKeySetting>(AssetName)) return std::move(*loaded);
        eng::log::Warning("EditionKeySetting: no built-in settings asset \"{}\"; every key is empty", AssetName);
        return EditionKeySetting();
    });
}

// All fourteen data members of the class are listed; a new member needs an entry here as well to
// become part of the record.
ENG_RECORD_DEFINE(EditionKeySetting, ENG_FIELD(PortalDevHost), ENG_FIELD(PortalStageHost),
                  ENG_FIELD(PortalOfficialHost), ENG_FIELD(PortalDevClientID), ENG_FIELD(PortalStageClientID),
                  ENG_FIELD(PortalOfficialClientID), ENG_FIELD(PortalDevClientSecret),
                  ENG_FIELD(PortalStageClientSecret), ENG_FIELD(PortalOfficialClientSecret), ENG_FIELD(PortalGameSlug),
                  ENG_FIELD(ChannelAppID), ENG_FIELD(AttributionKey), ENG_FIELD(AnalyticsKey), ENG_FIELD(AdMobKey))

} // namespace Game
