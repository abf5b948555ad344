/*
 * Answers a battle's questions about its challenge mode by reading the managers that hold the
 * data. Nothing is stored here: the co-operative member index goes straight into a static of
 * AutoMatchControl. The lookups answer null when the manager, its list or a match is lacking, so a
 * caller must test the result.
 */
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
#include "character/data/RoleData.h"
#include "core/ClientServices.h"
#include "engine/core/GameObject.h"
#include "rooms/PVEResult.h"
#include "rooms/PVP1V1BattlePolicy.h"
#include "stage/LevelDesignControl.h"

namespace Game {

// Compared while compiling, so changing one ticket id without the other stops the build instead of
// letting the two modes ask for different items.
static_assert(std::string_view(AIPVPManager::EnterItemID) == PVP1V1BattlePolicy::EntryItemID,
              "the one-against-one fight spends the stored-team fights' ticket");

std::shared_ptr<WorldBossData> ChallengeBattleLinks::WorldBossOf(const SceneStaticData* playing,
                                                                 AccountManager* account) {
    const WorldBossManager* bosses = account ? account->WorldBossManager.get() : nullptr;
    // The manager may be null here and the return below reads through it, so a true answer has to
    // imply a manager.
    if (!WorldBossLevelDesignPolicy::IsWorldBossLevel(playing, bosses)) return nullptr;
    return bosses->WorldBossData;
}

std::shared_ptr<AccountData> ChallengeBattleLinks::HelperAccountOf(const std::string& roleId) {
    const FriendFightHelpManager* friends = FriendFightHelpManager::Instance();
    if (roleId.empty() || !friends || !friends->GameFriendFightDataList) return nullptr;
    // The first offer with a matching role id wins; offers without a role are passed over.
    for (const auto& offered : *friends->GameFriendFightDataList)
        if (const auto role = offered.Role(); role && role->_id == roleId) return offered.FightAccountData;
    return nullptr;
}

ChallengeLinks::Attached ChallengeBattleLinks::AttachExpedition(LevelDesignControl& design) {
    auto* rules = design.gameObject().AddComponent<ExpeditionBattleControl>();
    // One component fills both parts of the answer. It sits on the level design's own object,
    // where it later looks up LevelDesignControl to end the game.
    return {rules, rules};
}

void ChallengeBattleLinks::SetCoopMemberIndex(int index) {
    AutoMatchControl::LastNetPlayerIndex = index;
}

std::shared_ptr<GNET::ILobbyControlContext> ChallengeBattleLinks::NewRoomContext() {
    return std::make_shared<GNET::PVELobbyControlContext>();
}

} // namespace Game
