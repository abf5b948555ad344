#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "account/model/AccountManagers.h"
#include "core/StartupClient.h"
#include "engine/base/DateTime.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace Game {

class AccountData;
class AccountManager;
class BattleHold;
GC_ACCOUNT_MANAGERS(GC_ACCOUNT_MANAGER_DECLARE)
class CharacterData;
class CustomSetting;
class DataAnalysis;
class DBInfo;
class LocalNotificationNew;
class MobileAdsControl;
class NalvexControl;
class LevelEventStaticData;
class MessageBoxControl;
class SocialControl;
class StageControl;
class StoreControl;
class TeachingControl;

// The one persistent client object: a component on a scene object of its own, made the first time anything asks
// for Instance() and kept for the rest of the process. It holds the local settings and the account model, and
// its routine CoInit runs the start-up steps in order, each waiting for the one before: address override, login
// bulletin, streaming set-up, language texts, patch list and patches, design tables, and the login driver.
// Services of other folders are reached through the client services (ClientServices); the start-up steps see it
// as their StartupClient, and core base reaches it through the ClientObjectView service that its install sets.
// Main thread only.
class GameControl : public eng::Component, public StartupClient {
public:
    enum class GameState { NoneState = -1, LoginState = 0, LobbyState = 1, BattleState = 2 };
    // Engine layer numbers of the client's scenes and templates (3, 6 and 7 have no name).
    enum class LayerEnum {
        Default = 0,
        TransparentFX = 1,
        IgnoreRaycast = 2,
        Water = 4,
        UI = 5,
        StaticScene = 8,
        Enemy = 9,
        Missile = 10,
        Player = 11,
        EnemyMissile = 12,
        UIModel = 13,
        Deadbody = 14,
        EnemyBoss = 15,
        EnemyPlayer = 16,
        Particle = 17,
        Floor = 18,
        Wall = 19,
        Raycast = 20,
        BreakObject = 21,
        PickUpItem = 22,
        BreakObjectByEnemyMissile = 23
    };

    static constexpr const char* LanguageKey = "Language";
    static constexpr const char* StartInitTimer = "StartInit";
    // Android permission numbers the client asks for; the pre-login step asks for the first only.
    static inline std::vector<int> UsePermissionList{6, 5}; // READ_EXTERNAL_STORAGE, READ_PHONE_STATE

    GameControl();
    ~GameControl() override;

    // The client object, made on first use: a stray one found in the scene is destroyed, a persistent object
    // with a new GameControl is made, then the permission object, then Init runs. Null without an engine.
    static GameControl* Instance();
    // The client object when it exists; never makes one.
    static GameControl* Existing();
    // The existing client object's account model; null without either.
    static Game::AccountManager* HeldAccountManager();

    // One-time initialization (a second call does nothing); ends by starting CoInit.
    void Init();

    GameState CurrentGameState() const { return currentGameState_; }
    // Writing LoginState or LobbyState also sets IsLobbyEnter.
    void SetCurrentGameState(GameState state);

    // Sets InitLoadProgress and tells the client's InitLoadListener, when one is installed.
    void SetInitLoadProgress(float value) override;

    // True on a device; in the editor only with the build setting EditorRunAssetBundle.
    bool IsAssetBundleMode() const override;
    // Chooses the running version into Version and the account model's Version.
    void ResetVersion(bool DeleteOldFile) override;
    const std::string& RunningVersion() const override { return Version; }
    // Sets Version and the account model's Version.
    void SetRunningVersion(const std::string& version) override;
    // The account model's request layer; null without an account model.
    Game::HttpManager* RequestLayer() override;
    // Stores and switches the language, loading its texts when needed, and refreshes the localized components.
    eng::Routine ChangeLanguage(int inLanguage);
    // The stored language under "Language", else the build's default language.
    static int GetNowLanguage();

    // Named timers on real time: OnEndTime logs "<key> 花費時間 : <seconds>" and returns the seconds (0 for a key
    // never started).
    void OnStartTime(const std::string& inKey);
    double OnEndTime(const std::string& inKey);

    // The start-up steps.
    eng::Routine CoInit();
    eng::Routine CoChangeIP();
    eng::Routine CoLoadBulletin();
    eng::Routine CoInitPatch();
    eng::Routine LoadInitServerSetting();
    eng::Routine CoInitStaticData();
    eng::Routine PreLoadAssetBundle();

    // The bulletin panel of the bulletin step: closing it ends the step (close button or back key).
    bool IsLoginBulletinShown() const;
    void HideLoginBulletin();

    // An empty hook of the editor's table tools.
    void EditorRemoveResourcesStaticData() {}

