#pragma once

#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Reflect.h"

namespace Game {

class CharacterControl;
class DoorControl;
class LevelDesignControl;
class TransferPointControl;
class TriggerEventControl;

// One wave of a level design: a group of monsters with the script around it. So far what the level design and
// the battle stage use: its settings, its end lists of doors, trigger areas and transfer points, and starting it
// (which marks it running); spawning, the wave routine, dialogs and the end actions land with the waves.
class WaveControl : public eng::Component {
public:
    std::string WaveName;
    bool IsDestoryWave = true;
    // Set in the asset: the wave starts with the stage; at run time: the wave is running.
    bool WaveEnable = false;
    bool IsFinalWave = false;
    std::string BeginShowID;
    // Asset path of the opening camera animation, empty for none.
    std::string StartCameraAnimatorControlPrefab;
    eng::Ref<eng::GameObject> BornPositionReference;
    std::vector<eng::Ref<Game::DoorControl>> DoorList;
    std::vector<eng::Ref<Game::TriggerEventControl>> TriggerList;
    std::vector<eng::Ref<Game::TransferPointControl>> TransferPointList;

    // Run time: the level design that registered the wave, whether it is the first enabled one, whether it ended.
    eng::Ref<Game::LevelDesignControl> LevelDesign;
    bool IsFirst = false;
    bool WaveFinish = false;
    std::vector<eng::Ref<Game::CharacterControl>> MonsterList;

    // Starts or restarts the wave. A wave of no level design, or of one that is not the running stage's, only
    // deactivates its object.
    void StartWave();
    // Brings the wave's dead monsters back; the revival lands with the wave monsters.
    void PrcoessReviveMonster();

    std::string_view TypeName() const override { return "WaveControl"; }
    bool WantsUpdate() const override { return false; }
};
// Described in WaveControl.cpp, where the components its lists refer to are complete.
ENG_RECORD_DECLARE(WaveControl)
ENG_REGISTER_COMPONENT(WaveControl)

} // namespace Game
