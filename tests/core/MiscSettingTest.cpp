/*
 * Checks the client's general settings object from two sides: the initial values it has when no
 * usable asset is found, and what the shipped asset loads. The first test replaces the asset with
 * one of the wrong type and reads the shared instance again, the second loads the real asset, and
 * the rest work on a local MiscSetting so that their changes stay out of the shared one.
 */
#include <gtest/gtest.h>

#include "StartupFixture.h"
#include "content/LanguageMap.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "support/client/FakeSettings.h"

using Game::MiscSetting;

namespace {

class MiscSettingTest : public core_test::StartupTest {};

TEST_F(MiscSettingTest, WithoutTheAssetTheInitialValuesApply) {
    eng::Resources::AddText("MiscSetting", "not a settings document"); // found first, and of the wrong type
    gc_test::ReadSettingAgain<Game::MiscSetting>();
    const MiscSetting& s = MiscSetting::Instance();
    // The reference above was taken while the bad text was still in place, so removing it here
    // does not change which values are checked.
    eng::Resources::RemoveMemoryAsset("MiscSetting");
    EXPECT_EQ(s.GameArea, Game::GameArea::Global);
    EXPECT_EQ(Game::LanguageMap::DefaultLanguage(s), MiscSetting::ENG);
    EXPECT_TRUE(s.UseEngineAD);
    EXPECT_FALSE(s.CanNalvexLogin);
    EXPECT_EQ(s.InitScene, "1");
    EXPECT_EQ(s.EntryPort, 6620);
}

TEST_F(MiscSettingTest, TheShippedAssetLoadsWithoutErrors) {
    eng::log::Capture log;
    auto loaded = eng::Resources::TryLoadSettings<MiscSetting>(MiscSetting::AssetName);
    ASSERT_NE(loaded, nullptr);
    EXPECT_FALSE(log.HasError());
    EXPECT_EQ(loaded->GameArea, Game::GameArea::Global);
    EXPECT_EQ(loaded->GetStarIcon(true), "UI/Icon/Star_On");
    EXPECT_EQ(loaded->GetElementIcon(11), "UI/Icon/Element_Fire"); // fire debuff
    EXPECT_EQ(loaded->GetElementIcon(8), "");                      // not an element of the table
    // The tints have no default: the asset gives them, opaque.
    EXPECT_EQ(loaded->FreezeColor.a, 1.0f);
    EXPECT_EQ(loaded->PowerBodyColor.a, 1.0f);
    EXPECT_EQ(loaded->FlashValue, 15);
}

TEST_F(MiscSettingTest, SquaredAimDistanceIsComputedOnceAndKept) {
    MiscSetting s;
    EXPECT_EQ(s.GetSqrAutoAimDistance(), 100);
    // A fresh computation would now give 3 * 3 = 9, so the second 100 can only be the kept square.
    s.AutoAimDistance = 3;
    EXPECT_EQ(s.GetSqrAutoAimDistance(), 100);
}

TEST_F(MiscSettingTest, PartNamesPastTheListAreAnEmptyList) {
    MiscSetting s;
    // The hyphen separates the part names and the underscore belongs to them. With one entry,
    // index 0 is the last valid role, and 1 and -1 probe both sides of the list.
    s.DefaultPartNamesByRole = {"Hair_1-Body_2"};
    EXPECT_EQ(s.GetDefaultPartNameListByRole(0), (std::vector<std::string>{"Hair_1", "Body_2"}));
    EXPECT_TRUE(s.GetDefaultPartNameListByRole(1).empty());
    EXPECT_TRUE(s.GetDefaultPartNameListByRole(-1).empty());
}

TEST_F(MiscSettingTest, SouthAsiaTurnsOnThePublisherEdition) {
    MiscSetting s;
    EXPECT_FALSE(s.CanFennockLogin());
    s.GameArea = Game::GameArea::SouthAsia;
    EXPECT_TRUE(s.CanFennockLogin());
    EXPECT_FALSE(s.CanDrelvoLogin());
}

} // namespace
