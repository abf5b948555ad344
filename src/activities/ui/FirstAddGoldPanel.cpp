/*
 * Opens the first top-up panel, fills it and handles its claim. ShowPanel does not fill the panel
 * itself, so SetData has to be called on the opened one. SetData sends two independent queries,
 * one for the claim button and one for the reward rows, and neither answer waits for the other. A
 * successful claim in OnReceive runs SetData again, which brings the button in line with the new
 * record.
 */
#include "activities/ui/FirstAddGoldPanel.h"

#include <utility>

#include "activities/BusinessActivityManager.h"
#include "activities/FirstAddGoldManager.h"
#include "activities/RewardTableCell.h"
#include "activities/data/RewardItems.h"
#include "core/ClientServices.h"
#include "core/ui/LobbyLinks.h"
#include "core/ui/LobbyPanelOpener.h"
#include "engine/storage/StoredSettings.h"
#include "events/data/EventRewardPopup.h"

namespace Game {

void FirstAddGoldPanel::ShowPanel(std::function<void(FirstAddGoldPanel*)> inCallback,
                                  std::function<void()> inCloseCallback) {
    // The close callback is set only when one is given; the lobby's reopening after a battle opens the panel
    // without one, so the first opener's callback does not run for the reopened panel.
    LobbyPanelOpener::Open<FirstAddGoldPanel>(
        [then = std::move(inCallback), onClose = std::move(inCloseCallback)](FirstAddGoldPanel* panel) {
            // The panel can be null here; the opener's callback below still runs then, so it has
            // to test what it gets.
            if (panel && onClose) panel->CloseCallback = onClose;
            if (then) then(panel);
        },
        [](std::function<void(FirstAddGoldPanel*)> reopened) { ShowPanel(std::move(reopened), nullptr); });
}

void FirstAddGoldPanel::OnAwake() {
    ListCells(List.Get(), CellTemplate.Get(), &FirstAddGoldPanel::DisplayItem);
    Listen(ReceiveButton, &FirstAddGoldPanel::OnReceive);
}

void FirstAddGoldPanel::SetData() {
    eng::StoredSettings::Instance().SetInt(CheckKey, 1);
    // This matters on a refill after a claim too: the button goes away before the record is asked
    // for again, and it stays hidden if no record comes.
    if (ReceiveButton) ReceiveButton->gameObject().SetActive(false);
    if (FirstAddGoldManager* firstTopUp = Manager<FirstAddGoldManager>())
        firstTopUp->QueryFirstAddGoldRecord([self = Self()](std::shared_ptr<FirstAddGoldRecord> record) {
            // The answer can arrive after the panel is gone, so the Ref is resolved here and not
            // when the query is sent.
            FirstAddGoldPanel* panel = self.Get();
            if (panel && record && panel->ReceiveButton)
                panel->ReceiveButton->gameObject().SetActive(!record->Rewarded);
        });
    if (BusinessActivityManager* events = Manager<BusinessActivityManager>())
        events->QueryRewardTable(RewardTableID, [self = Self()](std::shared_ptr<RewardItems> table) {
            FirstAddGoldPanel* panel = self.Get();
            if (!panel || !table || !panel->List) return;
            panel->List->SetTotalCount(static_cast<int>(table->AllRewardItems.size()));
            panel->List->RefillCells(0);
        });
}

void FirstAddGoldPanel::DisplayItem(eng::GameObject& inTransform, int inIndex) {
    // The table from SetData is not kept; each cell finds its row again through the manager, by
    // table id and index.
    ShowRewardTableRow(inTransform, Manager<BusinessActivityManager>(), RewardTableID, inIndex);
}

void FirstAddGoldPanel::OnReceive() {
    FirstAddGoldManager* firstTopUp = Manager<FirstAddGoldManager>();
    if (!firstTopUp) return;
    firstTopUp->ReceiveReward([self = Self()](std::shared_ptr<CreateItemResult> items) {
        if (!ShowEventRewardPopup(items)) return;
        // Only the refill depends on the panel still being there; the lobby's point is refreshed
        // even if the panel was closed while the claim was under way.
        if (FirstAddGoldPanel* panel = self.Get()) panel->SetData();
        ClientServices::Current().Get<LobbyLinks>().RefreshRedPoint(LobbyRedPoint::FirstAddGold);
    });
}

void FirstAddGoldPanel::OnDisable() {
    ClientServices::Current().Get<LobbyLinks>().RefreshRedPoint(LobbyRedPoint::FirstAddGold);
    // Calls a local copy, so a callback that replaces CloseCallback or destroys the panel does not
    // destroy the function while it runs. An empty callback is skipped.
    if (auto callback = CloseCallback) callback();
}

ENG_RECORD_DEFINE(FirstAddGoldPanel, ENG_LISTED_FIELDS(GC_FIRST_ADD_GOLD_PANEL_FIELDS))

} // namespace Game
