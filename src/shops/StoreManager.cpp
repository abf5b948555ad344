/*
 * Checks shop purchases locally, sends them to the server and settles the replies into the account
 * model. A purchase runs BuyItem, then ApplyBuyItem. For a ten-summon row that step settles the
 * payment but leaves the items and the product record to ConfirmSummon, while ReSummon spends a
 * ticket on another set of items without adding them to the account. New roles gather in
 * theNeedShowRole, which ConfirmSummon hands out. The checks answer error ids and show nothing
 * themselves. Banners and summon names are cached here, product records in the account data.
 */
#include "shops/StoreManager.h"

#include <algorithm>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/data/EmptyRequest.h"
#include "account/model/AccountManager.h"
#include "character/data/RoleData.h"
#include "content/LocalizationText.h"
#include "core/TimeHelper.h"
#include "engine/base/Log.h"
#include "items/BuyItemResult.h"
#include "items/ItemManager.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "net/http/WWWError.h"
#include "quests/QuestManager.h"
#include "roles/data/FashionStaticData.h"
#include "shops/NewBuyStoreResult.h"
#include "shops/NewStoreLimitSummonIconAndName.h"
#include "shops/ReplyOnce.h"
#include "shops/StoreBannerList.h"
#include "shops/data/NewStoreProducts.h"
#include "shops/data/NewStoreStaticData.h"
#include "shops/data/NewStoreSummonData.h"

