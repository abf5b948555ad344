/*
 * Fills the overlay's rows from score tables, a damage ranking or the stage's own fighters. Each
 * display works out a share per row and writes it to the bar that GetScoreUIAt returns for that
 * index, so all of them draw on one list of bars. Score tables are first copied into ScoreRecords,
 * whose order is the row order. Text refreshes and the countdown are routines, started only while
 * the overlay is active in the hierarchy.
 */
#include "rooms/KingBattlePanel.h"

#include <algorithm>
#include <string>
#include <utility>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/model/AccountManager.h"
#include "character/data/AttributeData.h"
#include "character/data/CharacterData.h"
#include "combat/CharacterControl.h"
#include "content/LocalizationText.h"
#include "core/MathHelper.h"
#include "core/ui/CanvasControl.h"
#include "core/widgets/TextDrawCallControl.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/Engine.h"
#include "rooms/KingFightScoresData.h"
#include "rooms/KingPlayerScoreBar.h"
#include "rooms/NetBattleMessagePanel.h"
#include "rooms/RoomNetworkManager.h"
#include "social/data/PVERankDataList.h"
#include "stage/BattleStageControl.h"

namespace Game {

ENG_RECORD_DEFINE(KingBattlePanel, ENG_FIELD(PlayerScoreUIList), ENG_FIELD(CountDownNum),
                  ENG_LISTED_FIELDS(GC_KING_BATTLE_PANEL_FIELDS))

namespace {

// Copies the records in the map's order, which is also the row order when no sort is asked for.
// Sorting the copies leaves the table untouched.
std::vector<KingScoreRecord> RecordsOf(const KingFightScoresData& inScores) {
    std::vector<KingScoreRecord> records;
    for (const auto& [id, record] : inScores.ScoreMap)
        records.push_back(record);
    return records;
}

// The check for an empty king id keeps a record with an empty id of its own from being marked
// while there is no king.
bool IsKing(const KingFightScoresData& inScores, const KingScoreRecord& inRecord) {
    return !inScores.NowKingScoreID.empty() && inScores.NowKingScoreID == inRecord.ScoreID;
}

} // namespace

void KingBattlePanel::ShowKingBattlePanel(std::function<void(KingBattlePanel*)> inCallback) {
    OpenOrNull(PanelCanvas::Main, std::move(inCallback));
}

void KingBattlePanel::GetKingBattlePanel(std::function<void(KingBattlePanel*)> inCallback) {
    CanvasControl* canvas = panel_detail::CanvasFor(PanelCanvas::Main, Name);
    if (!canvas) {
        // The callback runs even when there is no canvas, so a caller can rely on getting an
        // answer, here null.
        if (inCallback) inCallback(nullptr);
        return;
    }
    canvas->GetPanelAsync<KingBattlePanel>(Name, [callback = std::move(inCallback)](KingBattlePanel* panel) {
        if (!panel) panel_detail::ReportNotOpened(Name);
        if (callback) callback(panel);
    });
}

void KingBattlePanel::OnAwake() {
    if (Game::NetBattleMessagePanel* messages = NetBattleMessagePanel.Get()) messages->KingBattlePanel = Self();
    if (Title) Title->SetActive(false);
    // The template stays inactive as the source of the copies; GetScoreUIAt activates each copy it
    // makes.
    if (KingPlayerScoreBar* bar = ScoreBarTemplate.Get()) bar->gameObject().SetActive(false);
    if (CountDownPanel) CountDownPanel->SetActive(false);
    TextDrawCallControl = eng::Ref<Game::TextDrawCallControl>(gameObject().GetComponent<Game::TextDrawCallControl>());
    // A ranking assigned before the overlay wakes is kept.
    if (!PVERankDataList) PVERankDataList = std::make_shared<Game::PVERankDataList>();
}

std::string KingBattlePanel::OwnID() {
    // A room knows its members by their account ids: the link's id, or the account's once the link is gone.
    if (const RoomNetworkManager* link = RoomNetworkManager::Instance(); link && !link->NetID.empty())
        return link->NetID;
    const AccountData* data = AccountRecord();
    return data ? data->ID() : std::string();
}

std::string KingBattlePanel::GetStateString(KingScoreRecord::EState inState) {
    switch (inState) {
    case KingScoreRecord::EState::DisConnect:
        return LocalizationText::Get("UI_Activity_DisconnectState");
    case KingScoreRecord::EState::Connecting:
        return LocalizationText::Get("UI_Activity_ConnectingState");
    case KingScoreRecord::EState::Connected:
        break;
    }
    return {};
}

std::string KingBattlePanel::BarName(const KingScoreRecord& inRecord, const std::string& inOwnID) {
    // A member's own markup could restyle the row around it; only the own wrapper is ours.
    const std::string text = eng::ui::Text::StripRichText(inRecord.ScoreData.Name) + GetStateString(inRecord.State);
    // An empty own id colours no row, even if a record's id is empty too.
    if (!inOwnID.empty() && inRecord.ScoreID == inOwnID) return OwnNameStart + text + OwnNameEnd;
    return text;
}

KingPlayerScoreBar* KingBattlePanel::GetScoreUIAt(int inIndex) {
    KingPlayerScoreBar* source = ScoreBarTemplate.Get();
    if (inIndex < 0) return nullptr;
    // Fills every gap up to the index, so list positions and rows stay in step. Asking for index 3
    // with one bar present makes three copies. An index that already has a bar never needs the
    // template.
    while (PlayerScoreUIList.size() < static_cast<std::size_t>(inIndex) + 1) {
        if (!source) return nullptr;
        eng::GameObject* copy = eng::Instantiate(source->gameObject(), source->gameObject().parent());
        KingPlayerScoreBar* bar = copy ? copy->GetComponent<KingPlayerScoreBar>() : nullptr;
        if (!bar) return nullptr;
        copy->SetActive(true);
        PlayerScoreUIList.emplace_back(bar);
    }
    return PlayerScoreUIList[static_cast<std::size_t>(inIndex)].Get();
}

// The share is measured against a fixed base, not the best member: a score of 2500 fills 0.25 of
// the bar. The casts to float come before the division, which would otherwise drop the fraction.
void KingBattlePanel::ShowHPData(const KingFightScoresData& inScores) {
    ScoreRecords = RecordsOf(inScores);
    const std::string own = OwnID();
    for (std::size_t i = 0; i < ScoreRecords.size(); ++i)
        if (KingPlayerScoreBar* bar = GetScoreUIAt(static_cast<int>(i)))
            bar->Set(BarName(ScoreRecords[i], own),
                     static_cast<float>(ScoreRecords[i].ScoreData.Score) / static_cast<float>(HPRateBase),
                     IsKing(inScores, ScoreRecords[i]));
    StartDrawCallTextProcess();
}

void KingBattlePanel::ScoreBars(const KingFightScoresData& inScores, bool inSort) {
    ScoreRecords = RecordsOf(inScores);
    if (inSort)
        std::stable_sort(
            ScoreRecords.begin(), ScoreRecords.end(),
            [](const KingScoreRecord& a, const KingScoreRecord& b) { return a.ScoreData.Score > b.ScoreData.Score; });
    // Starting at 0 means that best stays 0 when no score is positive, and the bars then show 0
    // instead of dividing by it. Scores of 50 and 200 give shares of 0.25 and 1.
    int best = 0;
    for (const KingScoreRecord& record : ScoreRecords)
        best = std::max(best, record.ScoreData.Score);
    const std::string own = OwnID();
    for (std::size_t i = 0; i < ScoreRecords.size(); ++i)
        if (KingPlayerScoreBar* bar = GetScoreUIAt(static_cast<int>(i)))
            bar->Set(BarName(ScoreRecords[i], own),
                     best == 0 ? 0.0f : static_cast<float>(ScoreRecords[i].ScoreData.Score) / static_cast<float>(best),
                     IsKing(inScores, ScoreRecords[i]));
    // Trims rows left from a longer table: with 5 bars and 3 records, indexes 4 and 3 go. The
    // entry is popped even when its bar is already gone, otherwise the loop would not end.
    while (PlayerScoreUIList.size() > ScoreRecords.size()) {
        if (KingPlayerScoreBar* bar = PlayerScoreUIList.back().Get()) eng::Destroy(&bar->gameObject());
        PlayerScoreUIList.pop_back();
    }
    if (Game::NetBattleMessagePanel* messages = NetBattleMessagePanel.Get()) messages->DisplayMessage();
}

void KingBattlePanel::ShowFightScoreData(const KingFightScoresData& inScores, bool inSort) {
    ScoreBars(inScores, inSort);
}

void KingBattlePanel::ShowKingScoreData(const KingFightScoresData& inScores, bool inSort) {
    ScoreBars(inScores, inSort);
    StartDrawCallTextProcess();
    if (Title) Title->SetActive(true);
}

void KingBattlePanel::ShowPVEScoreData(const KingFightScoresData& inScores) {
    if (Game::NetBattleMessagePanel* messages = NetBattleMessagePanel.Get()) messages->gameObject().SetActive(true);
    ShowHPData(inScores);
    StartDrawCallTextProcess();
}

// The two modes differ only for a player who already has a row. With a row at 300,
// thePlayerInitDamage 1000 and PVEDamage 50, adding gives 350 and setting gives 1050. Adding
// therefore accumulates with each call, while setting can be repeated with the same result.
void KingBattlePanel::DamageBars(bool inAdd) {
    if (!PVERankDataList) PVERankDataList = std::make_shared<Game::PVERankDataList>();
    auto& ranks = PVERankDataList->Ranks;
    const AccountData* data = AccountRecord();
    const std::string own = OwnID();
    const auto mine = std::find_if(ranks.begin(), ranks.end(), [&](const std::shared_ptr<PVERankData>& row) {
        return row && row->Player && !own.empty() && row->Player->_id.value_or("") == own;
    });
    if (mine != ranks.end()) {
        (*mine)->Damage = inAdd ? (*mine)->Damage + PVEDamage : thePlayerInitDamage + PVEDamage;
    } else {
        auto row = std::make_shared<PVERankData>();
        row->Player = data ? data->Info : nullptr;
        if (!row->Player) {
            // Without account info a bare record carrying just the id is made, so that a later
            // call with the same id finds this row.
            row->Player = std::make_shared<AccountInfo>();
            row->Player->_id = own;
        }
        row->Damage = PVEDamage;
        ranks.push_back(std::move(row));
    }
    std::int64_t best = 0;
    for (const auto& row : ranks)
        if (row) best = std::max(best, row->Damage);
    // Null rows count as 0 damage here. The loop below skips them without closing the gap, so a
    // bar's index stays equal to its place in the ranking.
    std::stable_sort(ranks.begin(), ranks.end(),
                     [](const auto& a, const auto& b) { return (a ? a->Damage : 0) > (b ? b->Damage : 0); });
    for (std::size_t i = 0; i < ranks.size(); ++i) {
        const auto& row = ranks[i];
        if (!row) continue;
        if (KingPlayerScoreBar* bar = GetScoreUIAt(static_cast<int>(i)))
            bar->Set(row->Player ? row->Player->Name : std::string(),
                     best == 0 ? 0.0f
                               : static_cast<float>(static_cast<double>(row->Damage) / static_cast<double>(best)),
                     false);
    }
    StartDrawCallTextProcess();
}

void KingBattlePanel::ShowAllPlayerScore() {
    DamageBars(true);
}

void KingBattlePanel::ShowAllPVEPlayerScore() {
    DamageBars(false);
}

// Here the bar index advances only for fighters that exist, so a null entry leaves no empty row:
// A, null, B fill bars 0 and 1.
void KingBattlePanel::ShowAllPlayerCharactersHP() {
    const BattleStageControl* stage = BattleStageControl::Instance();
    if (!stage) return;
    int i = 0;
    for (const CharacterControl* fighter : stage->GetPlayerCharacterControls()) {
        if (!fighter) continue;
        const CharacterData* data = fighter->CharacterData.get();
        const std::int64_t max = data && data->Attr ? data->Attr->MAX_HP() : 0;
        const std::int64_t now = data ? data->NowHP() : 0;
        // A fighter without a maximum divides by the guard, not by 0; the bar holds the share within 0 to 1.
        const float share =
            std::clamp(static_cast<float>(now) / MathHelper::NotZero(static_cast<float>(max)), 0.0f, 1.0f);
        if (KingPlayerScoreBar* bar = GetScoreUIAt(i++)) bar->Set(fighter->RoleName(), share, false);
    }
    StartDrawCallTextProcess();
}

void KingBattlePanel::StartCountDown(int inCountDown) {
    CountDownNum = inCountDown;
    // The new length is stored even while the overlay is hidden, but no routine starts, so nothing
    // counts down until a later call.
    if (!gameObject().activeInHierarchy()) return;
    StartCoroutine(CoCountDown());
}

eng::Routine KingBattlePanel::CoCountDown() {
    if (CountDownPanel) CountDownPanel->SetActive(true);
    // A count of 5 shows 5, 4, 3, 2, 1 for one second each, then hides the panel. A count of 0 or
    // less goes straight to hiding it.
    for (int i = 0; i < CountDownNum; ++i) {
        if (CountDown) CountDown->text = std::to_string(CountDownNum - i);
        co_yield eng::WaitSeconds{1.0f};
    }
    if (CountDownPanel) CountDownPanel->SetActive(false);
}

void KingBattlePanel::StartDrawCallTextProcess() {
    if (!gameObject().activeInHierarchy()) return;
    // A counter, not a flag, because requests can overlap: ShowPVEScoreData makes two, and the
    // refresh stays pending until both have finished. It is raised only past the check above,
    // since a request that starts no routine would never be counted down.
    ++drawCallTextPending_;
    StartCoroutine(CoDrawCallText());
}

eng::Routine KingBattlePanel::CoDrawCallText() {
    for (int i = 0; i < DrawCallTextFrames; ++i)
        co_yield eng::WaitEndOfFrame{};
    // OnDisable sets the counter to 0, so the clamp keeps a routine that finishes after that from
    // taking it below zero.
    drawCallTextPending_ = std::max(0, drawCallTextPending_ - 1);
    if (Game::TextDrawCallControl* batch = TextDrawCallControl.Get()) batch->Reset();
}

} // namespace Game
