/*
 * Filters the gift store's products for display and keeps the account's records in step with
 * replies. Products and records are joined by store id through GetRecord, and the running offers
 * are a further filter over the shown list.
 */
#include "shops/data/CustomStoreData.h"

namespace Game {

std::vector<std::shared_ptr<CustomStoreProduct>> CustomStoreData::GetShowStoreList(int inAccountLevel) const {
    std::vector<std::shared_ptr<CustomStoreProduct>> shown;
    for (const auto& product : StoreList) {
        if (!product || !product->IsOn()) continue;
        // A limit of 0 means none; with limit 10, level 9 is left out and level 10 is listed.
        if (product->LevelLimit != 0 && inAccountLevel < product->LevelLimit) continue;
        const auto record = GetRecord(product->StoreID());
        // A trigger product without a record counts as not triggered.
        if (product->IsOnByTrigger && !(record && record->IsTriggerOn)) continue;
        // A one-off product leaves the list once bought; every other product stays and shows sold out.
        const bool oneOff = product->BuyLimit == 1 && product->ResetInterval == 0 && !product->IsLimitTime;
        if (oneOff && record && record->BuyCount >= 1) continue;
        shown.push_back(product);
    }
    return shown;
}

// Returns the held object itself, not a copy, so changes made through it show in RecordList.
std::shared_ptr<CustomStoreRecord> CustomStoreData::GetRecord(std::string_view inStoreID) const {
    for (const auto& record : RecordList) {
        if (record && record->StoreID == inStoreID) return record;
    }
    return nullptr;
}

std::vector<std::shared_ptr<CustomStoreProduct>> CustomStoreData::GetRunningLimitProducts(int inAccountLevel,
                                                                                          eng::DateTime now) const {
    std::vector<std::shared_ptr<CustomStoreProduct>> running;
    for (const auto& product : GetShowStoreList(inAccountLevel)) {
        if (!product->IsLimitProduct()) continue;
        const auto record = GetRecord(product->StoreID());
        // The end is exclusive: an offer ending exactly at now is no longer running.
        if (record && record->IsTriggerOn && record->LimitEndTime > now) running.push_back(product);
    }
    return running;
}

void CustomStoreData::UpdateRecord(const CustomStoreRecord& inRecord) {
    if (const auto held = GetRecord(inRecord.StoreID)) {
        // Updates the object in place, so pointers handed out earlier see the new values.
        held->Clone(inRecord);
        return;
    }
    RecordList.push_back(std::make_shared<CustomStoreRecord>(inRecord));
}

void CustomStoreData::ReplaceRecord(std::string_view inStoreID, std::shared_ptr<CustomStoreRecord> inRecord) {
    if (!inRecord) return;
    for (auto& record : RecordList) {
        if (record && record->StoreID == inStoreID) {
            // Swaps the pointer instead, so earlier holders keep the old record.
            record = std::move(inRecord);
            return;
        }
    }
    RecordList.push_back(std::move(inRecord));
}

ENG_RECORD_DEFINE(CustomStoreData, ENG_FIELD(ImageBase64), ENG_FIELD(StoreList), ENG_FIELD(GroupList),
                  ENG_FIELD(RecordList))

} // namespace Game
