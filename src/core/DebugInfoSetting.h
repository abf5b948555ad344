#pragma once

#include "engine/reflect/Reflect.h"

namespace Game {

// The developer's debug switches, the settings asset "DebugSetting" among the resources; every switch is off
// when the asset is missing or invalid.
class DebugInfoSetting {
public:
    static constexpr const char* AssetName = "DebugSetting";

    // Loads "DebugSetting" at first use.
    static DebugInfoSetting& Instance();

    // Editor only: the fighters' animation events, the missiles' collision previews, the damage formula's steps
    // and the stage mission messages. Any build: the bonus-skill rolls and the AI's attack choice.
    bool ShowAnimationKeyDebug = false;
    bool ShowMissileCollider = false;
    bool ShowDamageCalculate = false;
    bool ShowBonusSkill = false;
    bool ShowAIAttack = false;
    bool ShowStageMissionLog = false;
};

ENG_RECORD_DECLARE(DebugInfoSetting)

} // namespace Game
