#pragma once

#include <string>

#include "engine/reflect/Reflect.h"

namespace Game {

// One advert condition of a gift-store product. Values that are numbers are unsigned decimal digits only.
class CustomStoreADConditionData {
public:
    enum class ECustomStore_ADCondition {
        None = 0,
        AccountLevel = 1,
        StagePass = 2,
        Role = 3,
        RoleClass = 4,
        RoleFragment = 5,
        BuyGift = 6,
        ItemLess = 7,
        StageFail = 8,
        LuckyCat = 9,
        Queue = 10
    };

    int Key = 0;
    int Condition = 0;
    std::string Value1;
    std::string Value2;

    ECustomStore_ADCondition ECondition() const { return static_cast<ECustomStore_ADCondition>(Condition); }
};

ENG_RECORD(CustomStoreADConditionData, ENG_FIELD(Key), ENG_FIELD(Condition), ENG_FIELD(Value1), ENG_FIELD(Value2))

} // namespace Game
