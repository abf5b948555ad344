/*
 * Forwards each way a stage can end to the panel class that shows it, and installs that forwarding
 * as the client's StageOutcomes service. The object keeps no state: battles and callbacks pass
 * straight through to the screens.
 */
#include "progression/ProgressionStageOutcomes.h"

#include <memory>
#include <utility>

#include "core/ClientServices.h"
#include "progression/ui/EndGameFailUIControl.h"
#include "progression/ui/EndGameRewardUIControl.h"
#include "progression/ui/EndGameStarUIControl.h"
#include "progression/ui/ReviveUIControl.h"
#include "progression/ui/StoryEndGameUIControl.h"
#include "progression/ui/team/EnterSceneUIControl.h"

namespace Game {

namespace {

// A stage's end with progression's screens: the team screen's sweep and the defeat, victory, revive and story-end
// screens.
class StageOutcomeScreens final : public ProgressionStageOutcomes {
public:
    void Sweep(const std::string& sceneId, const std::string& usedItems, SweepAnswer answer) override {
        EnterSceneUIControl::SendSweep(sceneId, usedItems, std::move(answer));
    }
    void ShowDefeat(BattleStageControl* battle, std::function<void()> onClose) override {
        EndGameFailUIControl::ShowPanel(battle, std::move(onClose));
    }
    // With stars, the star screen comes first and opens the reward screen itself on continue;
    // without them the reward screen opens directly. Calling both here would show the rewards
    // twice.
    void ShowVictory(BattleStageControl* battle, bool withStars) override {
        if (withStars)
            EndGameStarUIControl::ShowPanel(battle);
        else
            EndGameRewardUIControl::ShowPanel(battle);
    }
    void ShowRevive(BattleStageControl* battle) override { ReviveUIControl::ShowPanel(battle); }
    // The callback receives true for going on and false for the lobby.
    void ShowStoryEnd(bool isBattleStory, bool singleButton, std::function<void(bool)> goOn) override {
        StoryEndGameUIControl::ShowPanel(isBattleStory, singleButton, std::move(goOn));
    }
};

} // namespace

// Stored under the base interface, so stage code can ask for StageOutcomes without knowing these
// screens.
void ProgressionStageOutcomes::Install(ClientServices& services) {
    services.Set<StageOutcomes>(std::make_shared<StageOutcomeScreens>());
}

} // namespace Game
