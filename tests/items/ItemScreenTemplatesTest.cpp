/*
 * Loads each listed UI template through UiAssetLoader, checks that its error and missing counts
 * are zero, then instantiates it under the scene's canvas and steps once. The test body runs once
 * per asset path in the list at the end, so a new screen template is covered by adding its path
 * there.
 */
#include <gtest/gtest.h>

#include "ScreenFixture.h"
#include "core/ui/UiAssetLoader.h"
#include "engine/assets/Template.h"
#include "equipment/ui/EquipmentInfo.h"
#include "runes/ui/RuneInfoUI.h"

namespace {

class ItemScreenTemplatesTest : public inventory_test::InventoryTest,
                                public ::testing::WithParamInterface<const char*> {
protected:
    ItemScreenTemplatesTest() : scene(account.get()) {
        Game::EquipmentInfo::InstallItemLinks(Game::ClientServices::Current());
        Game::RuneInfoUI::InstallItemLinks(Game::ClientServices::Current());
    }
    screen_test::ScreenScene scene;
    // Members are built before the constructor body runs, so this capture is already in place
    // while the item links are installed.
    eng::log::Capture log;
};

TEST_P(ItemScreenTemplatesTest, TheBuiltInTemplateLoadsWithoutProblemsOrUnknownComponents) {
    const auto source = Game::UiAssetLoader::LoadTemplate(GetParam());
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->ErrorCount(), 0);
    EXPECT_EQ(source->MissingCount(), 0u);
    EXPECT_NE(Game::UiAssetLoader::InstantiateObject(*source, scene.canvasObject), nullptr);
    // Stepping before the log check lets errors logged during the step count as well.
    Step();
    EXPECT_FALSE(log.HasError());
}

INSTANTIATE_TEST_SUITE_P(Templates, ItemScreenTemplatesTest,
                         ::testing::Values("UI/ItemInfo_FullScreen", "UI/Item/ItemInfo_Props", "UI/Item/EquipmentInfo",
                                           "UI/TeamSet/EquipInfo", "UI/Item/RuneInfoUI", "UI/Item/ItemSourcePanel",
                                           "UI/Backpack/BackpackUIControl", "UI/Item/BoxUIControl",
                                           "UI/Item/BoxAnimator"));

} // namespace
