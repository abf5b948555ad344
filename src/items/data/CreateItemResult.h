#pragma once

#include <memory>
#include <vector>

#include "engine/reflect/Reflect.h"
#include "items/data/ItemData.h"

namespace Game {

// The reward body of server replies: the reward lines, empty by default. Reply records of other subsystems embed
// it or carry an item list of the same shape; either way it is applied with ItemManager::ProcessCreateItemResult.
class CreateItemResult {
public:
    std::vector<std::shared_ptr<ItemData>> Items;
};

ENG_RECORD(CreateItemResult, ENG_FIELD(Items))

} // namespace Game
