#pragma once

#include <memory>
#include <string>
#include <vector>

#include "character/data/CampEnum.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/reflect/Reflect.h"
#include "engine/routine/Routine.h"
#include "presentation/CameraSetting.h"

namespace Game {

class CharacterControl;
class DoorControl;
class LevelDesignControl;
class TransferPointControl;
class TriggerEventControl;

// One wave of a level design: a group of monsters with the script around it. The wave routine (RunWave) creates
// the fighters of its spawn points, plays the opening camera animation, spawns the monsters in a random order,
// runs revival passes and middle waves, polls until every monster is dead and then runs the end actions that
// chain the stage: triggers, transfer points, doors, other waves, objects and, for a final or fail wave, the
// outcome. In story mode (RunStory) a wave plays one show and completes the stage. WaveControl.cpp holds the wave
// routine, WaveMonsters.cpp the monsters' creation, spawning, revival and counts. Main thread only.
class WaveControl : public eng::Component {
public:
    std::string WaveName;
    // At clean-up the children are destroyed (true) or only deactivated.
    bool IsDestoryWave = true;
    // Set in the asset: the wave starts with the stage; at run time: the wave is running.
    bool WaveEnable = false;
    bool DirectAutoFight = false;
    std::string BGM;
    CampEnum Camp = CampEnum::ENEMY_CAMP;
    float BeginWaitTime = 2;
    float EndWaitTime = 3;
    float EndWaveTriggerTime = 0;
    // How many monsters are spawned, and revived per pass; negative means all.
    int BornLimit = -1;
    float BornInterval = 0;
    bool IsUnlimitedRevive = false;
    float ReviveWaitTime = 5;
    int StartReviveDeadCount = 0;
    std::string BeginShowID;
    std::string EndShowID;
    std::string BeginTeachID;
    std::shared_ptr<Game::CameraSetting> CameraSetting;
    // Asset path of the opening camera animation, empty for none.
    std::string StartCameraAnimatorControlPrefab;
    bool PreviewMonster = false;
    eng::Ref<eng::GameObject> BornPositionReference;
    bool InSituBorn = false;
    bool IsFinalWave = false;
    bool IsFailWave = false;
    std::vector<eng::Ref<Game::WaveControl>> NextWaveList;
    std::vector<eng::Ref<Game::WaveControl>> CloseWaveList;
    std::vector<eng::Ref<Game::WaveControl>> MiddleWaveList;
    int MiddleDeadMonsterCount = -1;
    std::vector<eng::Ref<Game::DoorControl>> DoorList;
    std::vector<eng::Ref<Game::TriggerEventControl>> TriggerList;
    std::vector<eng::Ref<Game::TransferPointControl>> TransferPointList;
    std::vector<eng::Ref<eng::GameObject>> ObjectList;
    std::string FloatUpMessage_OnEnd;
    std::vector<std::string> ShowObjectList_OnStart;
    std::vector<std::string> HideObjectList_OnStart;
    std::vector<std::string> ShowObjectList_OnEnd;
    std::vector<std::string> HideObjectList_OnEnd;
    bool MonsterIsDropItem = true;

    // Run time: the level design that registered the wave, whether it is the first enabled one, whether it ended,
    // its fighters (entries go empty when a fighter is destroyed).
    eng::Ref<Game::LevelDesignControl> LevelDesign;
    bool IsFirst = false;
    bool WaveFinish = false;
    std::vector<eng::Ref<Game::CharacterControl>> MonsterList;

    // ---- the wave (WaveControl.cpp) ----
    // Starts or restarts the wave. A wave of no level design, or of one that is not the running stage's, only
    // deactivates its object. Every routine of the wave stops; story mode runs RunStory, else RunWave.
    void StartWave();
    // Ends the wave at once: a running wave's living monsters lose twice their maximum HP and it stops running;
    // in every case it is marked finished and its end lists and message apply. The wave routine goes on to its
    // end steps at its next check.
    void StopWave();
    // A monster of this wave died: on the final wave, once all are dead, the final wave is over (slow motion).
    void OnCharacterDead(CharacterControl* inCharacter);
    eng::Routine RunWave();
    eng::Routine RunStory();
    // Dialogs are played: no level is being played, or it is not one seen before (a star) entered with the
    // story skipped.
    static bool IsShowBattleStory();
    // "<account id>_<level design object>=<wave object>ShowAniKey": the opening camera animation was shown.
    std::string CanShowCameraAniSkipKey() const;
    bool IsCameraCanCancel() const;
    // Stores 1 under the key whatever the value.
    void SetIsCameraCanCancel(bool value);

    // ---- monsters (WaveMonsters.cpp) ----
    // Creates the spawn points' fighters, collects every fighter under the wave (initialised without AI) and
    // hides them.
    eng::Routine ProcessPrefabLink();
    // Spawns the collected monsters in a random order, up to BornLimit, on a 60-degree ring.
    eng::Routine CoInitAllMonster();
    // Revives the monsters that are down (with unlimited revival, only once StartReviveDeadCount are).
    void PrcoessReviveMonster();
    eng::Routine CoReviveMonster(std::vector<eng::Ref<Game::CharacterControl>> inList);
    // Makes one fighter ready for battle with fresh data; nothing once the final wave is over or without a row.
    void InitMonster(CharacterControl* inCharacter, bool IsStartAI);
    // Entries that exist and are dead or inactive.
    int GetDeadCount() const;
    int GetLiveCount() const;
    // Compacts the list, then: every remaining fighter is dead (an empty list is).
    bool IsAllMonsterDead();

    std::string_view TypeName() const override { return "WaveControl"; }
    bool WantsUpdate() const override { return false; }

private:
    // Plays the show of that id and ends when it has; at once without such a show or while stories are skipped.
    eng::Routine ProcessDialog(std::string inShowID);
    // Reports completion; in story mode after the closing show, when EndShowID names one.
    void ProcessFinal();
    void ProcessFail();
    eng::Routine ProcessSlowMotion();
    void PlayWaveBG();
    void ApplyObjectLists(const std::vector<std::string>& inShow, const std::vector<std::string>& inHide);
    void RunEndActions();
    // Once the monsters are out: with the level design's auto-lock and the player's auto-target on and no focus
    // target yet, the camera locks on the HUD's boss when it shows, else on the target it chooses.
    void LockCameraOnWaveStart();
    bool IsBossWave() const;
    // Places one fighter for spawning or revival: position on the ring, appearance effect, initialisation.
    eng::Routine PlaceMonster(CharacterControl* inCharacter, eng::Quaternion& ioRotation, float inMinDistance,
                              float inMaxDistance);

    // Starts the wave as the next wave of the waves in `emptyChain`, which ran one after another spawning nothing.
    void StartAfter(std::vector<eng::Ref<Game::WaveControl>> emptyChain);

    eng::Ref<eng::GameObject> cameraAnimation_;
    // The waves that spawned nothing and started this one, one after another (empty for any other start): a next
    // wave among them would start a loop that spawns nothing for ever.
    std::vector<eng::Ref<Game::WaveControl>> emptyChain_;
    bool spawned_ = false;
    // Fighters under the wave without a character row: kept hidden, never part of the wave.
    std::vector<eng::Ref<eng::GameObject>> leftOut_;
};
// Described in WaveControl.cpp, where the components its lists refer to are complete.
ENG_RECORD_DECLARE(WaveControl)
ENG_REGISTER_COMPONENT(WaveControl)

} // namespace Game