namespace Game {

// The body of the manual shop reset: the shop type under a lower-case key, as the server reads it.
class ResetDropByTypeRequest {
public:
    int type = 0;
};
ENG_RECORD(ResetDropByTypeRequest, ENG_FIELD(type))

// The reply of the manual shop reset: the whole new shop state and the premium-currency total.
class ResetDropByTypeReply {
public:
    std::vector<std::shared_ptr<NewStoreProduct>> Products;
    std::vector<std::shared_ptr<NewStoreReset>> ResetCount;
    long long Gold = 0;
};
ENG_RECORD(ResetDropByTypeReply, ENG_FIELD(Products), ENG_FIELD(ResetCount), ENG_FIELD(Gold))

class ShowCommentRequest {
public:
    std::string Comment;
};
ENG_RECORD(ShowCommentRequest, ENG_FIELD(Comment))

class BuyMonyUseGoldRequest {
public:
    int Cost = 0;
};
ENG_RECORD(BuyMonyUseGoldRequest, ENG_FIELD(Cost))

class StoreBannerRequest {
public:
    int Lang = 0;
};
ENG_RECORD(StoreBannerRequest, ENG_FIELD(Lang))

class LimitSummonKindRequest {
public:
    std::string Type;
};
ENG_RECORD(LimitSummonKindRequest, ENG_FIELD(Type))

namespace {

// Answers the inventory entry itself, so a caller can change its count. Null covers a missing
// inventory, a row without a ticket item and a ticket that is not held.
std::shared_ptr<ItemData> HeldTicket(const ItemManager* items, const NewStoreStaticData& row) {
    if (!items || row.FreeExchangeItemID.empty()) return nullptr;
    return items->GetItemByID(row.FreeExchangeItemID);
}

StoreIDRequest StoreBody(const std::string& storeId) {
    StoreIDRequest request;
    request.StoreID = storeId;
    return request;
}

} // namespace

StoreManager::StoreManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
StoreManager::~StoreManager() = default;

std::string StoreManager::CheckBuyCost(const std::string& inStoreID) const {
    const auto row = NewStoreStaticData::GetStaticData(inStoreID);
    const AccountData* account = Account.AccountData.get();
    if (!row || !account || !account->Info) return ErrorStaticData;
    const int price = account->GetStorePrice(*row);
    // This type is paid from RealGold, so the total is not enough: at a price of 300, an account
    // with 200 in RealGold is refused even if Gold() is 900. An account that passes still goes
    // through the general check below.
    if (row->EType() == NewStoreStaticData::EStoreType::PaidDiamondSummon && account->Info->RealGold < price)
        return ErrorGoldNotEnough;
    return CheckBuyCost(row->PriceItemID, price);
}

std::string StoreManager::CheckBuyCost(const std::string& inItemID, long long inCount) const {
    const AccountData* account = Account.AccountData.get();
    if (!account || !account->Info) return ErrorStaticData;
    // An empty answer means payable. Holding exactly the price is enough: 100 against a price of
    // 100 passes, 99 does not.
    if (inItemID == ItemStaticData::GoldItemID) return account->Info->Gold() < inCount ? ErrorGoldNotEnough : "";
    if (inItemID == ItemStaticData::MoneyItemID) return account->Info->Money < inCount ? ErrorMoneyNotEnough : "";
    // A product without a price item costs nothing.
    if (inItemID.empty() || inCount <= 0) return {};
    const ItemManager* items = Account.ItemManager.get();
    const auto owned = items ? items->GetItemByID(inItemID) : nullptr;
    return owned && owned->Count >= inCount ? std::string() : ErrorItemNotEnough;
}

// No value means that no item failed; otherwise the first failing item decides the error. Only
// skins are tested against the account, and empty ids are passed over.
std::optional<std::string> StoreManager::CheckBuyCondition(const std::vector<std::string>& inItemIDs) const {
    const AccountData* account = Account.AccountData.get();
    for (const auto& id : inItemIDs) {
        if (id.empty()) continue;
        const auto item = ItemStaticData::GetStaticData(id);
        if (!item) return std::string(ItemManager::ErrorNoItem);
        if (!item->IsFashion()) continue;
        const auto skin = FashionStaticData::GetStaticData(item->Value);
        if (!skin) return std::string(ItemManager::ErrorNoItem);
        // Without an account a default iterator stands in, so the map is not touched; the next
        // line tests the account first and then never compares that iterator.
        const auto role = account ? account->RoleMap.find(skin->Role) : decltype(account->RoleMap)::const_iterator{};
        if (!account || role == account->RoleMap.end() || !role->second) return std::string(ErrorBuyConditionNoRole);
        if (role->second->SkinIDs.count(skin->ID)) return std::string(ErrorBuyConditionExist);
    }
    return std::nullopt;
}

// Decides whether BuyItem skips the cost check and ApplyBuyItem the payment; a banked use counts
// only while IsFreeFull is false.
bool StoreManager::IsFree(const NewStoreStaticData& inRow) const {
    const AccountData* account = Account.AccountData.get();
    const auto record = account ? account->GetStoreProduct(inRow.ID) : nullptr;
    return record && record->FreeCumulative() >= 1 && !record->IsFreeFull();
}

void StoreManager::QueryStoreProducts(std::function<void(bool)> inCallback) {
    auto answer = Once(std::move(inCallback));
    // Records already held answer at once; the server is asked only when the account has none.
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
    auto answer = Once(std::move(inCallback));
    const auto row = NewStoreStaticData::GetStaticData(inStoreID);
    const AccountData* account = Account.AccountData.get();
    if (!row || !account) {
        eng::log::Warning("BuyItem: no shop row \"{}\" or no account; nothing is bought", inStoreID);
        answer(false, {}, {});
        return;
    }
    const bool free = IsFree(*row);
    // A ticket or a free use replaces the payment, so the cost check runs only when both are
    // missing. A refusal here carries no reason; a caller that wants to show one must run
    // CheckBuyCost first.
    if (!HeldTicket(Account.ItemManager.get(), *row) && !free && !CheckBuyCost(inStoreID).empty()) {
        answer(false, {}, {});
        return;
    }
    // The price of this purchase, before the reply's product record raises the purchase count.
    const int price = account->GetStorePrice(*row);
    // The argument before the completion handler stays empty: the settlement has to give back the
    // fragments, so it runs inside that handler, right before the answer.
    Account.SendRequest<NewBuyStoreResult>(
        BuyItemRoute, StoreBody(inStoreID), {},
        [this, row, free, price, answer](std::shared_ptr<WWWError> error, std::shared_ptr<NewBuyStoreResult> result) {
            if (error || !result) {
                answer(false, {}, {});
                return;
            }
            const ItemList fragments = ApplyBuyItem(*row, *result, free, price);
            answer(true, result->Items, fragments);
        },
        [answer] { answer(false, {}, {}); });
}

StoreManager::ItemList StoreManager::OwnedAsFragments(const ItemList& inItems) const {
    const AccountData* account = Account.AccountData.get();
    const ItemManager* items = Account.ItemManager.get();
    ItemList fragments;
    if (!account || !items) return fragments;
    // Compares with the account as it stands: pets by item id in the inventory, roles by the row's
    // Value in RoleMap. This must run before the new items are added, or a new pet would look
    // already owned.
    for (const auto& item : inItems) {
        const auto itemRow = item ? item->ItemStaticData() : nullptr;
        if (!itemRow) continue;
        if ((itemRow->IsPetType() && items->GetItemByID(item->StaticID())) ||
            (itemRow->IsRoleType() && account->RoleMap.count(itemRow->Value)))
            fragments.push_back(item);
    }
    return fragments;
}

void StoreManager::ReportSummonProgress(const NewStoreStaticData& inRow) {
    // A row without a count, or with zero, reports nothing; a count of 10 passes 10 to the quest.
    const auto count = inRow.SummonCount();
    if (count && *count > 0 && Account.QuestManager)
        Account.QuestManager->ProcessQuestProgress(QuestManager::QuestType::StoreSummonTimes, *count);
}

StoreManager::ItemList StoreManager::ApplyBuyItem(const NewStoreStaticData& inRow, const NewBuyStoreResult& inResult,
                                                  bool inFree, int inPricePaid) {
    AccountData* account = Account.AccountData.get();
    ItemManager* items = Account.ItemManager.get();
    if (!account || !account->Info || !items) return {};
    // Pets and roles the player already owns come as fragments: found before the items are applied.
    ItemList fragments = OwnedAsFragments(inResult.Items);
    // A ten-summon is only paid for here. Its items, product record and quest progress wait for
    // ApplyConfirmSummon; adding them now as well would count them twice.
    const bool ten = inRow.IsSummonTenType();
    if (!ten) {
        // Roles reach the account through the re-login the items start; listed before, so that order never matters.
        GetNewRole(inResult.Items);
        items->ProcessCreateItemResult(inResult.Items, inRow.ID);
        if (inResult.Product) account->UpdateStoreProduct(inResult.Product);
    }
    // A free use pays no price.
    if (!inFree) {
        if (inRow.PriceItemID == ItemStaticData::MoneyItemID) {
            // The server sends a total while AddMoney takes a change: with 500 held and a reply of
            // 420, it gets -80.
            Account.AddMoney(inResult.NowMoney - account->Info->Money);
        } else if (inRow.PriceItemID == ItemStaticData::GoldItemID) {
            // The free and the paid amount are set separately, because the paid-summon check reads
            // RealGold on its own.
            account->Info->SetFreeGold(inResult.FreeGold);
            account->Info->RealGold = inResult.RealGold;
        } else if (!inRow.PriceItemID.empty() && !inResult.UseFreeExchangeItem) {
            // A purchase the server took a ticket for leaves the price item where it is.
            if (const auto owned = items->GetItemByID(inRow.PriceItemID)) items->CostItem(owned->UID(), inPricePaid);
        }
    }
    // The tickets left are the server's count; none left removes the entry.
    if (const auto ticket = HeldTicket(items, inRow)) {
        // With 3 tickets held, a reply of 2 sets the count to 2; a reply of 0 spends all 3 through
        // CostItem.
        if (inResult.NowFreeExchangeCount > 0)
            ticket->Count = inResult.NowFreeExchangeCount;
        else
            items->CostItem(ticket->UID(), ticket->Count);
    }
    if (inRow.IsSummonType() && !ten) ReportSummonProgress(inRow);
    return fragments;
}

void StoreManager::ConfirmSummon(const std::string& inStoreID, ConfirmCallback inCallback) {
    auto answer = Once(std::move(inCallback));
    const auto row = NewStoreStaticData::GetStaticData(inStoreID);
    // Rows of other types, and unknown ids, have nothing to confirm: the roles gathered so far are
    // handed out and no request is sent.
    if (!row || !row->IsSummonTenType()) {
        answer(true, &theNeedShowRole);
        return;
    }
    Account.SendRequest<NewBuyStoreResult>(
        ConfirmSummonRoute, StoreBody(inStoreID), {},
        [this, row, answer](std::shared_ptr<WWWError> error, std::shared_ptr<NewBuyStoreResult> result) {
            if (error || !result) {
                answer(false, nullptr);
                return;
            }
            // Applied first, so the list handed out already has this summon's new roles.
            ApplyConfirmSummon(*row, *result);
            answer(true, &theNeedShowRole);
        },
        [answer] { answer(false, nullptr); });
}

// Completes what ApplyBuyItem left open for a ten-summon. Currency and tickets are not touched,
// since the purchase already settled them.
void StoreManager::ApplyConfirmSummon(const NewStoreStaticData& inRow, const NewBuyStoreResult& inResult) {
    AccountData* account = Account.AccountData.get();
    ItemManager* items = Account.ItemManager.get();
    if (!account || !items) return;
    // Must precede the item processing: GetNewRole picks roles missing from RoleMap, and once the
    // account holds them they would no longer count as new.
    GetNewRole(inResult.Items);
    items->ProcessCreateItemResult(inResult.Items, inRow.ID);
    if (inResult.Product) account->UpdateStoreProduct(inResult.Product);
    ReportSummonProgress(inRow);
}

void StoreManager::ReSummon(const std::string& inStoreID, BuyCallback inCallback) {
    ItemManager* items = Account.ItemManager.get();
    const auto ticket = items ? items->GetItemByID(ReSummonTicketItemID) : nullptr;
    // Without a ticket the show offers no re-summon: nothing is sent and nothing answered.
    if (!ticket || ticket->Count <= 0) return;
    auto answer = Once(std::move(inCallback));
    Account.SendRequest<NewBuyStoreResult>(
        ReSummonRoute, StoreBody(inStoreID), {},
        [this, answer](std::shared_ptr<WWWError> error, std::shared_ptr<NewBuyStoreResult> result) {
            if (error || !result) {
                answer(false, {}, {});
                return;
            }
            // The drawn items are handed to the caller, not added: this reply changes the ticket
            // count and no other part of the account. Items of a ten-summon enter the account from
            // ConfirmSummon's reply.
            const ItemList fragments = OwnedAsFragments(result->Items);
            // The ticket is looked up anew, because the entry found before sending may have
            // changed or gone by the time the reply comes. One is taken off per successful reply.
            if (ItemManager* held = Account.ItemManager.get())
                if (const auto spent = held->GetItemByID(ReSummonTicketItemID)) held->CostItem(spent->UID(), 1);
            answer(true, result->Items, fragments);
        },
        [answer] { answer(false, {}, {}); });
}

void StoreManager::ResetDropByType(int inStoreType, std::function<void(bool)> inCallback) {
    auto answer = Once(std::move(inCallback));
    ResetDropByTypeRequest request;
    request.type = inStoreType;
    Account.SendRequest<ResetDropByTypeReply>(
        ResetDropByTypeRoute, request,
        [this](ResetDropByTypeReply& reply) {
            AccountData* account = Account.AccountData.get();
            if (!account) return;
            // The reply is the full shop state, so a new object replaces the old records instead
            // of merging into them; products the reply leaves out are gone.
            auto products = std::make_shared<NewStoreProducts>();
            products->Products = std::move(reply.Products);
            products->ResetCount = std::move(reply.ResetCount);
            account->StoreProducts = std::move(products);
            if (account->Info) account->Info->SetGold(reply.Gold);
        },
        [answer](std::shared_ptr<WWWError> error, std::shared_ptr<ResetDropByTypeReply> reply) {
            answer(!error && reply);
        },
        [answer] { answer(false); });
}

void StoreManager::ShowComment(bool inFinished, std::function<void(bool)> inCallback) {
    auto answer = Once(std::move(inCallback));
    ShowCommentRequest request;
    request.Comment = inFinished ? "True" : "False";
    Account.SendRequest<BuyItemResult>(
        ShowCommentRoute, request, {},
        [answer](std::shared_ptr<WWWError> error, std::shared_ptr<BuyItemResult> reply) {
            // False stands for a failed request as well as for a prompt that is not due.
            answer(!error && reply && reply->ShowComment);
        },
        [answer] { answer(false); });
}

void StoreManager::BuyMonyUseGold(int inCost, std::function<void(bool)> inCallback) {
    auto answer = Once(std::move(inCallback));
    BuyMonyUseGoldRequest request;
    request.Cost = inCost;
    Account.SendRequest<BuyItemResult>(
        BuyMonyUseGoldRoute, request,
        [this](BuyItemResult& reply) {
            if (!Account.AccountData || !Account.AccountData->Info) return;
            Account.AccountData->Info->SetGold(reply.NowGold);
            Account.AccountData->Info->Money = reply.NowMoney;
        },
        [answer](std::shared_ptr<WWWError> error, std::shared_ptr<BuyItemResult> reply) { answer(!error && reply); },
        [answer] { answer(false); });
}

void StoreManager::QueryNowStoreBuanner(BannerCallback inCallback) {
    auto answer = Once(std::move(inCallback));
    // Filters at each answer instead of once at storing: the held list keeps hidden banners, so
    // one whose IsShow changes within the hour is picked up or dropped.
    auto shown = [](const StoreBannerList& list) {
        auto out = std::make_shared<std::vector<std::shared_ptr<StoreBannerData>>>();
        for (const auto& banner : list.List)
            if (banner && banner->IsShow()) out->push_back(banner);
        return out;
    };
    // A list is reused for less than an hour, counted from the sending of its request: asked for
    // at 10:00, it serves a call at 10:59, while a call at 11:00 goes to the server.
    const eng::DateTime now = TimeHelper::NowTime();
    // An empty list is asked again at the next call.
    if (BannerList && !BannerList->List.empty() && now < LastQueryBannerTime.AddHours(1)) {
        answer(shown(*BannerList));
        return;
    }
    LastQueryBannerTime = now;
    StoreBannerRequest request;
    request.Lang = static_cast<int>(LocalizationText::CurrentLanguage());
    Account.SendRequest<StoreBannerList>(
        QueryNowStoreBuannerRoute, request,
        [this](StoreBannerList& reply) { BannerList = std::make_shared<StoreBannerList>(reply); },
        [answer, shown](std::shared_ptr<WWWError> error, std::shared_ptr<StoreBannerList> reply) {
            // Null means the query failed; an empty list means there is nothing to show now.
            answer(!error && reply ? shown(*reply) : nullptr);
        },
        [answer] { answer(nullptr); });
}

void StoreManager::QueryLimitSummonIconAndName(const std::string& inKind, IconAndNameCallback inCallback) {
    auto answer = Once(std::move(inCallback));
    // A kind already fetched is served from the map without a request; a failure is not stored, so
    // the next call asks again.
    if (const auto held = LimitSummonIconAndNameMap.find(inKind); held != LimitSummonIconAndNameMap.end()) {
        answer(held->second);
        return;
    }
    LimitSummonKindRequest request;
    request.Type = inKind;
    Account.SendRequest<NewStoreLimitSummonIconAndName>(
        QueryLimitSummonIconAndNameRoute, request,
        [this, inKind](NewStoreLimitSummonIconAndName& reply) {
            LimitSummonIconAndNameMap[inKind] = std::make_shared<NewStoreLimitSummonIconAndName>(reply);
        },
        [this, inKind, answer](std::shared_ptr<WWWError> error, std::shared_ptr<NewStoreLimitSummonIconAndName> reply) {
            // The test comes before the map access, since operator[] would insert an empty entry
            // for a failed kind, and the next call would find it and answer null without asking.
            // On success this relies on the handler above having filled the entry.
            answer(!error && reply ? LimitSummonIconAndNameMap[inKind] : nullptr);
        },
        [answer] { answer(nullptr); });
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
        // The difference to the server's total is applied: 1000 held and a total of 700 gives
        // AddGold(-300).
        Account.AddGold(static_cast<int>(inServerGold - account->Info->Gold()));
    } else if (ItemManager* items = Account.ItemManager.get()) {
        // No server total is passed in for other items, so the local price is taken off.
        // GetStorePrice must still give the price that was paid: once the purchase count has
        // risen, it may give the next one.
        if (const auto owned = items->GetItemByID(row->PriceItemID))
            items->CostItem(owned->UID(), account->GetStorePrice(*row));
    }
}

