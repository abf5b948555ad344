/*
 * Checks a set of bit indices that is held as bytes and exchanged as Base64 text. Bits go in
 * through SetIndex and ResetIndex, come out as text through BitString, and are read back with
 * IsContainIndex from an object built from that text. Index i lives in byte i / 8 at bit i % 8,
 * and the bytes grow as higher indices are written.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/BaseBitData.h"
#include "engine/base/Log.h"

using Game::BaseBitData;

namespace {

TEST(BaseBitDataTest, WritesBitsIntoBytesLowestBitFirst) {
    BaseBitData bits;
    bits.SetIndex(1);
    bits.SetIndex(9);
    EXPECT_EQ(bits.Bytes, (std::vector<std::uint8_t>{0x02, 0x02}));
    EXPECT_EQ(bits.BitString(), "AgI=");

    BaseBitData full;
    for (int i = 0; i < 8; ++i) {
        full.SetIndex(i);
    }
    EXPECT_EQ(full.BitString(), "/w==");
    EXPECT_EQ(BaseBitData().BitString(), "");
}

TEST(BaseBitDataTest, ReadsBackTheBitsOfItsOwnText) {
    BaseBitData bits;
    // 23 and 24 sit on either side of a byte boundary; 100 needs 13 bytes, so the loop up to 119
    // also reads past the end.
    for (int i : {0, 5, 23, 24, 100}) {
        bits.SetIndex(i);
    }
    const BaseBitData copy(bits.BitString());
    for (int i = 0; i < 120; ++i) {
        const bool expected = i == 0 || i == 5 || i == 23 || i == 24 || i == 100;
        EXPECT_EQ(copy.IsContainIndex(i), expected) << i;
    }
}

TEST(BaseBitDataTest, ReadsBitsBeyondTheEndAndNegativeBitsAsClear) {
    const BaseBitData bits("AgI=");
    EXPECT_TRUE(bits.IsContainIndex(9));
    // The text holds two bytes, so 15 is the last stored index and 16 the first beyond it.
    EXPECT_FALSE(bits.IsContainIndex(16));
    EXPECT_FALSE(bits.IsContainIndex(1'000'000));
    EXPECT_FALSE(bits.IsContainIndex(-1));
}

TEST(BaseBitDataTest, ClearingABitBeyondTheEndLengthensTheText) {
    BaseBitData bits;
    // Index 20 falls in byte 2, so three zero bytes are stored even though no bit is set.
    bits.ResetIndex(20);
    EXPECT_EQ(bits.Bytes.size(), 3u);
    EXPECT_EQ(bits.BitString(), "AAAA");

    BaseBitData set("AgI=");
    set.ResetIndex(9);
    EXPECT_FALSE(set.IsContainIndex(9));
    EXPECT_TRUE(set.IsContainIndex(1));
}

TEST(BaseBitDataTest, IgnoresNegativeAndHugeIndices) {
    BaseBitData bits;
    bits.SetIndex(-3);
    bits.ResetIndex(-3);
    EXPECT_TRUE(bits.Bytes.empty());

    eng::log::Capture log;
    // MaxIndex is an exclusive limit: the index equal to it is already refused, with an error and
    // without allocating.
    bits.SetIndex(BaseBitData::MaxIndex);
    EXPECT_TRUE(bits.Bytes.empty());
    EXPECT_TRUE(log.HasError("beyond the limit"));
}

class DecodesInvalidBase64AsEmpty : public ::testing::TestWithParam<const char*> {};

TEST_P(DecodesInvalidBase64AsEmpty, WithoutAnError) {
    eng::log::Capture log;
    // Starting with two bytes shows that a failed decode drops the old content instead of keeping
    // it.
    BaseBitData bits("AgI=");
    bits.SetBitString(GetParam());
    EXPECT_TRUE(bits.Bytes.empty());
    EXPECT_EQ(bits.BitString(), "");
    EXPECT_EQ(log.Count(eng::log::Level::Error), 0u);
}

INSTANTIATE_TEST_SUITE_P(Texts, DecodesInvalidBase64AsEmpty,
                         ::testing::Values("", "AgI", "A===", "AB=C", "AA==AAAA", "!!!!", "Ag-_", "AgI=\x01"));

TEST(BaseBitDataTest, SkipsBlanksAndLineBreaksInBase64) {
    const BaseBitData bits("Ag\r\nI =");
    EXPECT_EQ(bits.Bytes, (std::vector<std::uint8_t>{0x02, 0x02}));
}

} // namespace
