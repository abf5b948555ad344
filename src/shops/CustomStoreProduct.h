#pragma once

#include <string>

#include "engine/reflect/Reflect.h"

namespace Game {

// A gift-store product as the gift-store reply lists it. The least form: its ids, advert trigger and the lowest
// account level it shows at.
class CustomStoreProduct {
public:
    // The group of limited-time offers.
    static constexpr const char* LimitGroupID = "10";
    enum class ECustomStore_ADTrigger { None = 0, Login = 1, Lobby = 2, RightNow = 3 };

    std::string StoreID;
    std::string GroupID;
    int AD_Trigger = 0;
    // The lowest account level the product is shown at.
    int ShowLevel = 0;

    bool IsLimitProduct() const { return GroupID == LimitGroupID; }
};
ENG_RECORD(CustomStoreProduct, ENG_FIELD(StoreID), ENG_FIELD(GroupID), ENG_FIELD(AD_Trigger), ENG_FIELD(ShowLevel))

} // namespace Game
