#pragma once

#include <memory>
#include <vector>

namespace Game {

class ItemData;

// What the mail screens show after a receive: the reward popup with the items and, once it closes, the roles new
// to the account. Nothing for a receive without items.
class MailRewardShow {
public:
    using ItemList = std::vector<std::shared_ptr<ItemData>>;
    static void Show(const ItemList& items, ItemList newRoles);
};

} // namespace Game
