#pragma once

#include "stage/ChallengeLinks.h"

namespace Game {

class ClientServices;

// The challenges' answer to their modes' battles: the world-boss, friend-help and abyss managers, the auto-match
// record and the expedition's rules. The one-against-one start panel and the co-operative, abyss, king and
// one-against-one result screens are answered by the challenge screens' half (ui/ChallengeBattleScreens.cpp), which
// Install sets; installed by InstallChallenges.
class ChallengeBattleLinks : public ChallengeLinks {
public:
    // Sets the whole answer, this half with the screens' one (defined with the screens).
    static void Install(ClientServices& services);

    std::shared_ptr<WorldBossData> WorldBossOf(const SceneStaticData* playing, AccountManager* account) override;
    Attached AttachExpedition(LevelDesignControl& design) override;
    std::shared_ptr<AccountData> HelperAccountOf(const std::string& roleId) override;
    // A co-operative room context with its room box and error boxes (PVELobbyControlContext).
    std::shared_ptr<GNET::ILobbyControlContext> NewRoomContext() override;
    void SetCoopMemberIndex(int index) override;
};

} // namespace Game
