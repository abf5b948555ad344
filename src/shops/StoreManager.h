#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"

namespace Game {

class AccountManager;
class ItemData;
class NewBuyStoreResult;
class NewStoreStaticData;

// The shop manager: buying a product for the account and settling a purchase locally, roles to show, the last
// banner query time, limited summon icons and names.
class StoreManager {
public:
    static constexpr const char* BuyItemRoute = "NewStoreHandler.BuyItem";
    static constexpr const char* QueryStoreProductsRoute = "NewStoreHandler.QueryStoreProducts";
    static constexpr const char* StoreIDKey = "StoreID";
    // The local checks' error ids.
    static constexpr const char* ErrorStaticData = "ErrorStaticData";
    static constexpr const char* ErrorGoldNotEnough = "ErrorGoldNotEnough";
    static constexpr const char* ErrorMoneyNotEnough = "ErrorMoneyNotEnough";
    static constexpr const char* ErrorItemNotEnough = "ErrorItemNotEnough";

    using ItemList = std::vector<std::shared_ptr<ItemData>>;
    // Whether the purchase succeeded, the items obtained and those of them the player already owned.
    using BuyCallback = std::function<void(bool, const ItemList&, const ItemList&)>;

    explicit StoreManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
    StoreManager(const StoreManager&) = delete;
    StoreManager& operator=(const StoreManager&) = delete;

    // True at once when the account holds its store records (AccountData.StoreProducts); else asks
    // "NewStoreHandler.QueryStoreProducts", keeps the reply there and answers true, or false on a failure.
    void QueryStoreProducts(std::function<void(bool)> inCallback);
    // "NewStoreHandler.BuyItem" with "StoreID": buys the product. Refused locally (false) without its row, or
    // when the player holds no ticket for it and cannot pay. On success the items, the product's record and the
    // cost are applied before the callback; an error changes nothing and answers false.
    void BuyItem(const std::string& inStoreID, BuyCallback inCallback);
    // Puts a purchase reply into the account model: the items and the product's record (not for a ten-summon,
    // which its confirmation applies), the cost (pricePaid consumed of an item price), the ticket count. Returns
    // the obtained items the player already owned before.
    ItemList ApplyBuyItem(const NewStoreStaticData& inRow, const NewBuyStoreResult& inResult, int pricePaid);
    // Settles a purchase the server charged elsewhere: a money or premium-currency price takes the server's
    // balance; any other price item is consumed by the product's price.
    void StoreCost(const std::string& inStoreID, int inServerGold, int inServerMoney);
    // The empty text when the player can pay the product's next price, else the error id.
    std::string CheckBuyCost(const std::string& inStoreID) const;
    // The empty text when the player holds count of the price item (money, premium currency or an item).
    std::string CheckBuyCost(const std::string& inItemID, long long inCount) const;

    // Whether a free summon of the normal, friend or first limited banner is available now. Least forms for the
    // lobby's red points: the free-summon records land with the summon screens; until then none is free.
    bool AnyFreeNormalSummon() const { return false; }
    bool AnyFreeFriendSummon() const { return false; }
    bool AnyFreeLimitSummon1() const { return false; }

    // The account model that owns this manager.
    AccountManager& Account;

    std::vector<std::string> ShowRoleList;
    eng::DateTime LastQueryBannerTime = eng::DateTime::MinValue;
    std::map<std::string, std::string> LimitedSummonIconMap;
    std::map<std::string, std::string> LimitedSummonNameMap;
};

} // namespace Game
