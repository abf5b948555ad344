/*
 * Sends exchange and break requests to the server and mirrors each reply in the local account
 * model. Every send method pairs with an Apply method: the send method builds the request, and the
 * reply handlers call Apply before they tell the caller, so a callback already sees the changed
 * bag. Inside Apply, costs are taken before rewards are merged. The account may vanish while a
 * request is under way, so each handler and each Apply method tests Account.AccountData again. The
 * handlers capture this, so the manager has to outlive its pending requests.
 */
#include "items/ItemExchangeManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/model/AccountManager.h"
#include "account/model/AccountModelLinks.h"
#include "content/PublicVariableStaticData.h"
#include "engine/base/Log.h"
#include "items/ItemBreakRequest.h"
#include "items/ItemBreakResult.h"
#include "items/ItemExchangeResult.h"
#include "items/ItemManager.h"
#include "items/data/ItemData.h"
#include "items/data/ItemExchangeStaticData.h"
#include "items/data/ItemStaticData.h"

namespace Game {

namespace {

// Multiplies in 64 bits so that the product cannot overflow before it is clamped. 50000 times
// 50000 gives 2500000000, which comes back as 2147483647; a negative product comes back as 0, so a
// cost can never turn into a gain.
int Times(int perOne, int count) {
    return static_cast<int>(
        std::clamp<std::int64_t>(static_cast<std::int64_t>(perOne) * count, 0, std::numeric_limits<int>::max()));
}

// The quest progress value of an exchange type: equipment 4, skill material 3, equipment material 2; none else.
int ExchangeProgressValue(int type) {
    using T = ItemExchangeStaticData::eType;
    // A range test on the enum's order: any type numbered between EquipCloth and EquipWeapon
    // counts as equipment, including one added there later.
    if (type >= static_cast<int>(T::EquipCloth) && type <= static_cast<int>(T::EquipWeapon)) return 4;
    if (type == static_cast<int>(T::SkillMaterial)) return 3;
    if (type == static_cast<int>(T::EquipMaterial)) return 2;
    return 0;
}

} // namespace

// Both reply handlers run later, so they copy the formula id and count, and they share one
// callback through the shared pointer. In either handler a null list tells the caller that no
// reward lines are available.
void ItemExchangeManager::ExchangeItem(const std::string& formulaId, int count, RewardCallback callback) {
    ItemExchangeRequest request;
    request.StaticID = formulaId;
    request.Count = count;
    auto shared = std::make_shared<RewardCallback>(std::move(callback));
    Account.SendRequest<ItemExchangeResult>(
        "ItemExchangeHandler.ExchangeItem", request, {},
        [this, formulaId, count, shared](std::shared_ptr<WWWError> error, std::shared_ptr<ItemExchangeResult> result) {
            if (error || !Account.AccountData) {
                if (*shared) (*shared)(nullptr);
                return;
            }
            ApplyExchangeItem(formulaId, count, result.get());
            if (*shared) (*shared)(std::make_shared<ItemList>(result->CreateItemResult.Items));
        },
        // A reply that arrived but does not map: the server has taken the source, so the client does too.
        [this, formulaId, count, shared] {
            if (Account.AccountData) ApplyExchangeItem(formulaId, count, nullptr);
            if (*shared) (*shared)(nullptr);
        });
}

// A null result means the reply could not be read: the source is still taken, but progress,
// rewards and money stay as they are.
void ItemExchangeManager::ApplyExchangeItem(const std::string& formulaId, int count, const ItemExchangeResult* result) {
    if (!Account.AccountData) return;
    ItemManager& items = *Account.ItemManager;
    const auto formula = ItemExchangeStaticData::GetStaticData(formulaId);
    // The source is taken before the reply is read, as the server has taken it.
    if (!formula) {
        eng::log::Warning("ItemExchangeManager: exchange reply for formula '{}', which the table lacks; no "
                          "local cost",
                          formulaId);
    } else if (const auto source = items.GetItemByID(formula->SourceItem)) {
        // The formula names its source by static id, while the cost is taken by unique id, hence
        // the lookup first. With a SourceCount of 5 and a count of 3, 15 are taken.
        items.CostItem(source->UID(), Times(formula->SourceCount, count));
    } else {
        eng::log::Warning("ItemExchangeManager: exchange reply for formula '{}' but no '{}' is held; no local "
                          "cost",
                          formulaId, formula->SourceItem);
    }
    if (!result) return;
    // A formula missing from the table still reports the exchange, with progress value 0.
    AccountModelLinks::Current().ItemsExchanged(Account, formula ? ExchangeProgressValue(formula->Type) : 0, count);
    items.ProcessCreateItemResult(result->CreateItemResult);
    // The reply carries the new total, so the money is replaced rather than added to.
    if (Account.AccountData) Account.AccountData->Info->Money = result->NowMoney;
}

void ItemExchangeManager::BreakItem(const std::string& uid, const std::string& itemId, RewardCallback callback,
                                    bool multiple) {
    ItemBreakOneRequest request;
    request.ItemID = itemId;
    request.UID = uid;
    request.BreakTimes = multiple ? PublicVariableStaticData::RoleFragmentMultipleBreak() : 1;
    auto shared = std::make_shared<RewardCallback>(std::move(callback));
    Account.SendRequest<ItemExchangeResult>(
        "ItemExchangeHandler.BreakItem", request, {},
        [this, request, shared](std::shared_ptr<WWWError> error, std::shared_ptr<ItemExchangeResult> result) {
            if (error || !Account.AccountData) {
                if (*shared) (*shared)(nullptr);
                return;
            }
            // The captured request supplies the number of times that was sent, so the local cost
            // matches it even if the table variable has changed since.
            ApplyBreakItem(request.UID, request.BreakTimes, result.get());
            if (*shared) (*shared)(std::make_shared<ItemList>(result->CreateItemResult.Items));
        },
        // A reply that arrived but does not map: the server has broken the item, so the client does too.
        [this, request, shared] {
            if (Account.AccountData) ApplyBreakItem(request.UID, request.BreakTimes, nullptr);
            if (*shared) (*shared)(nullptr);
        });
}

void ItemExchangeManager::ApplyBreakItem(const std::string& uid, int times, const ItemExchangeResult* result) {
    if (!Account.AccountData) return;
    ItemManager& items = *Account.ItemManager;
    const auto entry = items.GetItemByUID(uid);
    // Null when the entry is not held or has no table row. Either way no cost is taken, yet the
    // rewards below are still merged.
    const auto row = entry ? entry->ItemStaticData() : nullptr;
    if (row) {
        // With a BreakNeed of 3 and 10 times, 30 leave the entry.
        items.CostItem(uid, Times(row->BreakNeed, times));
    } else {
        eng::log::Warning("ItemExchangeManager: break reply for item '{}', which is no longer held; no local cost",
                          uid);
    }
    // The reply's money is not applied for a break.
    if (result) items.ProcessCreateItemResult(result->CreateItemResult);
}

void ItemExchangeManager::BreakAllItem(const std::map<std::string, int>& costItemInfo, RewardCallback callback) {
    ItemBreakRequest request;
    request.CostItemInfo = costItemInfo;
    // The id falls back to empty text when the account, its Info or the optional _id is absent.
    request.AID = Account.AccountData && Account.AccountData->Info ? Account.AccountData->Info->_id.value_or("") : "";
    Account.SendRequest<ItemBreakResult>(
        "ItemExchangeHandler.BreakItemList", request, [this](ItemBreakResult& result) { ApplyBreakAllItem(result); },
        [this, callback = std::move(callback)](std::shared_ptr<WWWError>, std::shared_ptr<ItemBreakResult> result) {
            if (!callback) return;
            // The error argument is not read here; a missing result or a missing account gives the
            // caller null.
            callback(result && Account.AccountData ? std::make_shared<ItemList>(result->CreateItemResult.Items)
                                                   : nullptr);
        });
}

void ItemExchangeManager::ApplyBreakAllItem(const ItemBreakResult& result) {
    if (!Account.AccountData) return;
    ItemManager& items = *Account.ItemManager;
    // The counts come from the reply, not from the selection that was sent, so the bag follows
    // what the server reports as broken.
    items.CostItems(result.CostItemInfo);
    items.ProcessCreateItemResult(result.CreateItemResult);
}

} // namespace Game
