#pragma once

#include "stage/StageEntry.h"

namespace Game {

class ClientServices;

// The way into and out of a stage through the client object's scene-change driver (StageControl). Without a client
// object or its driver an entry, a check or a return is refused (false) with a warning, and there is no running
// load. The team screen's part (the team's roles, the entry through it, its continuous-fight choice) is answered by
// the team screens' half (ui/team/StageEntryScreens.cpp), which Install sets; installed by StageControl::Install.
class ProgressionStageEntry : public StageEntry {
public:
    // Sets the whole answer, this half with the screens' one (defined with the screens).
    static void Install(ClientServices& services);

    void Enter(std::shared_ptr<LoadLevelInfo> level, LoadingType loading, Answer answer) override;
    void CheckLimit(const std::shared_ptr<SceneStaticData>& scene, const std::string& uiFunction, int multiplier,
                    Answer answer) override;
    void OfferExtraPlays(const std::shared_ptr<ActivityStaticData>& activity, const std::string& message,
                         const std::string& buttonText, Answer answer, bool cancelButtonSwapped) override;
    void EnterNewcomerScene(const std::string& sceneId) override;
    void AddFirstRole(LoadLevelInfo& level) override;
    void Restart(const std::string& uiFunction, Answer answer) override;
    void EnterNextStage(const std::string& uiFunction, Answer answer) override;

    void BackToLobby(const std::string& uiFunction, Answer answer) override;
    void LeaveBattle() override;
    void AskBackToLobby(const std::string& uiFunction) override;
    void BackToLogin() override;

    std::shared_ptr<LoadLevelInfo> CurrentLevel() const override;
    LoadLevelInfo* CurrentLevelInfo() const override;
    bool IsLoaded() const override;
    void SetCurrentLevel(std::shared_ptr<LoadLevelInfo> level) override;
    std::optional<std::string> OpenUIFunction() const override;
    void SetOpenUIFunction(const std::string& uiFunction) override;
    std::string LevelDesign() override;
    std::vector<std::string> TeamRoleIds() const override;
    bool CanPause() const override;
    bool IsNewcomerScene() const override;
    bool EnteredActivityToday(const std::string& activityId) const override;
};

} // namespace Game
