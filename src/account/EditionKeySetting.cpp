#include "account/EditionKeySetting.h"

#include "core/ClientServices.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"

namespace Game {

EditionKeySetting& EditionKeySetting::Instance() {
    // Kept with the current run's client services: a fresh set (a new run, a test) reads the asset again.
    return ClientServices::Current().Own<EditionKeySetting>([] {
        if (auto loaded = eng::Resources::TryLoadSettings<EditionKeySetting>(AssetName)) return std::move(*loaded);
        eng::log::Warning("EditionKeySetting: no built-in settings asset \"{}\"; every key is empty", AssetName);
        return EditionKeySetting();
    });
}

} // namespace Game
