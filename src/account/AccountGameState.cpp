#include "account/AccountGameState.h"

#include "account/AccountData.h"
#include "account/AccountInfo.h"
#include "account/AccountManager.h"
#include "account/LevelEventStaticData.h"
#include "character/CharacterData.h"
#include "character/RoleData.h"
#include "character/RoleDataAndPetData.h"
#include "core/GameStateServices.h"
#include "engine/base/Log.h"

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

    // A team slot's role becomes a fighter of the account held now; an empty slot or no account gives none.
    services.CreateCharacterData = [](AccountManager& account, const RoleDataAndPetData& entry,
                                      const GameStateServices::TeamAttributes& teamAttributes) {
        if (!entry.RoleData || !account.AccountData) return std::shared_ptr<CharacterData>();
        return entry.RoleData->CreateCharacterData(*account.AccountData, teamAttributes);
    };
    // Team slot 0 of a level with an empty role list: the role whose id comes first in the role map.
    services.FirstRoleCharacterData = [](AccountManager& account,
                                         const GameStateServices::TeamAttributes& teamAttributes) {
        if (!account.AccountData) return std::shared_ptr<CharacterData>();
        for (const auto& [id, role] : account.AccountData->RoleMap) {
            if (role) return role->CreateCharacterData(*account.AccountData, teamAttributes);
            eng::log::Error("team slot 0: the owned role \"{}\" has no record", id);
        }
        return std::shared_ptr<CharacterData>();
    };
    services.TestCharacterData = [](AccountManager& account, int number) {
        if (number == 1) return account.TestCharacterData1;
        if (number == 2) return account.TestCharacterData2;
        return std::shared_ptr<CharacterData>();
    };
    services.LoadTestPlayer = [](AccountManager& account) { account.LoadTestPlayer(); };
    services.TeachingCharacterData = [](AccountManager& account) { return account.S1_0_CharacterData(); };
}

} // namespace Game
