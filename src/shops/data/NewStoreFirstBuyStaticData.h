#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace Game {

// Items attached to a product's first purchase, a row of "StaticData/NewStoreFirstBuy" named by the product's
// FirstBuyID.
class NewStoreFirstBuyStaticData {
public:
    static constexpr std::string_view TableName = "StaticData/NewStoreFirstBuy";

    std::string BuyID;
    // '-'-separated item ids.
    std::string ItemIDs;

    const std::vector<std::string>& ItemIDList() const;

    // A later row of the same BuyID replaces the earlier one.
    static void InitStaticData(std::string_view text, bool force);
    static void Clear();
    static std::shared_ptr<NewStoreFirstBuyStaticData> GetStaticData(std::string_view inBuyID);

private:
    mutable std::optional<std::vector<std::string>> itemIds_;
};

ENG_RECORD_DECLARE(NewStoreFirstBuyStaticData)

} // namespace Game
