#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Game {

// Item id to one amount, keys in order of first appearance.
using DropAmounts = std::vector<std::pair<std::string, int>>;

// The result of a drop roll: item id to a list of counts, keys in order of first appearance. With merge on an
// amount is added onto the item's first count; with merge off it becomes a count of its own.
class DropRollResult {
public:
    using Entry = std::pair<std::string, std::vector<int>>;

    void Add(const std::string& itemId, int amount, bool merge);
    // The counts of an item, or null when it was not rolled.
    const std::vector<int>* Find(const std::string& itemId) const;
    const std::vector<Entry>& Entries() const { return entries_; }
    // The entries for raising counts in place (extra-drop events); adding or removing entries goes through Add.
    std::vector<Entry>& Entries() { return entries_; }
    bool Empty() const { return entries_.empty(); }
    std::size_t Size() const { return entries_.size(); }

    // Sums an amount into the item's entry.
    static void AddAmount(DropAmounts& amounts, const std::string& itemId, int amount);
    // An amount uniform in min..max inclusive from the shared generator. A row whose highest amount is below its
    // lowest gives its lowest, without a draw, and is logged (`where` names the table and row).
    static int RollAmount(int min, int max, std::string_view where);

private:
    std::vector<Entry> entries_;
};

} // namespace Game
