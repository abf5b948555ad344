#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "character/data/CampEnum.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/Reflect.h"
#include "engine/routine/Routine.h"
#include "presentation/CameraSetting.h"
#include "stage/NamedRegistry.h"

namespace Game {

class AutoFightControl;
class BattleHUDControl;
class BreakObjectControl;
class CharacterControl;
class CharacterData;
class EffectControl;
class MissileControl;
class GameCameraControl;
class HelpersControl;
class LevelDesignControl;
class StageMissionControl;
class TriggerEventControl;
class UserControl;
class WaveControl;

// The one controller of a battle scene, on the scene's canvas object beside the canvas and the player's input
// (UserControl). When the scene starts it builds the stage in a fixed order (StartBattle): loading panel and game
// state, the heads-up display, the wait for the client, the level design, the main character, the display's
// settings, the player's buffs, the camera and the level-info set-up. Afterwards it is the stage's registry and
// switchboard: fighters register under unique names (CharacterMap); it owns the statistics, holds the controlled
// fighter and the stand-by partner, the level design, the input, the display and the camera, says whether the
// battle has started or ended, maps camps to layers and revives the player's side after a paid revive.
//
// A start that cannot go on (no level design, no fighter for team slot 0, its model or its fighter component
// missing) hides the loading panel, tells the player in an OK box and returns to the lobby, instead of leaving
// the player on the loading screen. Without the display template the stage is played without a display.
//
// Sources: BattleStageControl.cpp (registry, camps, queries, scene change and clean-up), BattleStageStart.cpp
// (the start sequence, the level design and the fighters' creation), BattleStagePlayers.cpp (the controlled
// fighter, the swap, waves by name, the camera and the revive). Main thread only.
class BattleStageControl : public eng::Component {
public:
    using ChangeCharacterCallbackType = std::function<void(CharacterControl* partner, CharacterControl* main)>;
    using CharacterCallback = std::function<void(CharacterControl*)>;

    // Key of the localized text shown when a stage cannot be started.
    static constexpr const char* StartFailedTextKey = "UI_MsgBox_StageStartFailed";

    BattleStageControl();
    ~BattleStageControl() override;

    // ---- static ----
    // The battle stage of the current scene, or null outside battle scenes (inline: asked several times a hit).
    static BattleStageControl* Instance() { return current_.Get(); }
    // A battle stage with a level design has started and not ended.
    static bool IsBattleGameing();
    static int GetLayerByCamp(CampEnum inCamp);
    static int GetMissileLayerByCamp(CampEnum inCamp);
    static CampEnum GetCampByMissileLayer(int inLayer);
    // Called by the scene loader at the start of every scene change: clears the camera's focus, closes the
    // scene effects and destroys the battle stage.
    static void OnChangeScene();

    // ---- fields ----
    eng::Ref<Game::GameCameraControl> GameCameraControl;
    std::shared_ptr<Game::StageMissionControl> StageMissionControl;
    eng::Ref<Game::CharacterControl> MainPlayerControl;
    eng::Ref<Game::AutoFightControl> AutoFightControl;
    // The stand-by partner: filled only by a swap of the controlled role.
    eng::Ref<Game::CharacterControl> HelperControl;
    bool isStopHelpers = false;
    bool isStopping = false;
    // The heads-up display (the display's field and its property are one here).
    eng::Ref<Game::BattleHUDControl> BattleHUDControl;
    eng::Ref<Game::LevelDesignControl> LevelDesignControl;
    eng::Ref<Game::UserControl> UserControl;
    // Scaled game time of the battle's start; the stage clock counts from it.
    float GameStartTime = 0;
    bool IsGameStart = false;
    bool IsEndGame = false;
    bool IsSkipDrama = false;
    // Set on the component in the scene: per-fighter battle statistics on.
    bool IsBattleCalculate = false;
    eng::Ref<Game::HelpersControl> HelpersControl;
    ChangeCharacterCallbackType ChangeCharacterCallback;
    CharacterCallback MonsterBornCallback;
    NamedRegistry<CharacterControl> CharacterMap;
    std::vector<eng::Ref<eng::GameObject>> SceneEffects;
    // A wave has set its own camera; the initial setting is then left alone for the rest of the stage.
    bool IsWaveCameraSetting = false;
    eng::Ref<eng::GameObject> PreloadPrefab;

    // ---- queries ----
    // The stand-by partner when it exists and is visible, otherwise the main character.
    CharacterControl* NowPlayerControl() const;
    // False once the final wave is over: damage no longer changes the main character's HP.
    bool IsDamage() const;
    bool IsAutoPlaying() const;
    // The main character is dead and the partner is absent or dead.
    bool IsAllPlayerDead() const;
    // The level design's maps, or an empty one without a level design.
    const NamedRegistry<WaveControl>& WaveMap() const;
    const NamedRegistry<BreakObjectControl>& BreakObjectMap() const;
    const NamedRegistry<TriggerEventControl>& TriggerEventControlMap() const;
    // The main character, the partner, then every helper.
    std::vector<CharacterControl*> GetPlayerCharacterControls() const;
    // The level design's born point; without one a new empty object at the origin (each call makes one).
    eng::GameObject* GetBornPosition();

