/*
 * Fills a centring strip with the everyday activities that the ActivityManager returns and keeps
 * the highlight on the centred entry. ShowPanel opens one of two keyed instances, stores its
 * variant in IsNetActivity and then refreshes, because the activity query takes that flag.
 * RefreshList sets the strip's count and refills it; the strip's callbacks lead to DisplayItem and
 * ChangeTarget, which both look rows up in EveryDayActivitys by index. OnAwake has to bind those
 * callbacks first: until then RefreshList returns without doing anything.
 */
#include "activities/ui/ActivityPanel.h"

#include <utility>

#include "account/model/AccountManager.h"
#include "activities/ActivityManager.h"
#include "activities/data/ActivityStaticData.h"
#include "activities/ui/widgets/ActivityUIControl.h"
#include "content/LocalizationText.h"
#include "core/ClientServices.h"
#include "core/ui/LobbyLinks.h"
#include "core/ui/LobbyPanelOpener.h"
#include "core/widgets/CenterScrollRect.h"
#include "engine/ui/RectTransform.h"

namespace Game {

ENG_RECORD_DEFINE(ActivityPanel, ENG_LISTED_FIELDS(GC_ACTIVITY_PANEL_FIELDS))

std::string ActivityPanel::PanelKey(bool isNet) {
    // Appended in place: g++ 12 at -O2 reports a false array-bounds overflow for the chained operator+.
    std::string key(Name);
    key += "_Nor";
    if (isNet) key += "_Net";
    return key;
}

void ActivityPanel::ShowPanel(bool inIsNet, std::function<void(ActivityPanel*)> inCallback) {
    CanvasControl* canvas = CanvasControl::Instance();
    if (!canvas) {
        panel_detail::ReportNotOpened(Name);
        if (inCallback) inCallback(nullptr);
        return;
    }
    canvas->ShowPanelAsync<ActivityPanel>(
        PanelKey(inIsNet), Name, true, [inIsNet, inCallback = std::move(inCallback)](ActivityPanel* panel) {
            if (!panel) {
                panel_detail::ReportNotOpened(Name);
                if (inCallback) inCallback(nullptr);
                return;
            }
            // Set before RefreshList, which passes the flag to the activity query; a list filled
            // earlier by OnAwake may have been built with the default false.
            panel->IsNetActivity = inIsNet;
            panel->RefreshList();
            LobbyPanelOpener::Push(*panel);
            if (panel->NetText) panel->NetText->SetActive(inIsNet);
            if (panel->ActivityText) panel->ActivityText->SetActive(!inIsNet);
            if (inCallback) inCallback(panel);
            // The variant is captured, so reopening runs ShowPanel again with the same inIsNet and
            // repeats the whole setup.
            LobbyPanelOpener::Record(LobbyPanelOpener::ReopenWith<ActivityPanel>(
                [inIsNet](std::function<void(ActivityPanel*)> reopened) { ShowPanel(inIsNet, std::move(reopened)); }));
        });
}

void ActivityPanel::OnAwake() {
    ClientServices::Current().Get<LobbyLinks>().NoteTitle(gameObject(), LocalizationText::Get("UI_Activity_Title"));
    if (CenterScrollRect) {
        auto self = Self();
        // Both handlers keep the handle from Self() and test it on every call, so a strip that
        // calls after the panel is gone has no effect.
        CenterScrollRect->ChangeTargetAction = [self](eng::ui::RectTransform&, int index) {
            if (ActivityPanel* panel = self.Get()) panel->ChangeTarget(index);
        };
        CenterScrollRect->ItemDisplayAction = [self](eng::ui::RectTransform& cell, int index) {
            if (ActivityPanel* panel = self.Get()) panel->DisplayItem(cell.gameObject(), index);
        };
        bound_ = true;
    }
    RefreshList();
}

void ActivityPanel::RefreshList() {
    if (!bound_ || !CenterScrollRect) return;
    if (ActivityManager* activities = Manager<ActivityManager>()) {
        EveryDayActivitys = activities->ActivityGroupSettingContainer.GetAllEverydayActivitys(IsNetActivity);
        CenterScrollRect->totalCount = static_cast<int>(EveryDayActivitys.size());
        // The start index depends on the length: 4 activities give index 1, the second entry, and
        // 5 give index 2, the third.
        CenterScrollRect->RefillCells(EveryDayActivitys.size() < 5 ? 1 : 2);
        // Reused cells keep the marks of their last row: mark them for the centred one again.
        ChangeTarget(CenterScrollRect->_NowTargetIndex);
    } else {
        // Rows and count are emptied together, so an index from the strip cannot reach an activity
        // of the previous list.
        EveryDayActivitys.clear();
        CenterScrollRect->totalCount = 0;
        CenterScrollRect->RefillCells(0);
    }
}

void ActivityPanel::DisplayItem(eng::GameObject& cell, int index) {
    auto* entry = cell.GetComponent<ActivityUIControl>();
    // An index outside the list yields a null row: the entry is then given null data and the cell
    // is named just "ActivityGroup_".
    const auto row = index >= 0 && index < static_cast<int>(EveryDayActivitys.size())
                         ? EveryDayActivitys[static_cast<std::size_t>(index)]
                         : nullptr;
    if (entry) entry->SetActivityStaticData(row);
    cell.SetName("ActivityGroup_" + (row ? row->Group : std::string()));
}

// Goes over the strip's cells and compares the activity each one holds with the centred one, since
// a reused cell's position says nothing about its row. An index out of range leaves no target,
// which dims every entry.
void ActivityPanel::ChangeTarget(int index) {
    if (!CenterScrollRect) return;
    const auto target = index >= 0 && index < static_cast<int>(EveryDayActivitys.size())
                            ? EveryDayActivitys[static_cast<std::size_t>(index)]
                            : nullptr;
    for (const auto& cell : CenterScrollRect->ObjectList) {
        if (!cell) continue;
        auto* entry = cell->gameObject().GetComponent<ActivityUIControl>();
        if (!entry) continue;
        // Testing target first keeps an entry without data from matching a null target.
        const bool selected = target && entry->GetActivityStaticData() == target;
        if (entry->Select) entry->Select->SetActive(selected);
        if (entry->Mask) entry->Mask->SetActive(!selected);
    }
}

// Turns the pressed entry into its index by comparing row pointers, then refills the strip from
// there; the first match wins. The marks are set again afterwards because refilling may hand the
// cells other rows.
void ActivityPanel::OnSelected(ActivityUIControl& inEntry) {
    if (inEntry.IsLocked() || !CenterScrollRect) return;
    for (std::size_t k = 0; k < EveryDayActivitys.size(); ++k)
        if (EveryDayActivitys[k] == inEntry.GetActivityStaticData()) {
            CenterScrollRect->RefillCells(static_cast<int>(k));
            ChangeTarget(CenterScrollRect->_NowTargetIndex);
            return;
        }
}

} // namespace Game
