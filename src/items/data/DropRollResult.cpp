/*
 * Collects rolled amounts per item, either merged or as separate counts, and rolls single amounts.
 * Entries sit in a vector searched from the front, which keeps the order of first appearance that
 * a hash map would lose.
 */
#include "items/data/DropRollResult.h"

#include <algorithm>
#include <limits>

#include "character/data/SharedServices.h"
#include "engine/base/Log.h"

namespace Game {

void DropRollResult::Add(const std::string& itemId, int amount, bool merge) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == itemId; });
    if (it == entries_.end()) {
        entries_.emplace_back(itemId, std::vector<int>{});
        it = std::prev(entries_.end());
    }
    auto& counts = it->second;
    // With counts {5, 2}, adding 3 gives {8, 2} when merging and {5, 2, 3} when not. A new item
    // gets its amount as first count in both modes.
    if (counts.empty() || !merge) {
        counts.push_back(amount);
    } else {
        // Saturating: a table cannot overflow a count into a negative one.
        const long long sum = static_cast<long long>(counts.front()) + amount;
        counts.front() = static_cast<int>(
            std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    }
}

const std::vector<int>* DropRollResult::Find(const std::string& itemId) const {
    const auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == itemId; });
    // The pointer leads into entries_, so adding a new item afterwards can make it invalid.
    return it == entries_.end() ? nullptr : &it->second;
}

void DropRollResult::AddAmount(DropAmounts& amounts, const std::string& itemId, int amount) {
    auto it = std::find_if(amounts.begin(), amounts.end(), [&](const auto& e) { return e.first == itemId; });
    if (it == amounts.end()) {
        amounts.emplace_back(itemId, amount);
    } else {
        const long long sum = static_cast<long long>(it->second) + amount;
        it->second = static_cast<int>(
            std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    }
}

int DropRollResult::RollAmount(int min, int max, std::string_view where) {
    if (max < min) {
        eng::log::Error("{}: highest amount {} is below lowest amount {}; the lowest is given", where, max, min);
        // Returning before the draw means such a row does not advance the shared generator.
        return min;
    }
    return SharedServices::RandomIntInclusive(min, max);
}

} // namespace Game
