/*
 * Runs a final battle wave that has no monsters and checks how show ids affect its course. The
 * fixture sets both wait times to zero, so no configured pause adds to what a show causes, and
 * fills a static dialog table for the shows to come from. Each test sets the show ids before
 * StartWave, steps frames, and reads the outcome from the recorded policy events and the global
 * time scale.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/client/CoreRegistration.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "stage/ShowPanel.h"
#include "stage/StageFixture.h"
#include "stage/StageInstall.h"
#include "stage/WaveControl.h"
#include "stage/data/DialogStaticData.h"
#include "support/client/ScreenTest.h"

namespace {

using Game::WaveControl;

// A final wave without monsters on a battle stage built in code, with the main canvas the show opens on and a
// dialog table of one show, "S_Open".
class WaveShowTest : public stage_test::StageTest {
protected:
    WaveShowTest() {
        Game::RegisterCoreComponents();
        Game::InstallStage(services);
        gc_test::MakeMainCanvas();
        Game::DialogStaticData::InitStaticData("ID,ShowID,Dialog\n1,S_Open,Talk_1\n2,,Talk_2\n", true);
        design = AddLevelDesign();
        policy = std::make_shared<stage_test::RecordingPolicy>();
        design->LevelDesignPolicy = policy;
        stage->IsGameStart = true;
        wave = eng::GameObject::Create("Wave", &design->gameObject())->AddComponent<WaveControl>();
        wave->LevelDesign.Reset(design);
        wave->IsFinalWave = true;
        wave->BeginWaitTime = 0;
        wave->EndWaitTime = 0;
    }
    // The dialog table is static and outlives the fixture, so it is replaced by one with a header
    // and no rows; otherwise a later test in the same process could still find S_Open.
    ~WaveShowTest() override { Game::DialogStaticData::InitStaticData("ID,ShowID\n", true); }

    Game::LevelDesignControl* design = nullptr;
    std::shared_ptr<stage_test::RecordingPolicy> policy;
    WaveControl* wave = nullptr;
};

TEST_F(WaveShowTest, AWaveHoldsAtItsOpeningShowUntilTheShowHasEnded) {
    wave->BeginShowID = "S_Open";
    wave->StartWave();
    ASSERT_TRUE(StepUntil([] { return Game::ShowPanel::IsShow(); }, 100));
    // Nobody skips the show during these frames, so a wave that went on by itself would appear
    // here as finished or as a recorded event.
    Step(120);
    EXPECT_FALSE(wave->WaveFinish);
    EXPECT_TRUE(policy->events.empty());
    EXPECT_EQ(eng::Time::timeScale(), 0.0f);

    Game::ShowPanel* panel = engine->FindObjectOfType<Game::ShowPanel>();
    ASSERT_TRUE(StepUntil([&] { return panel->IsRowReady(); }, 100));
    panel->OnSkip();
    ASSERT_TRUE(StepUntil([&] { return !policy->events.empty(); }, 200));
    EXPECT_TRUE(wave->WaveFinish);
    EXPECT_EQ(policy->events, (std::vector<std::string>{"WaveCompleted"}));
}

TEST_F(WaveShowTest, AShowIdWithoutAShowLetsTheWaveGoOnAtOnce) {
    wave->BeginShowID = "S_Missing";
    wave->EndShowID = "S_AlsoMissing";
    wave->StartWave();
    ASSERT_TRUE(StepUntil([&] { return !policy->events.empty(); }, 30));
    EXPECT_FALSE(Game::ShowPanel::IsShow());
    EXPECT_EQ(eng::Time::timeScale(), 1.0f);
}

} // namespace
