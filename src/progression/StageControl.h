#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ui/NewLoadingPanel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/routine/Routine.h"
#include "stage/StageEntry.h"

namespace eng {
class GameObject;
class SceneLoadOperation;
} // namespace eng

namespace Game {

class ActivityStaticData;
class BattleHold;
class LoadLevelInfo;
class NewStoreStaticData;
class SceneData;
class ItemStaticData;
class SceneStaticData;
class ClientServices;

// The scene-change driver on the client object: every change of scene goes through LoadLevelAsync, which runs the
// entry checks (unless a developer entry), keeps the load as CurrentLevelInfo, tears the old scene down, fades the
// colour block in, releases the asset caches and packages (not on a restart) and unused assets, shows the loading
// panel, fades out and loads the engine scene while publishing LoadProgress. On top of it the standard roads: back
// to the lobby or the login scene, restart, next stage and the newcomer scene. Main thread only.
class StageControl : public eng::Component {
public:
    static constexpr const char* LobbySceneName = StageEntry::LobbySceneName;
    static constexpr const char* LoginSceneName = StageEntry::LoginSceneName;
    static constexpr const char* LoginEnterGameTimer = StageEntry::LoginEnterGameTimer;
    static constexpr const char* UnloadAllAssetBundleTimer = "UnloadAllAssetBundle";
    // Prefix of the stored day on which an activity was last entered.
    static constexpr const char* AcitivityEnterKey = "AcitivityEnterKey";
    // The stored number of the team preset in use.
    static constexpr const char* TeamUseKey = "TeamUse";

    using LoadingType = NewLoadingPanel::LoadingType;
    // Receives whether the load was started.
    using LoadCallback = std::function<void(bool)>;

    // The load that was started last; it describes the running scene until the next load starts.
    std::shared_ptr<LoadLevelInfo> CurrentLevelInfo;
    // True from the start of the engine load until it has finished.
    bool IsLoadLevelAsync = false;
    // 0 when the engine load starts, its progress every 0.2 s, 1 when done.
    float LoadProgress = 0;

    // Registers the component (the client object adds it itself when it is made), binds the scene tables' loads and
    // installs the way into a stage through the client object's driver (StageEntry: ProgressionStageEntry).
    static void Install(ClientServices& services);
    // The client object's scene-change driver, or null.
    static StageControl* Instance();

    // The one entry to a scene change: refused (callback false) unless the client is ready and no load runs; a
    // developer entry starts at once; otherwise the entry checks decide. CheckPatch has no effect.
    void LoadLevelAsync(std::shared_ptr<LoadLevelInfo> inNextSceneInfo, LoadingType inLoadingType, bool CheckPatch,
                        bool IsRestart, LoadCallback inCallBack);
    // Starts a load without checks.
    void StartLoadLevelAsync(std::shared_ptr<LoadLevelInfo> inNextSceneInfo, LoadingType inLoadingType, bool IsRestart);
    // The entry checks of a stage row, in order: bag, cost item, level, event plays, daily entries, energy (times
    // the multiplier), the event being open. None (the lobby and login scenes) and no account pass. The callback
    // receives true to enter; a refusal box's OK gives false (back to the lobby first when outside it); an energy
    // shortfall opens the purchase popup and gives no answer.
    void CheckLimit(const std::shared_ptr<SceneStaticData>& inStaticData, const std::string& inUIFunction,
                    int inMultiplier, LoadCallback inCallBack);
    // The common end of a refusal: outside the lobby go back to it with the panel to reopen; then false.
    void ProcessCheckStageLimitFail(const LoadCallback& inCallBack, const std::string& inUIFunction);
    // False only when the account's bag is full.
    static bool CheckBag();
    // Whether the next entry's cost item is owned in the needed count (true without a cost item); outItem names
    // the needed item whenever there is one.
    static bool CheckSceneCostItem(const SceneStaticData& inStaticData, std::shared_ptr<ItemStaticData>& outItem);
    // The energy check: true when the energy covers the entries; otherwise the purchase popup when the energy
    // product is affordable, else the box "UI_MsgBox_EnergyNotEnough"; both give false.
    void CheckEnerge(const std::shared_ptr<SceneStaticData>& inStaticData, int inTimes, LoadCallback inCallBack);
    // The event check: true without an event; an open event whose previous stage (if any) has a star goes on to
    // the play count; otherwise the box "UI_Activity_CantPlay", then false.
    void CheckActivity(const std::shared_ptr<SceneStaticData>& inStaticData, LoadCallback inCallBack);
    // The event play count: when the stage's event counts plays on entry and the player's record has none left,
    // the paid extra plays are offered when one more may be bought and the premium currency covers it (the
    // answer is the offer's), else the box "UI_Activity_NoCount", then false. True otherwise.
    void CheckActivityCountWhenEnterScene(const std::shared_ptr<SceneStaticData>& inStaticData,
                                          LoadCallback inCallBack);
    // The paid-extra-plays offer box with the given message and button text; Yes buys one more play of the
    // activity (true when the request succeeds), any other answer gives false. theResetCost is not read. With
    // isCancelButtonChangeOrder the refusal button is hidden and OK, which also refuses, shown in its place.
    void CheckActivityCount(const std::shared_ptr<ActivityStaticData>& inActivityData, const std::string& inMessage,
                            const std::string& inGoldMessage, int theResetCost, LoadCallback inCallBack,
                            bool isCancelButtonChangeOrder);
    // False only when the stage's event counts plays on entry, the player's record has none left and no more may
    // be bought; true otherwise, also without an event or a record.
    static bool CheckActivityCount_IncludeGoldCount(const SceneStaticData& inStaticData);
    // Offers the energy product for premium currency ("UI_Store_AddEnergyConfirm" with its energy and price); Yes
    // buys it and answers whether the purchase succeeded, any other answer gives false.
    void CheckEnerge(const std::shared_ptr<NewStoreStaticData>& inStore, LoadCallback inCallBack);
    // The purchase popup for the stage: battle points for an event with co-operative rooms, else energy.
    static void ShowBuyEnergyPopup(const SceneStaticData& inStaticData);
    // Loads the lobby scene "lobby" (loading type Random) with the panel to reopen there.
    void BackLobbyScene(const std::string& inUIFunction, bool CheckPatch, LoadCallback inCallBack);
    // Loads the login scene "login" (loading type Random); the answer is not reported.
    void BackToLogin();
    // Restarts the current stage with the preset's roles (no pets, no friend); the entry checks run again.
    void ReloadNowScene(const std::string& inUIFunction, LoadCallback inCallBack);
    // Loads the current stage's next stage, or explains why not and returns to the lobby.
    void LoadNextScene(const std::string& inUIFunction, LoadCallback inCallBack);
    // The newcomer scene road: checks the account's newcomer record, then loads the scene with the first role.
    static void ChangeSceneInS_1(const std::string& inID);
    // Adds the account's first role, without a pet, to a load that has no role yet (the newcomer scenes' team).
    static void AddFirstRole(LoadLevelInfo& theLoadLevelInfo);
    // Fills a new load with the team preset in use; without one, the first starting role, saved as the preset.
    static void InitLoadLevelRole(LoadLevelInfo& theLoadLevelInfo);

