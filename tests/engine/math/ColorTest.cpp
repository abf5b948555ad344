/*
 * Checks that Color reads and writes HTML hex text and blends colours. Tables feed the parser
 * well-formed and malformed text, and the remaining tests cover writing text, clamping and the
 * default value.
 */
#include "engine/math/Color.h"

#include <gtest/gtest.h>

#include <string>

namespace eng {
namespace {

struct HexCase {
    std::string text;
    Color expected;
};

class ColorParseTest : public ::testing::TestWithParam<HexCase> {};

TEST_P(ColorParseTest, ReadsHtmlHexColours) {
    Color parsed;
    ASSERT_TRUE(Color::TryParseHtmlString(GetParam().text, parsed));
    EXPECT_EQ(parsed, GetParam().expected);
}

// Six digits give an opaque colour and eight carry alpha last, so 80 is 128 / 255. Letter case
// doesn't matter.
INSTANTIATE_TEST_SUITE_P(Table, ColorParseTest,
                         ::testing::Values(HexCase{"#FF0000", Color::red}, HexCase{"#00ff00", Color::green},
                                           HexCase{"#0000FF80", Color{0, 0, 1, 128.0f / 255.0f}},
                                           HexCase{"#FFFFFF00", Color{1, 1, 1, 0}},
                                           HexCase{"#336699", Color::FromBytes(0x33, 0x66, 0x99)}));

class ColorRejectTest : public ::testing::TestWithParam<std::string> {};

TEST_P(ColorRejectTest, RejectsMalformedTextAndLeavesTheColourAlone) {
    // Starts from a colour that no row describes, so a partial write before the failure would
    // show.
    Color parsed = Color::cyan;
    EXPECT_FALSE(Color::TryParseHtmlString(GetParam(), parsed));
    EXPECT_EQ(parsed, Color::cyan);
}

INSTANTIATE_TEST_SUITE_P(Table, ColorRejectTest,
                         ::testing::Values("", "#", "FF0000", "#FF000", "#FF00000", "#GG0000", "#FF0000FF0",
                                           "#12 456"));

TEST(ColorTest, HexTextRoundTrips) {
    const Color c = Color::FromBytes(0x12, 0xAB, 0x00, 0x7F);
    EXPECT_EQ(c.ToHexRGBA(), "12AB007F");
    EXPECT_EQ(c.ToHexRGB(), "12AB00");
    Color back;
    ASSERT_TRUE(Color::TryParseHtmlString("#" + c.ToHexRGBA(), back));
    EXPECT_EQ(back, c);
    // Out-of-range channels are clamped: 2 becomes FF and -1 becomes 00. 0.5 * 255 = 127.5 rounds
    // up to 128, which is 80 in hex.
    EXPECT_EQ((Color{2.0f, -1.0f, 0.5f, 1.0f}).ToHexRGB(), "FF0080");
}

TEST(ColorTest, LerpClampsAndDefaultIsTransparent) {
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, 0.5f), (Color{0.5f, 0.5f, 0.5f, 1.0f}));
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, 2.0f), Color::white);
    EXPECT_EQ(Color{}, Color::clear);
    EXPECT_EQ(Color::Opaque(1, 0, 0), Color::red);
}

} // namespace
} // namespace eng
