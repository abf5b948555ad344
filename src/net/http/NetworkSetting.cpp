#include "net/http/NetworkSetting.h"

#include "engine/assets/Resources.h"

namespace Game {

ENG_RECORD_DEFINE(NetworkSetting, ENG_FIELD(IP), ENG_FIELD(Port), ENG_FIELD(CallPath), ENG_FIELD(PatchIP),
                  ENG_FIELD(PatchPort), ENG_FIELD(PatchAndroidPath), ENG_FIELD(PatchIOSPath))

namespace {
std::shared_ptr<NetworkSetting>& Held() {
    static std::shared_ptr<NetworkSetting> setting;
    return setting;
}
} // namespace

NetworkSetting& NetworkSetting::Instance() {
    auto& held = Held();
    if (!held) held = eng::Resources::LoadSettings<NetworkSetting>(AssetName);
    if (!held) held = std::make_shared<NetworkSetting>();
    return *held;
}

void NetworkSetting::SetInstance(std::shared_ptr<NetworkSetting> setting) {
    Held() = std::move(setting);
}

} // namespace Game
