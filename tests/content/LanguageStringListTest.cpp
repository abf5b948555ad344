#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/LanguageStringList.h"
#include "net/json/JsonSerializer.h"

using Game::Languages;
using Game::LanguageString;
using Game::LanguageStringList;

namespace {

LanguageStringList Make(std::vector<LanguageString> entries) {
    LanguageStringList list;
    list.ValueList = std::move(entries);
    return list;
}

struct ValueCase {
    const char* name;
    std::vector<LanguageString> entries;
    const char* asked;
    const char* expected;
};

class LanguageStringListValueTest : public ::testing::TestWithParam<ValueCase> {};

TEST_P(LanguageStringListValueTest, PicksTheExactCodeThenEnglishThenTheFirstEntry) {
    const ValueCase& c = GetParam();
    EXPECT_EQ(Make(c.entries).GetValue(c.asked), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Fallbacks, LanguageStringListValueTest,
    ::testing::Values(ValueCase{"MissingCodeFallsBackToEnglish", {{"CHT", "tw"}, {"ENG", "en"}}, "JPN", "en"},
                      ValueCase{"WithoutEnglishTheFirstEntryIsUsed", {{"JPN", "jp"}}, "CHS", "jp"},
                      ValueCase{"EmptyListGivesTheEmptyText", {}, "ENG", ""},
                      ValueCase{"ExactMatchBeatsAnEarlierEnglishEntry", {{"ENG", "en"}, {"CHS", "cn"}}, "CHS", "cn"},
                      ValueCase{"CodesAreCaseSensitive", {{"JPN", "jp"}, {"eng", "lower"}}, "ENG", "jp"},
                      ValueCase{"TheFirstOfRepeatedCodesCounts", {{"KOR", "a"}, {"KOR", "b"}}, "KOR", "a"},
                      ValueCase{"AnEmptyConfiguredTextStaysEmpty", {{"CHS", ""}, {"ENG", "en"}}, "CHS", ""}),
    [](const ::testing::TestParamInfo<ValueCase>& caseInfo) { return std::string(caseInfo.param.name); });

TEST(LanguageStringListTest, ALanguageReadsUnderItsCode) {
    const auto list = Make({{"ENG", "en"}, {"CHS", "cn"}});
    EXPECT_EQ(list.GetValue(Languages::CHS), "cn");
    EXPECT_EQ(list.GetValue(Languages::COMPLEX), "en");
}

TEST(LanguageStringListTest, SetDataReadsTheCompactFormAndDropsExtraParts) {
    LanguageStringList list = Make({{"OLD", "gone"}});
    list.SetData("CHT_A-ENG_B_C-broken-_orphan");
    ASSERT_EQ(list.ValueList.size(), 3u);
    EXPECT_EQ(list.ValueList[0].Lang, "CHT");
    EXPECT_EQ(list.ValueList[0].Value, "A");
    EXPECT_EQ(list.ValueList[1].Lang, "ENG");
    EXPECT_EQ(list.ValueList[1].Value, "B");
    EXPECT_EQ(list.ValueList[2].Lang, "");
    EXPECT_EQ(list.ValueList[2].Value, "orphan");
    EXPECT_EQ(list.GetJson(), "CHT_A-ENG_B-_orphan");
}

TEST(LanguageStringListTest, CompactFormOfAnEmptyListIsEmptyAndAnEmptyTextClearsTheList) {
    LanguageStringList list = Make({{"ENG", "x"}});
    list.SetData("");
    EXPECT_TRUE(list.ValueList.empty());
    EXPECT_EQ(list.GetJson(), "");
}

TEST(LanguageStringListTest, MapsToAndFromTheWireFormByFieldNames) {
    const auto read = Game::JsonSerializer::DeserializeFromString<LanguageStringList>(
        R"({"ValueList": [{"Lang": "ENG", "Value": "Gift"}, {"Lang": "CHT", "Value": "禮物"}]})");
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetValue("CHT"), "禮物");
    EXPECT_EQ(read->GetValue("JPN"), "Gift");

    const auto written = Game::JsonSerializer::SerializeToJson(*read);
    EXPECT_EQ(written.dump(), R"({"ValueList":[{"Lang":"ENG","Value":"Gift"},{"Lang":"CHT","Value":"禮物"}]})");
}

} // namespace
