#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/ui/PanelKit.h"
#include "engine/routine/Routine.h"
#include "progression/ui/EndGameRewardRoleExpObject.h"

namespace Game {

class ActivityEndGameSetting;
class BattleStageControl;
class SceneResultData;
class SceneStaticData;
class WWWError;

// The stage-clear screen with the rewards ("UI/Stage/EndGameRewardUIControl"). Show sends the end-of-stage request
// (or takes a room battle's reply) and keeps the panel hidden until the answer; then it shows the account's level and
// experience, a bar per team role the account owns, the dropped items, a text about a feature the first clear opens,
// and the buttons: back to the lobby, restart, next stage and continuous fight. A failed request shows an error box
// whose answer goes back to the lobby.
class EndGameRewardUIControl final : public Panel<EndGameRewardUIControl> {
public:
    static constexpr const char* Name = "UI/Stage/EndGameRewardUIControl";
    // What the lobby reopens after a battle: the chapter stage list at the scene id that follows.
    static constexpr const char* NextStageFunction = "NextStage-";

    enum class EButtonType { BackLobby = 0, ReStart = 1, Next = 2 };

    std::string WinSound = "music_win";
    std::shared_ptr<Game::ActivityEndGameSetting> ActivityEndGameSetting;
    // Run when a button leaves the screen.
    std::function<void()> CloseCallback;
    // The reply being shown.
    std::shared_ptr<SceneResultData> SceneDropData;
    // The account had no star on this scene before this play.
    bool FirstPassScene = true;

#define GC_END_GAME_REWARD_UI_CONTROL_FIELDS(F)                                                                        \
    F(eng::Ref<eng::ui::Text>, TitleText, AccountLevelText)                                                            \
    F(eng::Ref<eng::ui::Image>, AccountExpBar)                                                                         \
    F(eng::Ref<eng::ui::Text>, AccountExpText, AccountAddExpText)                                                      \
    /* Slot 0 for the controlled role, slots 1 to n for the helpers in team order. */                                  \
    F(std::vector<eng::Ref<Game::EndGameRewardRoleExpObject>>, RoleExpList)                                            \
    F(eng::Ref<eng::ui::RecyclingList>, ItemScrollRect)                                                                \
    F(eng::Ref<eng::GameObject>, ItemCell, DamageObj)                                                                  \
    F(eng::Ref<eng::ui::Text>, DamageText)                                                                             \
    F(eng::Ref<eng::GameObject>, OpenSystemObj)                                                                        \
    F(eng::Ref<eng::ui::Text>, OpenSystemText)                                                                         \
    F(eng::Ref<eng::GameObject>, ButtonObj)                                                                            \
    F(eng::Ref<eng::ui::Button>, LobbyButton, NextButton, ReStartButton, ContinuousFightButton)                        \
    F(eng::Ref<eng::ui::Text>, ReStartEnergyText)
    ENG_DECLARE_FIELDS(GC_END_GAME_REWARD_UI_CONTROL_FIELDS)
    // The battle that was won; none once it is gone.
    eng::Ref<BattleStageControl> Battle;

    // Opens the screen on the main canvas for the won battle and shows it without a room setting; tells analytics of
    // the win.
    static void ShowPanel(BattleStageControl* battle);
    // True while the panel is registered on the main canvas.
    static bool IsShow();
    // The lobby function a button passes on: "NextStage-" and the scene whose stage list to reopen, or empty.
    // BackLobby and Next name the next scene (Next always, BackLobby on a first clear) or this one, for a normal
    // battle outside events; ReStart names the current scene for any normal battle.
    static std::string OpenFunction(EButtonType inType, const SceneStaticData& inScene, bool inFirstPass,
                                    const std::string& inCurrentSceneID);
    // A fraction as a percentage with at most two decimals and "%" (0.125 gives "12.5%").
    static std::string PercentText(float inFraction);

    // Starts a showing: the buttons from the stored record as it was before this play, then the result is sent
    // (or a room battle's reply taken); the panel stays hidden until the answer.
    void Show(std::shared_ptr<Game::ActivityEndGameSetting> inSetting, std::function<void()> inCloseCallback);
    // The end-of-stage reply: an error box that leads back to the lobby, or the rewards.
    void OnEndGameResult(std::shared_ptr<WWWError> inError, std::shared_ptr<SceneResultData> inResult);

    void OnClickLobby() {
        OnClickButton(EButtonType::BackLobby);
    }
    void OnClickReStart() {
        OnClickButton(EButtonType::ReStart);
    }
    void OnClickNext() {
        OnClickButton(EButtonType::Next);
    }
    void OnClickButton(EButtonType inType);
    // Battle-pass members restart in continuous fight; others are offered the battle pass.
    void OnContinuousFightButton();

protected:
    void OnAwake() override;

private:
    void SendResult();
    void ShowResult();
    eng::Routine ProcessShow();
    void FillAccount();
    // Fills the slot of a team role (slot index) or of a helper (slot index + 1) when no filter is given or the
    // filter holds the role's character id.
    void ProcessAddExp(int inIndex, bool inIsHelper, const std::set<std::string>* inFilter);
    void FillItemCell(eng::GameObject& cell, int index);
    void ShowAgainWhenRefused(bool started);
};
ENG_RECORD_DECLARE(EndGameRewardUIControl)
ENG_REGISTER_COMPONENT(EndGameRewardUIControl)

} // namespace Game
