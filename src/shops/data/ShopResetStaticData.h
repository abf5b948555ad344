#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace Game {

// The manual-reset rule of one shop, a row of "StaticData/ShopReset": how often the player may reset the shop for
// premium currency, and at what cost.
class ShopResetStaticData {
public:
    static constexpr std::string_view TableName = "StaticData/ShopReset";
    enum class eResetType { Normal = 0, Unlimit = 1 };
    // The reset count of an Unlimit rule (no larger sentinel: callers compare with it).
    static constexpr int UnlimitedResetCount = 9999999;

    // The shop's type (an EStoreType); 9 when the cell is empty.
    int ShopType = 9;
    int ResetType = 0;
    // Days after which the shop's reset count starts again; 1 when the cell is empty.
    int ResetInterval = 1;
    // Normal: the cost of the first, second ... reset separated by '-'; Unlimit: one number, the cost of each.
    std::string ResetCostsString;

    // The entries of ResetCostsString that read as integers, in order (others skipped), parsed once.
    const std::vector<int>& ResetCosts() const;

    // A later row of the same shop type replaces the earlier one.
    static void InitStaticData(std::string_view text, bool force);
    static void Clear();
    static std::shared_ptr<ShopResetStaticData> GetStaticData(int inShopType);
    // Manual resets allowed: 0 without a rule, UnlimitedResetCount for any type but Normal, else the costs listed.
    static int GetResetCount(int inShopType);
    // The cost of reset number inCount (from 1): the Normal rule's entry (0 past the list), the Unlimit rule's one
    // number; 0 without a rule or for another type.
    static int GetResetCost(int inShopType, int inCount);

private:
    mutable std::optional<std::vector<int>> costs_;
};

ENG_RECORD_DECLARE(ShopResetStaticData)

} // namespace Game
