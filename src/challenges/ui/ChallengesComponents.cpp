/*
 * Registers the arena and expedition battle components with the engine's component registry, apart
 * from the screens' own registration, so that they can be found there once this function has run.
 */
#include "challenges/ChallengesInstall.h"

#include "challenges/AIPVPCamera.h"
#include "challenges/AIPVPControl.h"
#include "challenges/ExpeditionBattleControl.h"
#include "challenges/ui/AIPVPHUD.h"
#include "challenges/ui/AIPVPResultPanel.h"
#include "engine/assets/ComponentRegistry.h"

namespace Game {

void RegisterChallengesBattleComponents() {
    auto& components = eng::ComponentRegistry::Instance();
    components.Register<AIPVPControl>();
    components.Register<AIPVPCamera>();
    components.Register<AIPVPHUD>();
    components.Register<AIPVPResultPanel>();
    components.Register<ExpeditionBattleControl>();
}

} // namespace Game
