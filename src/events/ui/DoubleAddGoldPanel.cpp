/*
 * Runs the double top-up screen: it hands the table's pack ids to the rows placed in the template
 * and keeps the countdown going. SetData sends the table and record queries side by side. A row
 * needs both its pack id and the held record, so each answer refreshes the rows and their order
 * does not matter.
 */
#include "events/ui/DoubleAddGoldPanel.h"

#include "core/ClientServices.h"
#include "core/VersionControlManager.h"
#include "core/ui/LobbyLinks.h"
#include "events/ui/DoubleAddGoldItem.h"
#include "events/ui/widgets/EventCountdown.h"

namespace Game {

void DoubleAddGoldPanel::CollectChilds() {
    // SetData and OnEnable both come here; the first call that finds rows fixes the list, and with
    // it which row gets which pack.
    if (!Childs.empty()) return;
    for (DoubleAddGoldItem* row : gameObject().GetComponentsInChildren<DoubleAddGoldItem>(true))
        Childs.emplace_back(row);
}

void DoubleAddGoldPanel::RefreshRows() {
    for (const auto& row : Childs)
        if (row) row->Refresh();
}

void DoubleAddGoldPanel::SetData() {
    DoubleAddGoldManager* events = Events();
    if (!events || !events->Account.VersionControlManager ||
        !events->Account.VersionControlManager->IsVersionActive(VersionControlManager::DoubleAddGold))
        return;
    CollectChilds();
    // The answer may come after the screen is gone, so the callback holds a handle and looks the
    // panel up again.
    events->QueryTable([self = Self()](std::shared_ptr<DoubleAddGoldTable> table) {
        DoubleAddGoldPanel* panel = self.Get();
        if (!panel || !table) return;
        MarkSeen(VersionControlManager::DoubleAddGold, *table);
        for (std::size_t i = 0; i < panel->Childs.size(); ++i) {
            DoubleAddGoldItem* row = panel->Childs[i].Get();
            if (!row) continue;
            if (i < table->IAPStaticIDs.size()) {
                row->IAPStaticID = table->IAPStaticIDs[i];
                row->Refresh();
            } else {
                row->gameObject().SetActive(false);
            }
        }
    });
    events->QueryRecord(true, [self = Self()](std::shared_ptr<DoubleAddGoldRecord> record) {
        if (DoubleAddGoldPanel* panel = self.Get(); panel && record) panel->RefreshRows();
    });
}

void DoubleAddGoldPanel::OnEnable() {
    CollectChilds();
    RefreshRows();
}

void DoubleAddGoldPanel::OnDisable() {
    // SetData may have marked the period seen, so the lobby's red point is worked out again on
    // leaving.
    ClientServices::Current().Get<LobbyLinks>().RefreshRedPoint(LobbyRedPoint::DoubleAddGold);
}

void DoubleAddGoldPanel::Update() {
    DoubleAddGoldManager* events = Events();
    if (events && events->Table.Held)
        EventCountdown::Write(events->Table.Held->EndTime, EndTime_Day.Get(), EndTime_Hour.Get(), EndTime_Min.Get(),
                              EndTime_Sec.Get());
}

ENG_RECORD_DEFINE(DoubleAddGoldPanel, ENG_LISTED_FIELDS(GC_DOUBLE_ADD_GOLD_PANEL_FIELDS))

} // namespace Game
