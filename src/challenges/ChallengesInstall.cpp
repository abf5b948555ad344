#include "challenges/ChallengesInstall.h"

#include <memory>

#include "account/model/AccountManager.h"
#include "account/model/ManagerRegistry.h"
#include "challenges/AIPVPCamera.h"
#include "challenges/AIPVPControl.h"
#include "challenges/AIPVPManager.h"
#include "challenges/AbyssManager.h"
#include "challenges/ChallengeBattleLinks.h"
#include "challenges/ChallengesTableRegistration.h"
#include "challenges/ExpeditionBattleControl.h"
#include "challenges/ExpeditionManager.h"
#include "challenges/FriendFightHelpManager.h"
#include "challenges/PVP1V1Manager.h"
#include "challenges/WorldBossManager.h"
#include "challenges/data/WorldBossLookup.h"
#include "challenges/ui/AIPVPHUD.h"
#include "challenges/ui/AIPVPRecordPanel.h"
#include "challenges/ui/AIPVPResultPanel.h"
#include "challenges/ui/AbyssResultPanel.h"
#include "challenges/ui/CoGameResultPanel.h"
#include "challenges/ui/ExpeditionResultPanel.h"
#include "challenges/ui/ExpeditionRoleUI.h"
#include "challenges/ui/KingPlayerInfoUI.h"
#include "challenges/ui/KingResultPanel.h"
#include "challenges/ui/KingRewardInfoPanel.h"
#include "challenges/ui/PVP1V1ResultPanel.h"
#include "challenges/ui/PVP1V1StartPanel.h"
#include "challenges/ui/PVPWaitPanel.h"
#include "challenges/ui/WorldBossPanel.h"
#include "core/ClientServices.h"
#include "engine/assets/ComponentRegistry.h"
#include "rooms/KingPlayerScoreBar.h"

namespace Game {

void RegisterChallengesManagers() {
    ManagerRegistry::RegisterEach<AIPVPManager, AbyssManager, ExpeditionManager, FriendFightHelpManager, PVP1V1Manager,
                                  WorldBossManager>();
}

void RegisterChallengesBattleComponents() {
    auto& components = eng::ComponentRegistry::Instance();
    components.Register<AIPVPControl>();
    components.Register<AIPVPCamera>();
    components.Register<AIPVPHUD>();
    components.Register<AIPVPResultPanel>();
    components.Register<ExpeditionBattleControl>();
}

namespace {
// Today's world boss from the world boss manager.
class WorldBossManagerLookup final : public WorldBossLookup {
public:
    std::shared_ptr<WorldBossData> HeldBoss(AccountManager& account) const override {
        const WorldBossManager* bosses = account.Find<WorldBossManager>();
        return bosses ? bosses->WorldBossData : nullptr;
    }
};
} // namespace

void InstallWorldBossLookup(ClientServices& services) {
    services.Set<WorldBossLookup>(std::make_shared<WorldBossManagerLookup>());
}

void InstallChallenges(ClientServices& services) {
    RegisterChallengesScreens(services);
    RegisterChallengesManagers();
    RegisterChallengesBattleComponents();
    ChallengeBattleLinks::Install(services);
    InstallWorldBossLookup(services);
    ChallengesTableRegistration::RegisterParseEntries();
    // Only the stored-team fight page's template names the record list: registered here, so that a build linking
    // only the objects code refers to still knows it; likewise the rank reward pop-up.
    eng::ComponentRegistry::Instance().Register<AIPVPRecordPanel>();
    eng::ComponentRegistry::Instance().Register<KingRewardInfoPanel>();
    eng::ComponentRegistry::Instance().Register<CoGamePlayerInfoUI>();
    eng::ComponentRegistry::Instance().Register<CoGameResultPanel>();
    eng::ComponentRegistry::Instance().Register<AbyssResultPanel>();
    eng::ComponentRegistry::Instance().Register<ExpeditionResultPanel>();
    eng::ComponentRegistry::Instance().Register<ExpeditionRoleUI>();
    eng::ComponentRegistry::Instance().Register<KingResultPanel>();
    eng::ComponentRegistry::Instance().Register<PVP1V1StartPanel>();
    eng::ComponentRegistry::Instance().Register<PVP1V1ResultPanel>();
    eng::ComponentRegistry::Instance().Register<WorldBossInfoUI>();
    eng::ComponentRegistry::Instance().Register<WorldBossPanel>();
    eng::ComponentRegistry::Instance().Register<KingPlayerScoreBar>();
    eng::ComponentRegistry::Instance().Register<KingPlayerInfoUI>();
    eng::ComponentRegistry::Instance().Register<PVPWaitPanel>();
}

} // namespace Game
