#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/reflect/Reflect.h"
#include "shops/data/CustomStoreADConditionData.h"

namespace Game {

class CustomGiftData;
class CustomStoreRecord;

// A gift-store product as the catalogue lists it: the gift it sells, its price, sale window, limits and advert
// settings. Fields keep the server's declaration order.
class CustomStoreProduct {
public:
    // The group of limited-time offers.
    static constexpr const char* LimitGroupID = "10";
    enum class ECustomStore_ADTrigger { None = 0, Login = 1, Lobby = 2, RightNow = 3 };
    enum class EPriceType { Money = 0, Diamond = 1 };

    // Carried; the client keeps the server's order of products.
    int ShowIndex = 0;
    // The product's store id; every request names a product by it.
    std::string _id;
    std::string GroupID;
    // The _id of the gift it sells.
    std::string GiftID;
    // The price kind (EPriceType).
    int Type = 0;
    int Price = 0;
    // Sold only from StartTime to EndTime (both included) when set.
    bool IsLimitTime = false;
    eng::DateTime StartTime;
    eng::DateTime EndTime;
    // Days between resets of the buy count: 0 never, 1 daily, n every n days.
    int ResetInterval = 1;
    // Purchases allowed per reset period; 0 or less: no limit on the screens.
    int BuyLimit = 0;
    std::string Tip;
    // The lowest account level that sees the product; 0 for none.
    int LevelLimit = 0;
    int LimitMinute = 0;
    // Listed only after an advert trigger switched it on for the account (the record's IsTriggerOn).
    bool IsOnByTrigger = false;
    std::vector<CustomStoreADConditionData> AD_ConditionList;
    int AD_Trigger = 0;
    int AD_CDTIme = 1;
    // Chance, 0 to 1, that a product whose conditions hold is filed in one evaluation.
    float AD_Probability = 0;

    // Attached by the screens: the gift, the account's record, the gift id named in their error log.
    std::shared_ptr<CustomGiftData> GiftData;
    std::shared_ptr<CustomStoreRecord> Record;
    std::string GiftIDName;

    const std::string& StoreID() const { return _id; }
    EPriceType PriceType() const { return static_cast<EPriceType>(Type); }
    bool IsLimitProduct() const { return GroupID == LimitGroupID; }
    // On sale now: always unless IsLimitTime, then within its window on the game clock (both ends included).
    bool IsOn() const;
    // The price kind's name, a blank and the price ("Diamond 60").
    std::string PriceString() const;
    ECustomStore_ADTrigger Trigger() const { return static_cast<ECustomStore_ADTrigger>(AD_Trigger); }
};
ENG_RECORD_DECLARE(CustomStoreProduct)

} // namespace Game
