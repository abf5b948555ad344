/*
 * Shows the outcome of a one-against-one fight and offers to fight on. ShowPanel cleans the reward
 * list, opens the panel, fills it and then lets ProcessContinueFight ask its question. Agreeing
 * sets a static flag on PVP1V1Panel, which that page reads when it is next created, and closes
 * this panel. Every close goes through Close, which hides the panel and runs the caller's
 * callback.
 */
#include "challenges/ui/PVP1V1ResultPanel.h"

#include <algorithm>

#include "account/model/AccountManager.h"
#include "challenges/PVP1V1Manager.h"
#include "challenges/data/PVP1V1Result.h"
#include "challenges/ui/PVP1V1Panel.h"
#include "core/ClientServices.h"
#include "engine/core/GameObject.h"
#include "items/ItemManager.h"
#include "items/data/ItemData.h"
#include "items/ui/widgets/ItemListUIControl.h"
#include "progression/data/StageResultRecords.h"
#include "stage/ContinueFightPanel.h"
#include "stage/LoadLevelInfo.h"
#include "stage/StageEntry.h"

namespace Game {

ENG_RECORD_DEFINE(PVP1V1ResultPanel, ENG_LISTED_FIELDS(GC_PVP1V1_RESULT_PANEL_FIELDS))

void PVP1V1ResultPanel::ShowPanel(const std::shared_ptr<PVP1V1Result>& inResult, std::function<void()> inOnClose) {
    // Without a result there is nothing to show, but the callback still runs so the caller can go
    // on.
    if (!inResult) {
        if (inOnClose) inOnClose();
        return;
    }
    // Items of count 0 are no reward.
    if (inResult->ResultData) {
        // This is a reference into the caller's result, so the entries are removed there too,
        // empty pointers included.
        auto& items = inResult->ResultData->ItemList;
        items.erase(
            std::remove_if(items.begin(), items.end(), [](const auto& item) { return !item || item->Count == 0; }),
            items.end());
    }
    Open(
        PanelCanvas::Top,
        [=](PVP1V1ResultPanel& panel) {
            panel.SetResult(*inResult);
            // Set before the question is asked, because agreeing closes the panel and Close needs
            // the callback.
            panel.OnClose = inOnClose;
            panel.ProcessContinueFight();
        },
        inOnClose);
}

void PVP1V1ResultPanel::SetResult(const PVP1V1Result& inResult) {
    if (WinObject) WinObject->SetActive(inResult.IsWin);
    if (LostObject) LostObject->SetActive(!inResult.IsWin);
    if (NowScore) NowScore->text = std::to_string(inResult.NowScore);
    if (AddScore) AddScore->text = std::to_string(inResult.AddScore);
    if (Game::ItemListUIControl* items = ItemListUIControl.Get()) {
        // A result without data sets an empty list, which clears items from an earlier showing.
        items->SetItems(inResult.ResultData ? inResult.ResultData->ItemList : ItemListUIControl::ItemList{});
        items->Refresh();
    }
}

void PVP1V1ResultPanel::OnAwake() {
    Listen(CloseButton, &PVP1V1ResultPanel::Close);
}

void PVP1V1ResultPanel::ProcessContinueFight() {
    const auto level = ClientServices::Current().Get<StageEntry>().CurrentLevel();
    const ItemManager* items = Manager<ItemManager>();
    const int tickets = items ? items->GetItemCount(PVP1V1Manager::EnterItemID) : 0;
    // Asks only after a continuous fight and with at least one ticket left for the next.
    if (!level || !level->IsContinuousFight || tickets < 1) return;
    ContinueFightPanel::ShowPanel([self = Self()](bool goOn) {
        if (!goOn) return;
        // Set before Close, whose callback may lead to the page that reads the flag.
        PVP1V1Panel::IsContinueFight = true;
        if (PVP1V1ResultPanel* panel = self.Get()) panel->Close();
    });
}

void PVP1V1ResultPanel::Close() {
    Hide();
    // The callback is taken out before it runs, so a second Close cannot call it again.
    if (auto close = std::exchange(OnClose, nullptr)) close();
}

} // namespace Game
