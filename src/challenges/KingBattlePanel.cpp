/*
 * Draws the king battle's player rows, as points or as percentages, and runs its countdown.
 * ShowKingScoreData and ShowHPData both refill ScoreRecords from the given scores, redraw the rows
 * and then have the message panel, if there is one, display its message. The countdown and the
 * delayed text redraw run as coroutines, which are started only while the panel is active in the
 * hierarchy.
 */
#include "challenges/KingBattlePanel.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/ui/CanvasControl.h"
#include "rooms/KingFightScoresData.h"
#include "rooms/NetBattleMessagePanel.h"

namespace Game {

ENG_RECORD_DEFINE(KingBattlePanel, ENG_FIELD(NetBattleMessagePanel), ENG_FIELD(PlayerRows), ENG_FIELD(CountDownText))

void KingBattlePanel::ShowKingBattlePanel(std::function<void(KingBattlePanel*)> inCallback) {
    OpenOrNull(PanelCanvas::Main, std::move(inCallback));
}

void KingBattlePanel::GetKingBattlePanel(std::function<void(KingBattlePanel*)> inCallback) {
    // The canvas is looked up first so that a missing one still answers the caller, with null.
    CanvasControl* canvas = panel_detail::CanvasFor(PanelCanvas::Main, Name);
    if (!canvas) {
        if (inCallback) inCallback(nullptr);
        return;
    }
    canvas->GetPanelAsync<KingBattlePanel>(Name, [callback = std::move(inCallback)](KingBattlePanel* panel) {
        if (!panel) panel_detail::ReportNotOpened(Name);
        if (callback) callback(panel);
    });
}

void KingBattlePanel::ShowKingScoreData(const KingFightScoresData& inScores, bool inSort) {
    ScoreRecords.clear();
    for (const auto& [id, record] : inScores.ScoreMap)
        ScoreRecords.push_back(record);
    // The stable sort keeps tied players in the map's order, so they do not trade rows between
    // refreshes: scores 5, 9, 5 are drawn as 9, 5, 5 with the first 5 still ahead.
    if (inSort)
        std::stable_sort(
            ScoreRecords.begin(), ScoreRecords.end(),
            [](const KingScoreRecord& a, const KingScoreRecord& b) { return a.ScoreData.Score > b.ScoreData.Score; });
    DrawPlayerRows();
    if (Game::NetBattleMessagePanel* messages = NetBattleMessagePanel.Get()) messages->DisplayMessage();
}

void KingBattlePanel::ShowHPData(const KingFightScoresData& inScores) {
    ScoreRecords.clear();
    for (const auto& [id, record] : inScores.ScoreMap)
        ScoreRecords.push_back(record);
    DrawPlayerRows(true);
    if (Game::NetBattleMessagePanel* messages = NetBattleMessagePanel.Get()) messages->DisplayMessage();
}

void KingBattlePanel::StartCountDown(int inSeconds) {
    // A negative time counts as 0, which hides the text and starts no coroutine.
    CountDownLeft = std::max(0, inSeconds);
    if (eng::ui::Text* text = CountDownText.Get()) {
        text->gameObject().SetActive(CountDownLeft > 0);
        text->text = std::to_string(CountDownLeft);
    }
    // Raising the serial makes a countdown that is still waiting quit when it wakes; otherwise two
    // coroutines would lower the same counter and time would run too fast.
    if (CountDownLeft > 0 && gameObject().activeInHierarchy()) StartCoroutine(CoCountDown(++countDownSerial_));
}

// Started with 3, the text reads 3, then 2 and 1 after a second each, and is hidden on reaching 0.
eng::Routine KingBattlePanel::CoCountDown(int inSerial) {
    while (CountDownLeft > 0) {
        co_yield eng::WaitSeconds{1.0f};
        // A newer countdown took over.
        if (inSerial != countDownSerial_) co_return;
        --CountDownLeft;
        if (eng::ui::Text* text = CountDownText.Get()) {
            text->text = std::to_string(CountDownLeft);
            if (CountDownLeft == 0) text->gameObject().SetActive(false);
        }
    }
}

void KingBattlePanel::DrawPlayerRows(bool inAsShare) {
    for (std::size_t i = 0; i < PlayerRows.size(); ++i) {
        eng::GameObject* row = PlayerRows[i].Get();
        if (!row) continue;
        // Rows and records are paired by index: with four rows and two records the last two rows
        // are hidden, and records beyond the last row are not drawn.
        const bool used = i < ScoreRecords.size();
        row->SetActive(used);
        if (!used) continue;
        const KingScoreRecord& record = ScoreRecords[i];
        if (eng::GameObject* name = row->FindChild("Name"))
            if (auto* text = name->GetComponent<eng::ui::Text>()) text->text = record.ScoreData.Name;
        // As a share, a score equal to HPRateBase reads 100% and half of it 50%.
        if (eng::GameObject* score = row->FindChild("Score"))
            if (auto* text = score->GetComponent<eng::ui::Text>())
                text->text = inAsShare ? std::to_string(record.ScoreData.Score * 100 / HPRateBase) + "%"
                                       : std::to_string(record.ScoreData.Score);
    }
}

void KingBattlePanel::StartDrawCallTextProcess() {
    // Calls made during the wait merge into one pass. The activity test comes before the flag is
    // set, since a flag set without a coroutine to clear it would block later calls.
    if (drawCallTextPending_ || !gameObject().activeInHierarchy()) return;
    drawCallTextPending_ = true;
    StartCoroutine(CoDrawCallText());
}

eng::Routine KingBattlePanel::CoDrawCallText() {
    co_yield eng::WaitFrames{DrawCallTextFrames};
    // Cleared before the texts are touched, so a request from here on schedules a new pass.
    drawCallTextPending_ = false;
    // Turning a text off and on again makes it lay out and draw its glyphs anew.
    for (eng::ui::Text* text : gameObject().GetComponentsInChildren<eng::ui::Text>())
        if (text->enabled()) {
            // Only enabled texts get here, so one that was switched off stays off.
            text->SetEnabled(false);
            text->SetEnabled(true);
        }
}

} // namespace Game
