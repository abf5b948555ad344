#include "account/SocialSettings.h"

#include "core/ClientServices.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"

namespace Game {

SocialSettings& SocialSettings::Instance() {
    // Kept with the current run's client services: a fresh set (a new run, a test) reads the asset again.
    return ClientServices::Current().Own<SocialSettings>([] {
        if (auto loaded = eng::Resources::TryLoadSettings<SocialSettings>(AssetName)) return std::move(*loaded);
        eng::log::Warning("SocialSettings: no built-in settings asset \"{}\"; using a blank one", AssetName);
        return SocialSettings();
    });
}

ENG_RECORD_DEFINE(SocialSettings, ENG_FIELD(BundleID))

} // namespace Game
