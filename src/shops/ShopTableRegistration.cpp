#include "shops/ShopTableRegistration.h"

#include "content/StaticDataControl.h"
#include "shops/NewStoreFirstBuyStaticData.h"
#include "shops/NewStoreStaticData.h"
#include "shops/ShopResetStaticData.h"
#include "shops/StorePriceRefrenceStaticData.h"
#include "shops/SummonProStaticData.h"

namespace Game {

bool ShopTableRegistration::RegisterParseEntries() {
    bool all = true;
    auto bind = [&all](std::string_view name, StaticDataControl::ParseEntry entry) {
        all = StaticDataControl::RegisterParseEntry(name, std::move(entry)) && all;
    };
    bind(NewStoreStaticData::TableName, &NewStoreStaticData::InitStaticData);
    bind(StorePriceRefrenceStaticData::TableName, &StorePriceRefrenceStaticData::InitStaticData);
    bind(ShopResetStaticData::TableName, &ShopResetStaticData::InitStaticData);
    bind(NewStoreFirstBuyStaticData::TableName, &NewStoreFirstBuyStaticData::InitStaticData);
    bind(SummonProStaticData::TableName, &SummonProStaticData::InitStaticData);
    return all;
}

} // namespace Game