    // ---- registry ----
    // Registers a fighter under a unique name (its object takes it); nothing when it is held under its name.
    void AddCharacter(CharacterControl* inCharacterControl);
    std::string GetNewCharacterName(CharacterControl* inCharacterControl) const;

    // ---- fighters (BattleStageStart.cpp, BattleStagePlayers.cpp) ----
    // Loads the character's model, places a copy at the born point (the given one, else GetBornPosition) lifted
    // by 1, initialises it and calls back with the fighter; with null when the model or its fighter component is
    // missing.
    void CreateMainCharacterControl(std::shared_ptr<CharacterData> inCharacterData, const std::string& inName,
                                    eng::GameObject* inBornPosition, CampEnum inCamp, CharacterCallback inCallback);
    // Makes the fighter the controlled one; the old one becomes the stand-by partner.
    void SetMainCharacterControl(CharacterControl* inCharacterControl, bool IsInit);
    // The swap with a living partner.
    void ChangeControlPlayer();
    // Starts the wave of that name, or revives its monsters when it already runs.
    void CallWave(const std::string& inWaveName);
    void StartShake(eng::Vector3 inShake, float inFrequency, float inPeriod);
    // The camera between the near setting (CameraValue 0) and the far one (1), unless a wave set its own.
    void SetInitCameraSetting();
    void SetWaveInitCameraSetting(const std::shared_ptr<CameraSetting>& inSetting);
    void DirectStartAutoFight();
    // After a paid revive: the battle runs again with 30 s given back and the player's side revived.
    eng::Routine Revive();

    // ---- the start (BattleStageStart.cpp) ----
    eng::Routine StartBattle();
    eng::Routine CreateLevelDesign();
    eng::Routine CoCreateLevelDesign(std::function<void(Game::LevelDesignControl*)> inCallback);
    // ---- the set-up from the level info (BattleStageSetUp.cpp) ----
    // Story stages hide their characters; others preload the team's skills and pet panels and bind the input.
    // With the level's scene row: the star conditions' time windows, the tower layer, the tutorial panel and the
    // boss-warning preload.
    void InitLevelInfoSetting();
    // Every row of the scene keyed "TimeKill" or "TimeHurt" (any case) whose StrValue is an integer gives the
    // mission a window of Value seconds (truncated) and that target; the last such row wins.
    static void InitTimeConditions(Game::StageMissionControl& mission, const std::string& sceneId);
    // The level info's battle buff on the main character and the partner, the account level and the main
    // character's record for the statistics, then its attributes recomputed and its HP full.
    void InitPlayerBuffFromLevelInfo();
    // The missiles and effects of every skill of the character (null: only the preload holder is made).
    void PreloadPlayerPrefab(const std::shared_ptr<CharacterData>& inCharacterData);
    void PreloadSkill(const std::string& inSkillID);
    // A silent copy of the object under the far-away preload holder.
    void OnPreloadObjectLoaded(eng::Component* inObject);
    // A template through the template cache; an empty name answers null at once.
    void GetMissilePrefab(const std::string& inResourcesPath, const std::string& inName,
                          std::function<void(MissileControl*)> inCallback);
    void GetEffectPrefab(const std::string& inResourcesPath, const std::string& inName,
                         std::function<void(EffectControl*)> inCallback);
    // Opens the boss-warning panel ahead of time and hides it.
    void PreLoadUI();
    // With asset packages running: every material re-bound to its shader by name, the sky on "Mobile/Skybox".
    void InitSceneShader();
    void InitAllControlsInScene();
    // The scene objects tagged "Fx" (collected on the first call) follow the player's scene-effect switch.
    void ProcessSceneEffectChange();
    void CloseSceneEffect();
    // The stage clock of the statistics: the whole seconds since the battle's start, until the final wave is
    // over. The display keeps it each frame; without a display the stage keeps it itself.
    void UpdateStageClock();

    std::string_view TypeName() const override { return "BattleStageControl"; }
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    eng::Routine CreateHUD();
    // The preload holder "Preload Prefab", made on first use far outside the stage.
    eng::GameObject* PreloadHolder();
    // A start that cannot go on: logged, the loading panel hidden, an OK box, back to the lobby.
    void AbortStart(const std::string& reason);

    // The stage in play: set in Awake, cleared when it leaves (OnDestroy, a scene change).
    static eng::Ref<BattleStageControl> current_;
};
ENG_RECORD_DECLARE(BattleStageControl)
ENG_REGISTER_COMPONENT(BattleStageControl)

} // namespace Game
