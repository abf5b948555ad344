#include "devserver/ItemHandler.h"

#include <algorithm>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "devserver/AccountHandler.h"
#include "devserver/DevInventory.h"
#include "devserver/DevRouteTable.h"
#include "devserver/DevStore.h"
#include "items/ItemStaticData.h"

namespace devserver {

using nlohmann::ordered_json;

namespace {

constexpr int kEnergyItemType = 28;
constexpr std::int64_t kMaxCurrency = 2'000'000'000;
constexpr std::size_t kMaxSellLines = 500;

DevReply NoAccount() {
    return DevReply::Error("NoAccount", "no such account");
}
DevReply NoItem() {
    return DevReply::Error("Error NoItem", "the account holds no such item");
}

// "ItemHandler.QueryItemByID": the first stored entry of "_StaticID"; an item the account holds none of comes
// back with Count 0.
DevReply QueryItemByID(const ordered_json& data, DevStore& store) {
    DevAccount* account = store.Find(DevInventory::TextOf(data, "AID"));
    if (!account) return NoAccount();
    DevInventory inventory(*account);
    const std::string itemId = DevInventory::TextOf(data, "_StaticID");
    const int index = inventory.FindById(itemId);
    if (index < 0) return DevReply::Object({{"_id", ""}, {"_StaticID", itemId}, {"Count", 0}});
    return DevReply::Object(inventory.Read(index));
}

// "ItemHandler.SetItemLockState": "UID", "IsLock".
DevReply SetItemLockState(const ordered_json& data, DevStore& store) {
    DevAccount* account = store.Find(DevInventory::TextOf(data, "AID"));
    if (!account) return NoAccount();
    DevInventory inventory(*account);
    const int index = inventory.FindByUid(DevInventory::TextOf(data, "UID"));
    if (index < 0) return NoItem();
    ordered_json entry = inventory.Read(index);
    entry["IsLock"] = DevInventory::IntOf(data, "IsLock") != 0;
    inventory.Write(index, entry);
    return DevReply::Object(ordered_json::object());
}

// "ItemHandler.SellItems": "SellItemInfo" (unique id to count). Locked or worn entries are refused; the money is
// the rows' SOLD_MONEY times the counts.
DevReply SellItems(const ordered_json& data, DevStore& store) {
    DevAccount* account = store.Find(DevInventory::TextOf(data, "AID"));
    if (!account) return NoAccount();
    const auto sold = data.find("SellItemInfo");
    if (sold == data.end() || !sold->is_object() || sold->size() > kMaxSellLines)
        return DevReply::Error("RequestError", "SellItemInfo must map unique ids to counts");
    DevInventory inventory(*account);
    std::int64_t money = 0;
    for (const auto& [uid, countJson] : sold->items()) {
        const int index = inventory.FindByUid(uid);
        if (index < 0) return NoItem();
        const ordered_json entry = inventory.Read(index);
        const int count = countJson.is_number_integer() ? DevInventory::IntOf({{"c", countJson}}, "c") : 0;
        if (count < 1 || count > DevInventory::IntOf(entry, "Count", 1))
            return DevReply::Error("Error Item count not enough", "cannot sell that many");
        if (DevInventory::IntOf(entry, "IsLock") != 0) return DevReply::Error("Error Item Lock", "the item is locked");
        if (!DevInventory::TextOf(entry, "EquipRoleID").empty())
            return DevReply::Error("RequestError", "a worn item cannot be sold");
        const auto row = Game::ItemStaticData::GetStaticData(DevInventory::TextOf(entry, "_StaticID"));
        money += static_cast<std::int64_t>(row ? row->SOLD_MONEY : 0) * count;
    }
    ordered_json cost = ordered_json::object();
    for (const auto& [uid, countJson] : sold->items()) {
        const int count = DevInventory::IntOf({{"c", countJson}}, "c");
        inventory.Take(inventory.FindByUid(uid), count);
        cost[uid] = count;
    }
    money = std::min<std::int64_t>(money, kMaxCurrency);
    account->money = static_cast<int>(std::min<std::int64_t>(account->money + money, kMaxCurrency));
    return DevReply::Object({{"CostItemInfo", cost}, {"GetMoney", money}});
}

// "ItemHandler.ExchangeCardUse": "CardUID" (one card is used), "ItemID" (the item chosen, one of it given).
DevReply ExchangeCardUse(const ordered_json& data, DevStore& store) {
    DevAccount* account = store.Find(DevInventory::TextOf(data, "AID"));
    if (!account) return NoAccount();
    DevInventory inventory(*account);
    const int index = inventory.FindByUid(DevInventory::TextOf(data, "CardUID"));
    if (index < 0) return NoItem();
    const std::string chosen = DevInventory::TextOf(data, "ItemID");
    if (!Game::ItemStaticData::GetStaticData(chosen)) return DevReply{true, "Error_Data"};
    inventory.Take(index, 1);
    return DevReply::Object({{"Items", ordered_json::array({inventory.Give(store, chosen, 1)})}});
}

// "ItemHandler.UseItems": "UID", "Count". Energy items (type 28) restore their row's Value (or EnergyPerUse) per
// use and answer the new energy; other items answer 0.
DevReply UseItems(const ordered_json& data, DevStore& store) {
    DevAccount* account = store.Find(DevInventory::TextOf(data, "AID"));
    if (!account) return NoAccount();
    DevInventory inventory(*account);
    const int index = inventory.FindByUid(DevInventory::TextOf(data, "UID"));
    if (index < 0) return NoItem();
    ordered_json entry = inventory.Read(index);
    const int count = DevInventory::IntOf(data, "Count");
    const int held = DevInventory::IntOf(entry, "Count", 1);
    if (count < 1 || count > held) return DevReply::Error("Error Item count not enough", "cannot use that many");
    const auto row = Game::ItemStaticData::GetStaticData(DevInventory::TextOf(entry, "_StaticID"));
    int result = 0;
    if (row && row->TYPE == kEnergyItemType) {
        const int perUse = DevInventory::IntOf({{"v", row->Value}}, "v", ItemHandler::EnergyPerUse);
        account->energy = static_cast<int>(
            std::clamp<std::int64_t>(account->energy + static_cast<std::int64_t>(perUse) * count, 0, 1'000'000));
        result = account->energy;
    }
    entry["Count"] = held - count;
    inventory.Write(index, entry);
    return DevReply::Object({{"theItemData", entry}, {"theResult", result}});
}

// "ItemHandler.SetItemEquipRole": "RoleGenre" (empty takes the item off), "ItemUID", "EquipPart"; answers the bag
// count as text.
DevReply SetItemEquipRole(const ordered_json& data, DevStore& store) {
    DevAccount* account = store.Find(DevInventory::TextOf(data, "AID"));
    if (!account) return NoAccount();
    DevInventory inventory(*account);
    const int index = inventory.FindByUid(DevInventory::TextOf(data, "ItemUID"));
    if (index < 0) return NoItem();
    ordered_json entry = inventory.Read(index);
    entry["EquipRoleID"] = DevInventory::TextOf(data, "RoleGenre");
    entry["EquipPart"] = DevInventory::TextOf(data, "EquipPart");
    inventory.Write(index, entry);
    return DevReply::Object({{"BagItemCount", std::to_string(inventory.BagItemCount())}});
}

// "ItemHandler.QueryRecoverItem": the regenerating item's record, always full here.
DevReply QueryRecoverItem(const ordered_json& data, DevStore& store) {
    DevAccount* account = store.Find(DevInventory::TextOf(data, "AID"));
    if (!account) return NoAccount();
    return DevReply::Object({{"AID", account->id},
                             {"_StaticID", DevInventory::TextOf(data, "_StaticID")},
                             {"Count", ItemHandler::RecoverCount},
                             {"LastAddTime", "2024/1/1 0:0:0"}});
}

// "GMHandler.AddItem": gives "Count" (1 to 1,000,000) of "ItemID"; GM accounts only.
DevReply GMAddItem(const ordered_json& data, DevStore& store) {
    DevAccount* account = store.Find(DevInventory::TextOf(data, "AID"));
    if (!account) return NoAccount();
    if (!account->gm) return DevReply::Error("NoRight", "GM commands need a GM account");
    const std::string itemId = DevInventory::TextOf(data, "ItemID");
    if (!Game::ItemStaticData::GetStaticData(itemId)) return DevReply{true, "Error_Data"};
    const int count = std::clamp(DevInventory::IntOf(data, "Count", 1), 1, 1'000'000);
    DevInventory(*account).Give(store, itemId, count);
    return DevReply::Object(ordered_json::object());
}

// "GMHandler.GMSetItemLv": the first entry of "ItemID" gets "Lv"; GM accounts only.
DevReply GMSetItemLv(const ordered_json& data, DevStore& store) {
    DevAccount* account = store.Find(DevInventory::TextOf(data, "AID"));
    if (!account) return NoAccount();
    if (!account->gm) return DevReply::Error("NoRight", "GM commands need a GM account");
    DevInventory inventory(*account);
    const int index = inventory.FindById(DevInventory::TextOf(data, "ItemID"));
    if (index < 0) return NoItem();
    ordered_json entry = inventory.Read(index);
    entry["Level"] = std::clamp(DevInventory::IntOf(data, "Lv", 1), 1, 1000);
    inventory.Write(index, entry);
    return DevReply::Object(ordered_json::object());
}

// "AccountHandler.AddBagSize": sells BagStep more slots for the next price, premium currency taken from the free
// part first; answers the account summary.
DevReply AddBagSize(const ordered_json& data, DevStore& store) {
    DevAccount* account = store.Find(DevInventory::TextOf(data, "AID"));
    if (!account) return NoAccount();
    int& bought = account->addBagCount;
    const std::size_t step = static_cast<std::size_t>(bought / ItemHandler::BagStep);
    if (step >= std::size(ItemHandler::BagPrices)) return DevReply::Error("BagMax", "the bag is at its largest");
    const int price = ItemHandler::BagPrices[step];
    if (static_cast<std::int64_t>(account->freeGold) + account->realGold < price)
        return DevReply::Error("Error Gold not enough", "not enough premium currency");
    const int fromFree = std::min(account->freeGold, price);
    account->freeGold -= fromFree;
    account->realGold -= price - fromFree;
    bought += ItemHandler::BagStep;
    ordered_json info = AccountHandler::InfoOf(*account);
    info["BagItemCount"] = DevInventory(*account).BagItemCount();
    return DevReply::Object(std::move(info));
}

} // namespace

void ItemHandler::Register(DevRouteTable& table) {
    table.Add("ItemHandler.QueryItemByID", &QueryItemByID);
    table.Add("ItemHandler.SetItemLockState", &SetItemLockState);
    table.Add("ItemHandler.SellItems", &SellItems);
    table.Add("ItemHandler.ExchangeCardUse", &ExchangeCardUse);
    table.Add("ItemHandler.UseItems", &UseItems);
    table.Add("ItemHandler.SetItemEquipRole", &SetItemEquipRole);
    table.Add("ItemHandler.QueryRecoverItem", &QueryRecoverItem);
    table.Add("GMHandler.AddItem", &GMAddItem);
    table.Add("GMHandler.GMSetItemLv", &GMSetItemLv);
    table.Add("AccountHandler.AddBagSize", &AddBagSize);
}

} // namespace devserver
