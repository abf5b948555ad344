/*
 * Drives a horizontal recycling list that has one centred index. The public calls that change the
 * strip go through EnsureList, which finds and sets up the list, so they work before Awake too.
 * The list calls back into Fill, which runs onFill and then reports center_ through
 * onCenterChange.
 */
#include "lobby/CenterScrollRect.h"

#include <algorithm>
#include <string>

#include "engine/ui/ScrollRect.h"

namespace Game {

void CenterScrollRect::Awake() {
    EnsureList();
}

eng::ui::RecyclingList* CenterScrollRect::EnsureList() {
    if (!List) List.Reset(gameObject().GetComponent<eng::ui::RecyclingList>());
    eng::ui::RecyclingList* list = List.Get();
    if (!list) return nullptr;
    list->direction = eng::ui::RecyclingList::Direction::Horizontal;
    if (!list->scrollRect) list->scrollRect.Reset(list->gameObject().GetComponent<eng::ui::ScrollRect>());
    if (CellTemplate) {
        CellTemplate->SetActive(false);
        if (!list->cellTemplate) list->cellTemplate.Reset(CellTemplate.Get());
    }
    // The list keeps this handler, so it holds a Ref and checks it on each call instead of
    // capturing a bare pointer.
    list->fill = [self = eng::Ref<CenterScrollRect>(this)](eng::GameObject& cell, int index) {
        if (CenterScrollRect* strip = self.Get()) strip->Fill(cell, index);
    };
    return list;
}

void CenterScrollRect::Fill(eng::GameObject& cell, int index) {
    if (onFill) onFill(cell, index);
    if (!onCenterChange) return;
    // While the centred cell is not built, the cell just filled is passed instead, still with the
    // centred index and not its own.
    eng::GameObject* centred = List ? List->CellFor(center_) : nullptr;
    onCenterChange(centred ? *centred : cell, center_);
}

void CenterScrollRect::SetTotalCount(int count) {
    if (eng::ui::RecyclingList* list = EnsureList()) list->SetTotalCount(count);
}

int CenterScrollRect::TotalCount() const {
    return List ? List->totalCount() : 0;
}

void CenterScrollRect::RefillCells(int start) {
    if (eng::ui::RecyclingList* list = EnsureList()) list->RefillCellsNow(std::max(0, start));
}

void CenterScrollRect::ProcessCenter(int index, bool set) {
    eng::ui::RecyclingList* list = EnsureList();
    if (!list || list->totalCount() == 0) return;
    // With 5 items, index 9 becomes 4 and -2 becomes 0. It is set before scrolling so that fills
    // caused by the move report the new centre.
    center_ = std::clamp(index, 0, list->totalCount() - 1);
    // Without animation the strip always moves at once; `set` only matters to a smooth scroll.
    (void)set;
    list->ScrollToIndex(center_);
    if (list->CellFor(center_) == nullptr) list->RefillCellsNow(center_);
    if (eng::GameObject* cell = list->CellFor(center_); cell && onCenterChange) onCenterChange(*cell, center_);
}

} // namespace Game
