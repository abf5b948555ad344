#include "challenges/ChallengeBattleLinks.h"

#include <string_view>
#include <utility>

#include "account/data/AccountData.h"
#include "account/model/AccountManager.h"
#include "challenges/AIPVPManager.h"
#include "challenges/AbyssManager.h"
#include "challenges/AutoMatchControl.h"
#include "challenges/ExpeditionBattleControl.h"
#include "challenges/FriendFightHelpManager.h"
#include "challenges/PVELobbyControlContext.h"
#include "challenges/WorldBossLevelDesignPolicy.h"
#include "challenges/WorldBossManager.h"
#include "challenges/ui/AbyssResultPanel.h"
#include "challenges/ui/CoGameResultPanel.h"
#include "challenges/ui/KingResultPanel.h"
#include "challenges/ui/PVP1V1ResultPanel.h"
#include "challenges/ui/PVP1V1StartPanel.h"
#include "character/data/RoleData.h"
#include "core/ClientServices.h"
#include "engine/core/GameObject.h"
#include "rooms/PVEResult.h"
#include "rooms/PVP1V1BattlePolicy.h"
#include "stage/LevelDesignControl.h"

namespace Game {

static_assert(std::string_view(AIPVPManager::EnterItemID) == PVP1V1BattlePolicy::EntryItemID,
              "the one-against-one fight spends the stored-team fights' ticket");

void ChallengeBattleLinks::Install(ClientServices& services) {
    services.Set<ChallengeLinks>(std::make_shared<ChallengeBattleLinks>());
}

std::shared_ptr<WorldBossData> ChallengeBattleLinks::WorldBossOf(const SceneStaticData* playing,
                                                                 AccountManager* account) {
    const WorldBossManager* bosses = account ? account->WorldBossManager.get() : nullptr;
    if (!WorldBossLevelDesignPolicy::IsWorldBossLevel(playing, bosses)) return nullptr;
    return bosses->WorldBossData;
}

std::shared_ptr<AccountData> ChallengeBattleLinks::HelperAccountOf(const std::string& roleId) {
    const FriendFightHelpManager* friends = FriendFightHelpManager::Instance();
    if (roleId.empty() || !friends || !friends->GameFriendFightDataList) return nullptr;
    for (const auto& offered : *friends->GameFriendFightDataList)
        if (const auto role = offered.Role(); role && role->_id == roleId) return offered.FightAccountData;
    return nullptr;
}

ChallengeLinks::Attached ChallengeBattleLinks::AttachExpedition(LevelDesignControl& design) {
    auto* rules = design.gameObject().AddComponent<ExpeditionBattleControl>();
    return {rules, rules};
}

void ChallengeBattleLinks::SetCoopMemberIndex(int index) {
    AutoMatchControl::LastNetPlayerIndex = index;
}

void ChallengeBattleLinks::ShowCoopResult(BattleStageControl* battle, const PVEBattlePolicy& policy,
                                          std::function<void()> onClose) {
    CoGameResultPanel::ShowPanel(policy, battle, std::move(onClose));
}

void ChallengeBattleLinks::ShowAbyssResult(BattleStageControl* battle, AccountManager* account,
                                           const std::shared_ptr<PVEResult>& result, std::function<void()> back) {
    if (account && account->AbyssManager && result->Abyss) account->AbyssManager->MyPlayerData = result->Abyss;
    AbyssResultPanel::ShowPanel(result->Abyss, result, battle, std::move(back));
}

void ChallengeBattleLinks::OnKingResult(const std::shared_ptr<KingResult>& result) {
    KingResultPanel::ProcessKingResult(result);
}

void ChallengeBattleLinks::OnScoresChanged() {
    KingResultPanel::OnScoreUpdate();
}

void ChallengeBattleLinks::ShowKingResult(const PVPBattlePolicy& policy, std::function<void()> onClose) {
    KingResultPanel::ShowPanel(policy, std::move(onClose));
}

void ChallengeBattleLinks::ShowOneOnOneResult(const std::shared_ptr<PVP1V1Result>& result,
                                              std::function<void()> onClose) {
    PVP1V1ResultPanel::ShowPanel(result, std::move(onClose));
}

std::shared_ptr<GNET::ILobbyControlContext> ChallengeBattleLinks::NewRoomContext() {
    return std::make_shared<GNET::PVELobbyControlContext>();
}

void ChallengeBattleLinks::SetOneOnOneStart(OneOnOneStart step) {
    switch (step) {
    case OneOnOneStart::Load:
        PVP1V1StartPanel::ShowPanel([](PVP1V1StartPanel* panel) {
            if (panel) panel->gameObject().SetActive(false);
        });
        break;
    case OneOnOneStart::Show:
        PVP1V1StartPanel::ShowPanel({});
        break;
    case OneOnOneStart::Close:
        PVP1V1StartPanel::ShowPanel([](PVP1V1StartPanel* panel) {
            if (panel) panel->Close();
        });
        break;
    case OneOnOneStart::Hide:
        PVP1V1StartPanel::HidePanel();
        break;
    }
}

} // namespace Game
