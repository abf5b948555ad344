/*
 * Asks for the player's past stored-team fights on each showing and lays them out in a recycled
 * list. The answer goes into AIPVPRecordContainer before the list is counted and refilled, since
 * FillCell reads that field by index when the list wants a row drawn.
 */
#include "challenges/ui/AIPVPRecordPanel.h"

#include "account/model/AccountManager.h"
#include "challenges/AIPVPManager.h"
#include "challenges/AIPVPRecordContainer.h"
#include "core/ui/ConnectionUI.h"
#include "net/http/WWWError.h"
#include "social/data/RankData.h"
#include "social/ui/widgets/RankItemUI.h"

namespace Game {

ENG_RECORD_DEFINE(AIPVPRecordPanel, ENG_FIELD(WinSprite), ENG_FIELD(LoseSprite), ENG_FIELD(DrawSprite),
                  ENG_LISTED_FIELDS(GC_AIPVP_RECORD_PANEL_FIELDS))

void AIPVPRecordPanel::OnAwake() {
    ListCells(RecordList.Get(), RecordCell.Get(), &AIPVPRecordPanel::FillCell);
    Listen(CloseRecords, &AIPVPRecordPanel::Hide);
}

void AIPVPRecordPanel::OnEnable() {
    AIPVPManager* fights = Manager<AIPVPManager>();
    if (!fights) return;
    // Shown only once the manager is found, because OnRecords is what hides it again.
    ConnectionUI::Show("");
    fights->QueryAIPVPRecord(Bind(&AIPVPRecordPanel::OnRecords));
}

void AIPVPRecordPanel::OnRecords(std::shared_ptr<WWWError>, std::shared_ptr<Game::AIPVPRecordContainer> records) {
    ConnectionUI::Hide("");
    // A failed query leaves the list empty.
    AIPVPRecordContainer = records;
    eng::ui::RecyclingList* list = RecordList.Get();
    if (!list) return;
    list->SetTotalCount(records ? static_cast<int>(records->Datas.size()) : 0);
    list->RefillCells(0);
}

void AIPVPRecordPanel::FillCell(eng::GameObject& cell, int index) {
    RankItemUI* row = cell.GetComponent<RankItemUI>();
    // The index is checked against the records held now; a cell that fails the check keeps what it
    // showed.
    if (!row || !AIPVPRecordContainer || index < 0 || index >= static_cast<int>(AIPVPRecordContainer->Datas.size()))
        return;
    const auto& record = AIPVPRecordContainer->Datas[static_cast<std::size_t>(index)];
    if (!record) return;
    RankData data;
    data.SetInfo(static_cast<const AccountSubInfo&>(*record));
    data.Value = record->FightValue;
    row->SetRankData(data);
    if (eng::ui::Image* crown = row->Crown.Get()) {
        crown->gameObject().SetActive(true);
        // A Result of 1 or more is a win, 0 a draw and anything below 0 a loss.
        crown->sprite = record->Result >= 1 ? WinSprite : (record->Result == 0 ? DrawSprite : LoseSprite);
    }
}

} // namespace Game
