#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ui/NewLoadingPanel.h"

namespace Game {

class ActivityStaticData;
class LoadLevelInfo;
class RoleData;
class SceneStaticData;

// The way into a stage and out of it for every folder that is not the stage keeper: enter a scene with its loading
// info (the stage row, the team, the panel to reopen in the lobby) or through the team screen (and what it holds), the
// entry checks of a stage row, restart, the next stage, back to the lobby or the login, and what the running load says
// (its loading info, its level design, its team). The battle and the screens call it; progression installs the
// scene-change driver's (ProgressionStageEntry). A client service (ClientServices). Main thread only.
class StageEntry {
public:
    static constexpr std::string_view ServiceName = "StageEntry";
    class Default;

    // The engine scenes of the lobby and the login.
    static constexpr const char* LobbySceneName = "lobby";
    static constexpr const char* LoginSceneName = "login";
    // The login road's timer, ended when the next scene has loaded.
    static constexpr const char* LoginEnterGameTimer = "LoginEnterGame";

    using LoadingType = NewLoadingPanel::LoadingType;
    // Receives whether the load was started (for a check: whether to go on).
    using Answer = std::function<void(bool)>;

    virtual ~StageEntry() = default;

    // ---- entering ----
    // Loads the scene of `level` behind the loading panel of that type, after the entry checks (none for a
    // developer entry, nor for the lobby and login scenes). Refused (false) while another load runs.
    virtual void Enter(std::shared_ptr<LoadLevelInfo> level, LoadingType loading, Answer answer) = 0;
    // The entry checks of a stage row for `multiplier` entries (bag, cost item, level, event plays, daily entries,
    // energy, the event being open): true to enter; a refusal answers false, or, for an energy shortfall, opens
    // the purchase popup and gives no answer. `uiFunction` is the lobby panel to reopen after a refusal outside it.
    virtual void CheckLimit(const std::shared_ptr<SceneStaticData>& scene, const std::string& uiFunction,
                            int multiplier, Answer answer) = 0;
    // The paid-extra-plays offer of an activity with that message and button text: true when one more play was
    // bought. With `cancelButtonSwapped` the refusal button is hidden and OK, which also refuses, shown instead.
    virtual void OfferExtraPlays(const std::shared_ptr<ActivityStaticData>& activity, const std::string& message,
                                 const std::string& buttonText, Answer answer, bool cancelButtonSwapped) = 0;
    // The newcomer scene road: the newcomer record first, then the scene with the account's first role.
    virtual void EnterNewcomerScene(const std::string& sceneId) = 0;
    // Adds the account's first role, without a pet, to a load that has no role yet.
    virtual void AddFirstRole(LoadLevelInfo& level) = 0;
    // The roles the team screen would take into `scene` (the team, then the helpers), answered once the screen is
    // ready (asynchronously); none without a scene or a team screen. The screen stays hidden.
    using RolesAnswer = std::function<void(std::vector<std::shared_ptr<RoleData>>)>;
    virtual void TeamRolesFor(std::shared_ptr<SceneStaticData> scene, RolesAnswer answer) = 0;
    // Enters `scene` through the hidden team screen with its team, behind the connection overlay (a room's
    // battle once the room has started); nothing without a team screen.
    virtual void EnterWithTeamScreen(std::shared_ptr<SceneStaticData> scene) = 0;
    // The role ids of the team screen's team as it stands (the helpers left out), answered once the screen is
    // ready (asynchronously); no answer without a team screen.
    using RoleIdsAnswer = std::function<void(std::vector<std::string>)>;
    virtual void ChosenTeamRoleIds(RoleIdsAnswer answer) = 0;
    // Hides the team screen (made first when its canvas has not made it yet); nothing without a canvas.
    virtual void HideTeamScreen() = 0;
    // Whether the last entry through the team screen had continuous fight on.
    virtual bool ContinuousFightChosen() const = 0;
    // Plays the current stage again with the preset's team; the entry checks run again.
    virtual void Restart(const std::string& uiFunction, Answer answer) = 0;
    // Loads the current stage's next stage, or explains why not and returns to the lobby.
    virtual void EnterNextStage(const std::string& uiFunction, Answer answer) = 0;

