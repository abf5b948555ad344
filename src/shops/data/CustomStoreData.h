#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/reflect/Reflect.h"
#include "shops/data/CustomStoreGroup.h"
#include "shops/data/CustomStoreProduct.h"
#include "shops/data/CustomStoreRecord.h"

namespace Game {

// The gift store's products (in the server's order), groups, this account's records and the daily message box's
// picture: the part of the catalogue that the listing and the record merges work on.
class CustomStoreData {
public:
    std::string ImageBase64;
    std::vector<std::shared_ptr<CustomStoreProduct>> StoreList;
    std::vector<std::shared_ptr<CustomStoreGroup>> GroupList;
    std::vector<std::shared_ptr<CustomStoreRecord>> RecordList;

    // The products to list at the account level, in list order: on sale, at or above their level limit, switched
    // on by a trigger when they wait for one, and not a one-off product already bought.
    std::vector<std::shared_ptr<CustomStoreProduct>> GetShowStoreList(int inAccountLevel) const;
    // The record of a product, or null.
    std::shared_ptr<CustomStoreRecord> GetRecord(std::string_view inStoreID) const;
    // The limited-time offers running at `now`: listed products of the limited group whose record is triggered
    // and ends after now, in list order.
    std::vector<std::shared_ptr<CustomStoreProduct>> GetRunningLimitProducts(int inAccountLevel,
                                                                             eng::DateTime now) const;
    // Merges a purchase's or an advert report's record: a held record of the product takes its purchases, advert
    // time and reset time (its trigger mark and offer end stay); a new one is appended.
    void UpdateRecord(const CustomStoreRecord& inRecord);
    // Puts a queried record in place of the held record of the product queried (or appends it).
    void ReplaceRecord(std::string_view inStoreID, std::shared_ptr<CustomStoreRecord> inRecord);
};
ENG_RECORD_DECLARE(CustomStoreData)

} // namespace Game
