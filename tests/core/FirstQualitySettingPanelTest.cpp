/*
 * Opens the panel for a recommended level and collects what its callback reports: the pressed
 * level, or high quality, 2, when the panel cannot load. The recommendation moves a marker but
 * does not decide the answer.
 */
#include <gtest/gtest.h>

#include <vector>

#include "GameStateFixture.h"
#include "core/FirstQualitySettingPanel.h"
#include "engine/assets/Resources.h"
#include "engine/ui/Button.h"

using Game::FirstQualitySettingPanel;

namespace {

class FirstQualitySettingPanelTest : public core_test::GameStateTest {
protected:
    FirstQualitySettingPanel* Open(int level) {
        FirstQualitySettingPanel::ShowPanel(level, [this](int chosen) { choices.push_back(chosen); });
        // The panel may need several steps to appear; the limit of 10 keeps a failed load from
        // hanging the test.
        StepUntil([this] { return canvas->IsPanelShow(FirstQualitySettingPanel::Name); }, 10);
        return dynamic_cast<FirstQualitySettingPanel*>(canvas->FindPanel(FirstQualitySettingPanel::Name));
    }
    std::vector<int> choices;
};

TEST_F(FirstQualitySettingPanelTest, MarksTheRecommendedLevelAndPassesThePressedOne) {
    FirstQualitySettingPanel* panel = Open(3);
    ASSERT_NE(panel, nullptr);
    const auto markers = panel->Recommands();
    ASSERT_EQ(markers.size(), 3u);
    EXPECT_FALSE(markers[0]->activeSelf());
    EXPECT_TRUE(markers[1]->activeSelf());
    EXPECT_FALSE(markers[2]->activeSelf());

    // The recommendation was 3, yet the low button reports its own level 4. Pressing hides the
    // panel but leaves it registered with the canvas.
    panel->LowButton->onClick.Invoke();
    EXPECT_EQ(choices, std::vector<int>{4});
    EXPECT_FALSE(panel->gameObject().activeSelf());
    EXPECT_TRUE(canvas->ContainPanel(FirstQualitySettingPanel::Name));
}

TEST_F(FirstQualitySettingPanelTest, ALevelOutsideTheChoicesMarksNothing) {
    FirstQualitySettingPanel* panel = Open(5);
    ASSERT_NE(panel, nullptr);
    for (const auto& marker : panel->Recommands())
        EXPECT_FALSE(marker->activeSelf());
    panel->OnHighLevel();
    EXPECT_EQ(choices, std::vector<int>{2});
}

TEST_F(FirstQualitySettingPanelTest, APanelThatCannotBeLoadedAnswersHighQuality) {
    // A document that does not parse, placed under the panel's own name, makes the load fail; the
    // answer is then 2 and not the recommended 4.
    eng::Resources::AddDocument(FirstQualitySettingPanel::Name, "{ not json");
    FirstQualitySettingPanel::ShowPanel(4, [this](int chosen) { choices.push_back(chosen); });
    Step(5);
    // Cleared before the check so that the broken document does not stay for later tests.
    eng::Resources::ClearMemoryAssets();
    EXPECT_EQ(choices, std::vector<int>{2});
}

} // namespace
