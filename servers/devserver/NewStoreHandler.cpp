#include "devserver/NewStoreHandler.h"

#include <nlohmann/json.hpp>

#include "devserver/DevHandlers.h"
#include "devserver/DevPet.h"
#include "devserver/DevReader.h"
#include "devserver/DevRouteTable.h"
#include "devserver/DevStore.h"
#include "items/ItemStaticData.h"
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

// "NewStoreHandler.QueryShowData": the gift store's records of the account; the demo runs no gift store.
DevReply QueryShowData(const DevReader&, DevAccount&, DevStore&) {
    return DevReply::Object({{"RecordList", ordered_json::array()}});
}

} // namespace

void NewStoreHandler::Register(DevRouteTable& table) {
    table.Add("NewStoreHandler.BuyItem", WithAccount(&BuyItem));
    table.Add("NewStoreHandler.QueryStoreProducts", WithAccount(&QueryStoreProducts));
    table.Add("NewStoreHandler.QueryShowData", WithAccount(&QueryShowData));
}

} // namespace devserver
