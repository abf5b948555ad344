#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace Game {

class ItemData;

// Picked material items and how many of each, in the order they were picked.
using RuneMaterialMap = std::vector<std::pair<std::shared_ptr<ItemData>, int>>;

} // namespace Game
