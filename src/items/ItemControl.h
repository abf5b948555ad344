#pragma once

#include <memory>

namespace Game {

class ItemData;
class ItemInfoViews;

// Opens the information view that fits an item.
class ItemControl {
public:
    // Treasure box: its drop preview when its Value is a drop id, else nothing; skill item: the skill view;
    // equipment: the equipment view; anything else (runes included): the plain item view.
    static void ShowItemInfo(const std::shared_ptr<ItemData>& item);

    // The views ShowItemInfo opens; null restores the logging stand-in.
    static void SetViews(std::shared_ptr<ItemInfoViews> views);
};

} // namespace Game
