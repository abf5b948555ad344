#include "devserver/NewStoreHandler.h"

#include <algorithm>
#include <iterator>
#include <memory>

#include <nlohmann/json.hpp>

#include "core/TimeHelper.h"
#include "devserver/DevHandlers.h"
#include "devserver/DevPet.h"
#include "devserver/DevReader.h"
#include "devserver/DevRouteTable.h"
#include "devserver/DevStore.h"
#include "items/ItemStaticData.h"
#include "net/json/JsonSerializer.h"
#include "shops/CustomStoreData.h"
#include "shops/NewStoreStaticData.h"

namespace devserver {

using nlohmann::ordered_json;

namespace {

constexpr std::size_t kMaxIdBytes = 32;

// "NewStoreHandler.BuyItem": "StoreID". Sells the energy products: refuses an unknown product ("ErrorStaticData"),
// any other kind ("ErrorData") and a price the account cannot pay ("ErrorGoldNotEnough", "ErrorMoneyNotEnough");
// otherwise takes the price (premium currency free part first) and adds the product's energy. Answers the
// currencies after the purchase, the product's record and the energy as its item line.
DevReply BuyItem(const DevReader& request, DevAccount& account, DevStore&) {
    const auto storeId = request.CheckedText("StoreID", {1, kMaxIdBytes});
    if (!storeId) return storeId.Refusal();
    const auto row = Game::NewStoreStaticData::GetStaticData(*storeId);
    if (!row) return DevReply::Error("ErrorStaticData", "no such product");
    if (row->EType() != Game::NewStoreStaticData::EStoreType::SellEnergy || row->Price < 0)
        return DevReply::Error("ErrorData", "the development server sells energy only");
    if (row->PriceItemID == Game::ItemStaticData::GoldItemID) {
        if (!DevPet::PayGold(account, row->Price)) return DevReply::Error("ErrorGoldNotEnough", "not enough gold");
    } else if (row->PriceItemID == Game::ItemStaticData::MoneyItemID) {
        if (account.money < row->Price) return DevReply::Error("ErrorMoneyNotEnough", "not enough money");
        account.money -= row->Price;
    } else if (!row->PriceItemID.empty()) {
        return DevReply::Error("ErrorData", "the development server takes gold or money only");
    }
    account.energy += row->Count;
    return DevReply::Object(
        {{"NowGold", account.freeGold + account.realGold},
         {"FreeGold", account.freeGold},
         {"RealGold", account.realGold},
         {"NowMoney", account.money},
         {"Product", {{"StoreID", row->ID}, {"BuyCount", 1}, {"AccumulateBuyCount", 1}}},
         {"Items", ordered_json::array({{{"_StaticID", Game::ItemStaticData::EnergyItemID}, {"Count", row->Count}}})}});
}

// "NewStoreHandler.QueryStoreProducts": the account's product and reset records; the demo keeps none, so every
// product is at its first price.
DevReply QueryStoreProducts(const DevReader&, DevAccount&, DevStore&) {
    return DevReply::Object({{"Products", ordered_json::array()}, {"ResetCount", ordered_json::array()}});
}

// The demo gift store: a limited-time offer and one product for each advert trigger (login, lobby, at once).
struct DemoGift {
    const char* id;
    const char* group;
    Game::CustomStoreProduct::ECustomStore_ADTrigger trigger;
};
constexpr DemoGift kDemoGifts[] = {
    {"GIFT_LIMIT_1", Game::CustomStoreProduct::LimitGroupID, Game::CustomStoreProduct::ECustomStore_ADTrigger::None},
    {"GIFT_LOGIN_1", "1", Game::CustomStoreProduct::ECustomStore_ADTrigger::Login},
    {"GIFT_LOBBY_1", "1", Game::CustomStoreProduct::ECustomStore_ADTrigger::Lobby},
    {"GIFT_NOW_1", "1", Game::CustomStoreProduct::ECustomStore_ADTrigger::RightNow},
};
// How long the limited offer runs from the first query, and how long a shown advert rests.
constexpr int kLimitOfferHours = 2;
constexpr int kAdvertRestHours = 24;

bool IsDemoGift(std::string_view id) {
    return std::any_of(std::begin(kDemoGifts), std::end(kDemoGifts),
                       [id](const DemoGift& gift) { return id == gift.id; });
}

Game::CustomStoreRecord GiftRecord(const DevAccount& account, const std::string& id) {
    Game::CustomStoreRecord record;
    record.StoreID = id;
    record.LastReset = Game::TimeHelper::NowTime();
    if (const auto rest = account.giftNextAD.find(id); rest != account.giftNextAD.end())
        record.NextADTime = rest->second;
    if (id == kDemoGifts[0].id) {
        record.IsTriggerOn = true;
        record.LimitEndTime = account.giftLimitEnd;
    }
    return record;
}

// "NewStoreHandler.QueryShowData": the demo gift store with the account's records (the limited offer's record,
// triggered, and the records of products whose advert was shown).
DevReply QueryShowData(const DevReader&, DevAccount& account, DevStore&) {
    if (account.giftLimitEnd == eng::DateTime::MinValue)
        account.giftLimitEnd = Game::TimeHelper::NowTime().AddHours(kLimitOfferHours);
    Game::CustomStoreData data;
    for (const auto& gift : kDemoGifts) {
        auto product = std::make_shared<Game::CustomStoreProduct>();
        product->StoreID = gift.id;
        product->GroupID = gift.group;
        product->AD_Trigger = static_cast<int>(gift.trigger);
        product->BuyLimit = 1;
        data.ProductList.push_back(product);
        if (gift.id == kDemoGifts[0].id || account.giftNextAD.count(gift.id))
            data.RecordList.push_back(std::make_shared<Game::CustomStoreRecord>(GiftRecord(account, gift.id)));
    }
    return DevReply::Object(Game::JsonSerializer::SerializeToJson(data));
}

// "NewStoreHandler.ShowProductAD": "StoreID". The product's advert rests for a day; answers its record.
DevReply ShowProductAD(const DevReader& request, DevAccount& account, DevStore&) {
    const auto storeId = request.CheckedText("StoreID", {1, kMaxIdBytes});
    if (!storeId) return storeId.Refusal();
    if (!IsDemoGift(*storeId)) return DevReply::Error("NoProductError", "no such gift-store product");
    account.giftNextAD[*storeId] = Game::TimeHelper::NowTime().AddHours(kAdvertRestHours);
    return DevReply::Object(Game::JsonSerializer::SerializeToJson(GiftRecord(account, *storeId)));
}

} // namespace

void NewStoreHandler::Register(DevRouteTable& table) {
    table.Add("NewStoreHandler.BuyItem", WithAccount(&BuyItem), DevLock::Account);
    table.Add("NewStoreHandler.QueryStoreProducts", WithAccount(&QueryStoreProducts), DevLock::Account);
    table.Add("NewStoreHandler.QueryShowData", WithAccount(&QueryShowData), DevLock::Account);
    table.Add("NewStoreHandler.ShowProductAD", WithAccount(&ShowProductAD), DevLock::Account);
}

} // namespace devserver
