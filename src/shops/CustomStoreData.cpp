/*
 * Answers the lobby's questions about gift-store products by joining two lists: each product is
 * matched to the account's record through its StoreID. The queries skip null entries and leave the
 * lists untouched; UpdateRecord is what changes them.
 */
#include "shops/CustomStoreData.h"

#include "account/AccountData.h"
#include "account/AccountInfo.h"
#include "core/TimeHelper.h"

namespace Game {

std::vector<std::shared_ptr<CustomStoreProduct>> CustomStoreData::GetShowStoreList(int inAccountLevel) const {
    std::vector<std::shared_ptr<CustomStoreProduct>> shown;
    for (const auto& product : ProductList) {
        if (product && product->ShowLevel <= inAccountLevel) shown.push_back(product);
    }
    return shown;
}

// A linear search in which the first match wins, so a later duplicate of the same id would never
// be read.
std::shared_ptr<CustomStoreRecord> CustomStoreData::GetRecord(std::string_view inStoreID) const {
    for (const auto& record : RecordList) {
        if (record && record->StoreID == inStoreID) return record;
    }
    return nullptr;
}

std::vector<std::shared_ptr<CustomStoreProduct>> CustomStoreData::GetCanADList(const AccountData* inAccountData) const {
    // Without an account or its info the level counts as 0, which leaves out products asking for a
    // higher one.
    const int level = inAccountData && inAccountData->Info ? inAccountData->Info->Level : 0;
    const eng::DateTime now = TimeHelper::NowTime();
    std::vector<std::shared_ptr<CustomStoreProduct>> products;
    for (const auto& product : ProductList) {
        if (!product || !product->IsOn()) continue;
        if (product->ShowLevel != 0 && level < product->ShowLevel) continue;
        // A product without a record passes. With a BuyLimit of 3, a BuyCount of 2 passes and 3 is
        // skipped; an advert time equal to now passes too.
        if (const auto record = GetRecord(product->StoreID)) {
            if (record->BuyCount >= product->BuyLimit || record->NextADTime > now) continue;
        }
        products.push_back(product);
    }
    return products;
}

std::vector<std::shared_ptr<CustomStoreProduct>> CustomStoreData::GetRunningLimitProducts(int inAccountLevel,
                                                                                          eng::DateTime now) const {
    std::vector<std::shared_ptr<CustomStoreProduct>> running;
    for (const auto& product : GetShowStoreList(inAccountLevel)) {
        if (!product->IsLimitProduct()) continue;
        const auto record = GetRecord(product->StoreID);
        // Unlike in GetCanADList, a missing record excludes the product, because the trigger mark
        // and end time exist only there.
        if (record && record->IsTriggerOn && record->LimitEndTime > now) running.push_back(product);
    }
    return running;
}

void CustomStoreData::UpdateRecord(const CustomStoreRecord& inRecord) {
    // The held object is changed in place, so whoever already holds its pointer sees the new
    // values.
    if (const auto held = GetRecord(inRecord.StoreID)) {
        held->BuyCount = inRecord.BuyCount;
        held->NextADTime = inRecord.NextADTime;
        held->AccumulateBuyCount = inRecord.AccumulateBuyCount;
        held->LastReset = inRecord.LastReset;
        return;
    }
    RecordList.push_back(std::make_shared<CustomStoreRecord>(inRecord));
}

ENG_RECORD_DEFINE(CustomStoreData, ENG_FIELD(ProductList), ENG_FIELD(RecordList))

} // namespace Game
