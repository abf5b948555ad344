/*
 * Serves a small fixed gift shop from a table built into the code, while the account keeps only
 * what changes: the end of its limited offer, its purchase counts and its next advert times.
 * Handlers look a product up in that table, change those account fields where needed, and build
 * the answer through GiftRecord, so a product's record reads the same from the catalogue, the
 * purchase and the advert report. The catalogue query must come first for the limited offer,
 * because it sets the end time that a purchase of that offer checks.
 */
#include "devserver/DevGiftStore.h"

#include <algorithm>
#include <iterator>
#include <memory>

#include <nlohmann/json.hpp>

#include "core/TimeHelper.h"
#include "devserver/DevHandlers.h"
#include "devserver/DevInventory.h"
#include "devserver/DevPet.h"
#include "devserver/DevReader.h"
#include "devserver/DevRouteTable.h"
#include "devserver/DevStore.h"
#include "devtools/GmManager.h"
#include "items/data/ItemStaticData.h"
#include "net/json/JsonSerializer.h"
#include "shops/NetCustomStore.h"
#include "shops/data/CustomStoreData.h"

namespace devserver {

using nlohmann::ordered_json;
using Condition = Game::CustomStoreADConditionData::ECustomStore_ADCondition;
using Trigger = Game::CustomStoreProduct::ECustomStore_ADTrigger;

namespace {

// Upper length bound for the "StoreID" and "GiftID" texts, with 1 as the lower one. The longest id
// in the table, such as "GIFT_LIMIT_1", takes 12 bytes, so new ids have room up to 32.
constexpr std::size_t kMaxIdBytes = 32;
// How long the limited offer runs from the first query, and how long a shown advert rests.
constexpr int kLimitOfferHours = 2;
constexpr int kAdvertRestHours = 24;
// A one-pixel PNG: the icon every demo gift answers.
constexpr const char* kGiftIcon =
    "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg==";

// One advert condition of a table row. Both values are texts whatever the condition compares, and
// an unused one is an empty string rather than null, since ProductOf assigns them to the product's
// condition.
struct DemoCondition {
    Condition condition;
    const char* value1;
    const char* value2;
};

// One row of the demo table: the product with its price and advert settings. `gift` names the
// content that GiftLines and GiftOf resolve, so several products can share one gift, as the two
// money packs do.
struct DemoGift {
    const char* id;
    const char* group;
    const char* gift;
    Game::CustomStoreProduct::EPriceType price;
    int amount;
    Trigger trigger;
    bool onByTrigger;
    std::vector<DemoCondition> conditions;
};

// The list is built on the first call and then lives as long as the process, which keeps the
// pointers from FindGift valid. The limited offer has to stay the first row: HasRecord and
// GiftRecord recognise it by front(), not by its id or group.
const std::vector<DemoGift>& DemoGifts() {
    static const std::vector<DemoGift> gifts = {
        {"GIFT_LIMIT_1",
         Game::CustomStoreProduct::LimitGroupID,
         "GIFT_STONES",
         Game::CustomStoreProduct::EPriceType::Diamond,
         60,
         Trigger::None,
         true,
         {}},
        {"GIFT_LOGIN_1",
         "1",
         "GIFT_MONEY",
         Game::CustomStoreProduct::EPriceType::Money,
         500,
         Trigger::Login,
         false,
         {{Condition::AccountLevel, "1", ""}}},
        {"GIFT_LOBBY_1",
         "1",
         "GIFT_MONEY",
         Game::CustomStoreProduct::EPriceType::Money,
         500,
         Trigger::Lobby,
         false,
         {{Condition::Role, "1002", ""}, {Condition::ItemLess, "1", "100000000"}}},
        {"GIFT_NOW_1",
         "1",
         "GIFT_STONES",
         Game::CustomStoreProduct::EPriceType::Diamond,
         30,
         Trigger::RightNow,
         false,
         {{Condition::None, "", ""}, {Condition::Queue, "", ""}}},
        // Filed only by a lucky-cat play of step 3 or later.
        {"GIFT_LUCKY_1",
         "1",
         "GIFT_STONES",
         Game::CustomStoreProduct::EPriceType::Diamond,
         30,
         Trigger::RightNow,
         false,
         {{Condition::LuckyCat, "3", ""}}},
    };
    return gifts;
}

// Returns a pointer into the static table, which the caller must not free, or null for an unknown
// id. Handlers use the null to refuse a request before they touch the account.
const DemoGift* FindGift(std::string_view id) {
    const auto& gifts = DemoGifts();
    const auto it = std::find_if(gifts.begin(), gifts.end(), [id](const DemoGift& gift) { return id == gift.id; });
    return it == gifts.end() ? nullptr : &*it;
}

// The gifts' item lines: item id and count.
std::vector<std::pair<std::string, int>> GiftLines(std::string_view gift) {
    // Any id other than "GIFT_STONES" falls through to the money line, so a new gift needs its own
    // case here, as well as in the name chosen by GiftOf, the catalogue's gift list and the id
    // check of QueryCustomGiftIcon.
    if (gift == "GIFT_STONES") return {{"1901", 3}, {"7001", 1}};
    return {{Game::ItemStaticData::MoneyItemID, 1000}};
}

// Builds a new product from the table row at each call, so changes to the result never reach the
// table. The enum values are stored as plain integers, as the product's fields expect.
std::shared_ptr<Game::CustomStoreProduct> ProductOf(const DemoGift& gift) {
    auto product = std::make_shared<Game::CustomStoreProduct>();
    product->_id = gift.id;
    product->GroupID = gift.group;
    product->GiftID = gift.gift;
    product->Type = static_cast<int>(gift.price);
    product->Price = gift.amount;
    // Has to agree with the fixed limit in BuyCustomStoreItem, which refuses once the stored count
    // reaches 1 and does not read this field.
    product->BuyLimit = 1;
    product->ResetInterval = gift.onByTrigger ? 0 : 1;
    product->IsOnByTrigger = gift.onByTrigger;
    product->AD_Trigger = static_cast<int>(gift.trigger);
    product->AD_Probability = 1;
    for (const auto& c : gift.conditions) {
        Game::CustomStoreADConditionData condition;
        condition.Condition = static_cast<int>(c.condition);
        condition.Value1 = c.value1;
        condition.Value2 = c.value2;
        product->AD_ConditionList.push_back(condition);
    }
    return product;
}

// Describes a gift from the same GiftLines that a purchase hands out, so the advertised content
// and the delivered content cannot drift apart. The caller chooses whether the icon text is
// included: the catalogue leaves it out, the icon query asks for it.
std::shared_ptr<Game::CustomGiftData> GiftOf(const std::string& id, bool withIcon) {
    auto gift = std::make_shared<Game::CustomGiftData>();
    gift->Info._id = id;
    gift->Info.NameList.ValueList = {{"ENG", id == "GIFT_STONES" ? "Stone pack" : "Money pack"}};
    if (withIcon) gift->Info.IconBase64 = kGiftIcon;
    int index = 0;
    for (const auto& [item, count] : GiftLines(id)) {
        Game::CustomDropData line;
        line.ShowIndex = index++;
        line.ITEM = item;
        // Equal minimum and maximum make the quantity fixed. For "GIFT_STONES" the two lines
        // become index 0 with 3 of "1901" and index 1 with 1 of "7001".
        line.MINCOUNT = count;
        line.MAXCOUNT = count;
        line.PROBABILITY = 1;
        gift->DropList.push_back(line);
    }
    return gift;
}

// The comparison is strict, so the offer is over at the very moment of its end time. An account
// whose end is still DateTime::MinValue has not started the offer and also counts as not running.
bool LimitRunning(const DevAccount& account) {
    return account.giftLimitEnd > Game::TimeHelper::NowTime();
}

// Decides which products the catalogue sends a record for. The limited offer has one from the
// start because its end time travels in the record; another product gets one once it has an entry
// among the purchases or advert times.
bool HasRecord(const DevAccount& account, const std::string& id) {
    return id == DemoGifts().front().id || account.giftNextAD.count(id) || account.giftBuys.count(id);
}

// Assembles the record from the account at the moment of the call, so handlers that change a
// purchase or advert time must do so before calling it. A product without stored entries keeps the
// record type's defaults for those members.
Game::CustomStoreRecord GiftRecord(const DevAccount& account, const std::string& id) {
    Game::CustomStoreRecord record;
    record.StoreID = id;
    if (const auto bought = account.giftBuys.find(id); bought != account.giftBuys.end()) {
        record.BuyCount = bought->second;
        // Both counters come from the one stored number, because purchase counts are not reset by
        // any interval here.
        record.AccumulateBuyCount = bought->second;
    }
    if (const auto rest = account.giftNextAD.find(id); rest != account.giftNextAD.end())
        record.NextADTime = rest->second;
    // The end time is sent even after the offer has run out; the refusal of a late purchase is
    // made separately, through LimitRunning.
    if (id == DemoGifts().front().id) {
        record.IsTriggerOn = true;
        record.LimitEndTime = account.giftLimitEnd;
    }
    return record;
}

// "NewStoreHandler.QueryShowData": the catalogue with the account's records (the limited offer's, triggered, and
// those of products bought or advertised).
DevReply QueryShowData(const DevReader&, DevAccount& account, DevStore&) {
    // The end is set just once, while it still holds MinValue, so repeated queries do not prolong
    // the offer. A first query at 10:00 gives 12:00, and a query at 11:30 leaves it at 12:00.
    if (account.giftLimitEnd == eng::DateTime::MinValue)
        account.giftLimitEnd = Game::TimeHelper::NowTime().AddHours(kLimitOfferHours);
    Game::NetCustomStore catalogue;
    catalogue.CustomStoreData = std::make_shared<Game::CustomStoreData>();
    Game::CustomStoreData& data = *catalogue.CustomStoreData;
    data.ImageBase64 = kGiftIcon;
    // The regular group gets display index 1 and the limited group 2; the same index then picks
    // the English name. The group texts must match the `group` of the table rows, which is how
    // products refer to their group.
    for (const auto& [group, index] : {std::pair{"1", 1}, std::pair{Game::CustomStoreProduct::LimitGroupID, 2}}) {
        auto row = std::make_shared<Game::CustomStoreGroup>();
        row->_id = std::string("G") + group;
        row->GroupID = group;
        row->ShowIndex = index;
        row->Icon = "Icon/Gift/Group" + std::string(group);
        row->NameList.ValueList = {{"ENG", index == 1 ? "Packs" : "Limited offers"}};
        data.GroupList.push_back(row);
    }
    for (const auto& gift : DemoGifts()) {
        data.StoreList.push_back(ProductOf(gift));
        // Products without a record are still listed in StoreList; just the record is left out.
        if (HasRecord(account, gift.id))
            data.RecordList.push_back(std::make_shared<Game::CustomStoreRecord>(GiftRecord(account, gift.id)));
    }
    for (const char* id : {"GIFT_STONES", "GIFT_MONEY"})
        catalogue.GiftList.push_back(GiftOf(id, false));
    return DevReply::Object(Game::JsonSerializer::SerializeToJson(catalogue));
}

// "NewStoreHandler.QueryStoreRecord": "StoreID"; the product's record.
DevReply QueryStoreRecord(const DevReader& request, DevAccount& account, DevStore&) {
    const auto storeId = request.CheckedText("StoreID", {1, kMaxIdBytes});
    if (!storeId) return storeId.Refusal();
    // Unlike the catalogue, this answers a record for a known product that was never bought or
    // advertised.
    if (!FindGift(*storeId)) return DevReply::Error("NoProductError", "no such gift-store product");
    return DevReply::Object(Game::JsonSerializer::SerializeToJson(GiftRecord(account, *storeId)));
}

// "NewStoreHandler.QueryCustomGiftIcon": "GiftID"; the gift's info with its icon.
DevReply QueryCustomGiftIcon(const DevReader& request, DevAccount&, DevStore&) {
    const auto giftId = request.CheckedText("GiftID", {1, kMaxIdBytes});
    if (!giftId) return giftId.Refusal();
    // GiftLines and GiftOf accept any text and would describe an unknown id as a money pack, so
    // the id has to be checked before they are called.
    if (*giftId != "GIFT_STONES" && *giftId != "GIFT_MONEY") return DevReply::Error("NoGiftError", "no such gift");
    return DevReply::Object(Game::JsonSerializer::SerializeToJson(GiftOf(*giftId, true)->Info));
}

// "NewStoreHandler.BuyCustomStoreItem": "StoreID". Refuses an unknown product ("NoProductError"), the limited offer
// once it has ended ("TriggerError "), a product bought up to its limit ("BuyLimitError") and a price the account
// cannot pay; otherwise takes the price and hands out the gift's lines. Answers the currencies, the items and the
// product's record.
DevReply BuyCustomStoreItem(const DevReader& request, DevAccount& account, DevStore& store) {
    // The refusals run from the request to the account: id, product, offer time, limit, and the
    // price last. Payment comes after the other checks, so a purchase refused by one of them costs
    // nothing.
    const auto storeId = request.CheckedText("StoreID", {1, kMaxIdBytes});
    if (!storeId) return storeId.Refusal();
    const DemoGift* gift = FindGift(*storeId);
    if (!gift) return DevReply::Error("NoProductError", "no such gift-store product");
    if (gift->onByTrigger && !LimitRunning(account)) return DevReply::Error("TriggerError ", "the offer has ended");
    // A reference to the stored count, which starts at 0 for a product without an entry. The
    // increment after payment therefore updates the account directly, and the next attempt finds 1
    // and is refused.
    int& bought = account.giftBuys[*storeId];
    if (bought >= 1) return DevReply::Error("BuyLimitError", "bought already");
    if (gift->price == Game::CustomStoreProduct::EPriceType::Diamond) {
        if (!DevPet::PayGold(account, gift->amount)) return DevReply::Error("ErrorGoldNotEnough", "not enough gold");
    } else {
        // The balance is compared before the subtraction, so it cannot go below zero. With 700
        // money a price of 500 leaves 200; with 499 the purchase is refused and the balance stays.
        if (account.money < gift->amount) return DevReply::Error("ErrorMoneyNotEnough", "not enough money");
        account.money -= gift->amount;
    }
    ++bought;
    ordered_json items = ordered_json::array();
    DevInventory inventory(account);
    for (const auto& [item, count] : GiftLines(gift->gift)) {
        // Money and gold are balances of the account rather than inventory entries, so those lines
        // go through DevPet::Currency, while other ids are stacked or added by DevInventory::Give.
        const bool currency = item == Game::ItemStaticData::MoneyItemID || item == Game::ItemStaticData::GoldItemID;
        items.push_back(currency ? DevPet::Currency(account, store, item, count) : inventory.Give(store, item, count));
    }
    // The balances are read after the gift's lines were handed out, so they reflect both the price
    // and any currency in the gift.
    return DevReply::Object({{"Result",
                              {{"NowGold", account.freeGold + account.realGold},
                               {"NowMoney", account.money},
                               {"Items", items},
                               {"ShowComment", false}}},
                             {"Record", Game::JsonSerializer::SerializeToJson(GiftRecord(account, *storeId))}});
}

// "NewStoreHandler.ShowProductAD": "StoreID". The product's advert rests for a day; answers its record.
DevReply ShowProductAD(const DevReader& request, DevAccount& account, DevStore&) {
    const auto storeId = request.CheckedText("StoreID", {1, kMaxIdBytes});
    if (!storeId) return storeId.Refusal();
    if (!FindGift(*storeId)) return DevReply::Error("NoProductError", "no such gift-store product");
    // Overwrites an earlier time, so a repeated report starts a new 24 hours from now instead of
    // adding to the rest that remains. The entry also makes the product's record appear in the
    // catalogue.
    account.giftNextAD[*storeId] = Game::TimeHelper::NowTime().AddHours(kAdvertRestHours);
    return DevReply::Object(Game::JsonSerializer::SerializeToJson(GiftRecord(account, *storeId)));
}

// "GMHandler.GMResetCustomStore" (GM accounts): the purchases and advert times are forgotten.
DevReply GMResetCustomStore(const DevReader&, DevAccount& account, DevStore&) {
    // The end of the limited offer is not touched: a reset lets the product be bought again while
    // the offer still runs, but does not restart its two hours.
    account.giftBuys.clear();
    account.giftNextAD.clear();
    return DevReply::Empty();
}

} // namespace

// The catalogue query takes the account lock like the purchases do, since it may write the offer's
// end time. GmOnly sits inside WithAccount because it needs the account already found to test its
// GM flag.
void DevGiftStore::Register(DevRouteTable& table) {
    table.Add("NewStoreHandler.QueryShowData", WithAccount(&QueryShowData), DevLock::Account);
    table.Add("NewStoreHandler.QueryStoreRecord", WithAccount(&QueryStoreRecord), DevLock::Account);
    table.Add("NewStoreHandler.QueryCustomGiftIcon", WithAccount(&QueryCustomGiftIcon), DevLock::Account);
    table.Add("NewStoreHandler.BuyCustomStoreItem", WithAccount(&BuyCustomStoreItem), DevLock::Account);
    table.Add("NewStoreHandler.ShowProductAD", WithAccount(&ShowProductAD), DevLock::Account);
    table.Add(Game::GmManager::ResetCustomStoreRoute, WithAccount(GmOnly(&GMResetCustomStore)), DevLock::Account);
}

} // namespace devserver
