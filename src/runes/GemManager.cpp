/*
 * Sends the three gem requests and, once a reply reads as its record, repeats the server's result
 * in the local inventory, money and quests. Each request follows the same path: serialize the
 * body, read the reply, apply the mirror, then call the caller back. A failed reply skips the
 * mirror but still reaches the callback, as null. MosaicReview stands apart: it works on the given
 * piece alone, without the network.
 */
#include "runes/GemManager.h"

#include <nlohmann/json.hpp>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/model/AccountManager.h"
#include "core/ClientServices.h"
#include "engine/base/Log.h"
#include "equipment/data/EquipData.h"
#include "equipment/data/EquipStaticData.h"
#include "items/ItemManager.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "net/http/WWWError.h"
#include "net/json/JsonReply.h"
#include "net/json/JsonSerializer.h"
#include "quests/data/QuestLinks.h"
#include "runes/GemRequests.h"
#include "runes/data/GemStaticData.h"

namespace Game {

namespace {

// The reply as a T; null on an error, a reply that is no object or an empty one, or one that does not map.
template <class T>
std::shared_ptr<T> ReadReply(const char* route, const std::shared_ptr<WWWError>& error,
                             const std::shared_ptr<JsonReply>& reply) {
    // An empty object is treated as a failure too, so no mirror runs on a record holding only
    // defaults.
    if (error || !reply || !reply->IsObject() || reply->Document().empty()) return nullptr;
    auto typed = JsonSerializer::Deserialize<T>(*reply);
    if (!typed) eng::log::Error("{}: the reply does not read as its record", route);
    return typed;
}

// Goes from item to item row to gem row; null when either row is missing.
std::shared_ptr<GemStaticData> GemRowOf(const ItemData& item) {
    const auto row = item.ItemStaticData();
    return row ? row->GemStaticData() : nullptr;
}

} // namespace

// Hands out a borrowed pointer, fetched anew on each call. Do not keep it, as the account model
// holds the owning one.
AccountData* GemManager::AccountData() const {
    return Account.AccountData.get();
}

std::string GemManager::MosaicReview(ItemData& equip, const ItemData& gem) {
    const auto gemItemRow = gem.ItemStaticData();
    const auto gemRow = GemRowOf(gem);
    if (!equip.EquipData || !gemItemRow || !gemItemRow->IsGem() || !gemRow) return Error_GemData;
    EquipData& record = *equip.EquipData;
    // Tested before colours, so a completely filled piece reports Error_HoleNotEnough even for a
    // gem whose colour it lacks.
    if (record.EmptyHoles().empty()) return Error_HoleNotEnough;
    const auto equipRow = record.EquipStaticData();
    if (!equipRow) return Error_GemData;
    const auto& holes = equipRow->HoleList();
    // Holes and gem ids are matched by index, so the loop below relies on both lists having the
    // same length.
    if (holes.size() != record.GemItemIDList.size()) return Error_HoleNotEnough;
    // Stays Error_GemData until a hole of the right colour turns up filled. With hole colours 1,
    // 2, 2 and only the first hole free, a gem of colour 2 gives Error_HoleNotEnough and one of
    // colour 3 gives Error_GemData.
    std::string result = Error_GemData;
    for (std::size_t hole = 0; hole < holes.size(); ++hole) {
        if (holes[hole] != gemRow->Color) continue;
        if (record.GemItemIDList[hole].empty()) {
            // Changes the caller's piece at once, before any server reply; pass a copy if the
            // piece must stay as it is.
            record.GemItemIDList[hole] = gem.StaticID();
            return {};
        }
        result = Error_HoleNotEnough;
    }
    return result;
}

void GemManager::Mosaic(const std::string& equipUid, const std::string& gemUid, std::function<void(ItemPtr)> callback) {
    GemMosaicRequest request;
    request.EquipUID = equipUid;
    request.GemUID = gemUid;
    // The reply handler captures this, so the manager must still exist when the reply arrives.
    Account.Request(MosaicRoute, JsonSerializer::SerializeToJson(request),
                    [this, gemUid, callback = std::move(callback)](std::shared_ptr<WWWError> error,
                                                                   std::shared_ptr<JsonReply> reply) {
                        auto equip = ReadReply<ItemData>(MosaicRoute, error, reply);
                        // The mirror runs before the callback, so the callback already finds the
                        // inventory updated.
                        if (equip) ApplyMosaic(gemUid, equip);
                        if (callback) callback(std::move(equip));
                    });
}

void GemManager::Remove(const std::string& equipUid, const std::string& gemItemId, bool useGold,
                        std::function<void(std::shared_ptr<GemRemoveResult>)> callback) {
    GemRemoveRequest request;
    request.EquipUID = equipUid;
    request.GemItemID = gemItemId;
    request.UseGold = useGold;
    Account.Request(RemoveRoute, JsonSerializer::SerializeToJson(request),
                    [this, gemItemId, useGold, callback = std::move(callback)](std::shared_ptr<WWWError> error,
                                                                               std::shared_ptr<JsonReply> reply) {
                        auto result = ReadReply<GemRemoveResult>(RemoveRoute, error, reply);
                        if (result) ApplyRemove(gemItemId, useGold, *result);
                        if (callback) callback(std::move(result));
                    });
}

void GemManager::Upgrade(const GemUpgradeRequest& request,
                         std::function<void(std::shared_ptr<GemUpgradeResult>)> callback) {
    // The request is captured by value because ApplyUpgrade needs its gem counts after the
    // caller's reference may be gone.
    Account.Request(UpgradeRoute, JsonSerializer::SerializeToJson(request),
                    [this, request, callback = std::move(callback)](std::shared_ptr<WWWError> error,
                                                                    std::shared_ptr<JsonReply> reply) {
                        auto result = ReadReply<GemUpgradeResult>(UpgradeRoute, error, reply);
                        if (result) ApplyUpgrade(request, *result);
                        if (callback) callback(std::move(result));
                    });
}

void GemManager::ApplyMosaic(const std::string& gemUid, const ItemPtr& equip) {
    if (!AccountData()) return;
    Account.ItemManager->CostItem(gemUid, 1);
    if (equip) Account.ItemManager->UpdateClientItem(equip);
}

void GemManager::ApplyRemove(const std::string& gemItemId, bool useGold, const GemRemoveResult& result) {
    if (!AccountData()) return;
    if (result.NewEquip) Account.ItemManager->UpdateClientItem(result.NewEquip);
    // Returned gems are merged for free and paid removals alike; only the charge below depends on
    // useGold.
    Account.ItemManager->ProcessCreateItemResult(result.ReturnGem, "");
    if (!useGold) return;
    // The reply carries no money, so the price comes from the local gem row: a RemoveCost of 500
    // adds -500.
    const auto itemRow = ItemStaticData::GetStaticData(gemItemId);
    const auto gemRow = itemRow ? itemRow->GemStaticData() : nullptr;
    if (gemRow)
        Account.AddMoney(-gemRow->RemoveCost);
    else
        eng::log::Warning("{}: gem {} has no gem row; the paid removal is not charged locally", RemoveRoute, gemItemId);
}

void GemManager::ApplyUpgrade(const GemUpgradeRequest& request, const GemUpgradeResult& result) {
    Game::AccountData* account = AccountData();
    // Checked before anything is taken, since the money is written through Info further down.
    if (!account || !account->Info) return;
    Account.ItemManager->CostItems(request.GemUIDs);
    if (result.NewPetItem) Account.ItemManager->UpdateClientItem(result.NewPetItem);
    // The new gem and the returned ones go through one call as a single batch.
    std::vector<ItemPtr> made;
    if (result.NewGemItem) made.push_back(result.NewGemItem);
    made.insert(made.end(), result.ReturnGems.begin(), result.ReturnGems.end());
    // NowMoney is the total after the upgrade, so it replaces the balance and no cost is
    // subtracted here.
    account->Info->Money = result.NowMoney;
    Account.ItemManager->ProcessCreateItemResult(made, "");
    // Quest progress comes last, once items and money are in place.
    ClientServices::Current().Get<QuestLinks>().Progress(Account, QuestKind::ItemExchange, 0, 1);
    ClientServices::Current().Get<QuestLinks>().Progress(Account, QuestKind::ItemExchange, 1, 1);
    ClientServices::Current().Get<QuestLinks>().Progress(Account, QuestKind::GemUpgradeTimes, 1, 0);
}

} // namespace Game
