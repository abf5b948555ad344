#pragma once

#include <memory>

namespace Game {

class ItemData;

// Opens the information view that fits an item, through the ItemInfoViews service.
class ItemControl {
public:
    // Treasure box: its drop preview when its Value is a drop id, else nothing; skill item: the skill view;
    // equipment: the equipment view; anything else (runes included): the plain item view.
    static void ShowItemInfo(const std::shared_ptr<ItemData>& item);
};

} // namespace Game
