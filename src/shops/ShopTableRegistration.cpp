#include "shops/ShopTableRegistration.h"

#include "content/StaticDataControl.h"
#include "shops/NewStoreStaticData.h"

namespace Game {

bool ShopTableRegistration::RegisterParseEntries() {
    return StaticDataControl::RegisterParseEntry(NewStoreStaticData::TableName, &NewStoreStaticData::InitStaticData);
}

} // namespace Game
