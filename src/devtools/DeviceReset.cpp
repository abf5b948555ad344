/*
 * Returns the stored settings to first-run values in one pass: wipe, rewrite, save, then drop the
 * performance level.
 */
#include "devtools/DeviceReset.h"

#include <exception>

#include "content/LanguageMap.h"
#include "core/DetectPerformanceControl.h"
#include "core/MiscSetting.h"
#include "engine/base/Log.h"
#include "engine/storage/StoredSettings.h"

namespace Game {

void DeviceReset::ResetAccount() {
    try {
        auto& stored = eng::StoredSettings::Instance();
        // The wipe has to come first because it would also remove the values written below. Save
        // follows the last write so that it covers them all.
        stored.DeleteAll();
        stored.SetInt(ContractConfirmKey, 0);
        for (const char* key :
             {AnnonuceDaysKey, BonusGiftDaysKey, NewAccountBonusGiftDaysKey, CustomStoreOpenMsgDateKey})
            stored.SetInt(key, -1);
        stored.SetInt(LanguageKey, LanguageMap::DefaultLanguage(MiscSetting::Instance()));
        stored.Save();
        DetectPerformanceControl::SetLevel(DetectPerformanceControl::PerformanceLevel_None);
    } catch (const std::exception& error) {
        eng::log::Error("device reset: {}", error.what());
    }
}

} // namespace Game
