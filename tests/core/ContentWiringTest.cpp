/*
 * Installs the content services and the content loading steps into the current set of client
 * services, then watches what they do through that set. A fatal condition has to travel through
 * the message box to a quit request, and a table load has to finish while the test keeps stepping.
 */
#include <gtest/gtest.h>

#include "content/ContentServices.h"
#include "core/ClientServices.h"
#include "core/client/ContentWiring.h"
#include "core/ui/MessageBoxControl.h"
#include "engine/device/Application.h"
#include "engine/device/ServicesOverride.h"
#include "support/EngineTest.h"
#include "support/client/ClientTest.h"
#include "support/client/FakeConfirm.h"

namespace {

class ContentWiringTest : public gc_test::EngineTest, public gc_test::FreshClientServices {
protected:
    // The answer is registered before a test body runs, so the box is never left waiting for a
    // press.
    ContentWiringTest() { gc_test::Answer(Game::MessageBoxControl::PanelName, "yes"); }
    eng::device::ServicesOverride services;
};

TEST_F(ContentWiringTest, AFatalContentConditionEndsInAQuitRequest) {
    Game::InstallContentServices(Game::ClientServices::Current());
    Game::ContentServices::Current().ReportFatal("UI_StaticData_NotFound");
    // The box's OK (pressed by the headless answer) asks for the quit.
    StepUntil([] { return eng::device::Services::Get().application().QuitRequested(); }, 30);
    // The result of the wait above is not checked, so this line is what fails when the quit never
    // comes.
    EXPECT_TRUE(eng::device::Services::Get().application().QuitRequested());
    EXPECT_NE(eng::device::Services::Get().application().ExitCode(), 0);
}

TEST_F(ContentWiringTest, AssetPackageModeIsOffWithoutTheClientObject) {
    Game::InstallContentServices(Game::ClientServices::Current());
    EXPECT_FALSE(Game::ContentServices::Current().Mode().AssetBundleMode());
}

} // namespace

#include "content/PublicVariableStaticData.h"
#include "core/ClientServices.h"
#include "core/StaticDataLoading.h"
#include "core/client/CoreRegistration.h"

namespace {

TEST_F(ContentWiringTest, TheInstalledTableStepReadsTheBuiltInTablesOnTheWorker) {
    Game::RegisterCoreTables();
    // The table is static and may hold rows from an earlier test; after clearing it, a row found
    // below must come from this load.
    Game::PublicVariableStaticData::Clear();
    Game::InstallContentSteps(Game::ClientServices::Current());
    Game::StaticDataLoading& steps = Game::ClientServices::Current().Get<Game::StaticDataLoading>();
    steps.InitAllStaticData(true);
    // Rows may be read only once the steps report that they have finished, because
    // InitAllStaticData does not promise them on return.
    EXPECT_TRUE(StepUntilReal([&steps] { return steps.IsStaticDataFinish(); }));
    auto row = Game::PublicVariableStaticData::GetStaticData("CRT_POWER");
    ASSERT_NE(row, nullptr);
    EXPECT_GT(Game::PublicVariableStaticData::Count(), 1u);
}

} // namespace
