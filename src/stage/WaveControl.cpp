#include "stage/WaveControl.h"

#include "engine/assets/RefFields.h"
#include "engine/base/Log.h"
#include "stage/BattleStageControl.h"
#include "stage/DoorControl.h"
#include "stage/LevelDesignControl.h"
#include "stage/TransferPointControl.h"
#include "stage/TriggerEventControl.h"

namespace Game {

ENG_RECORD_DEFINE(WaveControl, ENG_FIELD(WaveName), ENG_FIELD(IsDestoryWave), ENG_FIELD(WaveEnable),
                  ENG_FIELD(IsFinalWave), ENG_FIELD(BeginShowID), ENG_FIELD(StartCameraAnimatorControlPrefab),
                  ENG_FIELD(BornPositionReference), ENG_FIELD(DoorList), ENG_FIELD(TriggerList),
                  ENG_FIELD(TransferPointList))

void WaveControl::StartWave() {
    BattleStageControl* stage = BattleStageControl::Instance();
    Game::LevelDesignControl* design = LevelDesign.Get();
    if (!design || !stage || stage->LevelDesignControl.Get() != design) {
        gameObject().SetActive(false);
        return;
    }
    eng::log::Info("StartWave[{}]", gameObject().name());
    gameObject().SetActive(true);
    StopAllCoroutines();
    // Story and battle waves both run from here; their routines land with the waves.
    WaveEnable = true;
}

void WaveControl::PrcoessReviveMonster() {
    eng::log::Debug("wave {}: monster revival asked for; waves spawn no monsters yet", gameObject().name());
}

} // namespace Game