bool StoreManager::AnyFreeStoreSummon(const std::string& inKind) const {
    const AccountData* account = Account.AccountData.get();
    const ItemManager* items = Account.ItemManager.get();
    if (!account || !items) return false;
    auto hasTicket = [items](const std::string& storeId) {
        const auto row = NewStoreStaticData::GetStaticData(storeId);
        const auto ticket = row ? HeldTicket(items, *row) : nullptr;
        return ticket && ticket->Count >= 1;
    };
    auto hasFreeUse = [account](const std::string& storeId) {
        const auto record = account->GetStoreProduct(storeId);
        return record && record->FreeCumulative() >= 1 && !record->IsFreeFull();
    };
    // One usable product is enough, single or ten. The Friend kind looks just at free uses and
    // other kinds just at tickets, so a banked free use in another kind does not count. An empty
    // summon list answers false.
    for (const auto& banner : account->StoreSummonList) {
        if (!banner || banner->Type != inKind) continue;
        if (inKind == "Friend" ? hasFreeUse(banner->OneStoreID) || hasFreeUse(banner->TenStoreID)
                               : hasTicket(banner->OneStoreID) || hasTicket(banner->TenStoreID))
            return true;
    }
    return false;
}

// Adds the roles the account lacks to theNeedShowRole. The list is only appended to here, so
// entries of earlier purchases stay in it.
void StoreManager::GetNewRole(const ItemList& inItems) {
    const AccountData* account = Account.AccountData.get();
    if (!account) return;
    for (const auto& item : inItems) {
        const auto itemRow = item ? item->ItemStaticData() : nullptr;
        if (!itemRow || !itemRow->IsRoleType() || account->RoleMap.count(itemRow->Value)) continue;
        // RoleMap does not yet hold a new role drawn twice in one reply, so the list itself is
        // searched as well: two copies give one entry, the first.
        const bool listed = std::any_of(theNeedShowRole.begin(), theNeedShowRole.end(), [&](const auto& shown) {
            return shown && shown->StaticID() == item->StaticID();
        });
        if (!listed) theNeedShowRole.push_back(item);
    }
}

} // namespace Game
