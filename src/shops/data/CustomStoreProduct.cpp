/*
 * Tests a product's sale window against the game clock, builds its price text and lists its
 * reflected fields; GiftData, Record and GiftIDName are left out of that list because the screens
 * attach them.
 */
#include "shops/data/CustomStoreProduct.h"

#include "core/TimeHelper.h"

namespace Game {

bool CustomStoreProduct::IsOn() const {
    if (!IsLimitTime) return true;
    const eng::DateTime now = TimeHelper::NowTime();
    return StartTime <= now && now <= EndTime;
}

std::string CustomStoreProduct::PriceString() const {
    switch (PriceType()) {
    case EPriceType::Money:
        return "Money " + std::to_string(Price);
    case EPriceType::Diamond:
        return "Diamond " + std::to_string(Price);
    }
    // Reached when Type is neither 0 nor 1, since PriceType is a plain cast: Type 7 with Price 60
    // gives "7 60".
    return std::to_string(Type) + " " + std::to_string(Price);
}

ENG_RECORD_DEFINE(CustomStoreProduct, ENG_FIELD(ShowIndex), ENG_FIELD(_id), ENG_FIELD(GroupID), ENG_FIELD(GiftID),
                  ENG_FIELD(Type), ENG_FIELD(Price), ENG_FIELD(IsLimitTime), ENG_FIELD(StartTime), ENG_FIELD(EndTime),
                  ENG_FIELD(ResetInterval), ENG_FIELD(BuyLimit), ENG_FIELD(Tip), ENG_FIELD(LevelLimit),
                  ENG_FIELD(LimitMinute), ENG_FIELD(IsOnByTrigger), ENG_FIELD(AD_ConditionList), ENG_FIELD(AD_Trigger),
                  ENG_FIELD(AD_CDTIme), ENG_FIELD(AD_Probability))

} // namespace Game
