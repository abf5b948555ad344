/*
 * Exercises a fixed-size ring that keeps the last N items and iterates from oldest to latest.
 * Items enter either by push_back or by filling the slot that AddSlot hands out, and both ways
 * drop the oldest once the ring is full. The tests compare the contents after each step, then
 * check when dropped items are really released.
 */
#include "engine/base/LatestItems.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace eng {
namespace {

// Copies through the iterators, so the result also proves their order; the capacity is deduced
// from the argument.
template <class T, std::size_t N> std::vector<T> Items(const LatestItems<T, N>& items) {
    return {items.begin(), items.end()};
}

TEST(LatestItemsTest, KeepsTheLatestOldestFirstAcrossManyWraps) {
    LatestItems<int, 3> items;
    EXPECT_TRUE(items.empty());
    struct Step {
        int added;
        std::vector<int> kept;
    };
    // With room for three, adding 4 pushes out 1 and leaves 2, 3, 4. Seven additions pass the end
    // of the storage twice.
    for (const Step& s : std::vector<Step>{
             {1, {1}}, {2, {1, 2}}, {3, {1, 2, 3}}, {4, {2, 3, 4}}, {5, {3, 4, 5}}, {6, {4, 5, 6}}, {7, {5, 6, 7}}}) {
        items.push_back(s.added);
        ASSERT_EQ(Items(items), s.kept) << "after " << s.added;
        EXPECT_EQ(items.front(), s.kept.front());
        EXPECT_EQ(items.back(), s.added);
        // The distance is the number of items held, which is below the capacity for the first two
        // steps.
        EXPECT_EQ(items.end() - items.begin(), static_cast<std::ptrdiff_t>(s.kept.size()));
    }
}

TEST(LatestItemsTest, AnOverwrittenItemIsReleasedAndClearReleasesTheRest) {
    auto first = std::make_shared<std::string>("first");
    auto second = std::make_shared<std::string>("second");
    LatestItems<std::shared_ptr<std::string>, 1> items;
    items.push_back(first);
    items.push_back(second);
    // A count of one means that only the local pointer is left.
    EXPECT_EQ(first.use_count(), 1) << "the replaced item is not held";
    EXPECT_EQ(items.size(), 1u);
    EXPECT_EQ(*items[0], "second");
    items.clear();
    EXPECT_TRUE(items.empty());
    // Clearing must let go of the stored pointer, not merely set the size to zero.
    EXPECT_EQ(second.use_count(), 1);
}

TEST(LatestItemsTest, ASlotFilledInPlaceIsTheLatestAndOnceFullWasTheOldest) {
    LatestItems<std::string, 2> items;
    struct Step {
        const char* added;
        const char* slotHeld; // what the given slot held before it was filled
        std::vector<std::string> kept;
    };
    for (const Step& s : std::vector<Step>{{"a", "", {"a"}},
                                           {"b", "", {"a", "b"}},
                                           {"c", "a", {"b", "c"}},
                                           {"d", "b", {"c", "d"}},
                                           {"e", "c", {"d", "e"}}}) {
        // A reused slot still has its old content, so the caller must overwrite it: with room for
        // two, the slot for "c" still reads "a". This lets an item's storage be used again.
        std::string& slot = items.AddSlot();
        EXPECT_EQ(slot, s.slotHeld) << "before " << s.added;
        slot = s.added;
        ASSERT_EQ(Items(items), s.kept) << "after " << s.added;
        EXPECT_EQ(&items.back(), &slot);
    }
    items.clear();
    // Without a reset in clear, "d" or "e" would show up here.
    EXPECT_EQ(items.AddSlot(), "") << "a cleared ring gives default slots";
    EXPECT_EQ(items.size(), 1u);
}

} // namespace
} // namespace eng
