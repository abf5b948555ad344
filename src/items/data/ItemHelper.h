#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Game {

class ItemData;

// Inventory queries by type, role and equipment part over the account's items, in inventory order.
class ItemHelper {
public:
    using ItemList = std::vector<std::shared_ptr<ItemData>>;

    // Reads the account's item list (AccountData.Items); the list must outlive the helper.
    explicit ItemHelper(const ItemList& accountItems) : items_(accountItems) {}

    // The rarity badge of an item colour (N, R, SR, SSR for colours 1 to 4); empty for a colour without one.
    static std::string RarityBadgePath(int colour);
    // Keys 1 to 8 and 20, every value null; the type is not used.
    static std::map<int, std::shared_ptr<ItemData>> CreateAllEquipPartMap(int type);
    // The reward lines merged by item: a later line of a stackable item adds its count (clamped to int) to the
    // first line of that item. The merged lines are copies; the given records are never changed.
    static ItemList MergeRewardLines(const ItemList& items);
    ItemList GetItemsByType(int type) const;
    ItemList GetEquipItemsByRole(const std::string& roleId, int type) const;
    // The role's item of that type per part; a later item of the same part replaces an earlier one.
    std::map<int, std::shared_ptr<ItemData>> GetRoleEquipPartMap(const std::string& roleId, int type) const;

private:
    const ItemList& items_;
};

} // namespace Game
