#pragma once

#include <string>
#include <vector>

#include "core/ui/PanelKit.h"
#include "engine/routine/Routine.h"
#include "progression/ui/widgets/StarConditionControl.h"

namespace Game {

class BattleStageControl;

// The stage-clear screen ("UI/Stage/EndGameStarUIControl"): the stage's name, play time and best combo, then its
// star conditions one by one with each star's reward and a mark on the stars met for the first time. It readies
// the reward screen hidden while the stars play and opens it on continue (by itself in continuous fight).
class EndGameStarUIControl final : public Panel<EndGameStarUIControl> {
public:
    static constexpr const char* Name = "UI/Stage/EndGameStarUIControl";

    std::string WinSound = "music_win";
#define GC_END_GAME_STAR_UI_CONTROL_FIELDS(F)                                                                          \
    F(eng::Ref<eng::ui::Text>, TitleText, TimeText, HitText)                                                           \
    /* One condition row, one animation, one new-reward mark and one reward count per star. */                         \
    F(std::vector<eng::Ref<Game::StarConditionControl>>, StarList)                                                     \
    F(std::vector<eng::Ref<eng::GameObject>>, StarAnimationList, DiamondList)                                          \
    F(std::vector<eng::Ref<eng::ui::Text>>, DiamondTextList)                                                           \
    /* Three images per star: star i shows its reward icon in entries 3i, 3i + 1 and 3i + 2. */                        \
    F(std::vector<eng::Ref<eng::ui::Image>>, ItemImage)
    ENG_DECLARE_FIELDS(GC_END_GAME_STAR_UI_CONTROL_FIELDS)
    float ShowStarDeltaTime = 2;
    float StarInterval = 0.5f;
    eng::Ref<eng::GameObject> PerfectObj;
    eng::Ref<eng::GameObject> ClearObj;
    eng::Ref<eng::GameObject> ClickObj;
    eng::Ref<eng::ui::Button> ContinueButton;
    float ContinuousFightWaitTime = 3;
    // The battle that was won; none once it is gone.
    eng::Ref<BattleStageControl> Battle;

    // Opens the screen on the main canvas for the won battle.
    static void ShowPanel(BattleStageControl* battle);
    // True while the panel is registered on the main canvas.
    static bool IsShow();
    // The play time as minutes and seconds, each at least two digits, joined by ":" (3725 gives "62:05").
    static std::string TimeString(int inSeconds);
    // The continue button: hides the screen and opens the reward screen on the main canvas.
    void OnContinue();

    void OnEnable() override;

protected:
    void OnAwake() override;

private:
    eng::Routine ShowStar();
    void ShowStarReward(std::size_t star, const std::string& itemId);

    // Enabled and not yet handed its battle: the opener starts the stars once it has.
    bool showPending_ = false;
};
ENG_RECORD_DECLARE(EndGameStarUIControl)
ENG_REGISTER_COMPONENT(EndGameStarUIControl)

} // namespace Game
