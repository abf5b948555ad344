/*
 * Binds each shop table's name to the function that parses its text, so that the static data
 * control can fill the tables.
 */
#include "shops/ShopTableRegistration.h"

#include "content/StaticDataControl.h"
#include "shops/data/NewStoreFirstBuyStaticData.h"
#include "shops/data/NewStoreStaticData.h"
#include "shops/data/ShopResetStaticData.h"
#include "shops/data/StorePriceRefrenceStaticData.h"
#include "shops/data/SummonProStaticData.h"

namespace Game {

bool ShopTableRegistration::RegisterParseEntries() {
    bool all = true;
    auto bind = [&all](std::string_view name, StaticDataControl::ParseEntry entry) {
        // The registration stands left of the && so that it runs even after an earlier one failed;
        // with the operands swapped, one failure would skip the remaining tables.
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
