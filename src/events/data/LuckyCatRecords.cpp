/*
 * Puts a lucky-cat table in play order and finds the step to draw next. RatesSort has to run on
 * each step before DatasSort, whose key reads the first and last range. DatasSort then renumbers
 * the ids, and NextLuckyCatStep matches the record's StepID against them.
 */
#include "events/data/LuckyCatRecords.h"

#include <algorithm>
#include <tuple>

namespace Game {

void LuckyCatStepData::RatesSort() {
    std::stable_sort(LuckyCatGoldRates.begin(), LuckyCatGoldRates.end(),
                     [](const LuckyCatGoldRate& a, const LuckyCatGoldRate& b) { return a.GoldMax < b.GoldMax; });
}

void LuckyCatTable::DatasSort() {
    const auto key = [](const LuckyCatStepData& step) {
        return std::make_tuple(step.GoldCost, step.GetGoldMin(), step.GetGoldMax());
    };
    std::stable_sort(Datas.begin(), Datas.end(),
                     [&](const LuckyCatStepData& a, const LuckyCatStepData& b) { return key(a) < key(b); });
    for (std::size_t i = 0; i < Datas.size(); ++i)
        Datas[i].ID = std::to_string(i + 1);
}

LuckyCatNextStep NextLuckyCatStep(const LuckyCatTable& table, const LuckyCatRecord* record) {
    const auto& steps = table.Datas;
    if (steps.empty()) return {};
    if (!record || record->StepID.empty()) return {0, true};
    // A record at the last step ends the run with index -1 and Known still true. With steps "1" to
    // "3", "3" stops here, while "2" is found at index 1 and gives index 2.
    if (record->StepID == steps.back().ID) return {};
    const auto played =
        std::find_if(steps.begin(), steps.end(), [&](const LuckyCatStepData& s) { return s.ID == record->StepID; });
    if (played == steps.end()) return {-1, false};
    return {static_cast<int>(played - steps.begin()) + 1, true};
}

ENG_RECORD_DEFINE(LuckyCatTable, ENG_FIELD(Datas), ENG_FIELD(PlayMsg))
ENG_RECORD_DEFINE(LuckyCatTable_NewAccount)
ENG_RECORD_DEFINE(LuckyCatRecord, ENG_FIELD(StepID))

} // namespace Game
