#include <gtest/gtest.h>

#include "core/VersionControlManager.h"
#include "devtools/ui/GmCmdUIControl.h"
#include "engine/core/GameObject.h"
#include "engine/device/Device.h"
#include "engine/device/Services.h"
#include "engine/ui/Button.h"
#include "lobby/ui/SettingsUIControl.h"
#include "support/client/KnownAccountPlayTest.h"
#include "support/client/ScreenTest.h"

namespace {

using Game::GmCmdUIControl;
using Game::SettingsUIControl;

// The road to the GM panel of a shipped run: the whole client logged in to the known (GM) account of the
// in-process devserver, the settings panel from its shipped template, its GM button pressed as a finger does.
class GmPanelRoadTest : public gc_test::ScreenTestOn<gc_test::KnownAccountPlayTest> {};

TEST_F(GmPanelRoadTest, TheGmAccountsSettingsPanelOpensTheGmPanel) {
    ASSERT_TRUE(loggedIn);
    ASSERT_FALSE(eng::device::Services::Get().device().IsEditor()) << "outside the editor only the switch shows it";
    EXPECT_TRUE(Account().VersionControlManager->IsVersionActive(Game::VersionControlManager::GMVerID))
        << "the server turns the GM switch on for its GM account";

    SettingsUIControl::ShowSettingPanel(true, nullptr);
    SettingsUIControl* settings = nullptr;
    ASSERT_TRUE(StepUntilReal(
        [&] {
            settings = PanelOf<SettingsUIControl>();
            return settings && settings->gameObject().activeInHierarchy();
        },
        10));
    ASSERT_TRUE(settings->GmButton);
    ASSERT_TRUE(settings->GmButton->activeInHierarchy());
    auto* button = settings->GmButton->GetComponent<eng::ui::Button>();
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->Press());

    ASSERT_TRUE(StepUntilReal(
        [] {
            auto* panel = PanelOf<GmCmdUIControl>();
            return panel && panel->gameObject().activeInHierarchy();
        },
        10))
        << "the GM panel opens";
}

} // namespace
