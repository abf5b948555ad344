#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "content/LanguageMap.h"
#include "content/Languages.h"
#include "content/LocalizationText.h"
#include "core/RunState.h"
#include "engine/base/Log.h"
#include "support/client/ClientTest.h"

using Game::LanguageInfo;
using Game::LanguageMap;
using Game::Languages;
using Game::LocalizationText;

namespace {

// The text store is process-wide: every test starts and ends with no tables and CHS current.
class LocalizationTextTest : public ::testing::Test, public gc_test::FreshClientServices {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() { LocalizationText::SetCurrentLanguage(Languages::CHS); }
    static void LoadEnglish(std::string_view text, bool force = true) {
        LocalizationText::SetCurrentLanguage(Languages::ENG);
        LocalizationText::InitStaticData(Languages::ENG, text, force);
    }
};

struct LineCase {
    const char* line;
    const char* key;
    const char* value;
};

class ParsesLines : public ::testing::TestWithParam<LineCase> {};

TEST_P(ParsesLines, IntoKeyAndTrimmedValue) {
    const auto entry = LocalizationText::ParseLine(GetParam().line);
    EXPECT_EQ(entry.Key, GetParam().key);
    EXPECT_EQ(entry.Value, GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Lines, ParsesLines,
                         ::testing::Values(LineCase{"UI_A@Hello", "UI_A", "Hello"},
                                           LineCase{"UI_A@^Hello|", "UI_A", "Hello"},
                                           LineCase{"UI_A@|^ Hi ^|", "UI_A", " Hi "}, LineCase{"key@x@y", "key", "x"},
                                           LineCase{" key @ v ", " key ", " v "},
                                           LineCase{"no separator", "no separator", ""}, LineCase{"", "", ""},
                                           LineCase{"UI_A@", "UI_A", ""}, LineCase{"UI_A@a^b|c", "UI_A", "a^b|c"}));

TEST_F(LocalizationTextTest, SkipsTheHeaderAndLetsALaterLineWin) {
    LoadEnglish("UI_Header@never a key\r\nUI_A@first\rUI_B@b\nUI_A@second\r\n");
    EXPECT_EQ(LocalizationText::Get("UI_Header"), "UI_Header");
    EXPECT_EQ(LocalizationText::Get("UI_A"), "second");
    EXPECT_EQ(LocalizationText::Get("UI_B"), "b");
}

TEST_F(LocalizationTextTest, ReturnsTheKeyWhenTheTextIsMissing) {
    EXPECT_EQ(LocalizationText::Get("UI_Nothing"), "UI_Nothing"); // no table at all
    EXPECT_FALSE(LocalizationText::IsInit());
    LoadEnglish("header\nUI_A@a\n");
    EXPECT_EQ(LocalizationText::Get("UI_Nothing"), "UI_Nothing");
    EXPECT_EQ(LocalizationText::Get(""), "");
    LocalizationText::SetCurrentLanguage(Languages::JPN); // a language without a table
    EXPECT_EQ(LocalizationText::Get("UI_A"), "UI_A");
}

TEST_F(LocalizationTextTest, TurnsBackslashNIntoALineBreak) {
    LoadEnglish("header\nUI_A@one\\ntwo\nUI_B@ends\\\n");
    EXPECT_EQ(LocalizationText::Get("UI_A"), "one\ntwo");
    EXPECT_EQ(LocalizationText::Get("UI_B"), "ends\\");
}

TEST_F(LocalizationTextTest, KeepsTheFirstTableUnlessForced) {
    LoadEnglish("header\nUI_A@first\nUI_B@b\n");
    LocalizationText::InitStaticData(Languages::ENG, "header\nUI_A@second\n", false);
    EXPECT_EQ(LocalizationText::Get("UI_A"), "first");
    LocalizationText::InitStaticData(Languages::ENG, "header\nUI_A@second\n", true);
    EXPECT_EQ(LocalizationText::Get("UI_A"), "second");
    EXPECT_EQ(LocalizationText::Get("UI_B"), "UI_B");
}

TEST_F(LocalizationTextTest, AHeaderOnlyAssetGivesAnEmptyTableThatCounts) {
    LocalizationText::InitStaticData(Languages::RUS, "header only", false);
    EXPECT_TRUE(LocalizationText::IsInit());
    EXPECT_TRUE(LocalizationText::IsContainLanguage(Languages::RUS));
    EXPECT_FALSE(LocalizationText::IsContainLanguage(Languages::ENG));
    // An empty table is filled by a later load even without force.
    LocalizationText::InitStaticData(Languages::RUS, "header\nUI_A@a\n", false);
    LocalizationText::SetCurrentLanguage(Languages::RUS);
    EXPECT_EQ(LocalizationText::Get("UI_A"), "a");
    Game::RunState::NewRun(); // a new run starts with nothing
    EXPECT_FALSE(LocalizationText::IsInit());
}

TEST_F(LocalizationTextTest, FormatsHolesAndEscapedBraces) {
    LoadEnglish("header\n"
                "UI_Gold@{1} has {0} gold\n"
                "UI_Brace@{{{0}}} {0:D2}\n");
    EXPECT_EQ(LocalizationText::GetFormat("UI_Gold", 25, "Ann"), "Ann has 25 gold");
    EXPECT_EQ(LocalizationText::GetFormat("UI_Brace", 7), "{7} 07");
    EXPECT_EQ(LocalizationText::GetFormat("UI_Missing", 1), "UI_Missing");
}

TEST_F(LocalizationTextTest, LogsABadTranslationAndReturnsItUnformatted) {
    LoadEnglish("header\nUI_Bad@{0} and {2}\nUI_Open@{0\n");
    eng::log::Capture log;
    EXPECT_EQ(LocalizationText::GetFormat("UI_Bad", "a"), "{0} and {2}");
    EXPECT_EQ(LocalizationText::GetFormat("UI_Open", "a"), "{0");
    EXPECT_TRUE(log.HasError("UI_Bad"));
    EXPECT_TRUE(log.HasError("UI_Open"));
}

struct LanguageCase {
    Languages language;
    int number;
    const char* code;
    const char* textAsset; // empty: none
    const char* imageColumn;
};

class LanguageTableTest : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(LanguageTableTest, NumbersCodesAndAssets) {
    const auto& c = GetParam();
    EXPECT_EQ(LanguageInfo::Number(c.language), c.number);
    EXPECT_EQ(LanguageInfo::Code(c.language), c.code);
    EXPECT_EQ(LanguageInfo::FromNumber(c.number), c.language);
    EXPECT_EQ(LanguageInfo::FromCode(c.code), c.language);
    EXPECT_EQ(LanguageInfo::TextAssetName(c.language).value_or(""), c.textAsset);
    EXPECT_EQ(LanguageInfo::ImageColumn(c.language), c.imageColumn);
}

INSTANTIATE_TEST_SUITE_P(AllLanguages, LanguageTableTest,
                         ::testing::Values(LanguageCase{Languages::CHT, 0, "CHT", "StaticData/Text/CHT", "CHT"},
                                           LanguageCase{Languages::CHS, 1, "CHS", "StaticData/Text/CHS", "CHS"},
                                           LanguageCase{Languages::ENG, 2, "ENG", "StaticData/Text/ENG", "ENG"},
                                           LanguageCase{Languages::JPN, 3, "JPN", "StaticData/Text/JPN", "JPN"},
                                           LanguageCase{Languages::KOR, 4, "KOR", "StaticData/Text/KOR", "ENG"},
                                           LanguageCase{Languages::MSA, 5, "MSA", "", "ENG"},
                                           LanguageCase{Languages::RUS, 6, "RUS", "StaticData/Text/RUS", "RUS"},
                                           LanguageCase{Languages::SPA, 7, "SPA", "StaticData/Text/SPA", "ENG"},
                                           LanguageCase{Languages::THA, 8, "THA", "StaticData/Text/THA", "ENG"},
                                           LanguageCase{Languages::VIE, 9, "VIE", "StaticData/Text/VIE", "ENG"},
                                           LanguageCase{Languages::FRA, 10, "FRA", "", "ENG"},
                                           LanguageCase{Languages::DEU, 11, "DEU", "", "ENG"},
                                           LanguageCase{Languages::IND, 12, "IND", "StaticData/Text/IND", "ENG"},
                                           LanguageCase{Languages::COMPLEX, 99, "COMPLEX", "", "ENG"}));

TEST(LanguagesTest, UnknownNumbersAndCodesHaveNoLanguage) {
    EXPECT_FALSE(LanguageInfo::FromNumber(13).has_value());
    EXPECT_FALSE(LanguageInfo::FromNumber(-1).has_value());
    EXPECT_FALSE(LanguageInfo::FromCode("eng").has_value());
}

TEST(LanguageMapTest, MapsDeviceLanguagesAndFallsBackToEnglish) {
    EXPECT_EQ(LanguageMap::FromDeviceLanguage("ChineseTraditional"), Languages::CHT);
    EXPECT_EQ(LanguageMap::FromDeviceLanguage("Russian"), Languages::RUS);
    EXPECT_EQ(LanguageMap::FromDeviceLanguage("Portuguese"), Languages::ENG);
    EXPECT_EQ(LocalizationText::GetSystemLanguage(Languages::DEU), "German");
    EXPECT_EQ(LocalizationText::GetSystemLanguage(Languages::MSA), "English");
}

// A file of the built-in resources folder (GC_RESOURCES, set by the test runner).
std::string ReadResource(const std::string& relative) {
    const char* root = std::getenv("GC_RESOURCES");
    std::ifstream in(std::filesystem::path(root ? root : "resources") / relative, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(LocalizationTextTest, TheShippedLanguageTextsFormatTheCountdowns) {
    for (Languages language : {Languages::ENG, Languages::CHS, Languages::CHT}) {
        const std::string text = ReadResource(*LanguageInfo::TextAssetName(language) + ".txt");
        ASSERT_FALSE(text.empty()) << LanguageInfo::Code(language);
        LocalizationText::InitStaticData(language, text, true);
        LocalizationText::SetCurrentLanguage(language);
        eng::log::Capture log;
        EXPECT_EQ(LocalizationText::GetFormat("UI_Time4", 1, 2, 3), "01:02:03");
        EXPECT_NE(LocalizationText::GetFormat("UI_Time3", 1, 2, 3, 4), "UI_Time3");
        EXPECT_NE(LocalizationText::Get("UI_MsgBox_OK"), "UI_MsgBox_OK");
        EXPECT_EQ(log.Count(eng::log::Level::Error), 0u) << LanguageInfo::Code(language);
    }
}

} // namespace
