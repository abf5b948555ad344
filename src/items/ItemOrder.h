#pragma once

#include <memory>
#include <vector>

namespace Game {

class ItemData;

// The orders item screens list items in. Each is a strict weak order over every pair of records (missing
// records and records without an item row included), so sorting with it is well defined; callers sort stably so
// that records equal in every key keep their given order. Missing records and records without a row go last.
class ItemOrder {
public:
    using ItemList = std::vector<std::shared_ptr<ItemData>>;

    // Item lists: smaller type sort index first, then higher quality first, then type, then static id.
    static bool ListBefore(const std::shared_ptr<ItemData>& a, const std::shared_ptr<ItemData>& b);
    // The picker: smaller type sort index first, then lower quality first, then type, then static id.
    static bool SelectBefore(const std::shared_ptr<ItemData>& a, const std::shared_ptr<ItemData>& b);
    // The reward popup's money and premium currency: higher quality first, then static id (culture-aware order,
    // CultureText).
    static bool RewardMoneyBefore(const std::shared_ptr<ItemData>& a, const std::shared_ptr<ItemData>& b);
    // The reward popup's other items: lower quality first, then static id (culture-aware order).
    static bool RewardOtherBefore(const std::shared_ptr<ItemData>& a, const std::shared_ptr<ItemData>& b);

    static void SortList(ItemList& items);
    static void SortSelect(ItemList& items);
    // Money and premium currency (higher quality first) followed by the rest (lower quality first); missing
    // records are dropped.
    static ItemList RewardOrder(const ItemList& items);
};

} // namespace Game
