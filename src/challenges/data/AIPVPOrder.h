#pragma once

#include <vector>

#include "engine/reflect/Reflect.h"

namespace Game {

// The order in which one side's roles fight: role ids (the account's role-map keys, as numbers) in fighting order.
class AIPVPOrder {
public:
    static constexpr const char* OrderKey = "Order";

    AIPVPOrder() = default;
    // [0, 1, ..., roleCount - 1]; empty for a count below 1.
    explicit AIPVPOrder(int roleCount);

    std::vector<int> Order{0, 1, 2, 3};

    // Replaces the list by the other order's entries.
    void Copy(const AIPVPOrder& other) { Order = other.Order; }
    // The entry at `position`, or -1 when the position is outside the list.
    int GetIndex(int position) const;
    // Same count and the same entry at every position.
    bool IsSame(const AIPVPOrder& other) const { return Order == other.Order; }
    // Whether the list holds the role id.
    bool Contains(int roleId) const;
};

ENG_RECORD_DECLARE(AIPVPOrder)

} // namespace Game
