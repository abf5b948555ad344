#pragma once

#include <string>

namespace eng {
class GameObject;
}

namespace Game {

class BusinessActivityManager;

// Shows row `index` of the reward table `tableId` that the account's `activities` hold in the cell's item icon, a
// tap on which opens the item's information. No manager (no account), a table not held, an index out of it or a
// cell without an icon does nothing.
void ShowRewardTableRow(eng::GameObject& cell, const BusinessActivityManager* activities, const std::string& tableId,
                        int index);

} // namespace Game
