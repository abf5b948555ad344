#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/routine/Routine.h"
#include "stage/BreakObjectControl.h"
#include "stage/MissionComplateType.h"
#include "stage/NamedRegistry.h"
#include "stage/TriggerEventControl.h"
#include "stage/WaveControl.h"

namespace eng {
class Light;
class Template;
} // namespace eng

namespace Game {

class CharacterControl;
class ILevelDesignPolicy;
class StageTimeControl;
class TransferPointControl;

// The root of a level design: the authored layout of one stage (a template under "LevelDesign/", or placed in the
// battle scene) whose children carry its waves, doors, trigger areas, transfer points and breakables. The battle
// stage creates it and calls Init once the main character stands; it then registers its children by unique name,
// chooses the mode's outcome policy, plays the music, hides the loading panel (or shows the tap-to-start prompt),
// starts the first waves and the time limit, and routes the four stage events to the policy while the battle
// runs. It also provides monster templates, the victory animation and the player light's shadows.
// LevelDesignControl.cpp holds the set-up and the events, LevelDesignShow.cpp the victory, light and shadows.
class LevelDesignControl : public eng::Component {
public:
    // ---- authored on the level design ----
    std::string BGM;
    eng::Ref<eng::GameObject> PlayerBornPosition;
    std::vector<eng::Ref<eng::GameObject>> RandomPlayerBornPositions;
    bool IsShowBossWarning = true;
    bool IsReloadMusicAfterDialog = true;
    // After set-up, show a tap-to-start prompt and pause instead of starting at once.
    bool IsShowPauseUI = true;
    // Stage time limit in seconds; 0 or less means none.
    int LimitTime = 300;
    bool IsAutoLock = true;
    // The pause button and the back key ask whether to return to the lobby instead of opening the settings.
    bool BattlePauseToExit = false;
    bool IsChangeViewByTarget = true;
    // Carried by the templates, read by nothing.
    bool _PreviewMonster = false;
    bool IsMultiPlayer = false;
    float CameraHDRThreshold = -1;
    float CameraHDRMaxIntensity = -1;
    eng::Ref<eng::GameObject> AIPVPControl;
    bool IsShowStartGame = true;

    // ---- filled at run time ----
    NamedRegistry<WaveControl> WaveMap;
    NamedRegistry<BreakObjectControl> BreakObjectMap;
    NamedRegistry<TriggerEventControl> TriggerEventControlMap;
    std::vector<eng::Ref<Game::TransferPointControl>> TransferPointControls;
    eng::Ref<Game::StageTimeControl> StageTimeControl;
    std::shared_ptr<ILevelDesignPolicy> LevelDesignPolicy;
    // The expedition's rules, a component that is its own policy (LevelDesignPolicy stays empty then), and the
    // policy it is: used only while the component lives.
    eng::Ref<eng::Component> ExpeditionBattleControl;
    ILevelDesignPolicy* ExpeditionPolicy = nullptr;
    eng::Ref<Game::CharacterControl> Boss;
    bool IsFinalWaveOver = false;
    // Monster templates by name; a name that could not be loaded is kept as none.
    std::map<std::string, std::shared_ptr<const eng::Template>, std::less<>> MonsterPrefabMap;
    eng::Ref<eng::Light> PlayerLight;

    // ---- answered from the current level info ----
    static bool IsStoryMode();
    static bool IsHideHUD() { return IsStoryMode(); }
    static bool IsAIPVP();
    static bool IsExpedition();
    // True without a level info.
    static bool IsTimeUpFail();

    // Puts the born point among the random ones when they are empty, clears IsFinalWaveOver, activates the level
    // design and starts the set-up routine.
    void Init();
    // The set-up routine: policy, music, the three maps and the links to the waves, then one of three endings
    // (tap-to-start prompt; a room told the level is ready; the loading panel hidden and the first waves started).
    eng::Routine CoInitLevelData(bool inIsShowPauseUI);
    // The outcome policy: story, room, expedition or normal.
    void CreatePolicy();
    // Adds the time limit (when LimitTime > 0) and, except in fights against stored teams, starts the battle:
    // IsGameStart, GameStartTime, every enabled wave.
    void StartFirstWave();
    void StartLimitTime();
    void StopLimitTime();
    // Stops the time limit and ends the battle (BattleStageControl::IsEndGame).
    void SetEndGame();

    // The stage events, handed to the policy only while the battle runs (started, not ended).
    void OnTimeUp();
    void OnPlayerDead();
    void OnWaveFail(MissionComplateType inFailType);
    void OnWaveCompleted();

    // The template of a monster: remembered, else "Monster/<name>", else "Player/<name>"; the callback gets none
    // when neither exists, and the name is not tried again.
    eng::Routine GetMonsterPrefab(std::string inName,
                                  std::function<void(std::shared_ptr<const eng::Template>)> inCallback);

    // ---- victory, light and shadows (LevelDesignShow.cpp) ----
    eng::Routine PlayVictorAnimation();
    eng::Routine ProcessFinishShadow();
    void ProcessRealShadows();
    bool GetPlayerLight();
    void Close();
    // Starts the helpers when the stage has a level info that is not a story.
    static void StartHelper();

    std::string_view TypeName() const override { return "LevelDesignControl"; }
    bool WantsUpdate() const override { return false; }
    void OnDestroy() override;

private:
    eng::Routine InitWaveMap();
    void InitDoorAndTrigger();
    void InitBreakObjectMap();
    void InitDirectionFlagMap();
    // The policy that events go to: the expedition component when there is one, else LevelDesignPolicy.
    ILevelDesignPolicy* Policy() const;
    // The battle runs: a battle stage exists, it has started and not ended.
    static bool IsEventWindowOpen();
};
ENG_RECORD_DECLARE(LevelDesignControl)
ENG_REGISTER_COMPONENT(LevelDesignControl)

} // namespace Game
