#include "account/EditionKeySetting.h"

#include "engine/assets/Resources.h"
#include "engine/base/Log.h"

namespace Game {

namespace {
std::shared_ptr<EditionKeySetting>& Stored() {
    static std::shared_ptr<EditionKeySetting> instance;
    return instance;
}
} // namespace

EditionKeySetting& EditionKeySetting::Instance() {
    auto& instance = Stored();
    if (!instance) {
        instance = eng::Resources::TryLoadSettings<EditionKeySetting>(AssetName);
        if (!instance) {
            eng::log::Warning("EditionKeySetting: no built-in settings asset \"{}\"; every key is empty", AssetName);
            instance = std::make_shared<EditionKeySetting>();
        }
    }
    return *instance;
}

void EditionKeySetting::SetInstance(std::shared_ptr<EditionKeySetting> setting) {
    Stored() = std::move(setting);
}

} // namespace Game
