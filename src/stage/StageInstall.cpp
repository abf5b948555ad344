#include "stage/StageInstall.h"

#include "stage/BattleRegistration.h"

namespace Game {

void InstallStage(ClientServices& /*services*/) {
    RegisterBattleComponents();
}

} // namespace Game