    // The last started load has finished and its scene is the active one.
    bool IsLevelLoaded() const;
    // The level design to load into the battle scene: the room's choice (once), else the stage row's.
    std::string NowLevelDesign();
    // The role ids of the current team: the controlled role, then every helper.
    std::vector<std::string> GetCharacterGenres() const;
    // The account's record of the scene, or none.
    static std::shared_ptr<SceneData> GetSceneData(const std::string& inSceneID);
    // The current load's panel to reopen in the lobby; none without a current load (writing then does nothing).
    std::optional<std::string> OpenUIFunction() const;
    void SetOpenUIFunction(const std::string& inValue);
    // The current load's battle items as "-" joined ids.
    std::string UseItems() const;
    // The current load's role-switch cool-down bonus; 0 without one.
    int GetChangeCDTime() const;
    bool CanBattlePause() const;
    bool IsFristScene() const;
    // True when there is no current level, its role list has fewer than two entries, it is a fight against
    // stored teams, or it forbids changing the helper and the account owns fewer than three roles.
    bool IsNoChangeHelper() const;
    // Asks "UI_MsgBox_BackToLobby" (title "UI_MsgBox_Confirm") with Yes and No; Yes returns to the lobby with inText
    // as the panel to reopen and resumes normal time.
    void ProcessAskBackLobby(const std::string& inText);
    // Leaves the battle for the lobby through the client's LobbyReturn.
    static void GoBackLobby();
    // The client object's BackLobbyScene with no panel to reopen (the stage driver's LobbyReturn).
    static void BackLobbySceneOnly();
    // The client object's BackLobbyScene with a panel to reopen and no patch check; false without a StageControl.
    static void BackLobbySceneWith(const std::string& inUIFunction, LoadCallback inCallBack);

    // Whether a stage of the activity was entered today (game clock); the marker of today.
    static bool IsEnterActivityToday(const std::string& inActivityID);
    static void SetEnterAcitivityToday(const std::string& inActivityID);

    // The stored team memory, per account.
    static std::string LastSceneID();
    static void SetLastSceneID(const std::string& inValue);
    static int LastTeamSet();
    static void SetLastTeamSet(int inValue);
    static int LastPVPTeamSet();
    static void SetLastPVPTeamSet(int inValue);
    static std::string LastP1Genre();
    static void SetLastP1Genre(const std::string& inValue);
    static std::string LastP2Genre();
    static void SetLastP2Genre(const std::string& inValue);
    static std::string LastH1Genre();
    static void SetLastH1Genre(const std::string& inValue);
    static std::string LastH2Genre();
    static void SetLastH2Genre(const std::string& inValue);
    static std::string LastP1PetID();
    static void SetLastP1PetID(const std::string& inValue);
    static std::string LastP2PetID();
    static void SetLastP2PetID(const std::string& inValue);
    static std::string LastH1PetID();
    static void SetLastH1PetID(const std::string& inValue);
    static std::string LastH2PetID();
    static void SetLastH2PetID(const std::string& inValue);
    static std::string LastPVPP1Genre();
    static void SetLastPVPP1Genre(const std::string& inValue);
    static std::string LastPVPP1PetID();
    static void SetLastPVPP1PetID(const std::string& inValue);

    StageControl();
    ~StageControl() override;

    std::string_view TypeName() const override { return "StageControl"; }
    bool WantsUpdate() const override { return false; }

private:
    eng::Routine CoLoadLevel(LoadingType inLoadingType, bool IsRestart);
    // Reads the preset in use into the load: slot 0 as its role, slots 1 to 5 as helpers, all without pets.
    static void ReadTeamPreset(LoadLevelInfo& info);
    // The engine scene could not be loaded: the loading panel goes and the player lands in the lobby, or at the
    // login when the lobby itself failed.
    void OnSceneMissing(const std::string& levelName);

    std::shared_ptr<eng::SceneLoadOperation> async_;
    // The battle in play, as the battle's start and end tell it.
    std::shared_ptr<BattleHold> battle_;
};
ENG_REGISTER_COMPONENT(StageControl)

} // namespace Game
