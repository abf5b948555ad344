#include "presentation/AutoFightControl.h"

#include <string>

#include "account/AccountData.h"
#include "account/AccountManager.h"
#include "core/GameControl.h"
#include "engine/storage/StoredSettings.h"

namespace Game {

namespace {

// The stored-settings key of the held account; empty without one.
std::string InitAutoFightSettingKey() {
    AccountManager* account = GameControl::HeldAccountManager();
    if (!account || !account->AccountData) return {};
    return account->AccountData->ID() + AutoFightControl::InitAutoFightKey;
}

} // namespace

bool AutoFightControl::InitAutoFight() {
    const std::string key = InitAutoFightSettingKey();
    return !key.empty() && eng::StoredSettings::Instance().GetInt(key, 0) == 1;
}

void AutoFightControl::SetInitAutoFight(bool value) {
    const std::string key = InitAutoFightSettingKey();
    if (!key.empty()) eng::StoredSettings::Instance().SetInt(key, value ? 1 : 0);
}

} // namespace Game
