/*
 * Feeds a recycling list from a stored copy of the ranking. OnAwake connects the cell callback,
 * SetData replaces the rows, and the list then calls DisplayItem for each cell it shows.
 */
#include "events/ui/ActivityRankBoardPanel.h"

#include <utility>

#include "events/ui/ActivityRankBoardItem.h"

namespace Game {

void ActivityRankBoardPanel::OnAwake() {
    ListCells(List.Get(), CellTemplate.Get(), &ActivityRankBoardPanel::DisplayItem);
    Listen(CloseButton, &ActivityRankBoardPanel::Hide);
}

void ActivityRankBoardPanel::SetData(std::vector<ActivityRankInfo> inInfoList) {
    // Stored before the refill, because DisplayItem reads the rows from here while the cells are
    // drawn.
    _InfoList = std::move(inInfoList);
    if (!List) return;
    List->SetTotalCount(static_cast<int>(_InfoList.size()));
    List->RefillCells(0);
}

void ActivityRankBoardPanel::DisplayItem(eng::GameObject& inTransform, int inIndex) {
    if (inIndex < 0 || inIndex >= static_cast<int>(_InfoList.size())) return;
    if (auto* row = inTransform.GetComponent<ActivityRankBoardItem>())
        row->SetData(_InfoList[static_cast<std::size_t>(inIndex)]);
}

ENG_RECORD_DEFINE(ActivityRankBoardPanel, ENG_LISTED_FIELDS(GC_ACTIVITY_RANK_BOARD_PANEL_FIELDS))

} // namespace Game
