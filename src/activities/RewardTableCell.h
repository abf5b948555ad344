#pragma once

#include <string>

namespace eng {
class GameObject;
}

namespace Game {

// Shows row `index` of the current account's reward table `tableId` (BusinessActivityManager's) in the cell's item
// icon, a tap on which opens the item's information. A table not held, an index out of it or a cell without an
// icon does nothing.
void ShowRewardTableRow(eng::GameObject& cell, const std::string& tableId, int index);

} // namespace Game
