/*
 * Holds the debug switches as one record read from a settings asset, and uses them to decide
 * whether bonus-skill results are logged. The record lives with the current ClientServices, so its
 * lifetime follows that set and not the process. The device reset is separate from the switches:
 * it works on the stored settings and the performance level.
 */
#include "devtools/DebugInfoSetting.h"

#include <exception>

#include "combat/CharacterControl.h"
#include "combat/data/StatusStaticData.h"
#include "content/LanguageMap.h"
#include "core/ClientServices.h"
#include "core/DetectPerformanceControl.h"
#include "core/MiscSetting.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/storage/StoredSettings.h"

namespace Game {

// A new switch has to be listed here as well as in the class for the asset to be able to set it.
ENG_RECORD_DEFINE(DebugInfoSetting, ENG_FIELD(ShowAnimationKeyDebug), ENG_FIELD(ShowMissileCollider),
                  ENG_FIELD(ShowDamageCalculate), ENG_FIELD(ShowBonusSkill), ENG_FIELD(ShowAIAttack),
                  ENG_FIELD(ShowStageMissionLog))

namespace {
std::string NameOf(const CharacterControl* fighter) {
    return fighter != nullptr ? fighter->CharacterName() : std::string("(none)");
}

std::string Joined(const std::vector<std::string>& messages) {
    std::string out;
    for (const auto& message : messages) {
        // The separator is added once there is text before it: "a" and "b" give "a; b", and an
        // empty first message brings no leading separator.
        if (!out.empty()) out += "; ";
        out += message;
    }
    return out;
}
} // namespace

DebugInfoSetting& DebugInfoSetting::Instance() {
    // Kept with the current run's client services: a fresh set (a new run, a test) reads the asset again.
    return ClientServices::Current().Own<DebugInfoSetting>([] {
        if (auto loaded = eng::Resources::TryLoadSettings<DebugInfoSetting>(AssetName)) return std::move(*loaded);
        return DebugInfoSetting();
    });
}

void DebugInfoSetting::ResetAccount() {
    try {
        auto& stored = eng::StoredSettings::Instance();
        // Has to come first, since it would also delete the values written below.
        stored.DeleteAll();
        stored.SetInt(ContractConfirmKey, 0);
        for (const char* key :
             {AnnonuceDaysKey, BonusGiftDaysKey, NewAccountBonusGiftDaysKey, CustomStoreOpenMsgDateKey})
            stored.SetInt(key, -1);
        stored.SetInt(LanguageKey, LanguageMap::DefaultLanguage(MiscSetting::Instance()));
        stored.Save();
        // Reached only when the steps above did not throw; if Save throws, the performance level
        // stays as it was.
        DetectPerformanceControl::SetLevel(DetectPerformanceControl::PerformanceLevel_None);
    } catch (const std::exception& error) {
        eng::log::Error("device reset: {}", error.what());
    }
}

void DebugInfoSetting::ProcessShowBonusSkillInfo(const CharacterControl* receiver, const CharacterControl* source,
                                                 const std::vector<std::shared_ptr<StatusStaticData>>& statuses,
                                                 const std::vector<std::string>& messages) {
    // The list is tested first, so a call without statuses returns before Instance() can trigger
    // the asset load.
    if (statuses.empty() || !Instance().ShowBonusSkill) return;
    // Joined once outside the loop, as every status line carries the same messages.
    const std::string detail = Joined(messages);
    for (const auto& status : statuses) {
        if (!status) continue;
        eng::log::Debug("bonus skill: {} gave {} status {} [{}]", NameOf(source), NameOf(receiver), status->ID, detail);
    }
}

} // namespace Game
