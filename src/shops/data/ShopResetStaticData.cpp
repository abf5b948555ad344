/*
 * Keeps one reset rule per shop type in a function-local table and answers how many manual resets
 * a shop allows and what each costs. Both answers start from GetStaticData, so InitStaticData has
 * to fill the table first; until then they are 0.
 */
#include "shops/data/ShopResetStaticData.h"

#include "content/DataTable.h"
#include "content/StaticTable.h"
#include "core/NumberText.h"

namespace Game {
namespace {

// By shop type, a later rule replacing the earlier one.
StaticTable<ShopResetStaticData, int>& ResetRules() {
    static StaticTable<ShopResetStaticData, int> table(std::string(ShopResetStaticData::TableName),
                                                       [](const ShopResetStaticData& row) { return row.ShopType; });
    return table;
}

} // namespace

const std::vector<int>& ShopResetStaticData::ResetCosts() const {
    // The parsed list is kept for the row's lifetime, so a change to ResetCostsString after the
    // first call has no effect.
    if (!costs_) {
        costs_.emplace();
        // A skipped entry moves the later ones forward: "10-x-30" gives {10, 30}, so the second
        // reset costs 30.
        for (const auto& part : DataTable::SplitList(ResetCostsString))
            if (const auto cost = NumberText::TryParseInt(part)) costs_->push_back(*cost);
    }
    return *costs_;
}

void ShopResetStaticData::InitStaticData(std::string_view text, bool force) {
    ResetRules().Fill(text, force);
}

void ShopResetStaticData::Clear() {
    ResetRules().Clear();
}

std::shared_ptr<ShopResetStaticData> ShopResetStaticData::GetStaticData(int inShopType) {
    return ResetRules().Find(inShopType);
}

int ShopResetStaticData::GetResetCount(int inShopType) {
    const auto rule = GetStaticData(inShopType);
    if (!rule) return 0;
    if (rule->ResetType != static_cast<int>(eResetType::Normal)) return UnlimitedResetCount;
    return static_cast<int>(rule->ResetCosts().size());
}

int ShopResetStaticData::GetResetCost(int inShopType, int inCount) {
    const auto rule = GetStaticData(inShopType);
    if (!rule) return 0;
    switch (static_cast<eResetType>(rule->ResetType)) {
    case eResetType::Normal: {
        const auto& costs = rule->ResetCosts();
        // inCount starts at 1 and the vector at 0: with {10, 30}, count 2 reads costs[1], 30,
        // while 0 and 3 give 0.
        return inCount >= 1 && static_cast<std::size_t>(inCount) <= costs.size() ? costs[inCount - 1] : 0;
    }
    case eResetType::Unlimit:
        return NumberText::TryParseInt(rule->ResetCostsString).value_or(0);
    default:
        return 0;
    }
}

ENG_RECORD_DEFINE(ShopResetStaticData, ENG_FIELD(ShopType), ENG_FIELD(ResetType), ENG_FIELD(ResetInterval),
                  ENG_FIELD(ResetCostsString))

} // namespace Game
