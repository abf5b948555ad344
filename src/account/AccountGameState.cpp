#include "account/AccountGameState.h"

#include "account/AccountData.h"
#include "account/AccountInfo.h"
#include "account/AccountManager.h"
#include "account/LevelEventStaticData.h"
#include "core/GameStateServices.h"

namespace Game {

void InstallAccountGameState(GameStateServices& services) {
    // Read at call time, so a new login reply or a local level-up is seen on the next check.
    services.AccountLevel = [](AccountManager& account) -> std::optional<int> {
        if (!account.AccountData || !account.AccountData->Info) return std::nullopt;
        return account.AccountData->Info->Level;
    };
    services.AccountID = [](AccountManager& account) -> std::optional<std::string> {
        if (!account.AccountData) return std::nullopt;
        return account.AccountData->ID();
    };
    services.LevelRow = [](int level) { return LevelEventStaticData::GetStaticData(level); };
    services.NowLevelRow = [](AccountManager& account) {
        return account.AccountData ? account.AccountData->NowLevel() : std::shared_ptr<LevelEventStaticData>();
    };
    services.SetGameTime = [](AccountManager& account, double seconds) {
        account.GameTime = static_cast<float>(seconds);
        GameStateServices::Current().LastGameTime = seconds;
    };
    services.SendDataAnalysis = [](AccountManager& account) { account.SendDataAnalysis(); };
    services.OwnedRoleCount = [](AccountManager& account) {
        return account.AccountData ? static_cast<int>(account.AccountData->RoleMap.size()) : 0;
    };
}

} // namespace Game
