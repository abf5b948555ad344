#include "devserver/ItemHandler.h"

#include <algorithm>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "devserver/AccountHandler.h"
#include "devserver/DevHandlers.h"
#include "devserver/DevInventory.h"
#include "devserver/DevReader.h"
#include "devserver/DevStore.h"
#include "items/data/ItemStaticData.h"

namespace devserver {

using nlohmann::ordered_json;

namespace {

constexpr std::int64_t kMaxCurrency = 2'000'000'000;
constexpr std::size_t kMaxSellLines = 500;

// "ItemHandler.QueryItemByID": the first stored entry of "_StaticID"; an item the account holds none of comes
// back with Count 0.
DevReply QueryItemByID(const DevReader& request, DevAccount& account, DevStore&) {
    DevInventory inventory(account);
    const std::string itemId = request.Text("_StaticID");
    const int index = inventory.FindById(itemId);
    if (index < 0) return DevReply::Object({{"_id", ""}, {"_StaticID", itemId}, {"Count", 0}});
    return DevReply::Object(inventory.Read(index));
}

// "ItemHandler.SetItemLockState": "UID", "IsLock".
DevReply SetItemLockState(const DevReader& request, DevAccount&, DevItem& item, DevStore&) {
    item.entry["IsLock"] = request.Bool("IsLock");
    item.Save();
    return DevReply::Empty();
}

// "ItemHandler.SellItems": "SellItemInfo" (unique id to count). Locked or worn entries are refused; the money is
// the rows' SOLD_MONEY times the counts.
DevReply SellItems(const DevReader& request, DevAccount& account, DevStore&) {
    const auto sold = request.CheckedObject("SellItemInfo", {.most = kMaxSellLines});
    if (!sold) return DevReply::Error("RequestError", "SellItemInfo must map unique ids to counts");
    DevInventory inventory(account);
    std::int64_t money = 0;
    ordered_json cost = ordered_json::object();
    for (const auto& line : sold->Json().items()) {
        const std::string& uid = line.key();
        const int index = inventory.FindByUid(uid);
        if (index < 0) return NoItemReply();
        const ordered_json entry = inventory.Read(index);
        const auto count = sold->CheckedInt(uid, {1, DevInventory::CountOf(entry)});
        if (!count) return DevReply::Error("Error Item count not enough", "cannot sell that many");
        if (DevInventory::IsLocked(entry)) return DevReply::Error("Error Item Lock", "the item is locked");
        if (DevInventory::IsWorn(entry)) return DevReply::Error("RequestError", "a worn item cannot be sold");
        const auto row = Game::ItemStaticData::GetStaticData(DevInventory::ItemIdOf(entry));
        money += static_cast<std::int64_t>(row ? row->SOLD_MONEY : 0) * *count;
        cost[uid] = *count;
    }
    for (const auto& [uid, count] : cost.items())
        inventory.Take(inventory.FindByUid(uid), count.get<int>());
    money = std::min<std::int64_t>(money, kMaxCurrency);
    account.money = static_cast<int>(std::min<std::int64_t>(account.money + money, kMaxCurrency));
    return DevReply::Object({{"CostItemInfo", cost}, {"GetMoney", money}});
}

// Whether a free-choice card offers the item: an equipment, pet or skill item of the card's colour, of the card's
// role unless the card is for every role.
bool CardOffers(const Game::ItemStaticData& card, const std::string& itemId) {
    const auto offer = Game::ItemStaticData::GetEquipItem_RoleType_Color(card.EQUIP_ROLE, card.Color);
    return std::any_of(offer.begin(), offer.end(), [&](const auto& row) { return row && row->ID == itemId; });
}

// "ItemHandler.ExchangeCardUse": "CardUID" (one free-choice card is used), "ItemID" (the item chosen among those
// the card offers, one of it given).
DevReply ExchangeCardUse(const DevReader& request, DevAccount&, DevItem& item, DevStore& store) {
    const std::string chosen = request.Text("ItemID");
    if (!Game::ItemStaticData::GetStaticData(chosen)) return DevReply{true, "Error_Data"};
    const auto card = Game::ItemStaticData::GetStaticData(DevInventory::ItemIdOf(item.entry));
    if (!card || !card->IsFreeChooseCard()) return DevReply::Error("RequestError", "the item is no free-choice card");
    if (!CardOffers(*card, chosen)) return DevReply::Error("RequestError", "the card does not offer that item");
    item.inventory.Take(item.index, 1);
    return DevReply::Object({{"Items", ordered_json::array({item.inventory.Give(store, chosen, 1)})}});
}

// "ItemHandler.UseItems": "UID", "Count". Energy items restore their row's Value (or EnergyPerUse) per
// use and answer the new energy; other items answer 0.
DevReply UseItems(const DevReader& request, DevAccount& account, DevItem& item, DevStore&) {
    const int count = request.Int("Count");
    const int held = DevInventory::CountOf(item.entry);
    if (count < 1 || count > held) return DevReply::Error("Error Item count not enough", "cannot use that many");
    const auto row = Game::ItemStaticData::GetStaticData(DevInventory::ItemIdOf(item.entry));
    int result = 0;
    if (row && row->IsAPItem()) {
        const int perUse = DevReader::IntOf(row->Value, ItemHandler::EnergyPerUse);
        account.energy = static_cast<int>(
            std::clamp<std::int64_t>(account.energy + static_cast<std::int64_t>(perUse) * count, 0, 1'000'000));
        result = account.energy;
    }
    item.entry["Count"] = held - count;
    item.Save();
    return DevReply::Object({{"theItemData", item.entry}, {"theResult", result}});
}

// "ItemHandler.SetItemEquipRole": "RoleGenre" (empty takes the item off), "ItemUID", "EquipPart"; answers the bag
// count as text.
DevReply SetItemEquipRole(const DevReader& request, DevAccount&, DevItem& item, DevStore&) {
    item.entry["EquipRoleID"] = request.Text("RoleGenre");
    item.entry["EquipPart"] = request.Text("EquipPart");
    item.Save();
    return DevReply::Object({{"BagItemCount", std::to_string(item.inventory.BagItemCount())}});
}

// "ItemHandler.QueryRecoverItem": the regenerating item's record, always full here.
DevReply QueryRecoverItem(const DevReader& request, DevAccount& account, DevStore&) {
    return DevReply::Object({{"AID", account.id},
                             {"_StaticID", request.Text("_StaticID")},
                             {"Count", ItemHandler::RecoverCount},
                             {"LastAddTime", "2024/1/1 0:0:0"}});
}

// "GMHandler.AddItem": gives "Count" (1 to 1,000,000) of "ItemID".
DevReply GMAddItem(const DevReader& request, DevAccount& account, DevStore& store) {
    const std::string itemId = request.Text("ItemID");
    if (!Game::ItemStaticData::GetStaticData(itemId)) return DevReply{true, "Error_Data"};
    DevInventory(account).Give(store, itemId, request.Int("Count", 1, {1, 1'000'000}));
    return DevReply::Empty();
}

// "GMHandler.GMSetItemLv": the first entry of "ItemID" gets "Lv".
DevReply GMSetItemLv(const DevReader& request, DevAccount&, DevItem& item, DevStore&) {
    item.entry["Level"] = request.Int("Lv", 1, {1, 1000});
    item.Save();
    return DevReply::Empty();
}

// "AccountHandler.AddBagSize": sells BagStep more slots for the next price, premium currency taken from the free
// part first; answers the account summary.
DevReply AddBagSize(const DevReader&, DevAccount& account, DevStore&) {
    int& bought = account.addBagCount;
    const std::size_t step = static_cast<std::size_t>(bought / ItemHandler::BagStep);
    if (step >= std::size(ItemHandler::BagPrices)) return DevReply::Error("BagMax", "the bag is at its largest");
    const int price = ItemHandler::BagPrices[step];
    if (static_cast<std::int64_t>(account.freeGold) + account.realGold < price)
        return DevReply::Error("Error Gold not enough", "not enough premium currency");
    const int fromFree = std::min(account.freeGold, price);
    account.freeGold -= fromFree;
    account.realGold -= price - fromFree;
    bought += ItemHandler::BagStep;
    ordered_json info = AccountHandler::InfoOf(account);
    info["BagItemCount"] = DevInventory(account).BagItemCount();
    return DevReply::Object(std::move(info));
}

} // namespace

// The GM routes answer NoRight to other accounts before they look at the item.
void ItemHandler::Register(DevRouteTable& table) {
    table.Add("ItemHandler.QueryItemByID", WithAccount(&QueryItemByID), DevLock::Account);
    table.Add("ItemHandler.SetItemLockState", WithAccount(WithItem("UID", &SetItemLockState)), DevLock::Account);
    table.Add("ItemHandler.SellItems", WithAccount(&SellItems), DevLock::Account);
    table.Add("ItemHandler.ExchangeCardUse", WithAccount(WithItem("CardUID", &ExchangeCardUse)), DevLock::Account);
    table.Add("ItemHandler.UseItems", WithAccount(WithItem("UID", &UseItems)), DevLock::Account);
    table.Add("ItemHandler.SetItemEquipRole", WithAccount(WithItem("ItemUID", &SetItemEquipRole)), DevLock::Account);
    table.Add("ItemHandler.QueryRecoverItem", WithAccount(&QueryRecoverItem), DevLock::Account);
    table.Add("GMHandler.AddItem", WithAccount(GmOnly(&GMAddItem)), DevLock::Account);
    table.Add("GMHandler.GMSetItemLv", WithAccount(GmOnly(WithItemOfId("ItemID", &GMSetItemLv))), DevLock::Account);
    table.Add("AccountHandler.AddBagSize", WithAccount(&AddBagSize), DevLock::Account);
}

} // namespace devserver
