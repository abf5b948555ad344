#pragma once

#include <memory>
#include <vector>

#include "engine/reflect/Reflect.h"
#include "shops/NewStoreProductData.h"
#include "shops/NewStoreResetData.h"

namespace Game {

// The in-game store state of the account (AccountData.StoreProducts): product records and reset records.
class NewStoreProducts {
public:
    std::vector<std::shared_ptr<NewStoreProductData>> Products;
    std::vector<std::shared_ptr<NewStoreResetData>> ResetCount;

    // The reset record of the store type, or none.
    std::shared_ptr<NewStoreResetData> GetResetData(int storeType) const {
        for (const auto& reset : ResetCount)
            if (reset && reset->StoreType == storeType) return reset;
        return nullptr;
    }
};

ENG_RECORD(NewStoreProducts, ENG_FIELD(Products), ENG_FIELD(ResetCount))

} // namespace Game
