/*
 * Checks TextFormat::TryFormat with tables of format, arguments and expected text. One
 * parameterised suite covers formats that must give a text and is instantiated twice, for standard
 * forms and for custom patterns. A second suite covers formats that must be refused with a reason.
 * A new case is one more table row; the test bodies stay as they are.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/TextFormat.h"

using Game::FormatArg;
using Game::TextFormat;

namespace {

// The rejecting suite uses the same type but leaves expected empty and does not read it.
struct FormatCase {
    std::string format;
    std::vector<FormatArg> args;
    std::string expected;
};

// Some custom pattern rows need a second look. 2.675 has no exact 64-bit form and is stored
// slightly low, yet "0.00" gives 2.68, because the value is first taken to 15 digits and then the
// tie goes away from zero. In "0-0" digits fill from the right and the first placeholder takes the
// surplus, so 1234 becomes 123-4. "#.##" prints no zeros it can drop, so 0.001 gives an empty
// text, which still counts as success.
class FormatsHoles : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatsHoles, FillsEachHoleFromItsArgument) {
    const auto& c = GetParam();
    const auto text = TextFormat::TryFormat(c.format, c.args);
    // ASSERT rather than EXPECT, because the next line dereferences the optional.
    ASSERT_TRUE(text.has_value()) << c.format;
    EXPECT_EQ(*text, c.expected) << c.format;
}

// In D2 the sign does not count towards the width, so -1 becomes -01 while -30 stays as it is.
// 12345678.0f has eight digits, one more than a 32-bit float shows, so it turns to exponent form.
// A positive width such as {0,4} pads on the left and a negative one on the right. A number format
// on a text argument is ignored: D2 leaves "text" unchanged.
INSTANTIATE_TEST_SUITE_P(Cases, FormatsHoles,
                         ::testing::Values(FormatCase{"{1} beats {0}", {"B", "A"}, "A beats B"},
                                           FormatCase{"{0}{0}", {7}, "77"}, FormatCase{"{{0}} is {0}", {3}, "{0} is 3"},
                                           FormatCase{"}}{{", {}, "}{"}, FormatCase{"{0:D2}:{1:D2}", {5, 7}, "05:07"},
                                           FormatCase{"{0:D2}:{1:D2}", {-1, -30}, "-01:-30"},
                                           FormatCase{"{0:D3}", {1234}, "1234"}, FormatCase{"{0:X4}", {255}, "00FF"},
                                           FormatCase{"{0}", {2.7f}, "2.7"}, FormatCase{"{0}", {10050.0f}, "10050"},
                                           FormatCase{"{0}", {12345678.0f}, "1.234568E+07"},
                                           FormatCase{"{0}", {0.1}, "0.1"}, FormatCase{"{0:F2}", {3.14159}, "3.14"},
                                           FormatCase{"{0:N0}", {1234567}, "1,234,567"},
                                           FormatCase{"{0:P0}", {0.25}, "25 %"}, FormatCase{"{0:0.0}", {2.26}, "2.3"},
                                           FormatCase{"{0:#,##0}", {-1234567}, "-1,234,567"},
                                           FormatCase{"[{0,4}|{1,-4}]", {"ab", "cd"}, "[  ab|cd  ]"},
                                           FormatCase{"{0:D2}", {"text"}, "text"}, FormatCase{"{0}", {true}, "True"}));

// Custom patterns: literal characters stay in place, ties round away from zero on the digits the value's kind
// carries (7 for a 32-bit float, 15 for a 64-bit one), '%' multiplies by 100 where it stands.
INSTANTIATE_TEST_SUITE_P(
    CustomPatterns, FormatsHoles,
    ::testing::Values(FormatCase{"{0:0 }%", {25.0f}, "25 %"}, FormatCase{"{0:0 }%", {12.5f}, "13 %"},
                      FormatCase{"{0:0 }%", {-12.5}, "-13 %"}, FormatCase{"{0:0}", {0.5}, "1"},
                      FormatCase{"{0:0.00}", {2.675}, "2.68"}, FormatCase{"{0:0.0}", {0.05f}, "0.1"},
                      FormatCase{"{0:#0.0}", {5.0f}, "5.0"}, FormatCase{"{0:#0.00}", {0.994}, "0.99"},
                      FormatCase{"{0:#0.00}", {9.995}, "10.00"}, FormatCase{"{0:#.##}", {0.001}, ""},
                      FormatCase{"{0:0.0%}", {0.1234f}, "12.3%"}, FormatCase{"{0:0}", {-0.4}, "0"},
                      FormatCase{"{0:'x'0'y'}", {7}, "x7y"}, FormatCase{"{0:\\#0}", {7}, "#7"},
                      FormatCase{"{0:0-0}", {1234}, "123-4"}, FormatCase{"{0:00}", {7}, "07"},
                      FormatCase{"{0:#,##0.0}", {1234567.25}, "1,234,567.3"},
                      FormatCase{"{0:0}", {12345678901234567LL}, "12345678901234567"}));

class RejectsBadFormats : public ::testing::TestWithParam<FormatCase> {};

TEST_P(RejectsBadFormats, GivesNoTextAndAReason) {
    const auto& c = GetParam();
    std::string error;
    // Failure has two parts: no text is returned, and the caller's error string is filled so the
    // bad format can be reported.
    EXPECT_FALSE(TextFormat::TryFormat(c.format, c.args, &error).has_value()) << c.format;
    EXPECT_FALSE(error.empty()) << c.format;
}

// The rows cover an index with no argument, unclosed or stray braces, holes without a number, and
// number formats that do not fit. D2 is refused for 1.5f because it takes whole numbers only,
// although a text argument lets it pass. Patterns with sections, exponents, an open quote or bare
// letters are refused rather than printed in part.
INSTANTIATE_TEST_SUITE_P(Cases, RejectsBadFormats,
                         ::testing::Values(FormatCase{"{1}", {1}, ""}, FormatCase{"{0", {1}, ""},
                                           FormatCase{"a } b", {}, ""}, FormatCase{"{x}", {1}, ""},
                                           FormatCase{"{}", {1}, ""}, FormatCase{"{0,}", {1}, ""},
                                           FormatCase{"{0:D2}", {1.5f}, ""}, FormatCase{"{0:Q}", {1}, ""},
                                           FormatCase{"{0:0;0}", {1}, ""}, FormatCase{"{0:0E+0}", {1.5}, ""},
                                           FormatCase{"{0:'0}", {1}, ""}, FormatCase{"{0:ab c}", {1}, ""}));

} // namespace
