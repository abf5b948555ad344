/*
 * Runs the top-up ranking screen from three pieces of manager data: the table of ranges, the
 * player's record and the ranking. SetData asks for the table; once it proves open, OnTable asks
 * for the record, which fills the range list, and for the ranking, which fills the player's own
 * place. Each ranking request goes through AskRanking, which limits how often a fresh one is
 * wanted. The rank button opens the separate board and hands it rows built from the same ranking.
 */
#include "events/ui/AddGoldRankPanel.h"

#include <utility>
#include <vector>

#include "core/ClientServices.h"
#include "core/VersionControlManager.h"
#include "core/ui/LobbyLinks.h"
#include "core/ui/UiText.h"
#include "engine/core/Time.h"
#include "events/ui/ActivityRankBoardPanel.h"
#include "events/ui/AddGoldRankItem.h"
#include "events/ui/widgets/EventCountdown.h"

namespace Game {

void AddGoldRankPanel::OnAwake() {
    ListCells(List.Get(), CellTemplate.Get(), &AddGoldRankPanel::DisplayItem);
    Listen(RankButton, &AddGoldRankPanel::OnRank);
}

void AddGoldRankPanel::SetData() {
    AddGoldRankManager* events = Events();
    if (!events) return;
    events->QueryTable(Bind(&AddGoldRankPanel::OnTable));
}

void AddGoldRankPanel::OnTable(std::shared_ptr<AddGoldRankTable> table) {
    if (!table || !table->CheckTime()) {
        Hide();
        return;
    }
    // Comes after the time check, so a closed event is not marked as seen.
    MarkSeen(VersionControlManager::AddGoldRank, *table);
    AddGoldRankManager* later = Events();
    if (!later) return;
    later->QueryRecord(false, Bind(&AddGoldRankPanel::ShowRecord));
    AskRanking([](AddGoldRankPanel& shown, std::shared_ptr<AddGoldRankingData>) { shown.RefreshRank(); });
}

void AddGoldRankPanel::AskRanking(RankingThen then) {
    AddGoldRankManager* events = Events();
    if (!events) return;
    // Unscaled time keeps running when the game's time scale is changed or set to zero, so the
    // interval is one of real time.
    const bool due = eng::Time::unscaledTime() > _NextUpdateTime;
    // The flag travels with the request, so OnRanking knows whether this reply answers a due one,
    // whatever the clock says by then.
    events->QueryRank(due, Bind(&AddGoldRankPanel::OnRanking, due, std::move(then)));
}

void AddGoldRankPanel::OnRanking(bool due, const RankingThen& then, std::shared_ptr<AddGoldRankingData> rank) {
    // The wait starts at the reply, not at the request, so asks made before the reply arrives
    // still count as due. Replies to asks that were not due leave the time alone; otherwise
    // frequent asks would keep pushing the next update away.
    if (due) _NextUpdateTime = eng::Time::unscaledTime() + RankInterval;
    if (then) then(*this, std::move(rank));
}

void AddGoldRankPanel::ShowTopUp(const AddGoldRankRecord& record) {
    if (AddGoldText) AddGoldText->text = UiText::GetFormat("UI_AddGoldGold", record.AccumulateGold);
}

void AddGoldRankPanel::ShowRecord(std::shared_ptr<AddGoldRankRecord> record) {
    // A missing record skips only the amount; the ranges below depend on the table alone and are
    // still listed.
    if (record) ShowTopUp(*record);
    AddGoldRankManager* events = Events();
    if (events && events->Table.Held) ShowRows(List.Get(), events->Table.Held->SettingList.size());
}

void AddGoldRankPanel::RefreshRank() {
    AddGoldRankManager* events = Events();
    if (!events || !events->RankData.Held || !MyRankText) return;
    const int place = events->RankData.Held->SelfRank;
    // A missing record counts as no top-up, which leads to the "no rank" text below.
    const float gold = events->Record.Held ? events->Record.Held->AccumulateGold : 0.0f;
    // A place equal to QueryRankLimit is still shown and the next one is not. A player without any
    // top-up gets no place, whatever SelfRank says.
    MyRankText->text = gold <= 0 || place > AddGoldRankManager::QueryRankLimit
                           ? UiText::Get("UI_AddGOldRank_NoRank")
                           : UiText::GetFormat("UI_AddGoldRank_RankInfo", place);
}

void AddGoldRankPanel::OnRank() {
    // The board opens first and is filled when the ranking arrives, so it can be on screen before
    // it has its rows.
    ActivityRankBoardPanel::Open(
        PanelCanvas::Top, Bind([](AddGoldRankPanel& panel, ActivityRankBoardPanel& shown) {
            panel.AskRanking([board = eng::Ref<ActivityRankBoardPanel>(&shown)](
                                 AddGoldRankPanel& owner, std::shared_ptr<AddGoldRankingData> rank) {
                // The board may be destroyed while the ranking is under way, so it is held by
                // reference and tested here. Without a board or a ranking, only the player's own
                // place is refreshed.
                if (rank && board) {
                    // Worked out once for the whole list and matched by index: places[i] belongs
                    // to RecordRanks[i], so the loop must keep the order and skip no entry.
                    const std::vector<int> places = AddGoldRankManager::Places(rank->RecordRanks);
                    std::vector<ActivityRankInfo> rows;
                    rows.reserve(rank->RecordRanks.size());
                    for (std::size_t i = 0; i < rank->RecordRanks.size(); ++i) {
                        const AddGoldRankRecord& entry = rank->RecordRanks[i];
                        rows.push_back(ActivityRankInfo{places[i], entry.HeadPic, entry.HeadFrame, entry.Name,
                                                        entry.GName, entry.AccumulateGold});
                    }
                    board->SetData(std::move(rows));
                }
                owner.RefreshRank();
            });
        }));
}

void AddGoldRankPanel::DisplayItem(eng::GameObject& inTransform, int inIndex) {
    AddGoldRankManager* events = Events();
    // Reads the manager's table directly, without a copy in the panel, so the index refers to the
    // table held at the time of drawing.
    if (events && events->Table.Held) ShowRow<AddGoldRankItem>(inTransform, inIndex, events->Table.Held->SettingList);
}

void AddGoldRankPanel::OnEnable() {
    // Shows what the manager already holds and sends no query, so reopening the panel gives values
    // at once; SetData is what asks for new ones.
    AddGoldRankManager* events = Events();
    if (events && events->Record.Held) ShowTopUp(*events->Record.Held);
    RefreshRank();
}

void AddGoldRankPanel::OnDisable() {
    // Has the lobby work out this event's mark again when the panel closes.
    ClientServices::Current().Get<LobbyLinks>().RefreshRedPoint(LobbyRedPoint::AddGoldRank);
}

void AddGoldRankPanel::Update() {
    AddGoldRankManager* events = Events();
    // The end time is read from the held table each frame, so a newly loaded table changes the
    // countdown without further steps.
    if (events && events->Table.Held)
        EventCountdown::Write(events->Table.Held->EndTime, EndTime_Day.Get(), EndTime_Hour.Get(), EndTime_Min.Get(),
                              EndTime_Sec.Get());
}

ENG_RECORD_DEFINE(AddGoldRankPanel, ENG_LISTED_FIELDS(GC_ADD_GOLD_RANK_PANEL_FIELDS))

} // namespace Game
