/*
 * Holds the gift store's catalogue and runs the requests that read or change it through Account.
 * Replies carrying a record or an icon are written into the held catalogue, so they are kept only
 * after QueryShowData has once succeeded. Callers' callbacks go through Once before a request is
 * sent, because more than one handler of that request can answer. A purchase also updates the
 * account and then re-evaluates the adverts, whose product ids gather in TriggerProductMap.
 */
#include "shops/CustomStoreManager.h"

#include <algorithm>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/data/EmptyRequest.h"
#include "account/model/AccountManager.h"
#include "core/ClientServices.h"
#include "core/ui/ConnectionUI.h"
#include "engine/base/Log.h"
#include "items/BuyItemResult.h"
#include "items/ItemManager.h"
#include "net/http/WWWError.h"
#include "shops/GiftStoreStageView.h"
#include "shops/NetCustomStore.h"
#include "shops/ReplyOnce.h"
#include "shops/data/CustomStoreData.h"

namespace Game {

// The body of the requests that name one product.
class CustomStoreProductBody {
public:
    std::string StoreID;
};
ENG_RECORD(CustomStoreProductBody, ENG_FIELD(StoreID))

class CustomGiftIconBody {
public:
    // The id of a gift, not the StoreID of the product that sells it.
    std::string GiftID;
};
ENG_RECORD(CustomGiftIconBody, ENG_FIELD(GiftID))

// The reply of a gift-store purchase: the currencies and items, and the product's record after it.
class CustomStoreBuyItemResult {
public:
    // Required: BuyItem treats a reply without it as a failed purchase.
    std::shared_ptr<BuyItemResult> Result;
    // May be null; the purchase still succeeds and the held record is left alone.
    std::shared_ptr<CustomStoreRecord> Record;
};
ENG_RECORD(CustomStoreBuyItemResult, ENG_FIELD(Result), ENG_FIELD(Record))

CustomStoreManager::CustomStoreManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
CustomStoreManager::~CustomStoreManager() = default;

// Shares the pointer held by the catalogue, so changes made through it are seen by later readers.
// Callers must test for null, as there is no catalogue before the first successful reply.
std::shared_ptr<CustomStoreData> CustomStoreManager::GetCustomStoreData() const {
    return _NetCustomStore ? _NetCustomStore->CustomStoreData : nullptr;
}

std::string CustomStoreManager::GetImageTexture() const {
    const auto data = GetCustomStoreData();
    return data ? data->ImageBase64 : std::string();
}

std::shared_ptr<CustomStoreProduct> CustomStoreManager::GetProduct(const std::string& inID) const {
    const auto data = GetCustomStoreData();
    if (!data) return nullptr;
    // Null entries are passed over, and the id must match exactly.
    for (const auto& product : data->StoreList)
        if (product && product->StoreID() == inID) return product;
    return nullptr;
}

void CustomStoreManager::QueryShowData(bool IsForce, std::function<void(std::shared_ptr<NetCustomStore>)> inCallback) {
    auto answer = Once(std::move(inCallback));
    // A held catalogue answers before this call returns, so a caller must be ready for its
    // callback to run at once.
    if (!IsForce && _NetCustomStore) {
        answer(_NetCustomStore);
        return;
    }
    Account.SendRequest<NetCustomStore>(
        QueryShowDataRoute, EmptyRequest{},
        [this](NetCustomStore& reply) { _NetCustomStore = std::make_shared<NetCustomStore>(std::move(reply)); },
        [this, answer](std::shared_ptr<WWWError> error, std::shared_ptr<NetCustomStore> reply) {
            // The reply handler above has moved the contents out of its reply, so here the reply
            // is only tested for presence and the stored catalogue is handed out. On an error the
            // caller gets null even if an older catalogue is still held.
            answer(!error && reply ? _NetCustomStore : nullptr);
        },
        [answer] { answer(nullptr); });
}

void CustomStoreManager::QueryStoreRecord(const std::string& inStoreID,
                                          std::function<void(std::shared_ptr<CustomStoreRecord>)> inCallback) {
    auto answer = Once(std::move(inCallback));
    Account.SendRequest<CustomStoreRecord>(
        QueryStoreRecordRoute, CustomStoreProductBody{inStoreID}, {},
        [this, inStoreID, answer](std::shared_ptr<WWWError> error, std::shared_ptr<CustomStoreRecord> record) {
            if (error || !record) {
                answer(nullptr);
                return;
            }
            // The catalogue is updated before the caller is answered, so a callback that reads it
            // finds the new record. Without a catalogue the record still reaches the caller.
            if (const auto data = GetCustomStoreData()) {
                data->ReplaceRecord(inStoreID, record);
            } else {
                eng::log::Warning("gift store: record of \"{}\" arrived without a catalogue; not kept", inStoreID);
            }
            answer(record);
        },
        [answer] { answer(nullptr); });
}

void CustomStoreManager::QueryGiftIcon(const std::string& id,
                                       std::function<void(std::shared_ptr<CustomGiftInfo>)> inCallback) {
    // Without a callback no request is sent, so this cannot be used to load an icon silently in
    // advance.
    if (!inCallback) return;
    auto answer = Once(std::move(inCallback));
    Account.SendRequest<CustomGiftInfo>(
        QueryCustomGiftIconRoute, CustomGiftIconBody{id}, {},
        [this, id, answer](std::shared_ptr<WWWError> error, std::shared_ptr<CustomGiftInfo> info) {
            if (error || !info) {
                answer(nullptr);
                return;
            }
            // The gift is looked up when the reply arrives, not when the request is sent, because
            // the catalogue may have been replaced in between. Only the icon is copied; the held
            // gift's other details stay.
            const auto gift = _NetCustomStore ? _NetCustomStore->GetGift(id) : nullptr;
            if (gift)
                gift->Info.IconBase64 = info->IconBase64;
            else
                eng::log::Warning("gift store: icon of gift \"{}\" arrived for no held gift; not kept", id);
            answer(info);
        },
        [answer] { answer(nullptr); });
}

void CustomStoreManager::BuyItem(const std::string& inStoreID, std::function<void(bool, const ItemList*)> inCallback) {
    // This check comes before the overlay is shown, since no reply would follow to hide it.
    if (!GetProduct(inStoreID)) {
        eng::log::Warning("gift store: no product \"{}\"; nothing is bought", inStoreID);
        return;
    }
    auto answer = Once(std::move(inCallback));
    // The connecting overlay covers the screen until the purchase's reply, whatever it is.
    ConnectionUI::Show("");
    Account.SendRequest<CustomStoreBuyItemResult>(
        BuyCustomStoreItemRoute, CustomStoreProductBody{inStoreID}, {},
        [this, inStoreID, answer](std::shared_ptr<WWWError> error, std::shared_ptr<CustomStoreBuyItemResult> reply) {
            // Hidden before the outcome is examined, so that the failure path's early return
            // cannot leave the overlay up. The last handler hides it as well.
            ConnectionUI::Hide("");
            if (error || !reply || !reply->Result) {
                answer(false, nullptr);
                return;
            }
            const BuyItemResult& result = *reply->Result;
            if (Account.ItemManager) Account.ItemManager->ProcessCreateItemResult(result.Items, "");
            if (Account.AccountData && Account.AccountData->Info) {
                // The reply carries balances, not differences: with 500 held and a NowMoney of
                // 380, the account ends at 380.
                Account.AccountData->Info->Money = result.NowMoney;
                Account.AccountData->Info->SetGold(result.NowGold);
            }
            // The record is merged before the adverts are evaluated, so that they see the new
            // purchase count.
            if (const auto data = GetCustomStoreData(); data && reply->Record) data->UpdateRecord(*reply->Record);
            RefreshTriggerList(inStoreID, "", "");
            // The list belongs to the reply, so the callback must copy whatever it needs after it
            // returns.
            answer(true, &reply->Result->Items);
        },
        [answer] {
            ConnectionUI::Hide("");
            answer(false, nullptr);
        });
}

void CustomStoreManager::RefreshTriggerList(const std::string& inStoreID, const std::string& inFailStage,
                                            const std::string& LuckyCatStep) {
    // Counted before the catalogue test, so runs that file nothing are included.
    ++RefreshCount;
    if (!_NetCustomStore) return;
    // The boss type starts unset and stays so when no stage view is registered.
    NetCustomStore::TriggerContext context{inStoreID, inFailStage, LuckyCatStep, std::nullopt};
    if (const auto* stage = ClientServices::Current().Find<GiftStoreStageView>())
        context.BattleBossType = stage->BattleStageBossType();
    for (const auto& product : _NetCustomStore->GetCanTriggerList(Account, context)) {
        // Only the three shown triggers become keys; None and unknown values are never filed.
        const Trigger trigger = product->Trigger();
        if (trigger == Trigger::Login || trigger == Trigger::Lobby || trigger == Trigger::RightNow)
            AddTriggered(trigger, product->StoreID());
    }
}

void CustomStoreManager::AddTriggered(Trigger inTrigger, const std::string& inStoreID) {
    // Indexing creates an empty set for a trigger not yet in the map. Filing A, B and A again
    // leaves A, B: the repeat neither adds an entry nor moves the first.
    ProductSet& set = TriggerProductMap[inTrigger];
    if (std::find(set.begin(), set.end(), inStoreID) == set.end()) set.push_back(inStoreID);
}

void CustomStoreManager::ShowProductAD(const std::string& inStoreID, std::function<void()> inCallback) {
    auto answer = Once(std::move(inCallback));
    // The merge sits in the reply handler; the two handlers after it only answer, whether or not
    // there was an error, so the caller cannot tell a failed report from a successful one.
    Account.SendRequest<CustomStoreRecord>(
        ShowProductADRoute, CustomStoreProductBody{inStoreID},
        [this, inStoreID](CustomStoreRecord& record) {
            if (const auto data = GetCustomStoreData())
                data->UpdateRecord(record);
            else
                eng::log::Warning("gift store: advert record of \"{}\" arrived without a catalogue; not kept",
                                  inStoreID);
        },
        [answer](std::shared_ptr<WWWError>, std::shared_ptr<CustomStoreRecord>) { answer(); }, [answer] { answer(); });
}

} // namespace Game
