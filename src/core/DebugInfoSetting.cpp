#include "core/DebugInfoSetting.h"

#include "core/ClientServices.h"
#include "engine/assets/Resources.h"

namespace Game {

ENG_RECORD_DEFINE(DebugInfoSetting, ENG_FIELD(ShowAnimationKeyDebug), ENG_FIELD(ShowMissileCollider),
                  ENG_FIELD(ShowDamageCalculate), ENG_FIELD(ShowBonusSkill), ENG_FIELD(ShowAIAttack),
                  ENG_FIELD(ShowStageMissionLog))

DebugInfoSetting& DebugInfoSetting::Instance() {
    // Kept with the current run's client services: a fresh set (a new run, a test) reads the asset again.
    return ClientServices::Current().Own<DebugInfoSetting>([] {
        if (auto loaded = eng::Resources::TryLoadSettings<DebugInfoSetting>(AssetName)) return std::move(*loaded);
        return DebugInfoSetting();
    });
}

} // namespace Game
