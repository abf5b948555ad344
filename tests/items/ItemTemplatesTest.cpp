/*
 * Loads a fixed list of UI templates by path, instantiates each under the fixture's canvas and
 * expects no load errors, no missing components and no logged error; a last test pins the effect
 * paths held by the settings.
 */
#include <gtest/gtest.h>

#include <string>

#include "IconFixture.h"

namespace icon_test {

class ItemTemplatesTest : public IconTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ItemTemplatesTest, TheBuiltInTemplateLoadsWithoutProblemsOrUnknownComponents) {
    const auto source = Game::UiAssetLoader::LoadTemplate(GetParam());
    // Stops the case on a null template, because the lines below dereference it.
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->ErrorCount(), 0);
    EXPECT_EQ(source->MissingCount(), 0u);
    EXPECT_NE(Game::UiAssetLoader::InstantiateObject(*source, canvasObject), nullptr);
    EXPECT_FALSE(log.HasError());
}

INSTANTIATE_TEST_SUITE_P(Templates, ItemTemplatesTest,
                         ::testing::Values("UI/Item/ItemIconControl", "UI/Item/IconStarControl",
                                           "UI/Stage/ExtraRewardUIControl_", "UI/Item/ItemSelectPanel",
                                           "UI/Item/DropInfoControl", "Effect/UI/FX_UI_ItemUP", "Effect/UI/Fx_GetItem",
                                           "Effect/UI/Fx_GetItem_Gold"));

// These three paths also stand in the list above, so a new path in the settings belongs in both
// places.
TEST_F(IconTest, TheSettingsAssetNamesTheRewardAndFragmentEffects) {
    const Game::MiscSetting& settings = Game::MiscSetting::Instance();
    EXPECT_EQ(settings.FX_UI_ItemUP, "Effect/UI/FX_UI_ItemUP");
    EXPECT_EQ(settings.Fx_GetItem, "Effect/UI/Fx_GetItem");
    EXPECT_EQ(settings.Fx_GetItem_Gold, "Effect/UI/Fx_GetItem_Gold");
}

} // namespace icon_test
