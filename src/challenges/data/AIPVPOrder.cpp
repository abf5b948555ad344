/*
 * Builds a fighting order and answers lookups in it.
 */
#include "challenges/data/AIPVPOrder.h"

#include <algorithm>
#include <cstddef>

namespace Game {

ENG_RECORD_DEFINE(AIPVPOrder, ENG_FIELD(Order))

AIPVPOrder::AIPVPOrder(int roleCount) {
    // The member's default list is already in place here; without the clear, a count of 2 would
    // give 0, 1, 2, 3, 0, 1.
    Order.clear();
    for (int id = 0; id < roleCount; ++id)
        Order.push_back(id);
}

int AIPVPOrder::GetIndex(int position) const {
    if (position < 0 || static_cast<std::size_t>(position) >= Order.size()) return -1;
    return Order[static_cast<std::size_t>(position)];
}

bool AIPVPOrder::Contains(int roleId) const {
    return std::find(Order.begin(), Order.end(), roleId) != Order.end();
}

} // namespace Game
