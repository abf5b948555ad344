#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace Game {

class CharacterControl;
class StatusStaticData;

// The developer's debug switches, the settings asset "DebugSetting" among the resources; every switch is off
// when the asset is missing or invalid.
class DebugInfoSetting {
public:
    static constexpr const char* AssetName = "DebugSetting";

    // Loads "DebugSetting" at first use.
    static DebugInfoSetting& Instance();

    bool ShowAIAttack = false;
    bool ShowBonusSkillInfo = false;
    bool ShowDamageCalculate = false;
    bool ShowMissileCollider = false;
    bool ShowStageMissionLog = false;

    // With the bonus-skill switch on, one debug line per status a bonus-skill roll gave the receiver, carrying
    // the roll's messages; nothing otherwise.
    static void ProcessShowBonusSkillInfo(const CharacterControl* receiver, const CharacterControl* source,
                                          const std::vector<std::shared_ptr<StatusStaticData>>& statuses,
                                          const std::vector<std::string>& messages);
};

ENG_RECORD_DECLARE(DebugInfoSetting)

} // namespace Game
