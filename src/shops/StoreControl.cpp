/*
 * Turns shop rules and box purchases into what the player sees. The checks ask the current account
 * model's StoreManager for an error id and hand a failure to ShowMsgBox, so the caller deals with
 * just a bool. BuyBox is the one path behind both public buy calls: it finds the row, checks
 * payment and conditions, sends the purchase and opens the result screen from the reply, at once
 * or at the end of the frame. A missing model or store arrives as null, and the checks then answer
 * false.
 */
#include "shops/StoreControl.h"

#include <utility>
#include <vector>

#include "account/data/AccountData.h"
#include "account/model/AccountManager.h"
#include "content/LocalizationText.h"
#include "core/ClientServices.h"
#include "core/VersionControlManager.h"
#include "core/model/GameControl.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/ConnectionUI.h"
#include "core/ui/LobbyLinks.h"
#include "core/ui/MessageBoxControl.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/routine/Routine.h"
#include "items/ItemManager.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "shops/StoreManager.h"
#include "shops/data/CustomDropData.h"
#include "shops/data/CustomGiftData.h"
#include "shops/data/CustomStoreProduct.h"
#include "shops/data/NewStoreProduct.h"
#include "shops/data/NewStoreStaticData.h"
#include "shops/data/Screens.h"

namespace Game {

namespace {

void OkBox(const char* title, const std::string& text) {
    MessageBoxControl::ShowMessage(LocalizationText::Get(title), text);
}

// The parameters are taken by value because the coroutine's frame then holds its own copies;
// references to the reply's lists could dangle once the routine is suspended at the first yield.
// onDone may be empty.
eng::Routine ShowAtFrameEnd(std::string storeID, bool free, bool ticket, StoreManager::ItemList items,
                            StoreManager::ItemList fragments, bool byStore, std::function<void()> onDone) {
    co_yield eng::WaitEndOfFrame{};
    OpenScreen(OpenBoxUIControlScreen, {.title = LocalizationText::Get("UI_BuyItemResult"),
                                        .free = free,
                                        .ticket = ticket,
                                        .storeID = std::move(storeID),
                                        .items = std::move(items),
                                        .fragments = std::move(fragments),
                                        .byStore = byStore});
    if (onDone) onDone();
}

} // namespace

// inName is captured as a bare pointer and read again when the panel arrives, so it must stay
// valid until then, as a string literal does. inShown never runs with a null panel.
void StoreControl::ShowRegistered(const char* inName, std::function<void(eng::Component*)> inShown) {
    CanvasControl* canvas = CanvasControl::Instance();
    if (!canvas) {
        eng::log::Warning("store: no main canvas; \"{}\" not opened", inName);
        return;
    }
    canvas->ShowPanelAsync<eng::Component>(inName, [inName, inShown = std::move(inShown)](eng::Component* panel) {
        if (!panel) eng::log::Warning("store: \"{}\" could not be opened", inName);
        if (panel && inShown) inShown(panel);
    });
}

// Prefers the client object's component and falls back to a scene search. The answer is null when
// there is no engine or the search finds none, so callers must test it.
StoreControl* StoreControl::Instance() {
    if (GameControl* control = GameControl::Existing())
        if (Game::StoreControl* rules = control->StoreControl()) return rules;
    eng::Engine* engine = eng::Engine::TryCurrent();
    return engine ? engine->FindObjectOfType<StoreControl>() : nullptr;
}

AccountManager* StoreControl::Model() const {
    return AccountModel ? AccountModel : GameControl::HeldAccountManager();
}

StoreManager* StoreControl::Store() const {
    AccountManager* model = Model();
    return model ? model->StoreManager.get() : nullptr;
}

bool StoreControl::HasBankedFreeUse(const std::string& inStoreID) const {
    AccountManager* model = Model();
    const auto record = model && model->AccountData ? model->AccountData->GetStoreProduct(inStoreID) : nullptr;
    return record && record->FreeCumulative() > 0;
}

bool StoreControl::HoldsTicket(const NewStoreStaticData& inRow) const {
    if (inRow.FreeExchangeItemID.empty()) return false;
    AccountManager* model = Model();
    return model && model->ItemManager && model->ItemManager->GetItemCount(inRow.FreeExchangeItemID) > 0;
}

// Asks at most once per item list: the first role above one star ends the loop. With roles of 1, 3
// and 5 stars, the second triggers the question and the third is not looked at.
void StoreControl::AskForRatingPrompt(const std::vector<std::shared_ptr<ItemData>>& inItems) const {
    AccountManager* model = Model();
    if (!model || !model->VersionControlManager ||
        !model->VersionControlManager->IsVersionActive(VersionControlManager::Comment))
        return;
    for (const auto& item : inItems) {
        if (!item || !item->IsRoleType() || item->NowStar() <= 1) continue;
        if (StoreManager* store = Store())
            store->ShowComment(true, [](bool due) {
                // Only a yes is written; a no leaves a flag raised by an earlier purchase
                // standing. The flag is static, so the reply needs no live component.
                if (due) ShowComment = true;
            });
        return;
    }
}

// An empty string from the store means the price can be paid. Without a store the data error is
// used, so the player still gets a box.
bool StoreControl::CheckBuyCost(const std::string& inStoreID) {
    StoreManager* store = Store();
    const std::string error = store ? store->CheckBuyCost(inStoreID) : StoreManager::ErrorStaticData;
    if (error.empty()) return true;
    eng::log::Info("store: product \"{}\" cannot be paid ({})", inStoreID, error);
    ShowMsgBox(error, {});
    return false;
}

bool StoreControl::CheckBuyCost(const CustomStoreProduct& inProduct) {
    // Diamond prices are checked against the item the code calls Gold, other price types against
    // Money.
    const char* currency = inProduct.PriceType() == CustomStoreProduct::EPriceType::Diamond
                               ? ItemStaticData::GoldItemID
                               : ItemStaticData::MoneyItemID;
    StoreManager* store = Store();
    const std::string error = store ? store->CheckBuyCost(currency, inProduct.Price) : StoreManager::ErrorStaticData;
    if (error.empty()) return true;
    eng::log::Info("store: gift product \"{}\" cannot be paid ({})", inProduct.StoreID(), error);
    ShowMsgBox(error, {});
    return false;
}

// Both no value and an empty string count as passed. Without a store the answer is false and no
// box is shown.
bool StoreControl::ConditionHolds(const std::vector<std::string>& inItemIDs) {
    StoreManager* store = Store();
    if (!store) return false;
    const auto error = store->CheckBuyCondition(inItemIDs);
    if (!error || error->empty()) return true;
    ShowMsgBox(*error, {});
    return false;
}

bool StoreControl::CheckBuyCondition(const std::string& inStoreID) {
    const auto row = NewStoreStaticData::GetStaticData(inStoreID);
    if (!row) return false;
    return ConditionHolds(row->ItemIDList());
}

bool StoreControl::CheckBuyCondition(const CustomStoreProduct& inProduct) {
    // A product without gift data gives an empty list, which passes as long as a store exists.
    std::vector<std::string> itemIDs;
    if (inProduct.GiftData)
        for (const auto& line : inProduct.GiftData->DropList)
            itemIDs.push_back(line.ITEM);
    return ConditionHolds(itemIDs);
}

// Compares the id with StoreManager's ids one by one; a new error id needs its own branch here, or
// its failure stays silent.
void StoreControl::ShowMsgBox(const std::string& inErrorID, const std::string& inItemName) {
    if (inErrorID == StoreManager::ErrorStaticData || inErrorID == StoreManager::ErrorData) {
        OkBox("UI_MsgBox_Msg", LocalizationText::Get("UI_MsgBox_DataError"));
    } else if (inErrorID == StoreManager::ErrorPointsNotEnough) {
        OkBox("UI_MsgBox_Msg", LocalizationText::Get("UI_MsgBox_PointsNotEnough"));
    } else if (inErrorID == StoreManager::ErrorGoldNotEnough) {
        MessageBoxControl::CheckMessage(LocalizationText::Get("UI_MsgBox_Confirm"),
                                        LocalizationText::Get("UI_MsgBox_GoldNotEnoughConfirmBuy"));
    } else if (inErrorID == StoreManager::ErrorMoneyNotEnough) {
        MessageBoxControl::CheckMessage(LocalizationText::Get("UI_MsgBox_Confirm"),
                                        LocalizationText::Get("UI_MsgBox_MoneyNotEnoughConfirmBuy"),
                                        [](MessageBoxControl::eMessageBoxResult answer) {
                                            if (answer != MessageBoxControl::eMessageBoxResult::Yes) return;
                                            ClientServices::Current().Get<LobbyLinks>().Open(LobbyScreen::BuyMoney);
                                        });
    } else if (inErrorID == StoreManager::ErrorSoulNotEnough) {
        OkBox("UI_MsgBox_Msg", LocalizationText::Get("UI_MsgBox_SoulNotEnough"));
    } else if (inErrorID == StoreManager::ErrorItemNotEnough) {
        OkBox("UI_MsgBox_Msg", inItemName + LocalizationText::Get("UI_MsgBox_ItemNotEnough"));
    } else if (inErrorID == StoreManager::ErrorMaxManualRefresh) {
        OkBox("UI_MsgBox_Msg", LocalizationText::Get("UI_Store_NotRefresh"));
    } else if (inErrorID == StoreManager::ErrorBuyConditionNoRole) {
        OkBox("UI_MsgBox_Msg", LocalizationText::Get("UI_Store_BuyConditionNoRole"));
    } else if (inErrorID == StoreManager::ErrorBuyConditionExist) {
        OkBox("UI_MsgBox_Msg", LocalizationText::Get("UI_Store_ErrorBuyConditionExist"));
    }
}

void StoreControl::BuyBoxItem(const std::string& inStoreID, bool IsOpenByStore) {
    BuyBox(inStoreID, IsOpenByStore, BoxPurchase::Direct, nullptr);
}

void StoreControl::BuyBoxItemForStore(const std::string& inStoreID, bool IsOpenByStore, std::function<void()> onDone) {
    BuyBox(inStoreID, IsOpenByStore, BoxPurchase::FromStore, std::move(onDone));
}

void StoreControl::BuyBox(const std::string& inStoreID, bool IsOpenByStore, BoxPurchase kind,
                          std::function<void()> onDone) {
    const bool fromStore = kind == BoxPurchase::FromStore;
    const auto row = inStoreID.empty() ? nullptr : NewStoreStaticData::GetStaticData(inStoreID);
    if (!row) {
        if (fromStore && onDone) onDone();
        return;
    }
    // Both are read before the purchase, because the reply updates the product record and the
    // tickets: once the last ticket is spent, the same question would answer false and the result
    // screen would be told of the wrong payment.
    const bool free = HasBankedFreeUse(inStoreID);
    const bool ticket = HoldsTicket(*row);
    // The cost check comes last because it raises a message box by itself. A player with no
    // currency but one ticket passes here without seeing a message.
    if (!free && !ticket && !CheckBuyCost(inStoreID)) {
        if (fromStore && onDone) onDone();
        return;
    }
    if (!CheckBuyCondition(inStoreID)) return;
    StoreManager* store = Store();
    if (!store) return;
    // The same name has to reach Show and Hide. It points to a literal, so the pointer may be
    // captured beyond this call.
    const char* overlay = fromStore ? "" : "BuyItem";
    ConnectionUI::Show(overlay);
    // The reply can come after this component is gone, so the callback goes through the handle
    // instead of `this`. The direct path opens the result even then and skips just the rating
    // question; the store path needs the component to run its routine.
    eng::Ref<StoreControl> self(this);
    store->BuyItem(inStoreID, [self, overlay, fromStore, free, ticket, inStoreID, IsOpenByStore,
                               onDone = std::move(onDone)](bool ok, const StoreManager::ItemList& items,
                                                           const StoreManager::ItemList& fragments) {
        // Hidden before the result is looked at, so a failed purchase does not leave the overlay
        // up.
        ConnectionUI::Hide(overlay);
        if (!ok) return;
        if (!fromStore) {
            if (StoreControl* control = self.Get()) control->AskForRatingPrompt(items);
            OpenScreen(OpenBoxUIControlScreen, {.title = LocalizationText::Get("UI_BuyItemResult"),
                                                .free = free,
                                                .ticket = ticket,
                                                .storeID = inStoreID,
                                                .items = items,
                                                .fragments = fragments,
                                                .byStore = IsOpenByStore});
            return;
        }
        // The store screen opens the show once the frame's work is done, from the client object's routine.
        if (StoreControl* control = self.Get())
            control->StartCoroutine(ShowAtFrameEnd(inStoreID, free, ticket, items, fragments, IsOpenByStore, onDone));
    });
}

} // namespace Game
