#include "devserver/NewStoreHandler.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

#include "character/data/RoleData.h"
#include "core/TimeHelper.h"
#include "devserver/DevGiftStore.h"
#include "devserver/DevHandlers.h"
#include "devserver/DevInventory.h"
#include "devserver/DevPet.h"
#include "devserver/DevReader.h"
#include "devserver/DevRole.h"
#include "devserver/DevRouteTable.h"
#include "devserver/DevStore.h"
#include "devtools/GmManager.h"
#include "items/data/DropMainStaticData.h"
#include "items/data/ItemStaticData.h"
#include "net/json/JsonSerializer.h"
#include "roles/data/FashionStaticData.h"
#include "shops/StoreBannerList.h"
#include "shops/data/NewStoreFirstBuyStaticData.h"
#include "shops/data/NewStoreProduct.h"
#include "shops/data/NewStoreReset.h"
#include "shops/data/NewStoreStaticData.h"
#include "shops/data/NewStoreSummonData.h"
#include "shops/data/NewStoreSummonSpecialData.h"
#include "shops/data/NewStoreSummonSpecialLoopAndOnlySetting.h"
#include "shops/data/ShopResetStaticData.h"

namespace devserver {

using Game::NewStoreStaticData;
using nlohmann::ordered_json;

namespace {

constexpr std::size_t kMaxIdBytes = 32;
// The item a re-summon spends.
constexpr const char* kReSummonTicket = "29";
// Money one premium-currency unit buys ("NewStoreHandler.BuyMonyUseGold").
constexpr int kMoneyPerGold = 100;

ordered_json TimeJson(eng::DateTime time) {
    return time.ticks;
}

eng::DateTime TimeOf(const ordered_json& json, const char* key, eng::DateTime fallback) {
    const auto it = json.find(key);
    if (it == json.end() || !it->is_number_integer()) return fallback;
    return eng::DateTime{it->get<std::int64_t>(), eng::DateTime::Kind::Unspecified};
}

int IntOf(const ordered_json& json, const char* key) {
    const auto it = json.find(key);
    return it != json.end() && it->is_number_integer() ? static_cast<int>(it->get<std::int64_t>()) : 0;
}

std::string TextOf(const ordered_json& json, const char* key) {
    const auto it = json.find(key);
    return it != json.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// One item line the server hands out: an item id and a count, given (with its entry's unique id) or only rolled.
struct Line {
    std::string itemId;
    int count = 0;
};

// The account's shop state, read from and written back to DevAccount::shopState (a JSON object text): product
// records, manual-reset records and the ten-summons drawn and not yet confirmed (their item lines). Times are
// game-clock ticks.
struct ShopState {
    std::vector<std::shared_ptr<Game::NewStoreProduct>> products;
    std::vector<std::shared_ptr<Game::NewStoreReset>> resets;
    std::map<std::string, std::vector<Line>> held;

    static ShopState Read(const DevAccount& account) {
        ShopState state;
        const auto json = ordered_json::parse(account.shopState, nullptr, false);
        if (!json.is_object()) return state;
        const eng::DateTime now = Game::TimeHelper::NowTime();
        for (const auto& p : json.value("products", ordered_json::array())) {
            auto product = std::make_shared<Game::NewStoreProduct>();
            product->StoreID = TextOf(p, "id");
            product->BuyCount = IntOf(p, "buy");
            product->AccumulateBuyCount = IntOf(p, "total");
            product->FreeCount = IntOf(p, "free");
            product->ItemID = TextOf(p, "item");
            product->ItemCount = IntOf(p, "itemCount");
            product->LastReset = TimeOf(p, "reset", now);
            product->LastBuyTime = TimeOf(p, "bought", now);
            product->LastFreeTime = TimeOf(p, "freeFrom", now);
            state.products.push_back(product);
        }
        for (const auto& r : json.value("resets", ordered_json::array())) {
            auto reset = std::make_shared<Game::NewStoreReset>();
            reset->Type = IntOf(r, "type");
            reset->ResetCount = IntOf(r, "count");
            reset->LastReset = TimeOf(r, "reset", now);
            state.resets.push_back(reset);
        }
        const ordered_json heldJson = json.value("held", ordered_json::object());
        for (const auto& [id, lines] : heldJson.items())
            for (const auto& line : lines)
                state.held[id].push_back({TextOf(line, "item"), IntOf(line, "count")});
        return state;
    }

    void Write(DevAccount& account) const {
        ordered_json json{
            {"products", ordered_json::array()}, {"resets", ordered_json::array()}, {"held", ordered_json::object()}};
        for (const auto& p : products)
            json["products"].push_back({{"id", p->StoreID},
                                        {"buy", p->BuyCount},
                                        {"total", p->AccumulateBuyCount},
                                        {"free", p->FreeCount},
                                        {"item", p->ItemID},
                                        {"itemCount", p->ItemCount},
                                        {"reset", TimeJson(p->LastReset)},
                                        {"bought", TimeJson(p->LastBuyTime)},
                                        {"freeFrom", TimeJson(p->LastFreeTime)}});
        for (const auto& r : resets)
            json["resets"].push_back({{"type", r->Type}, {"count", r->ResetCount}, {"reset", TimeJson(r->LastReset)}});
        for (const auto& [id, lines] : held) {
            auto& out = json["held"][id] = ordered_json::array();
            for (const auto& line : lines)
                out.push_back({{"item", line.itemId}, {"count", line.count}});
        }
        account.shopState = json.dump();
    }

    std::shared_ptr<Game::NewStoreProduct> Find(const std::string& id) const {
        for (const auto& p : products)
            if (p->StoreID == id) return p;
        return nullptr;
    }
    // The product's record, made when missing. A free product's new record starts with its free uses banked.
    std::shared_ptr<Game::NewStoreProduct> Record(const NewStoreStaticData& row) {
        if (auto found = Find(row.ID)) return found;
        auto made = std::make_shared<Game::NewStoreProduct>();
        made->StoreID = row.ID;
        if (row.IsFreeProduct())
            made->LastFreeTime =
                made->LastFreeTime.AddMinutes(-static_cast<double>(row.FreeInterval) * std::max(row.FreeCumulative, 1));
        products.push_back(made);
        return made;
    }
    std::shared_ptr<Game::NewStoreReset> ResetOf(int type) {
        for (const auto& r : resets)
            if (r->Type == type) return r;
        auto made = std::make_shared<Game::NewStoreReset>();
        made->Type = type;
        resets.push_back(made);
        return made;
    }

    // The resets the game clock has reached: purchase counts of products whose reset day came (a rolled item is
    // rolled again), manual-reset counts of shops whose reset day came.
    void ApplyResets() {
        const eng::DateTime now = Game::TimeHelper::NowTime();
        for (const auto& p : products) {
            if (!p->NeedReset()) continue;
            p->BuyCount = 0;
            p->ItemID.clear();
            p->ItemCount = 0;
            p->LastReset = now;
        }
        for (const auto& r : resets) {
            if (!r->NeedReset()) continue;
            r->ResetCount = 0;
            r->LastReset = now;
        }
    }
    // Every free product's record, so that the client sees its banked free uses from the first query on.
    void SeedFreeProducts() {
        for (const auto& row : NewStoreStaticData::StaticDataList())
            if (row->IsFreeProduct()) Record(*row);
    }
};

ordered_json ProductJson(const Game::NewStoreProduct& product) {
    return Game::JsonSerializer::SerializeToJson(product);
}

ordered_json StateJson(const ShopState& state) {
    ordered_json products = ordered_json::array();
    for (const auto& p : state.products)
        products.push_back(ProductJson(*p));
    ordered_json resets = ordered_json::array();
    for (const auto& r : state.resets)
        resets.push_back(Game::JsonSerializer::SerializeToJson(*r));
    return {{"Products", products}, {"ResetCount", resets}};
}

// One draw from a drop: its item rows weighted by rate, the count from the row's range; none for a drop without
// item rows.
std::optional<Line> DrawOne(const std::string& dropId, DevStore& store) {
    const auto* rows = Game::DropMainStaticData::GetStaticData(dropId);
    if (!rows) return std::nullopt;
    float total = 0;
    for (const auto& row : *rows)
        if (row->DropType == "Item" && row->Rate > 0) total += row->Rate;
    if (total <= 0) return std::nullopt;
    auto draws = store.TakeDraws();
    float pick = draws->Range(0.0f, total);
    for (const auto& row : *rows) {
        if (row->DropType != "Item" || row->Rate <= 0) continue;
        if (pick < row->Rate || &row == &rows->back()) {
            const int low = std::max(row->Min, 1);
            return Line{row->DropRefrence, draws->RangeInclusive(low, std::max(row->Max, low))};
        }
        pick -= row->Rate;
    }
    return std::nullopt;
}

// The draws of a summon: Value draws from its drop ids, in turn.
std::vector<Line> DrawSummon(const NewStoreStaticData& row, DevStore& store) {
    std::vector<Line> lines;
    const int draws = std::clamp(row.SummonCount().value_or(0), 0, 10);
    const auto& drops = row.ItemIDList();
    for (int i = 0; i < draws; ++i)
        if (auto line = DrawOne(drops[static_cast<std::size_t>(i) % drops.size()], store)) lines.push_back(*line);
    return lines;
}

// What one purchase of a product gives: a summon's draws, a drop product's rolled item (rolled once per reset
// period and kept on the record), or each listed item with the product's count; the first purchase adds the
// first-buy items.
std::vector<Line> Contents(const NewStoreStaticData& row, Game::NewStoreProduct& record, DevStore& store) {
    if (row.IsSummonType()) return DrawSummon(row, store);
    std::vector<Line> lines;
    if (row.NeedDrop()) {
        if (record.ItemID.empty())
            if (const auto rolled = DrawOne(row.DropID, store)) {
                record.ItemID = rolled->itemId;
                record.ItemCount = rolled->count;
            }
        if (!record.ItemID.empty()) lines.push_back({record.ItemID, record.ItemCount});
    } else {
        for (const auto& id : row.ItemIDList())
            if (!id.empty()) lines.push_back({id, row.Count});
    }
    if (record.IsFirstBuy())
        if (const auto first = row.FirstBuyStaticData())
            for (const auto& id : first->ItemIDList())
                if (!id.empty()) lines.push_back({id, row.Count});
    return lines;
}

// Hands the lines out: currencies and energy to the account, a role card's role and a skin of an owned role to the
// role records (the line is answered, nothing stored), everything else to the inventory. The reward lines.
ordered_json Give(DevAccount& account, DevStore& store, const std::vector<Line>& lines) {
    ordered_json out = ordered_json::array();
    DevInventory inventory(account);
    for (const auto& line : lines) {
        const auto item = Game::ItemStaticData::GetStaticData(line.itemId);
        if (line.itemId == Game::ItemStaticData::MoneyItemID || line.itemId == Game::ItemStaticData::GoldItemID ||
            line.itemId == Game::ItemStaticData::EnergyItemID) {
            out.push_back(DevPet::Currency(account, store, line.itemId, line.count));
        } else if (item && item->IsRoleType()) {
            if (!DevRole::IsOwned(account, item->Value)) account.roles.push_back(item->Value);
            out.push_back({{"_id", "r" + store.NewSession()}, {"_StaticID", line.itemId}, {"Count", line.count}});
        } else if (const auto skin =
                       item && item->IsFashion() ? Game::FashionStaticData::GetStaticData(item->Value) : nullptr;
                   skin && DevRole::IsOwned(account, skin->Role)) {
            auto role = DevRole::Read(account, skin->Role);
            role.SkinIDs.insert(skin->ID);
            DevRole::Write(account, role);
            out.push_back({{"_id", "r" + store.NewSession()}, {"_StaticID", line.itemId}, {"Count", line.count}});
        } else {
            out.push_back(inventory.Give(store, line.itemId, line.count));
        }
    }
    return out;
}

// Lines shown but not handed out yet (a ten-summon before its confirmation).
ordered_json Shown(const std::vector<Line>& lines) {
    ordered_json out = ordered_json::array();
    for (const auto& line : lines)
        out.push_back({{"_StaticID", line.itemId}, {"Count", line.count}});
    return out;
}

int HeldCount(DevAccount& account, const std::string& itemId) {
    if (itemId.empty()) return 0;
    DevInventory inventory(account);
    const int index = inventory.FindById(itemId);
    return index < 0 ? 0 : DevInventory::CountOf(inventory.Read(index));
}

bool TakeItem(DevAccount& account, const std::string& itemId, int count) {
    DevInventory inventory(account);
    const int index = inventory.FindById(itemId);
    return index >= 0 && inventory.Take(index, count);
}

ordered_json BuyReply(DevAccount& account, const NewStoreStaticData& row, const Game::NewStoreProduct& record,
                      bool usedTicket, ordered_json items) {
    return {{"NowGold", account.freeGold + account.realGold},
            {"FreeGold", account.freeGold},
            {"RealGold", account.realGold},
            {"NowMoney", account.money},
            {"UseFreeExchangeItem", usedTicket},
            {"NowFreeExchangeCount", HeldCount(account, row.FreeExchangeItemID)},
            {"Product", ProductJson(record)},
            {"Items", std::move(items)}};
}

// Counts one purchase into the record.
void CountPurchase(Game::NewStoreProduct& record) {
    ++record.BuyCount;
    ++record.AccumulateBuyCount;
    record.LastBuyTime = Game::TimeHelper::NowTime();
}

// Takes one banked free use: the accrual moves on by one interval, or, with the bank full, starts so that one use
// fewer is banked.
void TakeFreeUse(const NewStoreStaticData& row, Game::NewStoreProduct& record) {
    const int banked = record.FreeCumulative();
    if (banked >= row.FreeCumulative)
        record.LastFreeTime =
            Game::TimeHelper::NowTime().AddMinutes(-static_cast<double>(row.FreeInterval) * (row.FreeCumulative - 1));
    else
        record.LastFreeTime = record.LastFreeTime.AddMinutes(row.FreeInterval);
    ++record.FreeCount;
}

// Pays the price of the record's next purchase; the error reply when the account cannot (nothing taken).
std::optional<DevReply> Pay(DevAccount& account, const NewStoreStaticData& row, const Game::NewStoreProduct& record) {
    const int price = row.GetPrice(record.BuyCount + 1);
    if (price <= 0 || row.PriceItemID.empty()) return std::nullopt;
    if (row.PriceItemID == Game::ItemStaticData::GoldItemID) {
        if (row.EType() == NewStoreStaticData::EStoreType::PaidDiamondSummon) {
            if (account.realGold < price) return DevReply::Error("ErrorGoldNotEnough", "not enough paid gold");
            account.realGold -= price;
        } else if (!DevPet::PayGold(account, price)) {
            return DevReply::Error("ErrorGoldNotEnough", "not enough gold");
        }
    } else if (row.PriceItemID == Game::ItemStaticData::MoneyItemID) {
        if (account.money < price) return DevReply::Error("ErrorMoneyNotEnough", "not enough money");
        account.money -= price;
    } else if (!TakeItem(account, row.PriceItemID, price)) {
        return DevReply::Error("ErrorItemNotEnough", "not enough of the price item");
    }
    return std::nullopt;
}

// The product row the request's "StoreID" names; null with the refusal set for a bad id or a product the table lacks.
std::shared_ptr<NewStoreStaticData> RowOf(const DevReader& request, DevReply& refusal) {
    const auto storeId = request.CheckedText("StoreID", {1, kMaxIdBytes});
    if (!storeId) {
        refusal = storeId.Refusal();
        return nullptr;
    }
    auto row = NewStoreStaticData::GetStaticData(*storeId);
    if (!row) refusal = DevReply::Error("ErrorStaticData", "no such product");
    return row;
}

// "NewStoreHandler.QueryStoreProducts": the account's product and manual-reset records, after the resets the game
// clock has reached.
DevReply QueryStoreProducts(const DevReader&, DevAccount& account, DevStore&) {
    return DevReply::Object(NewStoreHandler::StoreProductsOf(account));
}

// "GMHandler.GMResetShop" (GM accounts): every product, reset and held ten-summon record is dropped; answers the
// records as a first query makes them.
DevReply GMResetShop(const DevReader& request, DevAccount& account, DevStore& store) {
    account.shopState.clear();
    return QueryStoreProducts(request, account, store);
}

// "NewStoreHandler.BuyItem": "StoreID". Refuses an unknown product ("ErrorStaticData"), one sold out
// ("ErrorBuyLimit"), a ten-summon of a product whose last ten-summon waits for its confirmation ("ErrorData") and a
// price the account cannot pay. A banked free use is taken first, then a held ticket, else the price is paid. A
// ten-summon's draws are held until "ConfirmSummon" (the record too); everything else is handed out at once.
DevReply BuyItem(const DevReader& request, DevAccount& account, DevStore& store) {
    DevReply refusal = DevReply::Empty();
    const auto row = RowOf(request, refusal);
    if (!row) return refusal;
    ShopState state = ShopState::Read(account);
    state.ApplyResets();
    const auto record = state.Record(*row);
    if (record->IsSoldOut()) return DevReply::Error("ErrorBuyLimit", "the product is sold out");
    const bool ten = row->IsSummonTenType();
    if (ten && state.held.count(row->ID)) return DevReply::Error("ErrorData", "confirm the last summon first");
    // Every check is made before anything changes: a refusal leaves the account as it was.
    const bool free = row->IsFreeProduct() && record->FreeCumulative() >= 1 && !record->IsFreeFull();
    const bool ticket = !free && HeldCount(account, row->FreeExchangeItemID) >= 1;
    if (!free && !ticket) {
        DevAccount before = account;
        if (auto refused = Pay(account, *row, *record)) {
            account = std::move(before);
            return *refused;
        }
    }
    if (free) TakeFreeUse(*row, *record);
    if (ticket) TakeItem(account, row->FreeExchangeItemID, 1);
    const std::vector<Line> lines = Contents(*row, *record, store);
    ordered_json items;
    if (ten) {
        state.held[row->ID] = lines;
        items = Shown(lines);
    } else {
        CountPurchase(*record);
        items = Give(account, store, lines);
    }
    state.Write(account);
    return DevReply::Object(BuyReply(account, *row, *record, ticket, std::move(items)));
}

// "NewStoreHandler.ConfirmSummon": "StoreID". Hands out the held ten-summon and counts the purchase; "ErrorData"
// when none is held.
DevReply ConfirmSummon(const DevReader& request, DevAccount& account, DevStore& store) {
    DevReply refusal = DevReply::Empty();
    const auto row = RowOf(request, refusal);
    if (!row) return refusal;
    ShopState state = ShopState::Read(account);
    const auto held = state.held.find(row->ID);
    if (held == state.held.end()) return DevReply::Error("ErrorData", "no summon waits for its confirmation");
    const std::vector<Line> lines = held->second;
    state.held.erase(held);
    const auto record = state.Record(*row);
    CountPurchase(*record);
    ordered_json items = Give(account, store, lines);
    state.Write(account);
    return DevReply::Object(BuyReply(account, *row, *record, false, std::move(items)));
}

// "NewStoreHandler.ReSummon": "StoreID". Draws the held ten-summon again for one re-summon ticket; the new draws are
// held in place of the old ones. "ErrorData" without a held summon, "ErrorItemNotEnough" without a ticket.
DevReply ReSummon(const DevReader& request, DevAccount& account, DevStore& store) {
    DevReply refusal = DevReply::Empty();
    const auto row = RowOf(request, refusal);
    if (!row) return refusal;
    ShopState state = ShopState::Read(account);
    if (!state.held.count(row->ID)) return DevReply::Error("ErrorData", "no summon to draw again");
    if (!TakeItem(account, kReSummonTicket, 1)) return DevReply::Error("ErrorItemNotEnough", "no re-summon ticket");
    const std::vector<Line> lines = DrawSummon(*row, store);
    state.held[row->ID] = lines;
    state.Write(account);
    return DevReply::Object(BuyReply(account, *row, *state.Record(*row), false, Shown(lines)));
}

// "NewStoreHandler.ResetDropByType": "type" (lower case). A manual reset of a shop for premium currency: refuses a
// shop without a rule ("ErrorNotRefresh"), one whose resets are used up ("ErrorMaxManualRefresh") and a cost the
// account cannot pay. The shop's products start their counts again (rolled items roll again). Answers the whole
// shop state and "Gold".
DevReply ResetDropByType(const DevReader& request, DevAccount& account, DevStore&) {
    const auto type = request.CheckedInt("type", {0, 1000});
    if (!type) return type.Refusal();
    const int shop = static_cast<int>(*type);
    if (!Game::ShopResetStaticData::GetStaticData(shop)) return DevReply::Error("ErrorNotRefresh", "no reset rule");
    ShopState state = ShopState::Read(account);
    state.ApplyResets();
    const auto reset = state.ResetOf(shop);
    if (reset->ResetCount >= Game::ShopResetStaticData::GetResetCount(shop))
        return DevReply::Error("ErrorMaxManualRefresh", "no manual reset left today");
    if (!DevPet::PayGold(account, Game::ShopResetStaticData::GetResetCost(shop, reset->ResetCount + 1)))
        return DevReply::Error("ErrorGoldNotEnough", "not enough gold");
    ++reset->ResetCount;
    for (const auto& p : state.products) {
        const auto row = p->StoreStaticData();
        if (!row || row->Type != shop) continue;
        p->BuyCount = 0;
        p->ItemID.clear();
        p->ItemCount = 0;
    }
    state.Write(account);
    ordered_json reply = StateJson(state);
    reply["Gold"] = account.freeGold + account.realGold;
    return DevReply::Object(reply);
}

// "NewStoreHandler.ShowComment.": "Comment" "True" once the player finished the rating prompt; the prompt is due
// until then.
DevReply ShowComment(const DevReader& request, DevAccount& account, DevStore&) {
    return DevReply::Object({{"NowGold", account.freeGold + account.realGold},
                             {"NowMoney", account.money},
                             {"Items", ordered_json::array()},
                             {"ShowComment", request.Text("Comment") != "True"}});
}

// "NewStoreHandler.BuyMonyUseGold": "Cost" premium currency into money (kMoneyPerGold each).
DevReply BuyMonyUseGold(const DevReader& request, DevAccount& account, DevStore&) {
    const auto cost = request.CheckedInt("Cost", {1, 1'000'000});
    if (!cost) return cost.Refusal();
    if (!DevPet::PayGold(account, static_cast<int>(*cost)))
        return DevReply::Error("ErrorGoldNotEnough", "not enough gold");
    account.money += static_cast<int>(*cost) * kMoneyPerGold;
    return DevReply::Object({{"NowGold", account.freeGold + account.realGold},
                             {"NowMoney", account.money},
                             {"Items", ordered_json::array()},
                             {"ShowComment", false}});
}

// "NewStoreHandler.QueryNowStoreBuanner": the demo banners, one forever and one that has ended.
DevReply QueryNowStoreBuanner(const DevReader&, DevAccount&, DevStore&) {
    const eng::DateTime now = Game::TimeHelper::NowTime();
    Game::StoreBannerList banners;
    auto forever = std::make_shared<Game::StoreBannerData>();
    forever->_id = "BANNER_1";
    forever->Lang = "ENG";
    auto ended = std::make_shared<Game::StoreBannerData>();
    ended->_id = "BANNER_OLD";
    ended->Lang = "ENG";
    ended->Type = "Limit";
    ended->IsForever = false;
    ended->StartTime = now.AddDays(-2);
    ended->EndTime = now.AddDays(-1);
    banners.List = {forever, ended};
    return DevReply::Object(Game::JsonSerializer::SerializeToJson(banners));
}

// "NewStoreHandler.QueryLimitSummonIconAndName": "Type", a banner kind's name; its icon path and name.
DevReply QueryLimitSummonIconAndName(const DevReader& request, DevAccount&, DevStore&) {
    const auto kind = request.CheckedText("Type", {1, kMaxIdBytes});
    if (!kind) return kind.Refusal();
    return DevReply::Object(
        {{"Icon", "Icon/Summon/" + *kind},
         {"NameList", {{"ValueList", ordered_json::array({{{"Lang", "ENG"}, {"Value", *kind + " summon"}}})}}}});
}

} // namespace

ordered_json NewStoreHandler::SummonBannersJson() {
    const eng::DateTime now = Game::TimeHelper::NowTime();
    auto banner = [now](const char* id, int index, const char* kind, const char* one, const char* ten,
                        const char* pictures, const char* bonus) {
        Game::NewStoreSummonData data;
        data._id = id;
        data.Index = index;
        data.Type = kind;
        data.StartTime = now.AddDays(-1);
        data.EndTime = now.AddDays(30);
        data.ShowID = "1001";
        data.ButtonIcon = "UI/ActivityImage/Limit_1_Logo";
        data.NameKey = std::string("UI_Store_Banner_") + kind;
        data.BannerKey = pictures;
        data.BannerBonusKey = bonus;
        data.OneStoreID = one;
        data.TenStoreID = ten;
        return Game::JsonSerializer::SerializeToJson(data);
    };
    return ordered_json::array(
        {banner("SUMMON_NORMAL", 1, "Normal", "SUMMON_1", "SUMMON_10", "Limit_1_Info1-Limit_1_Info2", "0-1"),
         banner("SUMMON_FRIEND", 2, "Friend", "FRIEND_1", "X", "Limit_1_Info2", "1"),
         banner("SUMMON_LIMIT", 3, "Limit", "LIMIT_1", "LIMIT_10", "Limit_1_Bonus-Limit_1_Info1", "1-0")});
}

ordered_json NewStoreHandler::SummonSpecialsJson() {
    ordered_json offers = ordered_json::array();
    for (int n = 1; n <= 2; ++n) {
        Game::NewStoreSummonSpecialData offer;
        offer._id = "SP_LIMIT_10_" + std::to_string(n);
        offer.StoreID = "LIMIT_10";
        offer.BuyCount = n;
        offer.TipList.SetData(n == 1 ? "ENG_First ten: a featured role guaranteed"
                                     : "ENG_Second ten: a featured role guaranteed");
        offers.push_back(Game::JsonSerializer::SerializeToJson(offer));
    }
    return offers;
}

ordered_json NewStoreHandler::SummonOnlySettingJson() {
    Game::NewStoreSummonSpecialLoopAndOnlySetting setting;
    setting._id = "SP_SETTING";
    setting.Only = "LIMIT_10";
    return Game::JsonSerializer::SerializeToJson(setting);
}

ordered_json NewStoreHandler::StoreProductsOf(DevAccount& account) {
    ShopState state = ShopState::Read(account);
    state.SeedFreeProducts();
    state.ApplyResets();
    state.Write(account);
    return StateJson(state);
}

void NewStoreHandler::Register(DevRouteTable& table) {
    table.Add("NewStoreHandler.QueryStoreProducts", WithAccount(&QueryStoreProducts), DevLock::Account);
    table.Add("NewStoreHandler.BuyItem", WithAccount(&BuyItem), DevLock::Account);
    table.Add(Game::GmManager::ResetShopRoute, WithAccount(GmOnly(&GMResetShop)), DevLock::Account);
    table.Add("NewStoreHandler.ConfirmSummon", WithAccount(&ConfirmSummon), DevLock::Account);
    table.Add("NewStoreHandler.ReSummon", WithAccount(&ReSummon), DevLock::Account);
    table.Add("NewStoreHandler.ResetDropByType", WithAccount(&ResetDropByType), DevLock::Account);
    table.Add("NewStoreHandler.ShowComment.", WithAccount(&ShowComment), DevLock::Account);
    table.Add("NewStoreHandler.BuyMonyUseGold", WithAccount(&BuyMonyUseGold), DevLock::Account);
    table.Add("NewStoreHandler.QueryNowStoreBuanner", WithAccount(&QueryNowStoreBuanner), DevLock::Account);
    table.Add("NewStoreHandler.QueryLimitSummonIconAndName", WithAccount(&QueryLimitSummonIconAndName),
              DevLock::Account);
    DevGiftStore::Register(table);
}

} // namespace devserver
