#include "shops/CustomStoreData.h"

namespace Game {

std::vector<std::shared_ptr<CustomStoreProduct>> CustomStoreData::GetShowStoreList(int inAccountLevel) const {
    std::vector<std::shared_ptr<CustomStoreProduct>> shown;
    for (const auto& product : ProductList) {
        if (product && product->ShowLevel <= inAccountLevel) shown.push_back(product);
    }
    return shown;
}

std::shared_ptr<CustomStoreRecord> CustomStoreData::GetRecord(std::string_view inStoreID) const {
    for (const auto& record : RecordList) {
        if (record && record->StoreID == inStoreID) return record;
    }
    return nullptr;
}

} // namespace Game
