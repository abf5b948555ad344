#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "content/AssetBundleControl.h"
#include "content/AssetManifest.h"
#include "content/AssetPackageWriter.h"
#include "content/FileSystem.h"
#include "content/GamePatchControl.h"
#include "core/CoreRegistration.h"
#include "core/GameControl.h"
#include "core/MiscSetting.h"
#include "core/StartupSteps.h"
#include "engine/assets/EngineComponents.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/storage/StoredSettings.h"
#include "net/http/NetworkSetting.h"
#include "progression/LoadLevelInfo.h"
#include "progression/SceneData.h"
#include "progression/SceneStaticData.h"
#include "progression/StageControl.h"
#include "support/EngineTest.h"
#include "support/PackageFolders.h"
#include "support/client/ClientTest.h"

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
class StageControlTest : public gc_test::EngineTest, public gc_test::FreshClientServices {
protected:
    StageControlTest() {
        eng::RegisterEngineComponents();
        Game::RegisterCoreComponents();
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

// The scene change with a patched package set in folders of its own: "scenes/lobby" holds a lobby scene of its
// own, "ui/thing" a package that the old scene loaded.
class StagePackagesTest : public StageControlTest {
protected:
    StagePackagesTest() {
        WritePatched("android", {{"AssetBundleManifest", Game::ContentType::Manifest,
                                  Game::AssetManifest::Write({{"scenes/lobby", {}}, {"ui/thing", {}}})}});
        WritePatched("scenes/lobby", {{"lobby", Game::ContentType::Scene, R"({"objects":[{"name":"PatchedLobby"}]})"}});
        WritePatched("ui/thing", {{"Thing", Game::ContentType::Text, "thing"}});
        eng::Resources::AddDocument("UI/Cached", R"({"name":"Cached"})");
    }
    ~StagePackagesTest() override {
        engine.reset();
        eng::Resources::ClearMemoryAssets();
    }
    struct Entry {
        std::string name;
        Game::ContentType type;
        std::string body;
    };
    static void WritePatched(const std::string& packageName, const std::vector<Entry>& entries) {
        Game::AssetPackageWriter writer(packageName);
        for (const auto& entry : entries)
            writer.Add(entry.name, entry.type, std::vector<std::uint8_t>(entry.body.begin(), entry.body.end()));
        const std::string path = Game::GamePatchControl::GetPatchPath(packageName);
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        ASSERT_TRUE(writer.Write(path));
    }
    // The client is ready and runs from the patched set.
    Game::AssetBundleControl* ReadyWithPatchedSet() {
        if (!StepUntil([] { return Game::GameControl::Existing()->GameReady; }, 600)) return nullptr;
        auto* bundles = Game::AssetBundleControl::Instance();
        bool done = false;
        bundles->StartCoroutine(Track(bundles->CoInit(), &done));
        if (!StepUntil([&] { return done; }, 100) || !bundles->IsPatchRuning) return nullptr;
        return bundles;
    }
    static eng::Routine Track(eng::Routine routine, bool* done) {
        co_yield std::move(routine);
        *done = true;
    }

    gc_test::PackageFolders folders{"gc_stage_"};
};

TEST_F(StagePackagesTest, APatchedLobbyPackageIsTheSceneThatLoads) {
    StageControl* stage = Stage();
    ASSERT_NE(stage, nullptr);
    ASSERT_NE(ReadyWithPatchedSet(), nullptr);
    stage->BackLobbyScene("", false, nullptr);
    ASSERT_TRUE(StepUntil([&] { return stage->IsLevelLoaded(); }, 300));
    EXPECT_EQ(engine->ActiveSceneName(), "lobby");
    EXPECT_NE(engine->FindObject("PatchedLobby"), nullptr);
    EXPECT_TRUE(loaded.empty()) << "the scene registered without the package was not used";
}

struct ChangeCase {
    const char* name;
    bool restart;
    bool released;
};

class SceneChangeReleaseTest : public StagePackagesTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(SceneChangeReleaseTest, ASceneChangeClearsTheCachesAndReleasesThePackagesButARestartKeepsThem) {
    StageControl* stage = Stage();
    ASSERT_NE(stage, nullptr);
    Game::AssetBundleControl* bundles = ReadyWithPatchedSet();
    ASSERT_NE(bundles, nullptr);
    bool packaged = false;
    bundles->StartCoroutine(bundles->LoadAssetBundle("ui/thing", [&](auto package) { packaged = package != nullptr; }));
    bool cached = false;
    Game::FileSystem::Instance()->LoadGameObjectAsync("UI/Cached", [&](auto tpl) { cached = tpl != nullptr; });
    ASSERT_TRUE(StepUntil([&] { return packaged && cached; }, 100));
    const std::string thingKey = Game::AssetBundleControl::KeyOf(Game::GamePatchControl::GetPatchPath("ui/thing"));
    ASSERT_EQ(bundles->LoadedAssetBundleMap.count(thingKey), 1u);

    stage->LoadLevelAsync(std::make_shared<LoadLevelInfo>("lobby", true), StageControl::LoadingType::Random, false,
                          GetParam().restart, nullptr);
    ASSERT_TRUE(StepUntil([&] { return stage->IsLevelLoaded(); }, 300));
    EXPECT_EQ(bundles->LoadedAssetBundleMap.count(thingKey), GetParam().released ? 0u : 1u);
    EXPECT_EQ(Game::FileSystem::Instance()->GameObjectCacheMap.count("UI/Cached"), GetParam().released ? 0u : 1u);
    // Either way the scene comes from its package, which is loaded now.
    EXPECT_EQ(bundles->LoadedAssetBundleMap.count(
                  Game::AssetBundleControl::KeyOf(Game::GamePatchControl::GetPatchPath("scenes/lobby"))),
              1u);
}

INSTANTIATE_TEST_SUITE_P(Loads, SceneChangeReleaseTest,
                         ::testing::Values(ChangeCase{"ANewScene", false, true}, ChangeCase{"ARestart", true, false}),
                         [](const auto& param) { return std::string(param.param.name); });

} // namespace
