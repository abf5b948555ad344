/*
 * Rolls drop ids into items and answers which items a drop id can give. RandDropData takes the ids
 * one by one: it gathers the usable rows, picks among them by weight or by chance as the
 * DropManager row says, turns each pick into items according to DropType, and then adds the extra
 * drops. The version text is parsed once per call and the parsed bits are passed down to the
 * helpers. The item, group and manager tables have to be loaded as well, because rows hold only
 * ids that are looked up during the roll.
 */
#include "items/data/DropMainStaticData.h"

#include <algorithm>
#include <unordered_map>

#include "character/data/SharedServices.h"
#include "content/RowGroups.h"
#include "core/BaseBitData.h"
#include "items/data/DropGroupStaticData.h"
#include "items/data/DropManagerStaticData.h"
#include "items/data/DropText.h"
#include "items/data/ExtraDropStaticData.h"
#include "items/data/ItemStaticData.h"

namespace Game {

ENG_RECORD_DEFINE(DropMainStaticData, ENG_FIELD(ID), ENG_FIELD(DropType), ENG_FIELD(DropRefrence), ENG_FIELD(Rate),
                  ENG_FIELD(Count), ENG_FIELD(Min), ENG_FIELD(Max))

namespace {

RowGroups<DropMainStaticData>& Drops() {
    static RowGroups<DropMainStaticData> drops;
    return drops;
}

bool IsDrop(const DropMainStaticData& r) {
    return r.DropType == "Drop";
}
bool IsTag(const DropMainStaticData& r) {
    return r.DropType == "Tag";
}
bool IsItem(const DropMainStaticData& r) {
    return r.DropType == "Item";
}

void AddUnique(DropMainStaticData::ItemList& items, const std::shared_ptr<ItemStaticData>& item) {
    // Duplicates are found by comparing pointers, not ids, so this relies on the item table giving
    // the same object for the same item. A null item is dropped here, which lets callers pass
    // lookups on unchecked.
    if (item && std::find(items.begin(), items.end(), item) == items.end()) {
        items.push_back(item);
    }
}

} // namespace

void DropMainStaticData::InitStaticData(std::string_view inDataText, bool IsFouce) {
    if (!Drops().Empty() && !IsFouce) return;
    Drops().Fill(inDataText, [](const DropMainStaticData& row) { return row.ID; });
}

const DropMainStaticData::RowList* DropMainStaticData::GetStaticData(const std::string& inID) {
    return Drops().Find(inID);
}

DropMainStaticData::TagQuery DropMainStaticData::GetTagsByString(std::string_view inTagsString) {
    TagQuery query;
    // "a-b|c" becomes {{a, b}, {c}}. An empty text does not give an empty query but one
    // alternative holding one empty tag, so callers with an optional query test the text first.
    for (const auto& alternative : DropText::Split(inTagsString, '|')) {
        query.push_back(DropText::SplitDash(alternative));
    }
    return query;
}

const DropMainStaticData::TagQuery& DropMainStaticData::Tags() const {
    // The parse is kept for the life of the row, so a roll that meets the same Tag row many times
    // splits its text once; a later change to DropRefrence is not picked up.
    if (!tags_) {
        tags_ = std::make_shared<TagQuery>(GetTagsByString(DropRefrence));
    }
    return *tags_;
}

DropMainStaticData::ItemList DropMainStaticData::GetTagItems(const TagQuery& inTags, std::string_view inVersionInfo,
                                                             const std::set<std::string>* inIgnoreSet) {
    return TagItems(inTags, BaseBitData(inVersionInfo), inIgnoreSet);
}

DropMainStaticData::ItemList DropMainStaticData::GetTagItems(const TagQuery& inTags, int inCount,
                                                             std::string_view inVersionInfo,
                                                             const std::set<std::string>* inIgnoreSet) {
    return TagItems(inTags, inCount, BaseBitData(inVersionInfo), inIgnoreSet);
}

DropMainStaticData::ItemList DropMainStaticData::TagItems(const TagQuery& tags, const BaseBitData& bits,
                                                          const std::set<std::string>* ignore) {
    ItemList items;
    for (const auto& item : ItemStaticData::StaticDataList()) {
        if ((ignore == nullptr || ignore->count(item->ID) == 0) && item->CheckTags(tags) && item->CheckVersion(bits)) {
            items.push_back(item);
        }
    }
    return items;
}

DropMainStaticData::ItemList DropMainStaticData::TagItems(const TagQuery& tags, int count, const BaseBitData& bits,
                                                          const std::set<std::string>* ignore) {
    auto items = TagItems(tags, bits, ignore);
    // A negative count is treated as 0 before the cast, since as an unsigned size it would become
    // huge and keep everything.
    const std::size_t keep = count > 0 ? static_cast<std::size_t>(count) : 0;
    while (items.size() > keep) {
        // One draw is made for each item removed: 10 matches with a count of 3 take 7 draws, and a
        // count at or above the number of matches takes none. The index must stay below the
        // current size for the erase to be valid.
        const int index = SharedServices::RandomInt(0, static_cast<int>(items.size()));
        items.erase(items.begin() + index);
    }
    return items;
}

DropRollResult DropMainStaticData::RandDropData(const std::string& inDropIDs, std::string_view inVersionInfo,
                                                const std::set<std::string>* inIgnoreSet) {
    DropRollResult result;
    const BaseBitData bits(inVersionInfo);
    for (const auto& dropId : DropText::SplitDash(inDropIDs)) {
        const RowList* rows = dropId.empty() ? nullptr : GetStaticData(dropId);
        if (rows == nullptr) {
            continue;
        }
        std::vector<const DropMainStaticData*> candidates;
        for (const auto& row : *rows) {
            if (IsItem(*row)) {
                const auto item = ItemStaticData::GetStaticData(row->DropRefrence);
                // Item rows that cannot drop are removed before the rates are summed, so their
                // weight goes to the remaining rows. Drop and Tag rows stay even if they later
                // give nothing, and such a pick is then spent.
                if (!item || !item->CheckVersion(bits)) {
                    continue;
                }
            }
            candidates.push_back(row.get());
        }

        const auto manager = DropManagerStaticData::GetStaticData(dropId);
        // Without a manager row the id merges its counts and uses chance mode, where each row is
        // tested on its own Rate.
        const bool merge = manager ? manager->IsMergeShow : true;
        const bool weighted = manager && manager->MainDropMax >= 1;

        std::vector<const DropMainStaticData*> picked;
        if (weighted) {
            float total = 0;
            for (const auto* c : candidates) {
                total += c->Rate;
            }
            for (int i = 0; i < manager->MainDropMax; ++i) {
                // Each pick draws again over the full total, so one row can be picked several
                // times. With rates 2, 3 and 5 a draw of 4 goes to 2 and then to -1, which picks
                // the second row. If the rates sum to 0, v never falls below 0 and nothing is
                // picked.
                float v = SharedServices::RandomFloat(0, total);
                for (const auto* c : candidates) {
                    v -= c->Rate;
                    if (v < 0) {
                        picked.push_back(c);
                        break;
                    }
                }
            }
        } else {
            picked = candidates;
        }

        for (const auto* row : picked) {
            // The number is drawn for weighted picks too, although only chance mode compares it.
            // Moving the draw behind the test would shift every later result of the shared
            // generator.
            const float u = SharedServices::RandomFloat(0, 1);
            if (!weighted && u > row->Rate) {
                continue;
            }
            if (IsDrop(*row)) {
                // For a Drop row, Count is the number of separate rolls of its groups, so a Count
                // of 3 can give three different items.
                for (int i = 0; i < row->Count; ++i) {
                    for (const auto& [itemId, amount] :
                         DropGroupStaticData::RandDropData(row->DropRefrence, bits, inIgnoreSet)) {
                        result.Add(itemId, amount, merge);
                    }
                }
            } else if (IsTag(*row)) {
                // For a Tag row, Min and Max bound how many different items are taken and Count is
                // the amount of each. For an Item row they bound the amount itself and Count is
                // not read.
                const int n = DropRollResult::RollAmount(row->Min, row->Max, "StaticData/DropMain " + row->ID);
                for (const auto& item : TagItems(row->Tags(), n, bits, inIgnoreSet)) {
                    result.Add(item->ID, row->Count, merge);
                }
            } else if (IsItem(*row)) {
                const auto item = ItemStaticData::GetStaticData(row->DropRefrence);
                if (item && item->CheckVersion(bits)) {
                    result.Add(item->ID,
                               DropRollResult::RollAmount(row->Min, row->Max, "StaticData/DropMain " + row->ID), merge);
                }
            }
        }

        // Extra drops are rolled once per known drop id, after its rows and even when no row was
        // picked; an id without rows never gets here.
        for (const auto& [itemId, amount] : ExtraDropStaticData::RandExtraDropItem(dropId, bits)) {
            result.Add(itemId, amount, merge);
        }
    }
    return result;
}

DropAmounts DropMainStaticData::GetMergeData(const DropRollResult& inData) {
    DropAmounts merged;
    for (const auto& [itemId, counts] : inData.Entries()) {
        long long sum = 0;
        for (const int c : counts) {
            sum += c;
        }
        // The sum is built in 64 bits and held to the int range at the end, so counts of 3 and 4
        // give 7 and very large ones stop at the limit.
        merged.emplace_back(itemId, static_cast<int>(std::clamp<long long>(sum, INT32_MIN, INT32_MAX)));
    }
    return merged;
}

DropMainStaticData::ItemList DropMainStaticData::GetAllDropItems(const std::string& inDropID,
                                                                 std::string_view inVersionInfo) {
    ItemList items;
    const RowList* rows = GetStaticData(inDropID);
    if (rows == nullptr) {
        return items;
    }
    const BaseBitData bits(inVersionInfo);
    for (const auto& row : *rows) {
        if (IsItem(*row)) {
            AddUnique(items, ItemStaticData::GetStaticData(row->DropRefrence));
        } else if (IsTag(*row)) {
            // Only Tag rows are filtered by version here. Item and Drop rows list their items
            // whatever the version bits say.
            for (const auto& item : TagItems(row->Tags(), bits, nullptr)) {
                AddUnique(items, item);
            }
        } else if (IsDrop(*row)) {
            for (const auto& groupId : DropText::SplitDash(row->DropRefrence)) {
                for (const auto& groupRow : DropGroupStaticData::GetStaticData(groupId)) {
                    AddUnique(items, groupRow->ItemStaticData());
                }
            }
        }
    }
    return items;
}

// Uses the same reach as GetAllDropItems without building the list: Item and Drop rows match by id
// alone, while Tag rows also need the version check. The item must exist in the item table, or the
// answer is false even if a row names it.
bool DropMainStaticData::IsContainsItem(const std::string& inDropID, const std::string& inItemID,
                                        std::string_view inVersionInfo) {
    const RowList* rows = GetStaticData(inDropID);
    const auto item = ItemStaticData::GetStaticData(inItemID);
    if (rows == nullptr || !item) {
        return false;
    }
    const BaseBitData bits(inVersionInfo);
    for (const auto& row : *rows) {
        if (IsItem(*row) && row->DropRefrence == inItemID) {
            return true;
        }
        if (IsTag(*row) && item->CheckTags(row->Tags()) && item->CheckVersion(bits)) {
            return true;
        }
        if (IsDrop(*row)) {
            for (const auto& groupId : DropText::SplitDash(row->DropRefrence)) {
                for (const auto& groupRow : DropGroupStaticData::GetStaticData(groupId)) {
                    if (groupRow->ITEM == inItemID) {
                        return true;
                    }
                }
            }
        }
    }
    return false;
}

} // namespace Game
