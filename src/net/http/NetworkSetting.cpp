#include "net/http/NetworkSetting.h"

#include "core/ClientServices.h"
#include "engine/assets/Resources.h"

namespace Game {

ENG_RECORD_DEFINE(NetworkSetting, ENG_FIELD(IP), ENG_FIELD(Port), ENG_FIELD(CallPath), ENG_FIELD(PatchIP),
                  ENG_FIELD(PatchPort), ENG_FIELD(PatchAndroidPath), ENG_FIELD(PatchIOSPath))

NetworkSetting& NetworkSetting::Instance() {
    // Kept with the current run's client services: a fresh set (a new run, a test) reads the asset again.
    return ClientServices::Current().Own<NetworkSetting>([] {
        if (auto loaded = eng::Resources::LoadSettings<NetworkSetting>(AssetName)) return std::move(*loaded);
        return NetworkSetting();
    });
}

} // namespace Game
