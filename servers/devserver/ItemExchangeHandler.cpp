/*
 * Turns stored items into other items, by a formula that may also cost money, by breaking one
 * entry, or by breaking a whole list. The three handlers share one order: read the static row,
 * check the request against the inventory, then Take and finally Give, so a refused request leaves
 * the account as it was. What was made goes back under "CreateItemResult". The routes ask for the
 * account lock, which keeps the checked counts valid until the items are taken.
 */
#include "devserver/ItemExchangeHandler.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "devserver/DevHandlers.h"
#include "devserver/DevInventory.h"
#include "devserver/DevReader.h"
#include "devserver/DevStore.h"
#include "items/data/ItemExchangeStaticData.h"
#include "items/data/ItemStaticData.h"

namespace devserver {

using nlohmann::ordered_json;

namespace {

constexpr std::size_t kMaxBreakLines = 500;

// The exchange errors go out as the bare id texts ("Error_Data", ...), the form the client's constants hold.
DevReply Error(const char* id, const char* message) {
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // "Error_Data" goes out as bare text, while "Error Money not enough" has a space in place of
    // the underscore and takes the ordinary error form.
    const std::string text = id;
    if (text.rfind("Error_", 0) == 0) return DevReply{true, text};
    return DevReply::Error(id, message);
}

// "ItemExchangeHandler.ExchangeItem": "StaticID" (formula), "Count" (exchanges). Takes SourceCount and CostMoney
// per exchange and gives TargetCount of TargetItem per exchange.
DevReply ExchangeItem(const DevReader& request, DevAccount& account, DevStore& store) {
    const auto formula = Game::ItemExchangeStaticData::GetStaticData(request.Text("StaticID"));
    const int times = request.Int("Count");
    if (!formula || times < 1 || times > ItemExchangeHandler::MaxTimes)
        return Error("Error_Data", "bad formula or count");
    if (account.level < formula->LevelLimit) return Error("Error_Level", "the account level is too low");
    DevInventory inventory(account);
    const int source = inventory.FindById(formula->SourceItem);
    // Widened before multiplying: a SourceCount of 3,000,000 times 1000 exchanges is
    // 3,000,000,000, which a 32-bit int cannot hold.
    const std::int64_t need = static_cast<std::int64_t>(formula->SourceCount) * times;
    if (source < 0 || DevInventory::CountOf(inventory.Read(source)) < need)
        return Error("Error_ItemCount", "not enough of the source item");
    const std::int64_t money = static_cast<std::int64_t>(formula->CostMoney) * times;
    if (account.money < money) return Error("Error Money not enough", "not enough money");
    // Both costs were found to be covered above, so need and money are no larger than what the
    // account holds and narrowing them loses nothing.
    inventory.Take(source, static_cast<int>(need));
    account.money -= static_cast<int>(money);
    const auto line = inventory.Give(store, formula->TargetItem, formula->TargetCount * times);
    return DevReply::Object(
        {{"CreateItemResult", {{"Items", ordered_json::array({line})}}}, {"NowMoney", account.money}});
}

// "ItemExchangeHandler.BreakItem": "ItemID", "UID", "BreakTimes". Takes BreakNeed per break of the entry and gives
// BreakCount of its BreakItem per break.
DevReply BreakItem(const DevReader& request, DevAccount& account, DevStore& store) {
    DevInventory inventory(account);
    const int index = inventory.FindByUid(request.Text("UID"));
    const ordered_json entry = inventory.Read(index);
    const auto row = Game::ItemStaticData::GetStaticData(DevInventory::ItemIdOf(entry));
    const int times = request.Int("BreakTimes", 1);
    // The row is tested for null before its fields are read. ItemID must agree with the entry that
    // UID names, so a request whose two ids disagree is refused rather than breaking a different
    // item than the one asked for.
    if (index < 0 || !row || row->ID != request.Text("ItemID") || row->BreakItem.empty() || times < 1 ||
        times > ItemExchangeHandler::MaxTimes)
        return Error("Error_Data", "the item cannot be broken");
    // With a BreakNeed of 3, a BreakCount of 2 and 4 breaks, 12 pieces are taken and 8 are given.
    const std::int64_t need = static_cast<std::int64_t>(row->BreakNeed) * times;
    if (DevInventory::CountOf(entry) < need) return Error("Error_ItemCount", "not enough to break");
    inventory.Take(index, static_cast<int>(need));
    const auto line = inventory.Give(store, row->BreakItem, row->BreakCount * times);
    return DevReply::Object(
        {{"CreateItemResult", {{"Items", ordered_json::array({line})}}}, {"NowMoney", account.money}});
}

// "ItemExchangeHandler.BreakItemList": "CostItemInfo" (unique id to count). Every entry must be held, unlocked,
// not worn and breakable; each gives its BreakCount of its BreakItem per count.
DevReply BreakItemList(const DevReader& request, DevAccount& account, DevStore& store) {
    // An empty map is refused as well, since at least one line is required.
    const auto cost = request.CheckedObject("CostItemInfo", {1, kMaxBreakLines});
    if (!cost) return Error("Error_Data", "CostItemInfo must map unique ids to counts");
    DevInventory inventory(account);
    // Keyed by the resulting item, so entries that break into the same one are added up and given
    // once: 2 and 3 pieces at a BreakCount of 5 make a single gain of 25.
    std::map<std::string, std::int64_t> gains;
    ordered_json consumed = ordered_json::object();
    for (const auto& [uid, countJson] : cost->Json().items()) {
        const ordered_json entry = inventory.Read(inventory.FindByUid(uid));
        const auto row = Game::ItemStaticData::GetStaticData(DevInventory::ItemIdOf(entry));
        const int count = cost->Int(uid);
        if (!row || row->BreakItem.empty() || DevInventory::IsLocked(entry) || DevInventory::IsWorn(entry))
            return Error("Error_Data", "an item of the list cannot be broken");
        // A uid is a key of the JSON object and so occurs once, which is why comparing each line
        // with its own entry is enough.
        if (count < 1 || count > DevInventory::CountOf(entry)) return Error("Error_ItemCount", "not enough to break");
        gains[row->BreakItem] += static_cast<std::int64_t>(row->BreakCount) * count;
        consumed[uid] = count;
    }
    // Taking starts only after the whole list has passed, so one bad line leaves every entry
    // untouched. The consumed map drives this loop and is also the reply's "CostItemInfo".
    for (const auto& [uid, count] : consumed.items())
        inventory.Take(inventory.FindByUid(uid), count.get<int>());
    ordered_json lines = ordered_json::array();
    // The sum is 64-bit and is capped before the cast so that it fits an int: a gain of
    // 3,000,000,000 is given as 1,000,000,000.
    for (const auto& [itemId, count] : gains)
        lines.push_back(inventory.Give(store, itemId, static_cast<int>(std::min<std::int64_t>(count, 1'000'000'000))));
    return DevReply::Object({{"CostItemInfo", consumed}, {"CreateItemResult", {{"Items", lines}}}});
}

} // namespace

void ItemExchangeHandler::Register(DevRouteTable& table) {
    table.Add("ItemExchangeHandler.ExchangeItem", WithAccount(&ExchangeItem), DevLock::Account);
    table.Add("ItemExchangeHandler.BreakItem", WithAccount(&BreakItem), DevLock::Account);
    table.Add("ItemExchangeHandler.BreakItemList", WithAccount(&BreakItemList), DevLock::Account);
}

} // namespace devserver
