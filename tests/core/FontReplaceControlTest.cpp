/*
 * Builds a panel with labels on itself and its children and checks that FontReplaceControl fills
 * in the default font where none is chosen, once, when the panel is first enabled.
 */
#include <gtest/gtest.h>

#include "core/FontReplaceControl.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

using Game::FontReplaceControl;

namespace {

class FontReplaceControlTest : public gc_test::EngineTest {};

TEST_F(FontReplaceControlTest, GivesEveryLabelWithoutAFontTheDefaultOnceAndKeepsChosenFonts) {
    auto* root = eng::GameObject::Create("Panel");
    // Kept inactive while it is built, so the control is first enabled when all three labels
    // exist; a label added after that gets no font, as the last step shows.
    root->SetActive(false);
    auto* own = root->AddComponent<eng::ui::Text>();
    auto* hiddenChild = eng::GameObject::Create("Hidden", root);
    hiddenChild->SetActive(false);
    auto* hidden = hiddenChild->AddComponent<eng::ui::Text>();
    auto* styled = eng::GameObject::Create("Styled", root)->AddComponent<eng::ui::Text>();
    styled->font = "Font/Title";
    root->AddComponent<FontReplaceControl>();

    root->SetActive(true);
    const std::string expected = FontReplaceControl::DefaultFontName();
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(own->font, expected);
    EXPECT_EQ(hidden->font, expected);
    EXPECT_EQ(styled->font, "Font/Title");

    // Only the first enable replaces fonts.
    auto* late = eng::GameObject::Create("Late", root)->AddComponent<eng::ui::Text>();
    root->SetActive(false);
    root->SetActive(true);
    EXPECT_FALSE(late->HasFont());
}

} // namespace
