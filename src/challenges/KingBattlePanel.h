#pragma once

#include <functional>
#include <vector>

#include "core/ui/PanelKit.h"
#include "rooms/KingScoreRecord.h"

namespace Game {

class KingFightScoresData;
class NetBattleMessagePanel;

// The overlay of every real-time room battle: its player rows (one score record per member, in display order)
// with the quick battle messages beside them (its child "NetBattleMessagePanel").
class KingBattlePanel final : public Panel<KingBattlePanel> {
public:
    static constexpr const char* Name = "UI/Activity/KingBattlePanel";
    // Score units of a full bar in the HP display.
    static constexpr int HPRateBase = 10000;
    // Frames after a request before the texts are refreshed.
    static constexpr int DrawCallTextFrames = 2;

    eng::Ref<Game::NetBattleMessagePanel> NetBattleMessagePanel;
    // The row objects, each with the texts "Name" and "Score"; rows without a record are hidden.
    std::vector<eng::Ref<eng::GameObject>> PlayerRows;
    // The player rows in display order.
    std::vector<KingScoreRecord> ScoreRecords;
    // The own fighter's return countdown (hidden while none runs).
    eng::Ref<eng::ui::Text> CountDownText;
    // Whole seconds the countdown still shows; 0 when none runs.
    int CountDownLeft = 0;

    // Gets the overlay (loading it when needed), activates it and calls back with it; null when it cannot open.
    static void ShowKingBattlePanel(std::function<void(KingBattlePanel*)> inCallback);
    // The same without activating it.
    static void GetKingBattlePanel(std::function<void(KingBattlePanel*)> inCallback);

    // Shows the members of a score table, highest score first when asked (else in the table's order), then redraws
    // the quick-message bubbles beside them.
    void ShowKingScoreData(const KingFightScoresData& inScores, bool inSort);
    // Shows each member's HP share (its score in units of HPRateBase) as a percentage, in the table's order.
    void ShowHPData(const KingFightScoresData& inScores);
    // Shows a countdown of whole seconds, one less each second; a new one replaces a running one.
    void StartCountDown(int inSeconds);
    // Redraws every text of the overlay two frames from now (requests meanwhile share the one redraw). Nothing
    // while the overlay is hidden.
    void StartDrawCallTextProcess();
    bool IsDrawCallTextPending() const { return drawCallTextPending_; }

    // A hidden overlay's routines stop: a later request starts a new redraw.
    void OnDisable() override { drawCallTextPending_ = false; }

private:
    void DrawPlayerRows(bool inAsShare = false);
    eng::Routine CoDrawCallText();
    eng::Routine CoCountDown(int inSerial);

    bool drawCallTextPending_ = false;
    int countDownSerial_ = 0;
};
ENG_RECORD_DECLARE(KingBattlePanel)
ENG_REGISTER_COMPONENT(KingBattlePanel)

} // namespace Game
