/*
 * Runs the slot minigame's score shop. OnSetData draws the whole view from the account's data and
 * is run again after a successful reset, so it must stay repeatable. A buy or a reset leads back
 * to the slot page, which shows figures that depend on this shop.
 */
#include "events/ui/LittleMaryShopPanel.h"

#include <span>
#include <utility>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/model/AccountManager.h"
#include "content/LocalizationText.h"
#include "core/ClientServices.h"
#include "core/VersionControlManager.h"
#include "core/ui/ConnectionUI.h"
#include "core/ui/MessageBoxControl.h"
#include "events/ui/LittleMaryUIPanel.h"
#include "items/ItemIconControl.h"
#include "items/ItemManager.h"
#include "items/data/ItemStaticData.h"
#include "shops/data/NewStoreReset.h"
#include "shops/data/NewStoreStaticData.h"
#include "shops/data/ShopLinks.h"
#include "shops/data/ShopResetStaticData.h"

namespace Game {

namespace {

int ScoreCount() {
    const ItemManager* items = LittleMaryShopPanel::Manager<ItemManager>();
    return items ? items->GetItemCount(ItemStaticData::LittleMaryScoreItemID) : 0;
}

// Null without an account or a reset record. The callers read that differently: OnSetData hides
// the reset button, OnResetShop counts no resets used.
std::shared_ptr<NewStoreReset> ResetRecord() {
    const AccountData* data = LittleMaryShopPanel::AccountRecord();
    return data ? data->GetStoreResetData(LittleMaryShopPanel::ShopType) : nullptr;
}

} // namespace

// LittleMaryUIPanel::RefreshBigReward walks these same rows, so a change to the filter also
// changes the prize shown on the slot page.
std::vector<std::shared_ptr<NewStoreStaticData>> LittleMaryShopPanel::ShopRows() {
    std::vector<std::shared_ptr<NewStoreStaticData>> rows;
    const AccountData* data = AccountRecord();
    const std::string versions = data ? data->VersionControlInfo : std::string();
    if (const auto* all = NewStoreStaticData::GetStaticDataList(NewStoreStaticData::EStoreType::LittleMary))
        for (const auto& row : *all)
            if (row && VersionControlManager::IsVersionActive(versions, std::span(row->VersionControlList())))
                rows.push_back(row);
    return rows;
}

void LittleMaryShopPanel::OnAwake() {
    Listen(ResetButton, &LittleMaryShopPanel::OnResetShop);
    Listen(BackButton, &LittleMaryShopPanel::Hide);
}

void LittleMaryShopPanel::OnSetData() {
    // OnSetData runs on each opening and after a reset, but the cell callback is attached once.
    // The flag stays false while the list is missing.
    if (!bound_ && LoopScroll) {
        ListCells(LoopScroll.Get(), ShopCell.Get(), &LittleMaryShopPanel::DisplayItem);
        bound_ = true;
    }
    // Replaced before the list is refilled, because DisplayItem looks up its row in ShopItems by
    // index.
    ShopItems = ShopRows();
    if (LoopScroll) {
        LoopScroll->SetTotalCount(static_cast<int>(ShopItems.size()));
        LoopScroll->RefillCells(0);
    }
    const auto reset = ResetRecord();
    if (ResetButton) {
        // With a limit of 3 the button shows at 0, 1 and 2 resets used and goes at 3.
        const bool shown = reset && reset->ResetCount < ShopResetStaticData::GetResetCount(ShopType);
        ResetButton->gameObject().SetActive(shown);
    }
    if (reset && ResetCostText)
        ResetCostText->text = std::to_string(ShopResetStaticData::GetResetCost(ShopType, reset->ResetCount + 1));
    if (DKPIcon)
        ItemIconControl::GetItemIcon(ItemStaticData::GetStaticData(ItemStaticData::LittleMaryScoreItemID),
                                     DKPIcon.Get());
    RefreshScore();
}

void LittleMaryShopPanel::RefreshScore() {
    if (Score) Score->text = LocalizationText::GetFormat("UI_LittleMary_ShopScore", ScoreCount());
}

void LittleMaryShopPanel::DisplayItem(eng::GameObject& cell, int index) {
    // An index outside the current rows leaves the cell untouched.
    if (index < 0 || index >= static_cast<int>(ShopItems.size())) return;
    ClientServices::Current().Get<ShopLinks>().SetProductCell(cell, ShopItems[static_cast<std::size_t>(index)],
                                                              Bind(&LittleMaryShopPanel::OnBuy));
}

void LittleMaryShopPanel::OnBuy() {
    RefreshScore();
    // ShowPanel also rewrites the slot page's own score text, and it accepts a null callback.
    LittleMaryUIPanel::ShowPanel(nullptr);
}

void LittleMaryShopPanel::OnResetShop() {
    const auto reset = ResetRecord();
    const int used = reset ? reset->ResetCount : 0;
    // Checked again on the tap, since the button shows the state of the last fill.
    if (used >= ShopResetStaticData::GetResetCount(ShopType)) return;
    const int cost = ShopResetStaticData::GetResetCost(ShopType, used + 1);
    const std::string title = LocalizationText::Get("UI_MsgBox_Confirm");
    const AccountData* data = AccountRecord();
    // Gold equal to the cost is enough: at a cost of 100, 100 passes and 99 gets the message.
    // Missing account data counts as too little.
    if (!data || !data->Info || data->Info->Gold() < cost) {
        MessageBoxControl::CheckMessage(title, LocalizationText::Get("UI_MsgBox_GoldNotEnoughConfirmBuy"));
        return;
    }
    Ask(title, LocalizationText::Get("UI_Store_ShopResetConfrim"), &LittleMaryShopPanel::DoReset);
}

void LittleMaryShopPanel::DoReset() {
    AccountManager* model = AccountModel();
    if (!model) return;
    // Shown before the request goes out, so that an answer coming during the call finds the
    // overlay already up.
    ConnectionUI::Show("");
    const bool sent = ClientServices::Current().Get<ShopLinks>().ResetDrops(*model, ShopType, [self = Self()](bool ok) {
        // Hidden before the panel is looked up, so the overlay goes even if the shop is gone by
        // then.
        ConnectionUI::Hide("");
        LittleMaryShopPanel* shop = self.Get();
        if (shop && ok) shop->OnSetData();
        // Runs after a failed reset too. The reset can change which products are on offer, so the
        // page picks its big reward again.
        LittleMaryUIPanel::ShowPanel([](LittleMaryUIPanel* page) {
            if (page) page->RefreshBigReward();
        });
    });
    // A request that was not sent hides the overlay here; a sent one does so in its answer.
    if (!sent) ConnectionUI::Hide("");
}

ENG_RECORD_DEFINE(LittleMaryShopPanel, ENG_LISTED_FIELDS(GC_LITTLE_MARY_SHOP_PANEL_FIELDS))

} // namespace Game
