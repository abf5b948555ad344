#pragma once

#include "core/AccountProgress.h"
#include "core/TeamFighters.h"

namespace Game {

class ClientServices;

// The account model's progress: the account's level and id from its summary, the account level table's rows, the
// game time, the usage report request and the owned role count. Read at call time, so a new login reply or a local
// level-up is seen on the next call.
class AccountModelProgress final : public AccountProgress {
public:
    std::optional<int> Level(AccountManager& account) override;
    std::optional<std::string> ID(AccountManager& account) override;
    std::shared_ptr<LevelEventStaticData> LevelRow(int level) override;
    std::shared_ptr<LevelEventStaticData> NowLevelRow(AccountManager& account) override;
    void SetGameTime(AccountManager& account, double seconds) override;
    void SendDataAnalysis(AccountManager& account) override;
    int OwnedRoleCount(AccountManager& account) override;
};

// Team slots from the account model's roles: a slot's role turned into battle data (the first owned role for slot
// 0 of a level without roles), the tutorial fighter, and the developer test fighters with their loader.
class AccountTeamFighters final : public TeamFighters {
public:
    std::shared_ptr<CharacterData> TeachingCharacterData(AccountManager& account) override;
    std::shared_ptr<CharacterData> CreateCharacterData(AccountManager& account, const RoleDataAndPetData& entry,
                                                       const TeamAttributes& teamAttributes) override;
    std::shared_ptr<CharacterData> FirstRoleCharacterData(AccountManager& account,
                                                          const TeamAttributes& teamAttributes) override;
    std::shared_ptr<CharacterData> TestCharacterData(AccountManager& account, int number) override;
    void LoadTestPlayer(AccountManager& account) override;
};

// Installs both on the services. Main thread only.
void InstallAccountGameState(ClientServices& services);

} // namespace Game
