#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/reflect/Reflect.h"
#include "shops/CustomStoreProduct.h"
#include "shops/CustomStoreRecord.h"

namespace Game {

class AccountData;

// The gift-store reply: its products and the account's records of them. The least form the lobby's offers and
// adverts read.
class CustomStoreData {
public:
    std::vector<std::shared_ptr<CustomStoreProduct>> ProductList;
    std::vector<std::shared_ptr<CustomStoreRecord>> RecordList;

    // The products shown at the account level, in list order.
    std::vector<std::shared_ptr<CustomStoreProduct>> GetShowStoreList(int inAccountLevel) const;
    // The record of a product, or null.
    std::shared_ptr<CustomStoreRecord> GetRecord(std::string_view inStoreID) const;
    // The products that may be advertised now, in list order: on sale, at or above their level, and, when the
    // account has a record of one, below its buy limit and past its next advert time (a product with a record and
    // a buy limit of 0 or less never is).
    std::vector<std::shared_ptr<CustomStoreProduct>> GetCanADList(const AccountData* inAccountData) const;
    // The limited-time offers running at `now`: shown products of the limited group whose record is triggered
    // and ends after now, in list order.
    std::vector<std::shared_ptr<CustomStoreProduct>> GetRunningLimitProducts(int inAccountLevel,
                                                                             eng::DateTime now) const;
    // Merges an advert report's record: an existing record of the product takes its purchases, advert time and
    // reset time (its trigger mark and offer end stay); a new one is appended.
    void UpdateRecord(const CustomStoreRecord& inRecord);
};
ENG_RECORD_DECLARE(CustomStoreData)

} // namespace Game