    // ---- leaving ----
    // Loads the lobby scene with the panel to reopen there (empty: none).
    virtual void BackToLobby(const std::string& uiFunction, Answer answer) = 0;
    // Leaves the battle for the lobby the way the client goes back from a battle.
    virtual void LeaveBattle() = 0;
    // Asks whether to go back to the lobby; yes goes back with `uiFunction` to reopen and resumes normal time.
    virtual void AskBackToLobby(const std::string& uiFunction) = 0;
    virtual void BackToLogin() = 0;

    // ---- the running load ----
    // The load started last (it describes the running scene until the next starts); none before the first.
    virtual std::shared_ptr<LoadLevelInfo> CurrentLevel() const = 0;
    // The same load without a share of it, for the questions asked on every hit; valid while it is the running
    // load. The default asks CurrentLevel, whose holder keeps the load.
    virtual LoadLevelInfo* CurrentLevelInfo() const { return CurrentLevel().get(); }
    // The load started last has finished and its scene is the active one.
    virtual bool IsLoaded() const = 0;
    // Makes `level` the running load without loading a scene (a story shown over the lobby).
    virtual void SetCurrentLevel(std::shared_ptr<LoadLevelInfo> level) = 0;
    // The running load's panel to reopen in the lobby; none without a load (writing then does nothing).
    virtual std::optional<std::string> OpenUIFunction() const = 0;
    virtual void SetOpenUIFunction(const std::string& uiFunction) = 0;
    // The level design to load into the battle scene: the room's choice (once), else the stage row's.
    virtual std::string LevelDesign() = 0;
    // The role ids of the running team: the controlled role, then every helper.
    virtual std::vector<std::string> TeamRoleIds() const = 0;
    virtual bool CanPause() const = 0;
    // The running stage is the newcomer scene.
    virtual bool IsNewcomerScene() const = 0;
    // Whether a stage of the activity was entered today (game clock).
    virtual bool EnteredActivityToday(const std::string& activityId) const = 0;
};

// No stage keeper: every entry and check is refused (false), nothing loads, and there is no running load.
class StageEntry::Default final : public StageEntry {
public:
    void Enter(std::shared_ptr<LoadLevelInfo>, LoadingType, Answer answer) override { Refuse(answer); }
    void CheckLimit(const std::shared_ptr<SceneStaticData>&, const std::string&, int, Answer answer) override {
        Refuse(answer);
    }
    void OfferExtraPlays(const std::shared_ptr<ActivityStaticData>&, const std::string&, const std::string&,
                         Answer answer, bool) override {
        Refuse(answer);
    }
    void EnterNewcomerScene(const std::string&) override {}
    void AddFirstRole(LoadLevelInfo&) override {}
    void TeamRolesFor(std::shared_ptr<SceneStaticData>, RolesAnswer answer) override {
        if (answer) answer({});
    }
    void EnterWithTeamScreen(std::shared_ptr<SceneStaticData>) override {}
    void ChosenTeamRoleIds(RoleIdsAnswer) override {}
    void HideTeamScreen() override {}
    bool ContinuousFightChosen() const override { return false; }
    void Restart(const std::string&, Answer answer) override { Refuse(answer); }
    void EnterNextStage(const std::string&, Answer answer) override { Refuse(answer); }
    void BackToLobby(const std::string&, Answer answer) override { Refuse(answer); }
    void LeaveBattle() override {}
    void AskBackToLobby(const std::string&) override {}
    void BackToLogin() override {}
    std::shared_ptr<LoadLevelInfo> CurrentLevel() const override { return nullptr; }
    bool IsLoaded() const override { return false; }
    void SetCurrentLevel(std::shared_ptr<LoadLevelInfo>) override {}
    std::optional<std::string> OpenUIFunction() const override { return std::nullopt; }
    void SetOpenUIFunction(const std::string&) override {}
    std::string LevelDesign() override { return {}; }
    std::vector<std::string> TeamRoleIds() const override { return {}; }
    bool CanPause() const override { return false; }
    bool IsNewcomerScene() const override { return false; }
    bool EnteredActivityToday(const std::string&) const override { return false; }

private:
    static void Refuse(const Answer& answer) {
        if (answer) answer(false);
    }
};

} // namespace Game
