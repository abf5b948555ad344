/*
 * Gives the consent date from the stored settings; nothing here writes the setting, so without one
 * the answer changes with the local day.
 */
#include "account/data/ContractDate.h"

#include "core/TimeHelper.h"
#include "engine/core/Clock.h"
#include "engine/storage/StoredSettings.h"

namespace Game {

std::string ContractTodayString() {
    return TimeHelper::GetDayString(eng::CurrentClock().LocalNow());
}

std::string ContractSaveDateString() {
    auto& stored = eng::StoredSettings::Instance();
    if (stored.HasKey(ContractTimeKey)) return stored.GetString(ContractTimeKey);
    return ContractTodayString();
}

} // namespace Game
