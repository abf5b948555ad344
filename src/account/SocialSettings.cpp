#include "account/SocialSettings.h"

#include "engine/assets/Resources.h"
#include "engine/base/Log.h"

namespace Game {
namespace {

std::shared_ptr<SocialSettings>& Stored() {
    static std::shared_ptr<SocialSettings> instance;
    return instance;
}

} // namespace

SocialSettings& SocialSettings::Instance() {
    auto& instance = Stored();
    if (!instance) {
        instance = eng::Resources::TryLoadSettings<SocialSettings>(AssetName);
        if (!instance) {
            eng::log::Warning("SocialSettings: no built-in settings asset \"{}\"; using a blank one", AssetName);
            instance = std::make_shared<SocialSettings>();
        }
    }
    return *instance;
}

void SocialSettings::SetInstance(std::shared_ptr<SocialSettings> settings) {
    Stored() = std::move(settings);
}

} // namespace Game
