#pragma once

#include "stage/ChallengeLinks.h"

namespace Game {

class ClientServices;

// The challenges' answer to their modes' battles: the world-boss, friend-help and abyss managers, the auto-match
// record, the expedition's rules, the one-against-one start panel and the co-operative, abyss, king and
// one-against-one result screens. Installed by
// InstallChallenges.
class ChallengeBattleLinks final : public ChallengeLinks {
public:
    static void Install(ClientServices& services);

    std::shared_ptr<WorldBossData> WorldBossOf(const SceneStaticData* playing, AccountManager* account) override;
    Attached AttachExpedition(LevelDesignControl& design) override;
    std::shared_ptr<AccountData> HelperAccountOf(const std::string& roleId) override;
    // A co-operative room context with its room box and error boxes (PVELobbyControlContext).
    std::shared_ptr<GNET::ILobbyControlContext> NewRoomContext() override;
    void SetCoopMemberIndex(int index) override;
    void ShowCoopResult(BattleStageControl* battle, const PVEBattlePolicy& policy,
                        std::function<void()> onClose) override;
    void ShowAbyssResult(BattleStageControl* battle, AccountManager* account, const std::shared_ptr<PVEResult>& result,
                         std::function<void()> back) override;
    void OnKingResult(const std::shared_ptr<KingResult>& result) override;
    void OnScoresChanged() override;
    void ShowKingResult(const PVPBattlePolicy& policy, std::function<void()> onClose) override;
    void ShowOneOnOneResult(const std::shared_ptr<PVP1V1Result>& result, std::function<void()> onClose) override;
    void SetOneOnOneStart(OneOnOneStart step) override;
};

} // namespace Game
