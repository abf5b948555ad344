#include "shops/data/ShopResetStaticData.h"

#include <map>

#include "character/data/TableRowReader.h"
#include "content/DataTable.h"
#include "core/NumberText.h"
#include "core/RunState.h"

namespace Game {
namespace {

std::map<int, std::shared_ptr<ShopResetStaticData>>& Rules() {
    static std::map<int, std::shared_ptr<ShopResetStaticData>> rules;
    return rules;
}

[[maybe_unused]] const bool kShopResetsEndWithTheRun = RunState::AtNewRun(nullptr, &ShopResetStaticData::Clear);

} // namespace

const std::vector<int>& ShopResetStaticData::ResetCosts() const {
    if (!costs_) {
        costs_.emplace();
        for (const auto& part : DataTable::SplitList(ResetCostsString))
            if (const auto cost = NumberText::TryParseInt(part)) costs_->push_back(*cost);
    }
    return *costs_;
}

void ShopResetStaticData::InitStaticData(std::string_view text, bool force) {
    TableRowReader::FillKeyed(Rules(), text, force, [](const ShopResetStaticData& row) { return row.ShopType; });
}

void ShopResetStaticData::Clear() {
    Rules().clear();
}

std::shared_ptr<ShopResetStaticData> ShopResetStaticData::GetStaticData(int inShopType) {
    const auto it = Rules().find(inShopType);
    return it == Rules().end() ? nullptr : it->second;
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
