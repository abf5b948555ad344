/*
 * Joins the challenges to the rest of the client. Managers and the score bar go into process-wide
 * registries, while the battle answers and the world-boss lookup go into the given service set,
 * where other code finds them by interface. InstallChallenges runs the whole sequence.
 */
#include "challenges/ChallengesInstall.h"

#include <memory>

#include "account/model/AccountManager.h"
#include "account/model/ManagerRegistry.h"
#include "challenges/AIPVPManager.h"
#include "challenges/AbyssManager.h"
#include "challenges/ChallengeBattleLinks.h"
#include "challenges/ChallengesTableRegistration.h"
#include "challenges/ExpeditionManager.h"
#include "challenges/FriendFightHelpManager.h"
#include "challenges/PVP1V1Manager.h"
#include "challenges/WorldBossManager.h"
#include "challenges/data/WorldBossLookup.h"
#include "core/ClientServices.h"
#include "engine/assets/ComponentRegistry.h"
#include "rooms/KingPlayerScoreBar.h"

namespace Game {

void RegisterChallengesManagers() {
    ManagerRegistry::RegisterEach<AIPVPManager, AbyssManager, ExpeditionManager, FriendFightHelpManager, PVP1V1Manager,
                                  WorldBossManager>();
}

namespace {
// Today's world boss from the world boss manager.
class WorldBossManagerLookup final : public WorldBossLookup {
public:
    std::shared_ptr<WorldBossData> HeldBoss(AccountManager& account) const override {
        const WorldBossManager* bosses = account.Find<WorldBossManager>();
        // The manager is looked up at each call, so the answer follows the given account and the
        // boss held at that moment; no manager reads as no boss.
        return bosses ? bosses->WorldBossData : nullptr;
    }
};
} // namespace

void InstallWorldBossLookup(ClientServices& services) {
    services.Set<WorldBossLookup>(std::make_shared<WorldBossManagerLookup>());
}

void InstallChallenges(ClientServices& services) {
    // The set must already hold the ScreenRouter, because the screens' registration fetches it
    // from there.
    RegisterChallengesScreens(services);
    RegisterChallengesManagers();
    RegisterChallengesBattleComponents();
    ChallengeBattleLinks::Install(services);
    InstallWorldBossLookup(services);
    ChallengesTableRegistration::RegisterParseEntries();
    // The king fight's score bar, which its battle template names.
    eng::ComponentRegistry::Instance().Register<KingPlayerScoreBar>();
}

} // namespace Game
