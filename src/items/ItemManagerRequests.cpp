// The item requests of ItemManager: each sends one route and applies the reply to the inventory and the account
// before calling the caller back. A request error or a reply without data changes nothing.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/data/EmptyRequest.h"
#include "account/model/AccountManager.h"
#include "content/PublicVariableStaticData.h"
#include "engine/base/Log.h"
#include "items/ExtraDropCountSettingList.h"
#include "items/ItemEquipRequest.h"
#include "items/ItemManager.h"
#include "items/ItemSellRequest.h"
#include "items/ItemSellResult.h"
#include "items/ItemStateRequests.h"
#include "items/ItemUseRequests.h"
#include "items/ItemUseResult.h"
#include "items/data/CreateItemResult.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "items/data/RecoverItemData.h"
#include "net/json/JsonReply.h"

namespace Game {

namespace {

// Gives an empty string when the account data, its info or the id is not there yet, so a request
// can be filled in without checking for a login first.
std::string AccountID(const AccountManager& account) {
    return account.AccountData && account.AccountData->Info ? account.AccountData->Info->_id.value_or("") : "";
}

// "BagItemCount" read from its text form (the reply's number or text holding one); none when it does not read.
std::optional<int> ReadBagItemCount(const std::string& text) {
    // std::stoll throws both on text without a leading number and on a value beyond long long; the
    // catch turns either into none.
    try {
        std::size_t used = 0;
        const long long value = std::stoll(text, &used);
        // The length check refuses trailing text: "12a" reads as 12 with 2 of 3 characters used,
        // so it counts as unreadable instead of as 12. "12.0" fails the same way, and "-1" fails
        // the range check.
        if (used != text.size() || value < 0 || value > std::numeric_limits<int>::max()) return std::nullopt;
        return static_cast<int>(value);
    } catch (...) {
        return std::nullopt;
    }
}

} // namespace

void ItemManager::QueryItemByID(const std::string& itemId, ItemCallback callback) {
    ItemQueryRequest request;
    request._StaticID = itemId;
    // Either of the two reply handlers below may have to call back, so they share one callback; it
    // can be moved only once. The apply argument stays {} because both handlers apply the reply
    // themselves.
    auto shared = std::make_shared<ItemCallback>(std::move(callback));
    Account.SendRequest<ItemData>(
        "ItemHandler.QueryItemByID", request, {},
        [this, itemId, shared](std::shared_ptr<WWWError> error, ItemPtr item) {
            // Only an error leaves the inventory alone. A null item without an error still goes to
            // ApplyQueryItemByID and takes the removal path there.
            if (!error) ApplyQueryItemByID(itemId, item);
            if (*shared) (*shared)(std::move(item));
        },
        // A reply that is not an item says the server holds none of the id, as before the records.
        [this, itemId, shared] {
            ApplyQueryItemByID(itemId, nullptr);
            if (*shared) (*shared)(nullptr);
        });
}

// Makes the inventory match one answer of the server. An item counts as held only with a static
// row and a count above 0; anything else, null included, removes the entry found under the id, and
// nothing happens if there is none.
void ItemManager::ApplyQueryItemByID(const std::string& itemId, const ItemPtr& item) {
    if (item && item->ItemStaticData() && item->Count > 0) {
        UpdateClientItem(item);
    } else if (auto owned = GetItemByID(itemId)) {
        // The server holds none of the id any more.
        owned->Count = 0;
        // The cost is 0 because the count was already set to 0 above; the call is there to take
        // the emptied entry out of the inventory.
        CostItem(owned->UID(), 0);
    }
}

void ItemManager::SetItemLockState(const ItemPtr& item, bool isLock, ItemCallback callback) {
    if (!item) {
        if (callback) callback(nullptr);
        return;
    }
    // Built by hand: the lock goes out as the JSON literal true or false, which a record would write as 1 or 0.
    const std::string uid = item->UID();
    Account.Request("ItemHandler.SetItemLockState",
                    nlohmann::ordered_json{{"AID", AccountID(Account)}, {"UID", uid}, {"IsLock", isLock}},
                    [this, uid, isLock, callback = std::move(callback)](std::shared_ptr<WWWError> error,
                                                                        std::shared_ptr<JsonReply> reply) {
                        // The reply only has to be present and not null; its content is not read.
                        // The state written is the one that was asked for.
                        ItemPtr owned = !error && reply && !reply->IsNull() ? ApplyItemLock(uid, isLock) : nullptr;
                        if (callback) callback(owned);
                    });
}

// Returns null when the entry has left the inventory in the meantime, so the caller of
// SetItemLockState sees the same null as for a failed request.
ItemManager::ItemPtr ItemManager::ApplyItemLock(const std::string& uid, bool isLock) {
    ItemPtr owned = GetItemByUID(uid);
    if (owned) {
        owned->IsLock = isLock;
    } else {
        eng::log::Warning("ItemManager: lock reply for item '{}', which is no longer held", uid);
    }
    return owned;
}

void ItemManager::SellItem(const std::map<std::string, int>& sellItemInfo,
                           std::function<void(std::shared_ptr<ItemSellResult>)> callback) {
    ItemSellRequest request;
    request.SellItemInfo = sellItemInfo;
    // "AID" comes from the request layer, as every account request's.
    Account.SendRequest<ItemSellResult>(
        "ItemHandler.SellItems", request, [this](ItemSellResult& result) { ApplySellItems(result); },
        [callback = std::move(callback)](std::shared_ptr<WWWError>, std::shared_ptr<ItemSellResult> result) {
            if (callback) callback(std::move(result));
        });
}

void ItemManager::ApplySellItems(const ItemSellResult& result) {
    // Checked before anything is spent, so that the sold items and the money are either both
    // applied or both left as they are.
    if (!Account.AccountData || !Account.AccountData->Info) return;
    CostItems(result.CostItemInfo);
    // Straight onto the money, not through AddMoney: no 2e9 clamp and no quest progress (kept: the sale rules rely
    // on it).
    auto& info = *Account.AccountData->Info;
    // The sum is made in 64 bits and then limited, because it may not fit an int: 2147483000 +
    // 1000 gives 2147484000 and is stored as 2147483647.
    info.Money =
        static_cast<int>(std::clamp<std::int64_t>(static_cast<std::int64_t>(info.Money) + result.GetMoney,
                                                  std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void ItemManager::ExchangeCardUse(const ItemPtr& card, const std::string& chosenItemId, ItemLinesCallback callback) {
    if (!card) {
        eng::log::Warning("ItemManager: a free-choice card use without a card");
        if (callback) callback(nullptr);
        return;
    }
    CardUseRequest request;
    request.CardUID = card->UID();
    request.ItemID = chosenItemId;
    Account.SendRequest<CreateItemResult>(
        "ItemHandler.ExchangeCardUse", request,
        [this, cardUid = request.CardUID](CreateItemResult& result) { ApplyExchangeCardUse(cardUid, result); },
        [this, callback = std::move(callback)](std::shared_ptr<WWWError>, std::shared_ptr<CreateItemResult> result) {
            if (!callback) return;
            // Uses the same account check as ApplyExchangeCardUse: without account data nothing
            // was applied, so the caller gets null and not a list of items it does not hold.
            if (!result || !Account.AccountData) {
                callback(nullptr);
                return;
            }
            // The caller gets a list of its own; adding to it or sorting it does not touch the
            // result.
            callback(std::make_shared<ItemList>(result->Items));
        });
}

// Spends exactly one card and then adds the created items. Without account data it does neither,
// so a card is not lost without its items.
void ItemManager::ApplyExchangeCardUse(const std::string& cardUid, const CreateItemResult& result) {
    if (!Account.AccountData) return;
    CostItem(cardUid, 1);
    ProcessCreateItemResult(result);
}

void ItemManager::UseItem(const ItemPtr& item, int count, ItemCallback callback) {
    if (!item) {
        eng::log::Warning("ItemManager: an item use without an item");
        if (callback) callback(nullptr);
        return;
    }
    ItemUseRequest request;
    request.AID = AccountID(Account);
    request.UID = item->UID();
    request.Count = count;
    Account.SendRequest<ItemUseResult>(
        "ItemHandler.UseItems", request,
        [this, itemId = item->StaticID(), row = item->ItemStaticData()](ItemUseResult& result) {
            ApplyUseItem(itemId, row, result);
        },
        [this, callback = std::move(callback)](std::shared_ptr<WWWError>, std::shared_ptr<ItemUseResult> result) {
            if (!callback) return;
            // Repeats the conditions under which ApplyUseItem applies a reply, so a non-null item
            // tells the caller that the use was taken over. The item is the one from the reply,
            // not the inventory's entry.
            callback(result && result->theItemData && Account.AccountData ? result->theItemData : nullptr);
        });
}

void ItemManager::ApplyUseItem(const std::string& itemId, const std::shared_ptr<ItemStaticData>& row,
                               const ItemUseResult& result) {
    if (!result.theItemData || !Account.AccountData) return;
    if (auto owned = GetItemByID(itemId)) {
        // The reply carries what is left, not what was used, so it replaces the count: with 5 held
        // and a reply of 3, the entry ends at 3. Subtracting here would count the use twice.
        owned->Count = result.theItemData->Count;
        // An entry used up leaves the inventory instead of staying behind with a count of 0.
        if (owned->Count < 1) CostItem(owned->UID(), 0);
    } else {
        eng::log::Warning("ItemManager: use reply for item '{}', of which no entry is held", itemId);
    }
    // Runs even when no entry was found above, because the points changed regardless of the
    // inventory. theResult is assigned as the new total and not added.
    if (row && row->IsAPItem()) {
        Account.AccountData->Info->Energy = result.theResult;
    } else if (row && row->IsBPItem()) {
        const std::string bpId = PublicVariableStaticData::BPStaticID();
        // Battle points are kept as the count of a recover record, unlike energy, which is a field
        // of the account info.
        if (auto record = GetRecoverItemMap_byID(bpId)) {
            record->Count = result.theResult;
        } else {
            eng::log::Warning("ItemManager: battle-point use without a battle-point record ('{}')", bpId);
        }
    }
}

void ItemManager::SetItemEquipRole(const std::string& uid, const std::string& roleGenre, const std::string& equipPart,
                                   BoolCallback callback) {
    ItemEquipRequest request;
    request.RoleGenre = roleGenre;
    request.ItemUID = uid;
    request.EquipPart = equipPart;
    auto shared = std::make_shared<BoolCallback>(std::move(callback));
    Account.SendRequest<ItemEquipReply>(
        "ItemHandler.SetItemEquipRole", request, {},
        [this, request, shared](std::shared_ptr<WWWError> error, std::shared_ptr<ItemEquipReply> reply) {
            // The caller's result covers the request and the account data only. An item no longer
            // held or an unreadable bag count is logged in ApplyItemEquipRole and still reports
            // true.
            const bool ok = !error && reply && Account.AccountData;
            if (ok) ApplyItemEquipRole(request, reply->BagItemCount);
            if (*shared) (*shared)(ok);
        },
        // A reply that arrived but is not an object still wears the item; its bag count does not read.
        [this, request, shared] {
            const bool ok = Account.AccountData != nullptr;
            if (ok) ApplyItemEquipRole(request, std::nullopt);
            if (*shared) (*shared)(ok);
        });
}

// Applies two independent parts: the role and part on the entry, and the bag count on the account.
// Failing at one does not stop the other.
void ItemManager::ApplyItemEquipRole(const ItemEquipRequest& request, const std::optional<std::string>& bagItemCount) {
    if (!Account.AccountData) return;
    if (auto owned = GetItemByUID(request.ItemUID)) {
        owned->EquipRoleID = request.RoleGenre;
        owned->EquipPart = request.EquipPart;
    } else {
        eng::log::Warning("ItemManager: wear reply for item '{}', which is no longer held", request.ItemUID);
    }
    // Tests whether a count was read, not its value, so "0" is stored as 0. A missing text and an
    // unreadable one such as "12a" both keep the old count.
    if (const auto count = bagItemCount ? ReadBagItemCount(*bagItemCount) : std::nullopt) {
        Account.AccountData->Info->BagItemCount = *count;
    } else {
        eng::log::Warning("ItemManager: wear reply without a readable BagItemCount; bag count kept");
    }
}

void ItemManager::QueryExtraDropCountData(std::function<void(std::shared_ptr<ExtraDropCountSettingList>)> callback) {
    auto shared =
        std::make_shared<std::function<void(std::shared_ptr<ExtraDropCountSettingList>)>>(std::move(callback));
    Account.SendRequest<ExtraDropCountSettingList>(
        "ExtraDropCountHandler.QueryData", EmptyRequest{},
        [this](ExtraDropCountSettingList& list) { ApplyExtraDropCountData(list); },
        [this, shared](std::shared_ptr<WWWError> error, std::shared_ptr<ExtraDropCountSettingList>) {
            // Hands out the held list, which ApplyExtraDropCountData replaces, and not the reply
            // object. On an error the caller gets null although the held list stays.
            if (*shared) (*shared)(error ? nullptr : ExtraDropCountSetting);
        },
        // A reply that does not map keeps the list held and still hands it out.
        [this, shared] {
            eng::log::Warning("ItemManager: the extra-drop event reply did not map; list kept");
            if (*shared) (*shared)(ExtraDropCountSetting);
        });
}

void ItemManager::ApplyExtraDropCountData(const ExtraDropCountSettingList& list) {
    // Puts a new list in place instead of writing into the old one, so a caller still holding an
    // earlier list sees no change in it.
    ExtraDropCountSetting = std::make_shared<ExtraDropCountSettingList>(list);
}

void ItemManager::GMAddItem(const std::string& itemId, int count, BoolCallback callback) {
    GMAddItemRequest request;
    request.ItemID = itemId;
    request.Count = count;
    Account.SendAcknowledged("GMHandler.AddItem", request, [this, callback = std::move(callback)](bool ok) {
        // The new item arrives with a fresh login; its result is not waited for.
        if (ok && Account.AccountData) Relogin({});
        if (callback) callback(ok);
    });
}

void ItemManager::GMSetItemLv(const std::string& itemId, int level, BoolCallback callback) {
    GMSetItemLvRequest request;
    request.ItemID = itemId;
    request.Lv = level;
    Account.SendAcknowledged("GMHandler.GMSetItemLv", request,
                             [this, itemId, level, callback = std::move(callback)](bool ok) {
                                 // Unlike GMAddItem, this needs no new login: the acknowledged
                                 // level is written straight to the held entry.
                                 if (ok) ApplyItemLevel(itemId, level);
                                 if (callback) callback(ok);
                             });
}

// An id that is not held is passed over silently, and the caller of GMSetItemLv still gets true.
void ItemManager::ApplyItemLevel(const std::string& itemId, int level) {
    if (auto owned = GetItemByID(itemId)) owned->Level = level;
}

} // namespace Game
