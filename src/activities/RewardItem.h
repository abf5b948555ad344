#pragma once

#include <string>

#include "engine/reflect/Reflect.h"

namespace Game {

// A reward row of the server-table events: an item id, a count, an optional picture path of its own and the row's
// number in its table (claims and records name it).
class RewardItem {
public:
    std::string ID;
    int Count = 0;
    std::string Icon;
    int IndexID = 0;

    // The row's own picture when set, else the item's picture (empty for an unknown item).
    std::string IconFullName() const;
};
ENG_RECORD_DECLARE(RewardItem)

} // namespace Game
