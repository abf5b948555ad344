/*
 * Holds the per-id roll settings and builds the preview list of what drop ids show.
 * GetShowItemDrops first adds the items of Item rows with their amounts, then uses the manager
 * row's two tag queries to add further items. One list and one index serve all ids in the text, so
 * an item reached through several ids appears once. Nothing is drawn at random, so previews leave
 * the shared generator untouched.
 */
#include "items/data/DropManagerStaticData.h"

#include <algorithm>
#include <climits>
#include <unordered_map>

#include "content/StaticTable.h"
#include "core/BaseBitData.h"
#include "items/data/DropMainStaticData.h"
#include "items/data/DropText.h"
#include "items/data/ItemStaticData.h"

namespace Game {

ENG_RECORD_DEFINE(DropManagerStaticData, ENG_FIELD(ID), ENG_FIELD(ShowItemsByDropTag), ENG_FIELD(ShowItemsByItemTag),
                  ENG_FIELD(DescKey), ENG_FIELD(DescTagKey), ENG_FIELD(MainDropMax), ENG_FIELD(IsMergeShow))

namespace {
StaticTable<DropManagerStaticData>& DropManagerTable() {
    static StaticTable<DropManagerStaticData> rows("StaticData/DropManager");
    return rows;
}
} // namespace

void DropManagerStaticData::InitStaticData(std::string_view inDataText, bool IsFouce) {
    DropManagerTable().Fill(inDataText, IsFouce);
}

std::shared_ptr<DropManagerStaticData> DropManagerStaticData::GetStaticData(const std::string& inID) {
    return DropManagerTable().Get(inID);
}

DropManagerStaticData::ShowItemList DropManagerStaticData::GetShowItemDrops(const std::string* inIDs,
                                                                            std::string_view inVersionInfo) {
    ShowItemList list;
    if (inIDs == nullptr) return list;
    // Maps an item id to its position in the list. Positions stay right when the list grows, where
    // pointers to its entries would not.
    std::unordered_map<std::string, std::size_t> at;
    const auto add = [&](const std::string& itemId, int count, bool onlyNew) {
        const auto it = at.find(itemId);
        if (it == at.end()) {
            at.emplace(itemId, list.size());
            list.emplace_back(itemId, count);
        } else if (!onlyNew) {
            // Item rows add up: Min values of 2 and 3 for one item show 5. The sum is made in 64
            // bits so that the clamp sees the true value.
            const long long sum = static_cast<long long>(list[it->second].second) + count;
            list[it->second].second = static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
        }
    };
    const BaseBitData bits(inVersionInfo);
    for (const auto& dropId : DropText::SplitDash(*inIDs)) {
        const DropMainStaticData::RowList* rows = dropId.empty() ? nullptr : DropMainStaticData::GetStaticData(dropId);
        if (rows == nullptr || rows->empty()) continue;
        for (const auto& row : *rows) {
            if (row->DropType != "Item") continue;
            const auto item = ItemStaticData::GetStaticData(row->DropRefrence);
            if (!item || item->IsTreasureBox() || !item->CheckVersion(bits)) continue;
            const bool showsOne = !item->IsDKP() && item->StackLimit() == 1;
            add(item->ID, showsOne ? 1 : row->Min, false);
        }
        const auto manager = GetStaticData(dropId);
        // An id without a manager row still shows what its Item rows added above.
        if (!manager) continue;
        if (!manager->ShowItemsByDropTag.empty()) {
            const auto query = DropMainStaticData::GetTagsByString(manager->ShowItemsByDropTag);
            for (const auto& item : DropMainStaticData::GetAllDropItems(dropId, inVersionInfo)) {
                // With onlyNew set, an item already listed keeps its count, so one showing 5 stays
                // at 5 instead of becoming 6.
                if (item && item->CheckTags(query)) add(item->ID, 1, true);
            }
        }
        if (!manager->ShowItemsByItemTag.empty()) {
            const auto query = DropMainStaticData::GetTagsByString(manager->ShowItemsByItemTag);
            // This query runs over the whole item table, so it can show items that no row of the
            // drop id leads to; the query above is limited to what the id can give.
            for (const auto& item : DropMainStaticData::GetTagItems(query, inVersionInfo, nullptr)) {
                add(item->ID, 1, true);
            }
        }
    }
    return list;
}

} // namespace Game
