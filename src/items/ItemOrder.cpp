/*
 * Reduces each item record to a small set of keys and compares those, so that null records and
 * records without a row can be ordered as well. Two comparisons carry the four public orders: one
 * goes by type sort index before quality, the other by quality alone and then id, each with a flag
 * for the quality direction. The sort functions apply them stably, and RewardOrder sorts two
 * groups separately before joining them.
 */
#include "items/ItemOrder.h"

#include <algorithm>
#include <climits>
#include <string>
#include <tuple>

#include "core/CultureText.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"

namespace Game {

namespace {

// The keys of one record; a missing record or row sorts after every record with a row.
struct Keys {
    // 0 with a row, 1 for a record without one, 2 for a null record. The other defaults are what a
    // record without a row keeps.
    int missing = 1;
    int sortIndex = INT_MAX;
    int quality = 0;
    int type = INT_MAX;
    std::string id;
};

Keys KeysOf(const std::shared_ptr<ItemData>& item) {
    Keys keys;
    if (!item) {
        keys.missing = 2;
        return keys;
    }
    // Set before the row is looked up, so records without a row still sort among themselves by id.
    keys.id = item->StaticID();
    if (const auto row = item->ItemStaticData()) {
        keys.missing = 0;
        keys.sortIndex = row->SortIndex();
        keys.quality = row->Color;
        keys.type = row->TYPE;
    }
    return keys;
}

bool TypedBefore(const std::shared_ptr<ItemData>& a, const std::shared_ptr<ItemData>& b, bool higherQualityFirst) {
    const Keys ka = KeysOf(a);
    const Keys kb = KeysOf(b);
    // Negating turns the ascending comparison around: qualities 3 and 5 become -3 and -5, and 5
    // comes first.
    const int qa = higherQualityFirst ? -ka.quality : ka.quality;
    const int qb = higherQualityFirst ? -kb.quality : kb.quality;
    return std::tie(ka.missing, ka.sortIndex, qa, ka.type, ka.id) <
           std::tie(kb.missing, kb.sortIndex, qb, kb.type, kb.id);
}

bool QualityBefore(const std::shared_ptr<ItemData>& a, const std::shared_ptr<ItemData>& b, bool higherQualityFirst) {
    const Keys ka = KeysOf(a);
    const Keys kb = KeysOf(b);
    const int qa = higherQualityFirst ? -ka.quality : ka.quality;
    const int qb = higherQualityFirst ? -kb.quality : kb.quality;
    // Only a null record is held at the end here; a record without a row takes part with quality
    // 0.
    const int ma = ka.missing == 2 ? 1 : 0;
    const int mb = kb.missing == 2 ? 1 : 0;
    if (std::tie(ma, qa) != std::tie(mb, qb)) return std::tie(ma, qa) < std::tie(mb, qb);
    // Equal quality: by static id in culture-aware order, as the popup lists them.
    return CultureText::Less(ka.id, kb.id);
}

} // namespace

bool ItemOrder::ListBefore(const std::shared_ptr<ItemData>& a, const std::shared_ptr<ItemData>& b) {
    return TypedBefore(a, b, true);
}

bool ItemOrder::SelectBefore(const std::shared_ptr<ItemData>& a, const std::shared_ptr<ItemData>& b) {
    return TypedBefore(a, b, false);
}

bool ItemOrder::RewardMoneyBefore(const std::shared_ptr<ItemData>& a, const std::shared_ptr<ItemData>& b) {
    return QualityBefore(a, b, true);
}

bool ItemOrder::RewardOtherBefore(const std::shared_ptr<ItemData>& a, const std::shared_ptr<ItemData>& b) {
    return QualityBefore(a, b, false);
}

void ItemOrder::SortList(ItemList& items) {
    std::stable_sort(items.begin(), items.end(), &ItemOrder::ListBefore);
}

void ItemOrder::SortSelect(ItemList& items) {
    std::stable_sort(items.begin(), items.end(), &ItemOrder::SelectBefore);
}

ItemOrder::ItemList ItemOrder::RewardOrder(const ItemList& items) {
    ItemList money;
    ItemList rest;
    for (const auto& item : items) {
        // Needed before the next line, which calls into the item.
        if (!item) continue;
        (item->IsMoneyOrGold() ? money : rest).push_back(item);
    }
    std::stable_sort(money.begin(), money.end(), &ItemOrder::RewardMoneyBefore);
    std::stable_sort(rest.begin(), rest.end(), &ItemOrder::RewardOtherBefore);
    // Money of quality 2 and 4 with others of 5 and 1 comes out as 4, 2, 1, 5.
    money.insert(money.end(), rest.begin(), rest.end());
    return money;
}

} // namespace Game
