/*
 * Answers questions about the account by reading the AccountManager passed to each call, and turns
 * its roles into battle fighters. The two classes hold no fields, so one shared instance of each
 * can serve whichever account model the caller has. AccountData may be absent, and the methods
 * that read it test it first and then answer with nullopt, null or zero. InstallAccountGameState
 * puts both objects on the services under their interface types.
 */
#include "account/AccountGameState.h"

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/data/LevelEventStaticData.h"
#include "account/model/AccountManager.h"
#include "character/data/CharacterData.h"
#include "character/data/RoleData.h"
#include "character/data/RoleDataAndPetData.h"
#include "core/ClientServices.h"
#include "engine/base/Log.h"

namespace Game {

std::optional<int> AccountModelProgress::Level(AccountManager& account) {
    // AccountData can exist while its Info does not, so both are tested; nullopt keeps "not known"
    // apart from a real level number.
    if (!account.AccountData || !account.AccountData->Info) return std::nullopt;
    return account.AccountData->Info->Level;
}

std::optional<std::string> AccountModelProgress::ID(AccountManager& account) {
    if (!account.AccountData) return std::nullopt;
    return account.AccountData->ID();
}

std::shared_ptr<LevelEventStaticData> AccountModelProgress::LevelRow(int level) {
    return LevelEventStaticData::GetStaticData(level);
}

std::shared_ptr<LevelEventStaticData> AccountModelProgress::NowLevelRow(AccountManager& account) {
    return account.AccountData ? account.AccountData->NowLevel() : nullptr;
}

void AccountModelProgress::SetGameTime(AccountManager& account, double seconds) {
    // Float precision falls as the time grows: near 100000 seconds, about 28 hours, neighbouring
    // values lie 1/128 second apart.
    account.GameTime = static_cast<float>(seconds);
}

void AccountModelProgress::SendDataAnalysis(AccountManager& account) {
    account.SendDataAnalysis();
}

int AccountModelProgress::OwnedRoleCount(AccountManager& account) {
    // Counts map entries, including one whose role pointer is null. A count of 1 therefore does
    // not promise that FirstRoleCharacterData finds a fighter.
    return account.AccountData ? static_cast<int>(account.AccountData->RoleMap.size()) : 0;
}

std::shared_ptr<CharacterData> AccountTeamFighters::TeachingCharacterData(AccountManager& account) {
    return account.S1_0_CharacterData();
}

// A team slot's role becomes a fighter of the account held now; an empty slot or no account gives none.
std::shared_ptr<CharacterData> AccountTeamFighters::CreateCharacterData(AccountManager& account,
                                                                        const RoleDataAndPetData& entry,
                                                                        const TeamAttributes& teamAttributes) {
    if (!entry.RoleData || !account.AccountData) return nullptr;
    return entry.RoleData->CreateCharacterData(*account.AccountData, teamAttributes);
}

// Team slot 0 of a level with an empty role list: the role whose id comes first in the role map.
std::shared_ptr<CharacterData> AccountTeamFighters::FirstRoleCharacterData(AccountManager& account,
                                                                           const TeamAttributes& teamAttributes) {
    if (!account.AccountData) return nullptr;
    // A null entry is logged and passed over. With "A" null and "B" set, "A" is logged and the
    // fighter of "B" is returned. The first role present ends the search, whatever its
    // CreateCharacterData gives.
    for (const auto& [id, role] : account.AccountData->RoleMap) {
        if (role) return role->CreateCharacterData(*account.AccountData, teamAttributes);
        eng::log::Error("team slot 0: the owned role \"{}\" has no record", id);
    }
    return nullptr;
}

std::shared_ptr<CharacterData> AccountTeamFighters::TestCharacterData(AccountManager& account, int number) {
    // The numbers start at 1; 0 and anything above 2 give null.
    if (number == 1) return account.TestCharacterData1;
    if (number == 2) return account.TestCharacterData2;
    return nullptr;
}

void AccountTeamFighters::LoadTestPlayer(AccountManager& account) {
    account.LoadTestPlayer();
}

void InstallAccountGameState(ClientServices& services) {
    services.Set<AccountProgress>(std::make_shared<AccountModelProgress>());
    services.Set<TeamFighters>(std::make_shared<AccountTeamFighters>());
}

} // namespace Game
