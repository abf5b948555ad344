#include "devserver/ItemExchangeHandler.h"

#include <cstdint>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "devserver/DevInventory.h"
#include "devserver/DevRouteTable.h"
#include "devserver/DevStore.h"
#include "items/ItemExchangeStaticData.h"
#include "items/ItemStaticData.h"

namespace devserver {

using nlohmann::ordered_json;

namespace {

constexpr std::size_t kMaxBreakLines = 500;

// The exchange errors go out as the bare id texts ("Error_Data", ...), the form the client's constants hold.
DevReply Error(const char* id, const char* message) {
    const std::string text = id;
    if (text.rfind("Error_", 0) == 0) return DevReply{true, text};
    return DevReply::Error(id, message);
}

// "ItemExchangeHandler.ExchangeItem": "StaticID" (formula), "Count" (exchanges). Takes SourceCount and CostMoney
// per exchange and gives TargetCount of TargetItem per exchange.
DevReply ExchangeItem(const ordered_json& data, DevStore& store) {
    DevAccount* account = store.Find(DevInventory::TextOf(data, "AID"));
    if (!account) return Error("NoAccount", "no such account");
    const auto formula = Game::ItemExchangeStaticData::GetStaticData(DevInventory::TextOf(data, "StaticID"));
    const int times = DevInventory::IntOf(data, "Count");
    if (!formula || times < 1 || times > ItemExchangeHandler::MaxTimes)
        return Error("Error_Data", "bad formula or count");
    if (account->level < formula->LevelLimit) return Error("Error_Level", "the account level is too low");
    DevInventory inventory(*account);
    const int source = inventory.FindById(formula->SourceItem);
    const std::int64_t need = static_cast<std::int64_t>(formula->SourceCount) * times;
    if (source < 0 || DevInventory::IntOf(inventory.Read(source), "Count", 1) < need)
        return Error("Error_ItemCount", "not enough of the source item");
    const std::int64_t money = static_cast<std::int64_t>(formula->CostMoney) * times;
    if (account->money < money) return Error("Error Money not enough", "not enough money");
    inventory.Take(source, static_cast<int>(need));
    account->money -= static_cast<int>(money);
    const auto line = inventory.Give(store, formula->TargetItem, formula->TargetCount * times);
    return DevReply::Object(
        {{"CreateItemResult", {{"Items", ordered_json::array({line})}}}, {"NowMoney", account->money}});
}

// "ItemExchangeHandler.BreakItem": "ItemID", "UID", "BreakTimes". Takes BreakNeed per break of the entry and gives
// BreakCount of its BreakItem per break.
DevReply BreakItem(const ordered_json& data, DevStore& store) {
    DevAccount* account = store.Find(DevInventory::TextOf(data, "AID"));
    if (!account) return Error("NoAccount", "no such account");
    DevInventory inventory(*account);
    const int index = inventory.FindByUid(DevInventory::TextOf(data, "UID"));
    const ordered_json entry = inventory.Read(index);
    const auto row = Game::ItemStaticData::GetStaticData(DevInventory::TextOf(entry, "_StaticID"));
    const int times = DevInventory::IntOf(data, "BreakTimes", 1);
    if (index < 0 || !row || row->ID != DevInventory::TextOf(data, "ItemID") || row->BreakItem.empty() || times < 1 ||
        times > ItemExchangeHandler::MaxTimes)
        return Error("Error_Data", "the item cannot be broken");
    const std::int64_t need = static_cast<std::int64_t>(row->BreakNeed) * times;
    if (DevInventory::IntOf(entry, "Count", 1) < need) return Error("Error_ItemCount", "not enough to break");
    inventory.Take(index, static_cast<int>(need));
    const auto line = inventory.Give(store, row->BreakItem, row->BreakCount * times);
    return DevReply::Object(
        {{"CreateItemResult", {{"Items", ordered_json::array({line})}}}, {"NowMoney", account->money}});
}

// "ItemExchangeHandler.BreakItemList": "CostItemInfo" (unique id to count). Every entry must be held, unlocked,
// not worn and breakable; each gives its BreakCount of its BreakItem per count.
DevReply BreakItemList(const ordered_json& data, DevStore& store) {
    DevAccount* account = store.Find(DevInventory::TextOf(data, "AID"));
    if (!account) return Error("NoAccount", "no such account");
    const auto cost = data.find("CostItemInfo");
    if (cost == data.end() || !cost->is_object() || cost->empty() || cost->size() > kMaxBreakLines)
        return Error("Error_Data", "CostItemInfo must map unique ids to counts");
    DevInventory inventory(*account);
    std::map<std::string, std::int64_t> gains;
    ordered_json consumed = ordered_json::object();
    for (const auto& [uid, countJson] : cost->items()) {
        const ordered_json entry = inventory.Read(inventory.FindByUid(uid));
        const auto row = Game::ItemStaticData::GetStaticData(DevInventory::TextOf(entry, "_StaticID"));
        const int count = DevInventory::IntOf({{"c", countJson}}, "c");
        if (!row || row->BreakItem.empty() || DevInventory::IntOf(entry, "IsLock") != 0 ||
            !DevInventory::TextOf(entry, "EquipRoleID").empty())
            return Error("Error_Data", "an item of the list cannot be broken");
        if (count < 1 || count > DevInventory::IntOf(entry, "Count", 1))
            return Error("Error_ItemCount", "not enough to break");
        gains[row->BreakItem] += static_cast<std::int64_t>(row->BreakCount) * count;
        consumed[uid] = count;
    }
    for (const auto& [uid, count] : consumed.items())
        inventory.Take(inventory.FindByUid(uid), count.get<int>());
    ordered_json lines = ordered_json::array();
    for (const auto& [itemId, count] : gains)
        lines.push_back(inventory.Give(store, itemId, static_cast<int>(std::min<std::int64_t>(count, 1'000'000'000))));
    return DevReply::Object({{"CostItemInfo", consumed}, {"CreateItemResult", {{"Items", lines}}}});
}

} // namespace

void ItemExchangeHandler::Register(DevRouteTable& table) {
    table.Add("ItemExchangeHandler.ExchangeItem", &ExchangeItem);
    table.Add("ItemExchangeHandler.BreakItem", &BreakItem);
    table.Add("ItemExchangeHandler.BreakItemList", &BreakItemList);
}

} // namespace devserver
