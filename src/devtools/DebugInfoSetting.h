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

    // Editor only: the fighters' animation events, the missiles' collision previews, the damage formula's steps
    // and the stage mission messages. Any build: the bonus-skill rolls and the AI's attack choice.
    bool ShowAnimationKeyDebug = false;
    bool ShowMissileCollider = false;
    bool ShowDamageCalculate = false;
    bool ShowBonusSkill = false;
    bool ShowAIAttack = false;
    bool ShowStageMissionLog = false;

    // The stored settings written after a device reset, besides the language.
    static constexpr const char* ContractConfirmKey = "ContractConfirm";
    static constexpr const char* AnnonuceDaysKey = "AnnonuceDays";
    static constexpr const char* BonusGiftDaysKey = "BonusGiftDays";
    static constexpr const char* NewAccountBonusGiftDaysKey = "NewAccountBonusGiftDays";
    static constexpr const char* CustomStoreOpenMsgDateKey = "CustomStoreOpenMsgDate";
    static constexpr const char* LanguageKey = "Language";

    // Wipes the device's stored settings: deletes them all, writes the first-run values ("ContractConfirm" 0, the
    // four day marks -1, the build's default language) and sets the performance level to none. Never fails: a
    // failure inside is logged and swallowed, the caller asks for a restart.
    static void ResetAccount();

    // With the bonus-skill switch on, one debug line per status a bonus-skill roll gave the receiver, carrying
    // the roll's messages; nothing otherwise.
    static void ProcessShowBonusSkillInfo(const CharacterControl* receiver, const CharacterControl* source,
                                          const std::vector<std::shared_ptr<StatusStaticData>>& statuses,
                                          const std::vector<std::string>& messages);
};

ENG_RECORD_DECLARE(DebugInfoSetting)

} // namespace Game
