#include "account/NotificationSettings.h"

#include "engine/assets/Resources.h"
#include "engine/base/Log.h"

namespace Game {
namespace {

std::shared_ptr<NotificationSettings>& Stored() {
    static std::shared_ptr<NotificationSettings> instance;
    return instance;
}

} // namespace

NotificationSettings& NotificationSettings::Instance() {
    auto& instance = Stored();
    if (!instance) {
        instance = eng::Resources::TryLoadSettings<NotificationSettings>(AssetName);
        if (!instance) {
            eng::log::Warning("NotificationSettings: no built-in settings asset \"{}\"; using the defaults", AssetName);
            instance = std::make_shared<NotificationSettings>();
        }
    }
    return *instance;
}

void NotificationSettings::SetInstance(std::shared_ptr<NotificationSettings> settings) {
    Stored() = std::move(settings);
}

} // namespace Game
