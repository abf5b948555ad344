#include <gtest/gtest.h>

#include "content/LocalizationImage.h"
#include "content/LocalizationText.h"
#include "support/client/ClientTest.h"

using Game::Languages;
using Game::LocalizationImage;
using Game::LocalizationText;

namespace {

class LocalizationImageTest : public ::testing::Test, public gc_test::FreshClientServices {
protected:
    void SetUp() override {
        LocalizationText::SetCurrentLanguage(Languages::CHS);
        LocalizationImage::InitStaticData("ID,CHT,CHS,ENG,JPN,RUS\n"
                                          "Banner,b_cht,b_chs,b_eng,b_jpn,b_rus\n"
                                          "Banner,other,other,other,other,other\n"
                                          ",x,x,x,x,x\n"
                                          "Logo,0,,l_eng,,\n",
                                          true);
    }
    void TearDown() override { LocalizationText::SetCurrentLanguage(Languages::CHS); }
};

TEST_F(LocalizationImageTest, ReadsTheColumnOfTheCurrentLanguageAndKeepsTheFirstRowOfAnId) {
    EXPECT_EQ(LocalizationImage::Get("Banner"), "b_chs");
    LocalizationText::SetCurrentLanguage(Languages::RUS);
    EXPECT_EQ(LocalizationImage::Get("Banner"), "b_chs"); // not rebuilt yet
    LocalizationImage::ChangeLanguage();
    EXPECT_EQ(LocalizationImage::Get("Banner"), "b_rus");
}

TEST_F(LocalizationImageTest, LanguagesWithoutAColumnReadEnglish) {
    for (Languages language : {Languages::KOR, Languages::VIE, Languages::COMPLEX}) {
        LocalizationText::SetCurrentLanguage(language);
        LocalizationImage::ChangeLanguage();
        EXPECT_EQ(LocalizationImage::Get("Banner"), "b_eng");
    }
}

TEST_F(LocalizationImageTest, MissingOrEmptyIdsGiveTheEmptyPath) {
    EXPECT_EQ(LocalizationImage::Get(""), "");
    EXPECT_EQ(LocalizationImage::Get("Nope"), "");
    EXPECT_EQ(LocalizationImage::Get("Logo"), ""); // the CHS cell is empty
}

} // namespace
