#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/ui/NewLoadingPanel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace eng {
class GameObject;
class SceneLoadOperation;
} // namespace eng

namespace Game {

class LoadLevelInfo;
struct StartupSteps;

// The scene-change driver on the client object: every change of scene goes through LoadLevelAsync, which keeps
// the load as CurrentLevelInfo, tears the old scene's panels down, clears the asset caches and releases the
// packages (not on a restart), shows the loading panel, loads the scene's package when running from packages and
// loads the engine scene while publishing LoadProgress. On top of it the roads back to the lobby and back to the
// login scene. So far without the stage entry checks and the colour-block fades. Main thread only.
class StageControl : public eng::Component {
public:
    static constexpr const char* LobbySceneName = "lobby";
    static constexpr const char* LoginSceneName = "login";
    // The login road's timer, ended when the next scene has loaded.
    static constexpr const char* LoginEnterGameTimer = "LoginEnterGame";
    static constexpr const char* UnloadAllAssetBundleTimer = "UnloadAllAssetBundle";

    using LoadingType = NewLoadingPanel::LoadingType;
    // Receives whether the load was started.
    using LoadCallback = std::function<void(bool)>;

    // The load that was started last; it describes the running scene until the next load starts.
    std::shared_ptr<LoadLevelInfo> CurrentLevelInfo;
    // True from the start of the engine load until it has finished.
    bool IsLoadLevelAsync = false;
    // 0 when the engine load starts, its progress every 0.2 s, 1 when done.
    float LoadProgress = 0;
    // The level design a room handed over for its battle; used by the next NowLevelDesign only.
    std::string RoomLevelDesignName;

    // Leaves the battle for the lobby. Default (unset): BackLobbyScene with no panel to reopen.
    static inline std::function<void()> BackLobby;

    // Adds this component to the client object when it is made (before any component added earlier), and binds
    // the scene table's load.
    static void Install(StartupSteps& steps);
    // The client object's scene-change driver, or null.
    static StageControl* Instance();

    // The one entry to a scene change: refused (callback false) unless the client is ready and no load runs;
    // otherwise the load starts and the callback receives true. CheckPatch has no effect.
    void LoadLevelAsync(std::shared_ptr<LoadLevelInfo> inNextSceneInfo, LoadingType inLoadingType, bool CheckPatch,
                        bool IsRestart, LoadCallback inCallBack);
    // Starts a load without checks.
    void StartLoadLevelAsync(std::shared_ptr<LoadLevelInfo> inNextSceneInfo, LoadingType inLoadingType, bool IsRestart);
    // Loads the lobby scene "lobby" (loading type Random) with the panel to reopen there.
    void BackLobbyScene(const std::string& inUIFunction, bool CheckPatch, LoadCallback inCallBack);
    // Loads the current stage's next stage (the first of its NextIDs) with the panel to reopen in the lobby
    // afterwards. Without one an OK box ("UI_MsgBox_NoNextScene") returns to the lobby and the callback is not
    // called; a next stage whose feature switches are off answers false. So far without the role and level
    // checks of the stage entry.
    void LoadNextScene(const std::string& inUIFunction, LoadCallback inCallBack);
    // Loads the login scene "login" (loading type Random); the answer is not reported.
    void BackToLogin();
    // The last started load has finished and its scene is the active one.
    bool IsLevelLoaded() const;
    // The level design of the stage being played: the room's (once), else one of the scene row's level designs
    // drawn from the shared generator, else empty.
    std::string NowLevelDesign();

    // True when there is no current level, its role list has fewer than two entries, it is a fight against
    // stored teams, or it forbids changing the helper and the account owns fewer than three roles.
    bool IsNoChangeHelper() const;
    // Asks "UI_MsgBox_BackToLobby" (title "UI_MsgBox_Confirm") with Yes and No; Yes returns to the lobby.
    void ProcessAskBackLobby(const std::string& inText);
    // Runs BackLobby, else the client object's BackLobbyScene.
    static void GoBackLobby();

    std::string_view TypeName() const override { return "StageControl"; }
    bool WantsUpdate() const override { return false; }

private:
    eng::Routine CoLoadLevel(LoadingType inLoadingType, bool IsRestart);

    std::shared_ptr<eng::SceneLoadOperation> async_;
};
ENG_REGISTER_COMPONENT(StageControl)

} // namespace Game
