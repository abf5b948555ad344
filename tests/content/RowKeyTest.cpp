#include "content/RowKey.h"

#include <gtest/gtest.h>

#include <string>

namespace Game {
namespace {

// Every length from empty past the word compare, a difference put at each byte in turn: only the same text is
// the same key, whichever word the difference falls in (the two words overlap for lengths between their sizes).
TEST(RowKeyTest, OnlyTheSameTextIsTheSameKeyAtEveryLengthAndPlace) {
    for (std::size_t n = 0; n <= 20; ++n) {
        std::string key;
        for (std::size_t i = 0; i < n; ++i)
            key += static_cast<char>('A' + i);
        const std::string same = key;
        EXPECT_TRUE(SameRowKey(key, same)) << n;
        EXPECT_FALSE(SameRowKey(key, key + "X")) << n;
        for (std::size_t at = 0; at < n; ++at) {
            std::string other = key;
            other[at] = '#';
            EXPECT_FALSE(SameRowKey(key, other)) << "length " << n << ", byte " << at;
        }
    }
}

} // namespace
} // namespace Game
