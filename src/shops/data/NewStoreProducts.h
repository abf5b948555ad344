#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/reflect/Reflect.h"
#include "shops/data/NewStoreProduct.h"
#include "shops/data/NewStoreReset.h"

namespace Game {

// The in-game store state of the account (AccountData.StoreProducts): product records and manual-reset records.
class NewStoreProducts {
public:
    std::vector<std::shared_ptr<NewStoreProduct>> Products;
    std::vector<std::shared_ptr<NewStoreReset>> ResetCount;

    // The first reset record of the shop type, or none.
    std::shared_ptr<NewStoreReset> GetResetData(int storeType) const {
        for (const auto& reset : ResetCount)
            if (reset && reset->Type == storeType) return reset;
        return nullptr;
    }
    // The manual resets taken of the shop type; 0 without a record.
    int GetResetCount(int storeType) const {
        const auto reset = GetResetData(storeType);
        return reset ? reset->ResetCount : 0;
    }
    // The first product record of the id, or none.
    std::shared_ptr<NewStoreProduct> GetProductByID(std::string_view storeId) const {
        for (const auto& product : Products)
            if (product && product->StoreID == storeId) return product;
        return nullptr;
    }
};

ENG_RECORD(NewStoreProducts, ENG_FIELD(Products), ENG_FIELD(ResetCount))

} // namespace Game
