#pragma once

#include <map>
#include <string>

#include "engine/reflect/Reflect.h"
#include "items/data/CreateItemResult.h"

namespace Game {

// The reply of a list break: what the server consumed (unique id to count) and the reward body.
class ItemBreakResult {
public:
    std::map<std::string, int> CostItemInfo;
    Game::CreateItemResult CreateItemResult;
};

ENG_RECORD(ItemBreakResult, ENG_FIELD(CostItemInfo), ENG_FIELD(CreateItemResult))

} // namespace Game
