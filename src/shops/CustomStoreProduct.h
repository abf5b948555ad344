#pragma once

#include <string>

#include "engine/base/DateTime.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// A gift-store product as the gift-store reply lists it. The least form: its ids, advert trigger, the lowest
// account level it shows at, its buy limit and its sale window.
class CustomStoreProduct {
public:
    // The group of limited-time offers.
    static constexpr const char* LimitGroupID = "10";
    enum class ECustomStore_ADTrigger { None = 0, Login = 1, Lobby = 2, RightNow = 3 };

    std::string StoreID;
    std::string GroupID;
    int AD_Trigger = 0;
    // The lowest account level the product is shown and advertised at (0: any).
    int ShowLevel = 0;
    // Purchases allowed per reset period.
    int BuyLimit = 0;
    // Sold only from StartTime to EndTime (both included) when set.
    bool IsLimitTime = false;
    eng::DateTime StartTime;
    eng::DateTime EndTime;

    bool IsLimitProduct() const { return GroupID == LimitGroupID; }
    // On sale now: always unless IsLimitTime, then within its window on the game clock.
    bool IsOn() const;
    ECustomStore_ADTrigger Trigger() const { return static_cast<ECustomStore_ADTrigger>(AD_Trigger); }
};
ENG_RECORD_DECLARE(CustomStoreProduct)

} // namespace Game
