#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/CoreRegistration.h"
#include "core/GameControl.h"
#include "core/MiscSetting.h"
#include "core/StartupSteps.h"
#include "engine/assets/EngineComponents.h"
#include "engine/core/Engine.h"
#include "engine/storage/StoredSettings.h"
#include "net/http/NetworkSetting.h"
#include "progression/LoadLevelInfo.h"
#include "progression/SceneData.h"
#include "progression/SceneStaticData.h"
#include "progression/StageControl.h"
#include "support/EngineTest.h"

namespace {

using Game::LoadLevelInfo;
using Game::StageControl;

struct StarCase {
    const char* stars;
    int expected;
};
class SceneStarTest : public ::testing::TestWithParam<StarCase> {};

// A short star string or one with characters that are not digits counts them as 0.
TEST_P(SceneStarTest, TheStarCountSumsTheFirstThreeDigits) {
    Game::SceneData scene;
    scene.StarString = GetParam().stars;
    EXPECT_EQ(scene.Star(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Stars, SceneStarTest,
                         ::testing::Values(StarCase{"111", 3}, StarCase{"000", 0}, StarCase{"101", 2},
                                           StarCase{"1111", 3}, StarCase{"1", 1}, StarCase{"", 0}, StarCase{"1x1", 2},
                                           StarCase{"-11", 2}, StarCase{"92a", 11}));

class LoadLevelInfoTest : public ::testing::Test {
protected:
    LoadLevelInfoTest() {
        Game::SceneStaticData::InitStaticData(
            "ID,Type,LevelName,LevelDesign,IsFristScene\n1,0,S1_0,LD_S1_0,1\n2,1,S1_1,LD_S1_1,0\n", true);
    }
    ~LoadLevelInfoTest() override { Game::SceneStaticData::Clear(); }
};

TEST_F(LoadLevelInfoTest, ASceneIdTakesTheEngineSceneAndDesignOfItsRow) {
    LoadLevelInfo first("1", false);
    EXPECT_EQ(first.SceneStaticID, "1");
    EXPECT_EQ(first.LevelName, "S1_0");
    EXPECT_EQ(first.LevelDesignName, "LD_S1_0");
    EXPECT_TRUE(first.IsTeachingStage);
    ASSERT_NE(first.StaticData(), nullptr);
    LoadLevelInfo second("2", false);
    EXPECT_EQ(second.LevelName, "S1_1");
    EXPECT_FALSE(second.IsTeachingStage);
}

TEST_F(LoadLevelInfoTest, ALevelNameOrAnUnknownIdHasNoStageRow) {
    LoadLevelInfo lobby("lobby", true);
    EXPECT_EQ(lobby.LevelName, "lobby");
    EXPECT_TRUE(lobby.SceneStaticID.empty());
    EXPECT_EQ(lobby.StaticData(), nullptr);
    LoadLevelInfo unknown("99", false);
    EXPECT_TRUE(unknown.LevelName.empty());
    EXPECT_TRUE(unknown.LevelDesignName.empty());
    EXPECT_EQ(unknown.StaticData(), nullptr);
}

// The client object with its start-up at defaults that never reach the network (it is ready at once), its
// scene-change driver, and the bare scenes "lobby" and "S1_0".
class StageControlTest : public gc_test::EngineTest {
protected:
    StageControlTest() {
        eng::RegisterEngineComponents();
        Game::RegisterCoreComponents();
        Game::StartupSteps::Reset();
        Game::MiscSetting::SetInstance(std::make_shared<Game::MiscSetting>());
        Game::NetworkSetting::SetInstance(std::make_shared<Game::NetworkSetting>());
        auto& steps = Game::StartupSteps::Current();
        steps.LoginBulletin = [](Game::AccountManager&,
                                 std::function<void(std::shared_ptr<Game::LoginBulletinData>)> cb) { cb(nullptr); };
        steps.ReportLoginStep = [](Game::AccountManager&, Game::AccountKeys::LoginStep) {};
        StageControl::Install(steps);
        for (const char* name : {"lobby", "S1_0"})
            engine->RegisterScene(name, [this](const std::string& scene) {
                loaded.push_back(scene);
                return true;
            });
    }
    ~StageControlTest() override {
        engine.reset();
        Game::StartupSteps::Reset();
        Game::MiscSetting::SetInstance(nullptr);
        Game::NetworkSetting::SetInstance(nullptr);
    }
    StageControl* Stage() {
        Game::GameControl* control = Game::GameControl::Instance();
        return control ? control->StageControl() : nullptr;
    }

    eng::StoredSettings::TestOverride stored;
    std::vector<std::string> loaded;
};

TEST_F(StageControlTest, LoadsAreRefusedBeforeTheClientIsReady) {
    StageControl* stage = Stage();
    ASSERT_NE(stage, nullptr);
    Game::GameControl::Existing()->GameReady = false;
    std::vector<bool> answers;
    stage->BackLobbyScene("", false, [&](bool started) { answers.push_back(started); });
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(stage->CurrentLevelInfo, nullptr);
}

TEST_F(StageControlTest, TheLobbyLoadsAndASecondLoadWhileItRunsIsRefused) {
    StageControl* stage = Stage();
    ASSERT_NE(stage, nullptr);
    ASSERT_TRUE(StepUntil([] { return Game::GameControl::Existing()->GameReady; }, 600));
    std::vector<bool> answers;
    stage->BackLobbyScene("Rune", false, [&](bool started) { answers.push_back(started); });
    ASSERT_TRUE(StepUntil([&] { return stage->IsLoadLevelAsync; }, 100));
    stage->LoadLevelAsync(std::make_shared<LoadLevelInfo>("S1_0", true), StageControl::LoadingType::Random, false,
                          false, [&](bool started) { answers.push_back(started); });
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
    ASSERT_TRUE(StepUntil([&] { return stage->IsLevelLoaded(); }, 300));
    EXPECT_EQ(engine->ActiveSceneName(), "lobby");
    EXPECT_EQ(loaded, std::vector<std::string>{"lobby"});
    EXPECT_EQ(stage->CurrentLevelInfo->OpenUIFunction, "Rune");
    EXPECT_FLOAT_EQ(stage->LoadProgress, 1.0f);
    // The client object and its driver survive the change of scene.
    EXPECT_EQ(Stage(), stage);
}

TEST_F(StageControlTest, AnUnknownSceneEndsTheLoadAndKeepsTheCurrentScene) {
    StageControl* stage = Stage();
    ASSERT_TRUE(StepUntil([] { return Game::GameControl::Existing()->GameReady; }, 600));
    const std::string before = engine->ActiveSceneName();
    stage->LoadLevelAsync(std::make_shared<LoadLevelInfo>("99", false), StageControl::LoadingType::TeachingMode, false,
                          false, nullptr);
    ASSERT_TRUE(StepUntil([&] { return !stage->IsLoadLevelAsync && stage->LoadProgress == 1.0f; }, 300));
    EXPECT_FALSE(stage->IsLevelLoaded());
    EXPECT_EQ(engine->ActiveSceneName(), before);
    // A later load is not blocked by the failed one.
    std::vector<bool> answers;
    stage->BackLobbyScene("", false, [&](bool started) { answers.push_back(started); });
    EXPECT_EQ(answers, std::vector<bool>{true});
}

} // namespace
