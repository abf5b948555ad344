/*
 * Loads the templates of three panels by path and checks that they parse without errors, have no
 * missing references and carry the expected component on their root. The suite's parameters pair a
 * path with a type test, so covering another panel takes one more entry.
 */
#include <gtest/gtest.h>

#include <string>

#include "WidgetTest.h"
#include "core/ui/LanguageSelectPanel.h"
#include "core/ui/UiAssetLoader.h"
#include "core/ui/VideoPanel.h"
#include "core/ui/WebViewControl.h"
#include "engine/assets/Template.h"

namespace widget_test {

struct PanelTemplate {
    std::string path;
    bool (*isA)(const eng::Component*);
};

// Turns a component type into a plain function that fits PanelTemplate::isA. A null component
// gives false, since dynamic_cast of null is null.
template <class T> bool IsA(const eng::Component* c) {
    return dynamic_cast<const T*>(c) != nullptr;
}

class WidgetTemplatesTest : public WidgetTest, public ::testing::WithParamInterface<PanelTemplate> {};

TEST_P(WidgetTemplatesTest, ThePanelTemplateLoadsWithItsComponentAndEveryReference) {
    auto source = Game::UiAssetLoader::LoadTemplate(GetParam().path);
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->ErrorCount(), 0);
    EXPECT_EQ(source->MissingCount(), 0u);
    EXPECT_TRUE(Game::UiAssetLoader::RootHas(*source, GetParam().isA));
    EXPECT_FALSE(log.HasError());
}

INSTANTIATE_TEST_SUITE_P(Panels, WidgetTemplatesTest,
                         ::testing::Values(PanelTemplate{Game::LanguageSelectPanel::Name,
                                                         &IsA<Game::LanguageSelectPanel>},
                                           PanelTemplate{Game::VideoPanel::VideoName, &IsA<Game::VideoPanel>},
                                           PanelTemplate{Game::WebViewControl::Name, &IsA<Game::WebViewControl>}));

} // namespace widget_test
