/*
 * Drives the shop tab's manual reset, the scroll arrows and the hand-over of box purchases. The
 * reset reads the account model for its count, cost and balance, asks the player, then sends the
 * request through StoreManager. A successful reply runs OnShop again, so the button and cost are
 * redrawn from the account's records.
 */
#include "shops/StoreUIControl.h"

#include <utility>

#include "account/AccountData.h"
#include "account/AccountInfo.h"
#include "account/AccountManager.h"
#include "content/LocalizationText.h"
#include "core/GameControl.h"
#include "core/ui/ConnectionUI.h"
#include "core/ui/MessageBoxControl.h"
#include "engine/base/Log.h"
#include "shops/NewStoreReset.h"
#include "shops/ShopResetStaticData.h"
#include "shops/StoreControl.h"
#include "shops/StoreManager.h"

namespace Game {

// A model set on the panel wins over the client object's. The result can be null, so callers test
// it before use.
AccountManager* StoreUIControl::Model() const {
    return AccountModel ? AccountModel : GameControl::HeldAccountManager();
}

// Without a model, account data or reset record the count is 0, as if no reset had been made.
int StoreUIControl::ResetCount() const {
    AccountManager* model = Model();
    const auto record = model && model->AccountData ? model->AccountData->GetStoreResetData(ResetShopType) : nullptr;
    return record ? record->ResetCount : 0;
}

void StoreUIControl::OnShop() {
    IsDynamicStore = true;
    SelectActivity.reset();
    ToggledActivity.reset();
    OnShopSelect(true);
    AccountManager* model = Model();
    const auto record = model && model->AccountData ? model->AccountData->GetStoreResetData(ResetShopType) : nullptr;
    // Prices the next reset, not the last: with 2 resets on record it asks for the cost of number
    // 3. No record gives cost 0, which hides the button below.
    const int cost = record ? ShopResetStaticData::GetResetCost(ResetShopType, record->ResetCount + 1) : 0;
    if (ResetMoneyShopCostText) ResetMoneyShopCostText->text = std::to_string(cost);
    if (ResetMoneyShopButton) ResetMoneyShopButton->SetActive(cost > 0);
}

void StoreUIControl::OnResetMoneyShop() {
    const int count = ResetCount();
    // With a limit of 3, counts 0 to 2 go on and 3 stops here silently.
    if (count >= ShopResetStaticData::GetResetCount(ResetShopType)) return;
    const int cost = ShopResetStaticData::GetResetCost(ResetShopType, count + 1);
    AccountManager* model = Model();
    const auto* info = model && model->AccountData ? model->AccountData->Info.get() : nullptr;
    // Missing account info ends in the same message as too little gold; a balance equal to the
    // cost passes.
    if (!info || info->Gold() < cost) {
        MessageBoxControl::CheckMessage(LocalizationText::Get("UI_MsgBox_Confirm"),
                                        LocalizationText::Get("UI_MsgBox_GoldNotEnoughConfirmBuy"));
        return;
    }
    MessageBoxControl::CheckMessage(LocalizationText::Get("UI_MsgBox_Confirm"),
                                    LocalizationText::Get("UI_Store_ShopResetConfrim"),
                                    [self = Self()](MessageBoxControl::eMessageBoxResult answer) {
                                        // The answer comes later, when the panel may be gone, so
                                        // the lambda holds a handle and resolves it here. The
                                        // model is also fetched anew instead of reusing the
                                        // pointer from before the question.
                                        StoreUIControl* panel = self.Get();
                                        if (answer != MessageBoxControl::eMessageBoxResult::Yes || !panel) return;
                                        AccountManager* current = panel->Model();
                                        if (!current || !current->StoreManager) return;
                                        ConnectionUI::Show("");
                                        current->StoreManager->ResetDropByType(ResetShopType, [self](bool ok) {
                                            // Hidden before the panel and result are checked, so
                                            // the connection display also goes away after a
                                            // failure or once the panel is gone.
                                            ConnectionUI::Hide("");
                                            if (StoreUIControl* shown = self.Get(); shown && ok) shown->OnShop();
                                        });
                                    });
}

void StoreUIControl::OnAwake() {
    if (UpArrow) UpArrow->SetActive(false);
    if (DownArrow) DownArrow->SetActive(false);
}

void StoreUIControl::UpdateArrow(float inValue) {
    // The margins of 0.01 absorb small float differences at the ends: 1 shows only the down arrow,
    // 0 only the up arrow, 0.5 both.
    if (UpArrow) UpArrow->SetActive(inValue < 0.99f);
    if (DownArrow) DownArrow->SetActive(inValue > 0.01f);
}

void StoreUIControl::OnBuyBoxItem(const std::string& inStoreID, bool IsOpenByStore, std::function<void()> onDone) {
    Game::StoreControl* rules = Game::StoreControl::Instance();
    if (!rules) {
        eng::log::Warning("store: no purchase rules on the client object; box \"{}\" not bought", inStoreID);
        // onDone still runs when nothing can be bought, so a caller waiting for it is not left
        // hanging.
        if (onDone) onDone();
        return;
    }
    rules->BuyBoxItemForStore(inStoreID, IsOpenByStore, std::move(onDone));
}

} // namespace Game
