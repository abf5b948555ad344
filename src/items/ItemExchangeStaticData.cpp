/*
 * Keeps the exchange formulas in one in-memory table and answers lookups by id and filtered lists
 * by type. InitStaticData fills the table from text; until then lookups give null and lists come
 * back empty. The id map and the order list are changed together, which lets the list query walk
 * the order and fetch each row without a miss.
 */
#include "items/ItemExchangeStaticData.h"

#include <algorithm>
#include <charconv>
#include <map>

#include "character/TableRowReader.h"
#include "core/BaseBitData.h"
#include "engine/base/Log.h"

namespace Game {

namespace {

// Rows by id, and the ids in table order (first appearance).
struct Table {
    // The transparent comparator lets find take a string_view without building a string.
    std::map<std::string, std::shared_ptr<ItemExchangeStaticData>, std::less<>> rows;
    std::vector<std::string> order;
};

Table& Rows() {
    static Table table;
    return table;
}

} // namespace

// Does nothing when rows are present, unless forced. A forced load empties the table first, so old
// rows never mix with new ones.
void ItemExchangeStaticData::InitStaticData(std::string_view inDataText, bool isForce) {
    Table& table = Rows();
    if (!table.rows.empty() && !isForce) return;
    table.rows.clear();
    table.order.clear();
    for (auto& row : TableRowReader::Read<ItemExchangeStaticData>(inDataText)) {
        if (!row || row->ID.empty()) continue;
        // For a repeated id the last row wins but keeps the first one's place: A, B, A gives the
        // order A, B, with A holding the later row.
        auto [it, added] = table.rows.insert_or_assign(row->ID, row);
        if (added) table.order.push_back(it->first);
    }
}

void ItemExchangeStaticData::Clear() {
    Rows().rows.clear();
    Rows().order.clear();
}

// The caller shares ownership, so a row fetched earlier stays valid after a reload or Clear.
std::shared_ptr<ItemExchangeStaticData> ItemExchangeStaticData::GetStaticData(std::string_view inID) {
    const auto it = Rows().rows.find(inID);
    return it == Rows().rows.end() ? nullptr : it->second;
}

ItemExchangeStaticData::RowList ItemExchangeStaticData::GetStaticDataList(int inType, std::string_view inVersionText) {
    const BaseBitData bits(inVersionText);
    RowList list;
    for (const auto& id : Rows().order) {
        const auto& row = Rows().rows.at(id);
        if (row->Type != inType) continue;
        // A row without a Version is listed whatever switches are on.
        if (!row->Version.empty()) {
            int bit = 0;
            const auto* first = row->Version.data();
            const auto* last = first + row->Version.size();
            const auto [end, ec] = std::from_chars(first, last, bit);
            // The whole text must be a number of 0 or more: "12" passes, while "12a", "-1" and a
            // value too big for int are logged and left out.
            if (ec != std::errc() || end != last || bit < 0) {
                eng::log::Warning("ItemExchangeStaticData: formula '{}' has Version '{}', not a switch id; not listed",
                                  row->ID, row->Version);
                continue;
            }
            if (!bits.IsContainIndex(bit)) continue;
        }
        list.push_back(row);
    }
    // Highest SortValue first. Stability keeps equal values in table order, so 5, 9, 5 becomes 9,
    // then the two 5s as they stood.
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b) { return a->SortValue > b->SortValue; });
    return list;
}

} // namespace Game
