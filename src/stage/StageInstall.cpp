#include "stage/StageInstall.h"

#include "content/StaticDataControl.h"
#include "stage/BattleRegistration.h"
#include "stage/StarConditionStaticData.h"

namespace Game {

void InstallStage(ClientServices& /*services*/) {
    RegisterBattleComponents();
    StaticDataControl::RegisterParseEntry(StarConditionStaticData::TableName, &StarConditionStaticData::InitStaticData);
}

} // namespace Game
