#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace Game {

// The account's record of one gift-store product. So far what the lobby's offers read.
class CustomStoreRecord {
public:
    std::string StoreID;
    int BuyCount = 0;
    bool IsTriggerOn = false;
};
ENG_RECORD(CustomStoreRecord, ENG_FIELD(StoreID), ENG_FIELD(BuyCount), ENG_FIELD(IsTriggerOn))

// The reply of "NewStoreHandler.QueryShowData": the account's gift-store records.
class CustomStoreData {
public:
    std::vector<std::shared_ptr<CustomStoreRecord>> RecordList;
};
ENG_RECORD(CustomStoreData, ENG_FIELD(RecordList))

} // namespace Game
