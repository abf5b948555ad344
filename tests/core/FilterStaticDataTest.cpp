/*
 * Checks the two sides of FilterStaticData: FilterChange replaces banned words with stars and
 * minds case, while FilterCheck refuses a text that contains one in whatever case. Each test first
 * loads its own word table, since the list is shared static state that a forced load replaces. The
 * last test reaches the same words through NameFilterStaticData.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/data/FilterStaticData.h"
#include "core/data/NameFilterStaticData.h"
#include "support/client/ClientTest.h"

namespace {

using Game::FilterStaticData;

class FilterStaticDataTest : public gc_test::ClientTest {
protected:
    static void Words(const std::string& rows) { FilterStaticData::InitStaticData("ID,Word\n" + rows, true); }
};

struct MaskCase {
    const char* name;
    const char* rows;
    const char* text;
    const char* masked;
    bool passes;
};
class FilterMaskTest : public FilterStaticDataTest, public ::testing::WithParamInterface<MaskCase> {};

// Words are masked one after another on the text so far. With ba listed before bad, xbadx becomes
// x**dx, in which bad is no longer found; with bad first it becomes x***x.
TEST_P(FilterMaskTest, MasksInListOrderOnTheMaskedTextAndChecksIgnoringCase) {
    const auto& param = GetParam();
    Words(param.rows);
    EXPECT_EQ(FilterStaticData::FilterChange(param.text), param.masked);
    EXPECT_EQ(FilterStaticData::FilterCheck(param.text), param.passes);
}

// Stars count UTF-16 units and not bytes: the accented word has five UTF-8 bytes but gives three
// stars. An empty word matches nothing.
INSTANTIATE_TEST_SUITE_P(
    Words, FilterMaskTest,
    ::testing::Values(MaskCase{"LongerFirst", "1,bad\n2,ba\n", "xbadx", "x***x", false},
                      MaskCase{"ShorterFirst", "1,ba\n2,bad\n", "xbadx", "x**dx", false},
                      MaskCase{"MaskingMindsCase", "1,bad\n", "BAD", "BAD", false},
                      MaskCase{"EveryOccurrence", "1,ab\n", "abcabab", "**c****", false},
                      MaskCase{"TwoWordsApart", "1,bad\n", "bad bad", "*** ***", false},
                      MaskCase{"UpperCaseWordExactly", "1,BaD\n", "BaD", "***", false},
                      MaskCase{"UpperCaseWordInsideOtherCase", "1,BaD\n", "a bad day", "a bad day", false},
                      MaskCase{"EmptyWordAlone", "1,\n", "anything", "anything", true},
                      MaskCase{"StarsPerUtf16Unit", "1,\xC3\xA9t\xC3\xA9\n", "\xC3\xA9t\xC3\xA9!", "***!", false},
                      MaskCase{"CleanText", "1,bad\n2,\n", "good", "good", true},
                      MaskCase{"NoTable", "", "bad", "bad", true}),
    [](const auto& row) { return std::string(row.param.name); });

// Without the force flag the second table is dropped, so ugly still passes and the count stays 2,
// one entry for each of the equal rows.
TEST_F(FilterStaticDataTest, AnUnforcedLoadKeepsTheWordsAndDuplicatesStayListed) {
    Words("1,bad\n2,bad\n");
    EXPECT_EQ(FilterStaticData::FilterStringList().size(), 2u);
    FilterStaticData::InitStaticData("ID,Word\n1,ugly\n", false);
    EXPECT_EQ(FilterStaticData::FilterStringList().size(), 2u);
    EXPECT_TRUE(FilterStaticData::FilterCheck("ugly"));
    EXPECT_EQ(FilterStaticData::GetFilterStar(""), "");
}

// The name table is empty, so the refusal of xcheatx has to come from the banned word Cheat, found
// inside the name regardless of case.
TEST_F(FilterStaticDataTest, ANameThatPassesTheNameRulesMustPassTheBannedWordsToo) {
    Game::NameFilterStaticData::InitStaticData("ID,Word\n", true);
    Words("1,Cheat\n");
    EXPECT_TRUE(Game::NameFilterStaticData::FilterCheck("Fern"));
    EXPECT_FALSE(Game::NameFilterStaticData::FilterCheck("xcheatx"));
}

} // namespace
