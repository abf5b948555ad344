#include "shops/StoreManager.h"

#include "account/AccountData.h"
#include "account/AccountInfo.h"
#include "account/AccountManager.h"
#include "account/EmptyRequest.h"
#include "engine/base/Log.h"
#include "items/ItemData.h"
#include "items/ItemManager.h"
#include "items/ItemStaticData.h"
#include "net/http/WWWError.h"
#include "shops/NewBuyStoreResult.h"
#include "shops/NewStoreProducts.h"
#include "shops/NewStoreStaticData.h"

namespace Game {

namespace {

bool OwnsTicket(const ItemManager* items, const NewStoreStaticData& row) {
    return items && !row.FreeExchangeItemID.empty() && items->GetItemByID(row.FreeExchangeItemID);
}

} // namespace

std::string StoreManager::CheckBuyCost(const std::string& inStoreID) const {
    const auto row = NewStoreStaticData::GetStaticData(inStoreID);
    const AccountData* account = Account.AccountData.get();
    if (!row || !account || !account->Info) return ErrorStaticData;
    const int price = account->GetStorePrice(*row);
    if (row->EType() == NewStoreStaticData::EStoreType::PaidDiamondSummon && account->Info->RealGold < price)
        return ErrorGoldNotEnough;
    return CheckBuyCost(row->PriceItemID, price);
}

std::string StoreManager::CheckBuyCost(const std::string& inItemID, long long inCount) const {
    const AccountData* account = Account.AccountData.get();
    if (!account || !account->Info) return ErrorStaticData;
    if (inItemID == ItemStaticData::GoldItemID) return account->Info->Gold() < inCount ? ErrorGoldNotEnough : "";
    if (inItemID == ItemStaticData::MoneyItemID) return account->Info->Money < inCount ? ErrorMoneyNotEnough : "";
    // A product without a price item costs nothing.
    if (inItemID.empty() || inCount <= 0) return {};
    const ItemManager* items = Account.ItemManager.get();
    const auto owned = items ? items->GetItemByID(inItemID) : nullptr;
    return owned && owned->Count >= inCount ? std::string() : ErrorItemNotEnough;
}

void StoreManager::QueryStoreProducts(std::function<void(bool)> inCallback) {
    auto shared = std::make_shared<std::function<void(bool)>>(std::move(inCallback));
    auto answer = [shared](bool ok) {
        if (*shared) (*shared)(ok);
    };
    if (Account.AccountData && Account.AccountData->StoreProducts) {
        answer(true);
        return;
    }
    Account.SendRequest<NewStoreProducts>(
        QueryStoreProductsRoute, EmptyRequest{},
        [this](NewStoreProducts& reply) {
            if (Account.AccountData) Account.AccountData->StoreProducts = std::make_shared<NewStoreProducts>(reply);
        },
        [answer](std::shared_ptr<WWWError> error, std::shared_ptr<NewStoreProducts> reply) { answer(!error && reply); },
        [answer] { answer(false); });
}

void StoreManager::BuyItem(const std::string& inStoreID, BuyCallback inCallback) {
    auto answer = [callback = std::move(inCallback)](bool ok, const ItemList& items, const ItemList& fragments) {
        if (callback) callback(ok, items, fragments);
    };
    const auto row = NewStoreStaticData::GetStaticData(inStoreID);
    const AccountData* account = Account.AccountData.get();
    if (!row || !account) {
        eng::log::Warning("BuyItem: no shop row \"{}\" or no account; nothing is bought", inStoreID);
        answer(false, {}, {});
        return;
    }
    if (!OwnsTicket(Account.ItemManager.get(), *row) && !CheckBuyCost(inStoreID).empty()) {
        answer(false, {}, {});
        return;
    }
    // The price of this purchase, before the reply's product record raises the purchase count.
    const int price = account->GetStorePrice(*row);
    StoreIDRequest request;
    request.StoreID = inStoreID;
    Account.SendRequest<NewBuyStoreResult>(
        BuyItemRoute, request, {},
        [this, row, price, answer](std::shared_ptr<WWWError> error, std::shared_ptr<NewBuyStoreResult> result) {
            if (error || !result) {
                answer(false, {}, {});
                return;
            }
            const ItemList fragments = ApplyBuyItem(*row, *result, price);
            answer(true, result->Items, fragments);
        });
}

StoreManager::ItemList StoreManager::ApplyBuyItem(const NewStoreStaticData& inRow, const NewBuyStoreResult& inResult,
                                                  int pricePaid) {
    AccountData* account = Account.AccountData.get();
    ItemManager* items = Account.ItemManager.get();
    ItemList fragments;
    if (!account || !account->Info || !items) return fragments;
    // Pets and roles the player already owns come as fragments: found before the items are applied.
    for (const auto& item : inResult.Items) {
        const auto itemRow = item ? item->ItemStaticData() : nullptr;
        if (!itemRow) continue;
        if ((itemRow->IsPetType() && items->GetItemByID(item->StaticID())) ||
            (itemRow->IsRoleType() && account->RoleMap.count(itemRow->Value)))
            fragments.push_back(item);
    }
    if (!inRow.IsSummonTenType()) {
        items->ProcessCreateItemResult(inResult.Items, inRow.ID);
        if (inResult.Product) account->UpdateStoreProduct(inResult.Product);
    }
    if (inRow.PriceItemID == ItemStaticData::MoneyItemID) {
        Account.AddMoney(inResult.NowMoney - account->Info->Money);
    } else if (inRow.PriceItemID == ItemStaticData::GoldItemID) {
        account->Info->SetFreeGold(inResult.FreeGold);
        account->Info->RealGold = inResult.RealGold;
    } else if (!inRow.PriceItemID.empty()) {
        if (const auto owned = items->GetItemByID(inRow.PriceItemID)) items->CostItem(owned->UID(), pricePaid);
    }
    // The tickets left are the server's count; none left removes the entry.
    if (OwnsTicket(items, inRow)) {
        const auto ticket = items->GetItemByID(inRow.FreeExchangeItemID);
        if (inResult.NowFreeExchangeCount > 0)
            ticket->Count = inResult.NowFreeExchangeCount;
        else
            items->CostItem(ticket->UID(), ticket->Count);
    }
    return fragments;
}

void StoreManager::StoreCost(const std::string& inStoreID, int inServerGold, int inServerMoney) {
    const auto row = NewStoreStaticData::GetStaticData(inStoreID);
    AccountData* account = Account.AccountData.get();
    if (!row || !account || !account->Info) {
        eng::log::Warning("StoreCost: no shop row \"{}\" or no account; nothing is settled", inStoreID);
        return;
    }
    if (row->PriceItemID == ItemStaticData::MoneyItemID) {
        Account.AddMoney(inServerMoney - account->Info->Money);
    } else if (row->PriceItemID == ItemStaticData::GoldItemID) {
        Account.AddGold(static_cast<int>(inServerGold - account->Info->Gold()));
    } else if (ItemManager* items = Account.ItemManager.get()) {
        if (const auto owned = items->GetItemByID(row->PriceItemID))
            items->CostItem(owned->UID(), account->GetStorePrice(*row));
    }
}

} // namespace Game
