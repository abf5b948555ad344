/*
 * Loads each listed UI template through UiAssetLoader and checks that it parses without errors or
 * unresolved references and has the expected component on its root. One test body serves the whole
 * table, and each row pairs a path with a type check made from IsA.
 */
#include <gtest/gtest.h>

#include <string>

#include "UiToolkitTest.h"
#include "core/ui/BlockUI.h"
#include "core/ui/ConnectionUI.h"
#include "core/ui/FightValueUpMessageUI.h"
#include "core/ui/InputCheckBox.h"
#include "core/ui/UiAssetLoader.h"
#include "engine/assets/Template.h"
#include "engine/ui/Image.h"

namespace ui_toolkit_test {

struct TemplateCase {
    std::string path;
    // A plain function pointer lets rows for unrelated component types share one table.
    bool (*isA)(const eng::Component*);
};

class UiTemplateTest : public UiToolkitTest, public ::testing::WithParamInterface<TemplateCase> {};

// Every reference field of the toolkit's templates must resolve, so a renamed child shows up here.
TEST_P(UiTemplateTest, TheBuiltInTemplateLoadsCleanlyWithItsComponentAndEveryReference) {
    auto source = Game::UiAssetLoader::LoadTemplate(GetParam().path);
    // Stops the test here on a failed load, since the checks below dereference source.
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->ErrorCount(), 0);
    EXPECT_EQ(source->MissingCount(), 0u);
    EXPECT_TRUE(Game::UiAssetLoader::RootHas(*source, GetParam().isA));
    // The fixture's capture also catches errors that were logged but not counted by the source.
    EXPECT_FALSE(log.HasError());
}

// Accepts derived types as well, and gives false for null.
template <class T> bool IsA(const eng::Component* c) {
    return dynamic_cast<const T*>(c) != nullptr;
}

INSTANTIATE_TEST_SUITE_P(
    Templates, UiTemplateTest,
    ::testing::Values(TemplateCase{Game::MessageBoxControl::Name, &IsA<Game::MessageBoxControl>},
                      TemplateCase{Game::InputBox::Name, &IsA<Game::InputBox>},
                      TemplateCase{Game::InputCheckBox::Name, &IsA<Game::InputCheckBox>},
                      TemplateCase{Game::ConnectionUI::Name, &IsA<Game::ConnectionUI>},
                      TemplateCase{Game::BlockUI::Name, &IsA<Game::BlockUI>},
                      TemplateCase{Game::NewLoadingPanel::Name, &IsA<Game::NewLoadingPanel>},
                      TemplateCase{Game::FloatingUpMessage::Name, &IsA<Game::FloatingUpMessage>},
                      TemplateCase{Game::FloatingUpMessage_Fast::Name, &IsA<Game::FloatingUpMessage_Fast>},
                      TemplateCase{Game::FightValueUpMessageUI::Name, &IsA<Game::FightValueUpMessageUI>},
                      TemplateCase{"UI/Loading/LoadingPicture01", &IsA<eng::ui::Image>}),
    [](const auto& testInfo) {
        // Test names in GoogleTest may not contain slashes, so "UI/Loading/LoadingPicture01"
        // becomes "UI_Loading_LoadingPicture01". Names must also be unique, so a path can be
        // listed only once.
        std::string name = testInfo.param.path;
        for (char& c : name)
            if (c == '/') c = '_';
        return name;
    });

} // namespace ui_toolkit_test
