#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/reflect/Reflect.h"
#include "shops/CustomStoreProduct.h"
#include "shops/CustomStoreRecord.h"

namespace Game {

// The gift-store reply: its products and the account's records of them. The least form the lobby's offer
// buttons read.
class CustomStoreData {
public:
    std::vector<std::shared_ptr<CustomStoreProduct>> ProductList;
    std::vector<std::shared_ptr<CustomStoreRecord>> RecordList;

    // The products shown at the account level, in list order.
    std::vector<std::shared_ptr<CustomStoreProduct>> GetShowStoreList(int inAccountLevel) const;
    // The record of a product, or null.
    std::shared_ptr<CustomStoreRecord> GetRecord(std::string_view inStoreID) const;
};
ENG_RECORD(CustomStoreData, ENG_FIELD(ProductList), ENG_FIELD(RecordList))

} // namespace Game
