#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/ui/PanelKit.h"
#include "engine/routine/Routine.h"

namespace Game {

class BattleStageControl;
class StageMissionControl;

// The defeat screen: a paid revive while revives are left, a restart where the scene allows it, the way back to the
// lobby and hint buttons that go back to the lobby and reopen a screen where the player can grow stronger. It
// pauses the game 1.5 seconds after it shows; every button that leaves it resumes the game.
class EndGameFailUIControl final : public Panel<EndGameFailUIControl> {
public:
    static constexpr const char* Name = "UI/Stage/EndGameFailUIControl";
    // Seconds of game time before the screen pauses the game.
    static constexpr float PauseDelay = 1.5f;

    // The music started when the screen shows.
    std::string FailSound = "music_fail";
    // Shown only while a revive is possible.
#define GC_END_GAME_FAIL_UI_CONTROL_FIELDS(F)                                                                          \
    F(eng::Ref<eng::GameObject>, ReviveButton)                                                                         \
    /* Shown when the scene allows restarts. */                                                                        \
    F(eng::Ref<eng::GameObject>, ReStartButton)                                                                        \
    F(eng::Ref<eng::ui::Button>, LobbyButton)                                                                          \
    /* The hint buttons and, at the same positions, their hint texts. */                                               \
    F(std::vector<eng::Ref<eng::ui::Button>>, HelpButtons)                                                             \
    F(std::vector<std::string>, HelpTexts)
    ENG_DECLARE_FIELDS(GC_END_GAME_FAIL_UI_CONTROL_FIELDS)
    // The opener's callback (may be empty), run when a button leaves the screen.
    std::function<void()> CloseCallback;
    // The battle that was lost; none once it is gone.
    eng::Ref<BattleStageControl> Battle;

    // Opens the screen on the main canvas for the lost battle with the opener's close callback; also refreshes the
    // gift store's triggers for a failed stage and reports the loss.
    static void ShowPanel(BattleStageControl* battle, std::function<void()> inCloseCallback);
    // Registered on the main canvas and its object active.
    static bool IsShow();
    // Deactivates the registered screen, if any.
    static void Hide();

    // The revive button: the revive panel while revives are left, else the box "UI_Revive_NoCount".
    void OnClickRevive();
    void OnClickReStart() {
        OnClickButton(true);
    }
    void OnClickLobby() {
        OnClickButton(false);
    }
    // Restart (true) or lobby (false): closes the level design, runs the close callback, reloads the scene or goes
    // back to the lobby (a normal battle reopens its chapter list at the scene), resumes the game and hides.
    void OnClickButton(bool restart);
    // A hint button: runs the close callback, prepares the lobby screens of the hint and goes back to the lobby.
    void OnClickHelp(const std::string& inHint);
    // Replaces the lobby's reopen list by the screens of the first word the hint contains: "Equip" the role menu,
    // "Store" the summon screen, "Rune" the everyday activity panel (online) and the scene list of the first
    // co-operative activity open to the account; other hints reopen nothing.
    static void SetFailbackUI(const std::string& inHint);

    void OnEnable() override;

protected:
    void OnAwake() override;

private:
    void ShowFirstFailReward();
    // The battle's statistics, or none.
    StageMissionControl* FailStats() const;
    eng::Routine ShowRoutine();
    // Enabled and not yet handed its battle: the opener starts the show routine once it has.
    bool showPending_ = false;
};
ENG_RECORD_DECLARE(EndGameFailUIControl)
ENG_REGISTER_COMPONENT(EndGameFailUIControl)

} // namespace Game