    // ---- game state, back key, pause and quit ----
    // The per-frame work: the back key; then, once GameReady is set, the game time, the level-up check, the
    // statistics countdown and the developer overlays (F1 flips the loading log, F2 clears it).
    void Update() override;
    // The back key, by game state and the panels that are open (also called by the battle controls).
    void ProcessBackspace();
    // Opens the quit question, or answers No to the open one (the lobby's last resort on the back key).
    void ProcessBackQuitGame();
    // Asks whether to quit, pausing the game while the question is open; Yes quits. Any other answer puts back
    // the pause state from before the question. Two questions never stack.
    void QuitGame();
    // Quits the application at once.
    static void DirectQuitGame();
    // Game time stops (time scale 0) and runs again (time scale 1).
    static void PauseGame();
    static void ResumeGame();
    static bool IsPauseGame();
    // Opens the level-up panel once the account level has risen since the last check. The baseline is taken
    // anew whenever another account model or account is seen, so a re-login never compares against the level
    // of the account before it.
    void CheckAccountLevel();
    void ShowLevelUpUI();
    // Counts down by the fixed step and, outside a battle, sends the usage statistics every 60 units.
    void SendDataAnalysis();
    // The operating system paused or resumed the application: analytics is told; in a battle whose pause button
    // shows, the battle settings open.
    void OnApplicationPause(bool paused) override;
    // Vibrates the device count times, 0.5 s of game time apart.
    void Vibrate(int count);
    // The battle data of a team slot of the level being loaded; none for an empty slot.
    std::shared_ptr<CharacterData> GetCharacterDataBySelectIndex(int inIndex);
    // True while no client object exists.
    static bool IsNotInit_ForBot();
    // The scene-change driver, the shop's buy checks and the tutorial runner: the components Init added to the
    // client object, else (no Init, or the one added is gone) the one found on it, else null.
    Game::StageControl* StageControl() const;
    Game::StoreControl* StoreControl() const;
    Game::TeachingControl* TeachingControl() const;
    // The portal login controller: the component on the client object when the build allows the portal login
    // (added by Init), else the detached one made with the client object. Never null.
    Game::NalvexControl* NalvexControl() const;

    // The current account model's account (none before the first login reply) and managers; null while the
    // client object holds no account model. They follow the account model that is held now, also after the
    // login screen has replaced it.
    std::shared_ptr<Game::AccountData> AccountData() const;
#define GC_GAME_CONTROL_GETTER_NOGETTER(member, type)
#define GC_GAME_CONTROL_GETTER_GETTER(member, type) Game::type* member() const;
#define GC_GAME_CONTROL_GETTER(member, type, getter) GC_GAME_CONTROL_GETTER_##getter(member, type)
    GC_ACCOUNT_MANAGERS(GC_GAME_CONTROL_GETTER)
#undef GC_GAME_CONTROL_GETTER
#undef GC_GAME_CONTROL_GETTER_GETTER

    void OnDisable() override;
    bool WantsUpdate() const override {
        return true;
    }

    // The address override file's path: "<streaming>/assetbundle/ip.txt".
    static std::string AddressOverridePath();

    // The process-wide usage-statistics record; set by the first Init and kept for the whole process.
    static inline Game::DataAnalysis* DataAnalysis = nullptr;

    std::string Version;
    bool IsEnterLobbyByLogin = false;
    bool IsLobbyEnter = false;
    float InitLoadProgress = 0;
    bool IsSmartJoystickControl = true;
    bool IsShowMarquee = true;
    bool GameReady = false;
    bool IsNewAccount = false;
    bool IsShowLoginHello = true;
    eng::DateTime LastLoginTime;
    std::unique_ptr<Game::CustomSetting> CustomSetting;
    // What local settings of this client object tell it: each change of the overlay, joystick and marquee switches,
    // which it keeps copies of (the fields below).
    std::function<void(std::string_view key, bool value)> LocalSwitchListener();
    // The game server confirmed in the server list; none until one is confirmed.
    std::shared_ptr<Game::DBInfo> SelectDBInfo;
    std::unique_ptr<Game::SocialControl> SocialControl;
    std::unique_ptr<Game::AccountManager> AccountManager;
    bool IsInit = false;
    std::map<std::string, double> StartTimeMap;
    bool IsSDKChangeAccount = false;
    // Added by the login driver after the first login (the notification component on the client object, the
    // advertising-id reader on its own persistent object when adverts are on); none before.
    eng::Ref<Game::LocalNotificationNew> LocalNotificationControl;
    eng::Ref<Game::MobileAdsControl> MobileAdsControl;
    bool IsShowFPS = false;
    bool IsShowLoadingLog = false;
    bool IsShowLL_GameObject = true;
    bool IsShowLL_AudioClip = true;
    bool IsShowLL_Texture2D = true;
    bool IsShowLL_Sprite = true;
    bool IsShowLL_AnimationEvent = true;
    bool IsShowBattlePass = false;
    bool _ShowLevelUpUI = false;
    int LastAccountLevel = 0;
    bool IsQuitGame = false;
    float _DataSyncTime = 0;
    // The open quit question, or none.
    eng::Ref<MessageBoxControl> QuitGameMsgBox;
    // The level-table rows of the old and the new account level of the pending level-up.
    std::shared_ptr<LevelEventStaticData> _LastLevel;
    std::shared_ptr<LevelEventStaticData> _NowLevel;

private:
    eng::Routine CoVibrate(int count);
    // Keeps the copies of the local settings' overlay, joystick and marquee switches.
    void MirrorSwitch(std::string_view key, bool value);
    // Adds the scene-change driver, the shop's buy checks and the tutorial runner, in that order, and holds them.
    void AddOwnComponents();

    // The account model and account whose level LastAccountLevel follows.
    const Game::AccountManager* levelAccountModel_ = nullptr;
    std::optional<std::string> levelAccountID_;
    // Game time was paused before the quit question opened.
    bool pausedBeforeQuit_ = false;
    // The portal login controller made with the client object, and the component that replaces it.
    std::unique_ptr<Game::NalvexControl> detachedNalvex_;
    eng::Ref<Game::NalvexControl> nalvexComponent_;
    // The components added by Init.
    eng::Ref<Game::StageControl> stageControl_;
    eng::Ref<Game::StoreControl> storeControl_;
    eng::Ref<Game::TeachingControl> teachingControl_;
    GameState currentGameState_ = GameState::NoneState;
    // The battle in play, as the battle's start and end tell it: the pause, the back key, the level-up panel and
    // the analysis upload ask it.
    std::shared_ptr<BattleHold> battle_;
};

} // namespace Game
