#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/PanelKit.h"
#include "rooms/data/KingScoreRecord.h"

namespace Game {

class KingFightScoresData;
class KingPlayerScoreBar;
class NetBattleMessagePanel;
class PVERankDataList;
class TextDrawCallControl;

// The overlay of every real-time room battle: a column of bars, one per member (its score, HP share or damage
// share), the own name coloured, each member's connection state, the current king's marker, the king fights'
// title, the revive countdown, and the quick battle messages beside the bars (its child "NetBattleMessagePanel").
// Bars are made from the hidden template on demand and reused by every display.
class KingBattlePanel final : public Panel<KingBattlePanel> {
public:
    static constexpr const char* Name = "UI/Activity/KingBattlePanel";
    // Score units of a full bar in the HP display.
    static constexpr int HPRateBase = 10000;
    // Frames after a request before the texts are refreshed.
    static constexpr int DrawCallTextFrames = 2;
    static constexpr const char* OwnNameStart = "<color=#F9B4AC>";
    static constexpr const char* OwnNameEnd = "</color>";

#define GC_KING_BATTLE_PANEL_FIELDS(F)                                                                                 \
    F(eng::Ref<eng::GameObject>, Title, CountDownPanel)                                                                \
    F(eng::Ref<Game::KingPlayerScoreBar>, ScoreBarTemplate)                                                            \
    F(eng::Ref<eng::ui::Text>, CountDown)                                                                              \
    F(eng::Ref<Game::NetBattleMessagePanel>, NetBattleMessagePanel)
    ENG_DECLARE_FIELDS(GC_KING_BATTLE_PANEL_FIELDS)
    // The bars made so far, top to bottom.
    std::vector<eng::Ref<KingPlayerScoreBar>> PlayerScoreUIList;
    // The records of the last score display, in bar order.
    std::vector<KingScoreRecord> ScoreRecords;
    // Seconds of the running countdown, read at each of its steps.
    int CountDownNum = 5;
    // A boss room's damage ranking; callers replace it with the room's.
    std::shared_ptr<Game::PVERankDataList> PVERankDataList;
    // The player's damage before this fight, and the damage to add or set.
    std::int64_t thePlayerInitDamage = 0;
    std::int64_t PVEDamage = 0;
    eng::Ref<Game::TextDrawCallControl> TextDrawCallControl;

    // Gets the overlay (loading it when needed), activates it and calls back with it; null when it cannot open.
    static void ShowKingBattlePanel(std::function<void(KingBattlePanel*)> inCallback);
    // The same without activating it.
    static void GetKingBattlePanel(std::function<void(KingBattlePanel*)> inCallback);

    // Score bars relative to the best score (sorted highest first when asked), a text refresh and the title.
    void ShowKingScoreData(const KingFightScoresData& inScores, bool inSort);
    // Score bars relative to the best score; bars beyond the records are destroyed, last first.
    void ShowFightScoreData(const KingFightScoresData& inScores, bool inSort);
    // Score bars of HP shares (scores in units of HPRateBase), in the table's order; bars beyond the records keep
    // what they showed.
    void ShowHPData(const KingFightScoresData& inScores);
    // The quick messages shown, then the HP bars, then a text refresh.
    void ShowPVEScoreData(const KingFightScoresData& inScores);
    // Damage bars of the ranking, the player's damage raised by PVEDamage.
    void ShowAllPlayerScore();
    // Damage bars of the ranking, the player's damage set to thePlayerInitDamage + PVEDamage.
    void ShowAllPVEPlayerScore();
    // HP bars of the player's own fighters.
    void ShowAllPlayerCharactersHP();
    // A revive countdown of that many seconds; a second call runs alongside the first.
    void StartCountDown(int inCountDown);
    // Refreshes the batched texts after the end of two frames (nothing while the overlay is hidden).
    void StartDrawCallTextProcess();
    bool IsDrawCallTextPending() const {
        return drawCallTextPending_ > 0;
    }
    // A hidden overlay's routines stop.
    void OnDisable() override {
        drawCallTextPending_ = 0;
    }
    // The connection suffix of a member's name.
    static std::string GetStateString(KingScoreRecord::EState inState);
    // The bar at that index, made when missing; null without a template.
    KingPlayerScoreBar* GetScoreUIAt(int inIndex);
    // The bar name of a record: its name (rich text stripped) and state suffix, coloured for the player's own.
    static std::string BarName(const KingScoreRecord& inRecord, const std::string& inOwnID);
    // The id the player's own record carries: the room link's, else the account's.
    static std::string OwnID();

protected:
    void OnAwake() override;

private:
    void ScoreBars(const KingFightScoresData& inScores, bool inSort);
    void DamageBars(bool inAdd);
    eng::Routine CoDrawCallText();
    eng::Routine CoCountDown();

    int drawCallTextPending_ = 0;
};
ENG_RECORD_DECLARE(KingBattlePanel)
ENG_REGISTER_COMPONENT(KingBattlePanel)

} // namespace Game
