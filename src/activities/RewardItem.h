#pragma once

#include <string>

#include "engine/reflect/Reflect.h"

namespace Game {

// A reward row of the server-table events: an item id, a count and an optional picture path of its own.
class RewardItem {
public:
    std::string ID;
    int Count = 0;
    std::string Icon;

    // The row's own picture when set, else the item's picture (empty for an unknown item).
    std::string IconFullName() const;
};
ENG_RECORD(RewardItem, ENG_FIELD(ID), ENG_FIELD(Count), ENG_FIELD(Icon))

} // namespace Game
