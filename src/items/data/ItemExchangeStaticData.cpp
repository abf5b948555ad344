/*
 * Loads the exchange formulas into one table and lists those of a type that the version switches
 * allow. InitStaticData has to run before a lookup can find anything, and again after a new run
 * starts, because the callback registered below clears the table then.
 */
#include "items/data/ItemExchangeStaticData.h"

#include <algorithm>
#include <charconv>
#include <map>

#include "content/DataTable.h"
#include "content/StaticTable.h"
#include "core/BaseBitData.h"
#include "core/RunState.h"
#include "engine/base/Log.h"

namespace Game {

namespace {

StaticTable<ItemExchangeStaticData>& Rows() {
    static StaticTable<ItemExchangeStaticData> table("StaticData/ItemExchange");
    return table;
}

} // namespace

void ItemExchangeStaticData::InitStaticData(std::string_view inDataText, bool isForce) {
    auto& table = Rows();
    if (!table.Empty() && !isForce) return;
    // A forced reload starts from an empty table, so formulas absent from the new text do not
    // linger.
    table.Clear();
    for (auto& row : DataTable::View(inDataText).CreateDataObjectByTable<ItemExchangeStaticData>()) {
        if (!row->ID.empty()) table.Add(std::move(row));
    }
}

void ItemExchangeStaticData::Clear() {
    Rows().Clear();
}

namespace {
// The rows belong to the run: a new run (RunState) starts without them.
[[maybe_unused]] const bool kItemExchangeStaticDataEndsWithTheRun =
    RunState::AtNewRun(nullptr, &ItemExchangeStaticData::Clear);
} // namespace

std::shared_ptr<ItemExchangeStaticData> ItemExchangeStaticData::GetStaticData(std::string_view inID) {
    return Rows().Get(inID);
}

ItemExchangeStaticData::RowList ItemExchangeStaticData::GetStaticDataList(int inType, std::string_view inVersionText) {
    const BaseBitData bits(inVersionText);
    RowList list;
    for (const auto& row : Rows().Rows()) {
        if (row->Type != inType) continue;
        if (!row->Version.empty()) {
            int bit = 0;
            const auto* first = row->Version.data();
            const auto* last = first + row->Version.size();
            const auto [end, ec] = std::from_chars(first, last, bit);
            // All three tests are needed. "12a" reads as 12 but stops before the letter, so end
            // differs from last; "-1" parses fully and is caught by the sign test; a number too
            // large for int is reported through ec.
            if (ec != std::errc() || end != last || bit < 0) {
                eng::log::Warning("ItemExchangeStaticData: formula '{}' has Version '{}', not a switch id; not listed",
                                  row->ID, row->Version);
                continue;
            }
            if (!bits.IsContainIndex(bit)) continue;
        }
        list.push_back(row);
    }
    // The stable sort keeps equal rows in the order they were collected: SortValues 5, 9, 5 become
    // 9, first 5, second 5. Only this list of pointers is reordered, not the table.
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b) { return a->SortValue > b->SortValue; });
    return list;
}

ENG_RECORD_DEFINE(ItemExchangeStaticData, ENG_FIELD(ID), ENG_FIELD(Type), ENG_FIELD(SortValue), ENG_FIELD(SourceItem),
                  ENG_FIELD(SourceCount), ENG_FIELD(TargetItem), ENG_FIELD(TargetCount), ENG_FIELD(CostMoney),
                  ENG_FIELD(LevelLimit), ENG_FIELD(Version))

} // namespace Game
