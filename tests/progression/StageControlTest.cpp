/*
 * Drives scene loads, stage entries and the checks before an entry through a running client
 * object, and reads the outcome from callback answers, the names of loaded scenes, logged message
 * boxes and a server's journal. The fixtures build on each other: a client with bare scenes, then
 * patched packages or an account with a stage table, then costs and events, then a log-in to a
 * local server. Loads spread over engine steps, so a test waits for GameReady, starts a load and
 * steps until IsLevelLoaded before it reads the result. Tables and prepared box answers are shared
 * state, which a test replaces or clears itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/data/TeamData.h"
#include "account/model/AccountManager.h"
#include "activities/data/ActivityData.h"
#include "activities/data/ActivityStaticData.h"
#include "character/data/CharacterStaticData.h"
#include "character/data/RoleData.h"
#include "character/data/RoleDataAndPetData.h"
#include "content/AssetBundleControl.h"
#include "content/AssetManifest.h"
#include "content/AssetPackageWriter.h"
#include "content/FileSystem.h"
#include "content/GamePatchControl.h"
#include "content/LocalizationText.h"
#include "core/ClientServices.h"
#include "core/MiscSetting.h"
#include "core/OpeningControl.h"
#include "core/StartupRequests.h"
#include "core/client/CoreRegistration.h"
#include "core/model/GameControl.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/MessageBoxControl.h"
#include "engine/assets/EngineComponents.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/storage/StoredSettings.h"
#include "engine/ui/Canvas.h"
#include "items/data/ItemStaticData.h"
#include "net/http/NetworkSetting.h"
#include "progression/LobbyReturn.h"
#include "progression/ProgressionInstall.h"
#include "progression/StageControl.h"
#include "progression/data/EnergyCostStaticData.h"
#include "progression/data/SceneData.h"
#include "progression/data/SceneStaticData.h"
#include "progression/ui/StoryEndGameUIControl.h"
#include "rooms/RoomNetworkManager.h"
#include "shops/data/NewStoreStaticData.h"
#include "shops/ui/BuyEnergyPopupUIControl.h"
#include "stage/LevelDesignControl.h"
#include "stage/LoadLevelInfo.h"
#include "stage/StageEntry.h"
#include "support/EngineTest.h"
#include "support/LocalServerSession.h"
#include "support/PackageFolders.h"
#include "support/client/ClientTest.h"
#include "support/client/FakeConfirm.h"
#include "support/client/FakeSettings.h"
#include "support/client/FolderScreens.h"

namespace {

using Game::LoadLevelInfo;
using Game::StageControl;

// A stored star string and the sum that Star() must give for it.
struct StarCase {
    const char* stars;
    int expected;
};
class SceneStarTest : public ::testing::TestWithParam<StarCase>, public gc_test::FreshClientServices {};

// A short star string or one with characters that are not digits counts them as 0.
TEST_P(SceneStarTest, TheStarCountSumsTheFirstThreeDigits) {
    Game::SceneData scene;
    scene.StarString = GetParam().stars;
    EXPECT_EQ(scene.Star(), GetParam().expected);
}

// The sum looks at single characters. "1111" drops the fourth, "-11" counts the dash as 0 and
// gives 2 instead of a negative number, and "92a" gives 9 + 2 + 0 = 11, so a digit is not cut down
// to one star.
INSTANTIATE_TEST_SUITE_P(Stars, SceneStarTest,
                         ::testing::Values(StarCase{"111", 3}, StarCase{"000", 0}, StarCase{"101", 2},
                                           StarCase{"1111", 3}, StarCase{"1", 1}, StarCase{"", 0}, StarCase{"1x1", 2},
                                           StarCase{"-11", 2}, StarCase{"92a", 11}));

class LoadLevelInfoTest : public ::testing::Test, public gc_test::FreshClientServices {
protected:
    LoadLevelInfoTest() {
        // The table has to be filled before a LoadLevelInfo is built, since the tests read the
        // names that its constructor took from the row. Row 1 has type 8, the teaching stage, and
        // row 2 is a normal one.
        Game::SceneStaticData::InitStaticData(
            "ID,SceneType,LevelName,LevelDesign\n1,8,S1_0,LD_S1_0\n2,1,S1_1,LD_S1_1\n", true);
    }
};

TEST_F(LoadLevelInfoTest, ASceneIdTakesTheEngineSceneAndDesignOfItsRow) {
    // With false the text is a stage id and is looked up in the table; with true it would be the
    // name of an engine scene.
    LoadLevelInfo first("1", false);
    EXPECT_EQ(first.SceneStaticID, "1");
    EXPECT_EQ(first.LevelName, "S1_0");
    EXPECT_EQ(first.LevelDesignName, "LD_S1_0");
    EXPECT_TRUE(first.IsTeachingStage());
    ASSERT_NE(first.StaticData(), nullptr);
    LoadLevelInfo second("2", false);
    EXPECT_EQ(second.LevelName, "S1_1");
    EXPECT_FALSE(second.IsTeachingStage());
}

TEST_F(LoadLevelInfoTest, ALevelNameOrAnUnknownIdHasNoStageRow) {
    // A level name leaves the stage id empty, so questions about the stage row have nothing to
    // find. Code that handles a running load must accept a null StaticData().
    LoadLevelInfo lobby("lobby", true);
    EXPECT_EQ(lobby.LevelName, "lobby");
    EXPECT_TRUE(lobby.SceneStaticID.empty());
    EXPECT_EQ(lobby.StaticData(), nullptr);
    // An unknown id still builds an object, with empty names. The failure shows when such an
    // object is loaded, which a test further down follows back to the lobby.
    LoadLevelInfo unknown("99", false);
    EXPECT_TRUE(unknown.LevelName.empty());
    EXPECT_TRUE(unknown.LevelDesignName.empty());
    EXPECT_EQ(unknown.StaticData(), nullptr);
}

// The client object with its start-up at defaults that never reach the network (it is ready at once), its
// scene-change driver, and the bare scenes "lobby" and "S1_0".
class StageControlTest : public gc_test::EngineTest, public gc_test::FreshClientServices {
protected:
    // Runs before any client object is asked for: component types, settings and services are in
    // place by the time Stage() first reaches for GameControl.
    StageControlTest() {
        eng::RegisterEngineComponents();
        Game::RegisterCoreComponents();
        gc_test::UseSetting<Game::MiscSetting>();
        gc_test::UseSetting<Game::NetworkSetting>();
        auto& services = Game::ClientServices::Current();
        services.Set<Game::StartupRequests>(std::make_shared<Game::StartupRequests::Default>());
        StageControl::Install(services);
        // The purchase popups the entry checks open, by key as the shipped installs register them.
        gc_test::RegisterFolderScreens(services);
        for (const char* name : {"lobby", "S1_0"})
            engine->RegisterScene(name, [this](const std::string& scene) {
                loaded.push_back(scene);
                return true;
            });
    }
    // The scene loaders capture this fixture. The engine belongs to a base and would outlive the
    // members declared here, so it is destroyed first, while `loaded` still exists.
    ~StageControlTest() override { engine.reset(); }
    // Tests call this before they use GameControl::Existing(), which they dereference unchecked.
    // Null means that there is no client object.
    StageControl* Stage() {
        Game::GameControl* control = Game::GameControl::Instance();
        return control ? control->StageControl() : nullptr;
    }

    eng::StoredSettings::Scope stored;
    std::vector<std::string> loaded;
};

TEST_F(StageControlTest, LoadsAreRefusedBeforeTheClientIsReady) {
    StageControl* stage = Stage();
    ASSERT_NE(stage, nullptr);
    // The client may be ready already, so the flag is forced off to reach the refusal.
    Game::GameControl::Existing()->GameReady = false;
    std::vector<bool> answers;
    stage->BackLobbyScene("", false, [&](bool started) { answers.push_back(started); });
    // The refusal comes within the call itself, without a step of the engine, and leaves no level
    // info behind.
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(stage->CurrentLevelInfo, nullptr);
}

TEST_F(StageControlTest, TheLobbyLoadsAndASecondLoadWhileItRunsIsRefused) {
    StageControl* stage = Stage();
    ASSERT_NE(stage, nullptr);
    ASSERT_TRUE(StepUntil([] { return Game::GameControl::Existing()->GameReady; }, 600));
    std::vector<bool> answers;
    // "Rune" is the text that tells the lobby what to open. It has to travel with the load and is
    // read back from the level info below.
    stage->BackLobbyScene("Rune", false, [&](bool started) { answers.push_back(started); });
    // Steps until the load is under way; the second request has to fall into this window to be
    // refused for the right reason.
    ASSERT_TRUE(StepUntil([&] { return stage->IsLoadLevelAsync; }, 100));
    stage->LoadLevelAsync(std::make_shared<LoadLevelInfo>("S1_0", true), StageControl::LoadingType::Random, false,
                          false, [&](bool started) { answers.push_back(started); });
    // The first answer is true although the lobby has not loaded yet: the callback reports that a
    // load started, not that it finished.
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
    ASSERT_TRUE(StepUntil([&] { return stage->IsLevelLoaded(); }, 300));
    EXPECT_EQ(engine->ActiveSceneName(), "lobby");
    // The refused S1_0 is missing, so the second request was dropped and not queued behind the
    // first.
    EXPECT_EQ(loaded, std::vector<std::string>{"lobby"});
    EXPECT_EQ(stage->CurrentLevelInfo->OpenUIFunction, "Rune");
    EXPECT_FLOAT_EQ(stage->LoadProgress, 1.0f);
    // The client object and its driver survive the change of scene.
    EXPECT_EQ(Stage(), stage);
}

// The level design's questions read the running load's stage row: each answer follows a new load, a load of a
// scene without a row and no load at all.
TEST_F(StageControlTest, TheLevelDesignsQuestionsFollowTheRunningLoad) {
    // The four rows share one engine scene and differ in scene type alone: 14, 4, 16 and an
    // ordinary 1. An answer that went by the scene's name would be the same for all four.
    Game::SceneStaticData::InitStaticData("ID,SceneType,LevelName,LevelDesign\n"
                                          "1,14,S1_0,LD\n2,4,S1_0,LD\n3,16,S1_0,LD\n4,1,S1_0,LD\n",
                                          true);
    StageControl* stage = Stage();
    ASSERT_NE(stage, nullptr);
    ASSERT_TRUE(StepUntil([] { return Game::GameControl::Existing()->GameReady; }, 600));
    auto& entry = Game::ClientServices::Current().Get<Game::StageEntry>();
    struct Case {
        const char* scene; // none: no load
        bool aipvp;
        bool story;
        bool expedition;
    };
    // The order matters. Stage 1 returns after a story and after an unknown id, and the list ends
    // without a load, so an answer kept from the previous load would show up as wrong in the next
    // line.
    const Case cases[] = {
        {nullptr, false, false, false}, {"1", true, false, false}, {"2", false, true, false},
        {"1", true, false, false},      {"3", false, false, true}, {"4", false, false, false},
        {"99", false, false, false},    {"1", true, false, false}, {nullptr, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene ? c.scene : "no load");
        // The info is put in place without loading anything, because the questions depend on the
        // current info and its row, not on the engine's scene.
        stage->CurrentLevelInfo = c.scene ? std::make_shared<LoadLevelInfo>(c.scene, false) : nullptr;
        // The service has to hand out the same object. A copy could fall behind when a later load
        // replaces the info.
        EXPECT_EQ(entry.CurrentLevelInfo(), stage->CurrentLevelInfo.get());
        EXPECT_EQ(Game::LevelDesignControl::IsAIPVP(), c.aipvp);
        EXPECT_EQ(Game::LevelDesignControl::IsStoryMode(), c.story);
        EXPECT_EQ(Game::LevelDesignControl::IsExpedition(), c.expedition);
    }
}

TEST_F(StageControlTest, ASceneThatCannotLoadHidesTheLoadingPanelAndReturnsToTheLobby) {
    StageControl* stage = Stage();
    ASSERT_TRUE(StepUntil([] { return Game::GameControl::Existing()->GameReady; }, 600));
    // Id 99 has no row, so its level name is empty and no scene can load. The call itself is
    // accepted without a callback.
    stage->LoadLevelAsync(std::make_shared<LoadLevelInfo>("99", false), StageControl::LoadingType::TeachingMode, false,
                          false, nullptr);
    // By the end of this wait the fallback is complete as well: IsLevelLoaded is true for the
    // lobby, not for the stage that was asked for.
    ASSERT_TRUE(StepUntil([&] { return stage->IsLevelLoaded(); }, 600));
    EXPECT_EQ(engine->ActiveSceneName(), "lobby");
    EXPECT_EQ(loaded, std::vector<std::string>{"lobby"});
    // The info of the failed stage has been replaced by one for the lobby, which is built from a
    // level name and has no stage id.
    EXPECT_TRUE(stage->CurrentLevelInfo->SceneStaticID.empty());
}

// The scene change with a patched package set in folders of its own: "scenes/lobby" holds a lobby scene of its
// own, "ui/thing" a package that the old scene loaded.
class StagePackagesTest : public StageControlTest {
protected:
    // Members are constructed before this body runs, so the package folders are in place when the
    // files are written. The patched lobby contains an object named PatchedLobby, which tells it
    // apart from the bare lobby registered by the base fixture.
    StagePackagesTest() {
        WritePatched("android", {{"AssetBundleManifest", Game::ContentType::Manifest,
                                  Game::AssetManifest::Write({{"scenes/lobby", {}}, {"ui/thing", {}}})}});
        WritePatched("scenes/lobby", {{"lobby", Game::ContentType::Scene, R"({"objects":[{"name":"PatchedLobby"}]})"}});
        WritePatched("ui/thing", {{"Thing", Game::ContentType::Text, "thing"}});
        // A document in memory for filling the template cache. It lives in static state and is
        // taken out again by the destructor.
        eng::Resources::AddDocument("UI/Cached", R"({"name":"Cached"})");
    }
    // The engine goes first, so nothing that runs in it can ask for the document once the memory
    // assets are cleared.
    ~StagePackagesTest() override {
        engine.reset();
        eng::Resources::ClearMemoryAssets();
    }
    // One asset inside a package. The body is kept as text and turned into bytes when it is
    // written.
    struct Entry {
        std::string name;
        Game::ContentType type;
        std::string body;
    };
    // Returns nothing because ASSERT_TRUE can only leave a void function. A failed write marks the
    // test as failed, but the calling constructor carries on.
    static void WritePatched(const std::string& packageName, const std::vector<Entry>& entries) {
        Game::AssetPackageWriter writer(packageName);
        for (const auto& entry : entries)
            writer.Add(entry.name, entry.type, std::vector<std::uint8_t>(entry.body.begin(), entry.body.end()));
        const std::string path = Game::GamePatchControl::GetPatchPath(packageName);
        // Package names contain a slash, as in "scenes/lobby", so the folder in front of the file
        // name has to exist before the write.
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        ASSERT_TRUE(writer.Write(path));
    }
    // The client is ready and runs from the patched set.
    Game::AssetBundleControl* ReadyWithPatchedSet() {
        if (!StepUntil([] { return Game::GameControl::Existing()->GameReady; }, 600)) return nullptr;
        auto* bundles = Game::AssetBundleControl::Instance();
        bool done = false;
        // CoInit reports no end of its own here, so Track wraps it and raises the flag.
        // IsPatchRuning is read after that, once the set has been examined.
        bundles->StartCoroutine(Track(bundles->CoInit(), &done));
        if (!StepUntil([&] { return done; }, 100) || !bundles->IsPatchRuning) return nullptr;
        return bundles;
    }
    // A static coroutine with its arguments by value: the routine moves into the coroutine's own
    // frame and stays alive there between steps. The line after the yield runs once the inner
    // routine has ended.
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
    // The base fixture's loader would have noted "lobby" in `loaded`; an empty list shows that the
    // package took precedence.
    EXPECT_TRUE(loaded.empty()) << "the scene registered without the package was not used";
}

// `restart` goes to LoadLevelAsync unchanged, and `released` says whether the package and the
// template must be gone after the load.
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
    // Brings in a package that the scene to come does not need, so that nothing but the release
    // rule decides whether it stays.
    bundles->StartCoroutine(bundles->LoadAssetBundle("ui/thing", [&](auto package) { packaged = package != nullptr; }));
    bool cached = false;
    // The second cache under test is the file system's map of object templates, which is separate
    // from the package map.
    Game::FileSystem::Instance()->LoadGameObjectAsync("UI/Cached", [&](auto tpl) { cached = tpl != nullptr; });
    ASSERT_TRUE(StepUntil([&] { return packaged && cached; }, 100));
    // Loaded packages are kept under a key made from their patched path, not under the bare name,
    // so the test has to derive the key in the same way.
    const std::string thingKey = Game::AssetBundleControl::KeyOf(Game::GamePatchControl::GetPatchPath("ui/thing"));
    // Without this precondition the count of 0 after a release would also hold for a package that
    // was never loaded.
    ASSERT_EQ(bundles->LoadedAssetBundleMap.count(thingKey), 1u);

    // A new load and a restart differ here in nothing but the last flag; scene, loading type and
    // the packages held before are the same.
    stage->LoadLevelAsync(std::make_shared<LoadLevelInfo>("lobby", true), StageControl::LoadingType::Random, false,
                          GetParam().restart, nullptr);
    ASSERT_TRUE(StepUntil([&] { return stage->IsLevelLoaded(); }, 300));
    // After a new scene both counts drop from 1 to 0. After a restart both stay at 1, so the
    // caches are reused.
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

// The stage roads with a small scene table, an account holding the roles 1001 to 1003 and the preset 0 of 1002
// and 1003, on a client that is ready. Boxes answer Yes.
class StageRoadTest : public StageControlTest {
protected:
    StageRoadTest() {
        // The answer is prepared by panel name and applies to message boxes until it is changed;
        // tests that need a refusal set "no" themselves.
        gc_test::Answer(Game::MessageBoxControl::PanelName, "yes");
        for (const char* name : {"S1_1"})
            engine->RegisterScene(name, [this](const std::string& scene) {
                loaded.push_back(scene);
                return true;
            });
    }
    // The prepared answer is kept outside the fixture, so it is withdrawn here or it would go on
    // answering boxes in later tests.
    ~StageRoadTest() override { gc_test::Answer(Game::MessageBoxControl::PanelName, std::nullopt); }
    // Ready, with the table and the account in place (the start-up's own table load has run by then).
    StageControl* ReadyStage() {
        StageControl* stage = Stage();
        if (!stage || !StepUntil([] { return Game::GameControl::Existing()->GameReady; }, 600)) return nullptr;
        // Stage 1 is the newcomer stage and leads to 2, which leads to 3. Stage 3 has no next
        // stage and asks for level 9, which the account with its level 3 does not reach. Stage 4
        // belongs to an event.
        Game::SceneStaticData::InitStaticData("ID,SceneType,LevelName,LevelDesign,NextID,MinLevel,Activity\n"
                                              "1,8,S1_0,LD_S1_0,2,1,\n"
                                              "2,1,S1_1,LD_S1_1,3,1,\n"
                                              "3,1,S1_1,LD_S1_1,,9,\n"
                                              "4,10,S1_1,LD_S1_1,,1,ACT_1\n",
                                              true);
        auto account = std::make_shared<Game::AccountData>();
        account->Info = std::make_shared<Game::AccountInfo>();
        account->Info->Level = 3;
        // Room in the bag: the bag size table is not loaded here.
        account->Info->AddBagCount = 50;
        for (const char* id : {"1001", "1002", "1003"}) {
            auto role = std::make_shared<Game::RoleData>();
            // A role has two ids: its own, such as "r-1001", and the static id of its character.
            // The map here is keyed by the static id, which the team preset uses too.
            role->_id = std::string("r-") + id;
            role->StaticID = id;
            account->RoleMap[id] = role;
        }
        // A preset has six places, and empty strings mark the free ones. They have to be skipped
        // when the team is read, so this one counts as two roles.
        account->Team->TeamMap["0"] = {"1002", "1003", "", "", "", ""};
        // The account is handed over once it is complete, replacing the one that start-up left in
        // the manager.
        Game::GameControl::Existing()->AccountManager->AccountData = account;
        return stage;
    }
    // Starts a load of the scene id and waits until it has loaded.
    bool Enter(StageControl* stage, const std::string& sceneId) {
        auto info = std::make_shared<LoadLevelInfo>(sceneId, false);
        StageControl::InitLoadLevelRole(*info);
        stage->LoadLevelAsync(info, StageControl::LoadingType::Random, false, false, nullptr);
        return StepUntil([&] { return stage->IsLevelLoaded(); }, 600);
    }
};

TEST_F(StageRoadTest, ADeveloperEntryAndAStageEntryStartAndActivityStagesMarkTheDay) {
    StageControl* stage = ReadyStage();
    ASSERT_NE(stage, nullptr);
    auto gm = std::make_shared<LoadLevelInfo>("2", false);
    // Marks the entry as a developer's. The load is still the ordinary one and keeps the very
    // object that was passed in.
    gm->IsEnterSceneByGM = true;
    std::vector<bool> answers;
    stage->LoadLevelAsync(gm, StageControl::LoadingType::Random, false, false, [&](bool ok) { answers.push_back(ok); });
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(stage->CurrentLevelInfo, gm);
    ASSERT_TRUE(StepUntil([&] { return stage->IsLevelLoaded(); }, 600));
    EXPECT_EQ(engine->ActiveSceneName(), "S1_1");

    // Stage 2 belongs to no event and has set no mark. The mark appears with the entry into stage
    // 4, for its own event alone.
    EXPECT_FALSE(StageControl::IsEnterActivityToday("ACT_1"));
    ASSERT_TRUE(Enter(stage, "4"));
    EXPECT_TRUE(StageControl::IsEnterActivityToday("ACT_1"));
    EXPECT_FALSE(StageControl::IsEnterActivityToday("ACT_2"));
}

TEST_F(StageRoadTest, TheTeamComesFromThePresetInUseAndARestartDropsPetsAndTheFriend) {
    StageControl* stage = ReadyStage();
    ASSERT_NE(stage, nullptr);
    ASSERT_TRUE(Enter(stage, "2"));
    // The two names of preset 0, in its order; its four empty places have left no trace.
    EXPECT_EQ(stage->GetCharacterGenres(), (std::vector<std::string>{"1002", "1003"}));
    // A friend's role joined the run, with the friend named.
    auto friendRole = std::make_shared<Game::RoleData>();
    friendRole->_id = "friend-role";
    friendRole->StaticID = "1009";
    Game::AccountData friendAccount;
    // Helpers are held apart from the team. GetCharacterGenres lists them behind it, which is why
    // 1009 comes third.
    stage->CurrentLevelInfo->AddHelper(friendRole, friendAccount, "");
    stage->CurrentLevelInfo->HelpFriendName = "Friend";
    stage->CurrentLevelInfo->OpenUIFunction = "NextStage-2";
    EXPECT_EQ(stage->GetCharacterGenres(), (std::vector<std::string>{"1002", "1003", "1009"}));

    // Keeps the info so that the reload can be shown to work on the same object. The list of loads
    // is cleared to tell the reload from the first entry.
    const auto before = stage->CurrentLevelInfo;
    loaded.clear();
    std::vector<bool> answers;
    stage->ReloadNowScene("", [&](bool ok) { answers.push_back(ok); });
    EXPECT_EQ(answers, std::vector<bool>{true});
    ASSERT_TRUE(StepUntil([&] { return stage->IsLevelLoaded(); }, 600));
    // The scene is loaded once more although it is already the active one.
    EXPECT_EQ(loaded, std::vector<std::string>{"S1_1"});
    // The run's info is changed in place and not rebuilt: the helper, the pets and the friend's
    // name are taken out of it, while the text to reopen in the lobby remains.
    EXPECT_EQ(stage->CurrentLevelInfo, before);
    EXPECT_EQ(stage->GetCharacterGenres(), (std::vector<std::string>{"1002", "1003"}));
    for (const auto& member : stage->CurrentLevelInfo->Roles)
        EXPECT_EQ(member->PetData, nullptr);
    EXPECT_TRUE(stage->CurrentLevelInfo->HelpFriendName.empty());
    EXPECT_EQ(stage->CurrentLevelInfo->OpenUIFunction, "NextStage-2");
}

TEST_F(StageRoadTest, AskingBackToTheLobbyCarriesTheTextToReopenAndResumesTime) {
    StageControl* stage = ReadyStage();
    ASSERT_NE(stage, nullptr);
    // The way back to the lobby goes through this service, so a default one is put in place before
    // the question is asked.
    Game::ClientServices::Current().Set<Game::LobbyReturn>(std::make_shared<Game::LobbyReturn::Default>());
    ASSERT_TRUE(Enter(stage, "2"));
    // Time is stopped as it is under a pause menu. If the road back did not resume it, the lobby
    // would start paused.
    Game::GameControl::PauseGame();
    loaded.clear();
    stage->ProcessAskBackLobby("NextStage-2");
    // IsLevelLoaded is still true from stage 2 when this wait begins. Without the check on the
    // cleared list it would end at once, before the lobby had loaded.
    ASSERT_TRUE(StepUntil([&] { return !loaded.empty() && stage->IsLevelLoaded(); }, 600));
    EXPECT_EQ(loaded, std::vector<std::string>{"lobby"});
    EXPECT_EQ(stage->OpenUIFunction(), std::optional<std::string>("NextStage-2")) << "the chapter list reopens there";
    EXPECT_FALSE(Game::GameControl::IsPauseGame());
}

TEST_F(StageRoadTest, TheNextStageLoadsWithThePresetTeamAndIsRememberedAsTheLastScene) {
    StageControl* stage = ReadyStage();
    ASSERT_NE(stage, nullptr);
    ASSERT_TRUE(Enter(stage, "1"));
    std::vector<bool> answers;
    // Stage 1 names 2 as its next stage. The callback is answered within the call, before the
    // scene has loaded.
    stage->LoadNextScene("", [&](bool ok) { answers.push_back(ok); });
    EXPECT_EQ(answers, std::vector<bool>{true});
    ASSERT_TRUE(StepUntil([&] { return stage->IsLevelLoaded(); }, 600));
    EXPECT_EQ(stage->CurrentLevelInfo->SceneStaticID, "2");
    // The team is taken from the preset again; nobody filled it for this second load.
    EXPECT_EQ(stage->GetCharacterGenres(), (std::vector<std::string>{"1002", "1003"}));
    EXPECT_EQ(StageControl::LastSceneID(), "2");
}

// A run that stands in stage `from` and asks for the next stage, which is refused.
struct NextCase {
    const char* name;
    const char* from;
    // The callback's answers right after the call.
    std::vector<bool> answers;
    // The account level (the entry checks let the first stage in only from its MinLevel on).
    int level;
};
class NextStageRefusalTest : public StageRoadTest, public ::testing::WithParamInterface<NextCase> {};

TEST_P(NextStageRefusalTest, ARefusedNextStageExplainsAndReturnsToTheLobby) {
    StageControl* stage = ReadyStage();
    ASSERT_NE(stage, nullptr);
    // Set before the entry, because stage 3 lets in nobody below level 9, while the other case
    // needs a level that is too low for it.
    Game::GameControl::Existing()->AccountManager->AccountData->Info->Level = GetParam().level;
    ASSERT_TRUE(Enter(stage, GetParam().from));
    // A refused entry would have ended in the lobby and satisfied Enter; the id proves that the
    // test stands where it should.
    ASSERT_EQ(stage->CurrentLevelInfo->SceneStaticID, GetParam().from);
    loaded.clear();
    std::vector<bool> answers;
    stage->LoadNextScene("NextStage-x", [&](bool ok) { answers.push_back(ok); });
    EXPECT_EQ(answers, GetParam().answers);
    // The lobby's name is part of the condition since IsLevelLoaded alone may still describe the
    // stage that is being left.
    ASSERT_TRUE(StepUntil([&] { return stage->IsLevelLoaded() && engine->ActiveSceneName() == "lobby"; }, 600));
    EXPECT_EQ(stage->CurrentLevelInfo->OpenUIFunction, "NextStage-x");
    EXPECT_EQ(answers, GetParam().answers) << "the lobby road reports to nobody";
}

// Stage 3 has no next stage, and the callback is not called at all, so a caller cannot rely on
// getting an answer. From stage 2 the next is 3: level 3 is below its 9, and the callback gets one
// false. Both ways end in the lobby with the given text.
INSTANTIATE_TEST_SUITE_P(Refusals, NextStageRefusalTest,
                         ::testing::Values(NextCase{"WithoutANextStage", "3", {}, 9},
                                           NextCase{"BelowItsLevel", "2", {false}, 3}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(StageRoadTest, TheNewcomerSceneLoadsWithTheFirstRoleAndAStoredDesignServesOneLoad) {
    StageControl* stage = ReadyStage();
    ASSERT_NE(stage, nullptr);
    // A static call that finds the stage control itself. The team is the account's first role,
    // 1001, and not the preset of 1002 and 1003.
    StageControl::ChangeSceneInS_1("1");
    ASSERT_TRUE(StepUntil([&] { return stage->IsLevelLoaded(); }, 600));
    EXPECT_EQ(engine->ActiveSceneName(), "S1_0");
    EXPECT_TRUE(stage->CurrentLevelInfo->IsTeachingStage());
    EXPECT_EQ(stage->GetCharacterGenres(), std::vector<std::string>{"1001"});
    EXPECT_FALSE(stage->CanBattlePause());
    EXPECT_TRUE(stage->IsNoChangeHelper());

    auto* room = eng::GameObject::Create("Room")->AddComponent<Game::RoomNetworkManager>();
    // A design stored on the room goes ahead of the one in the stage row, LD_S1_0.
    room->NowLevelDesign = "LD_Room";
    // Reading uses the stored design up: the first call returns LD_Room, the second falls back to
    // the row. An extra call, even in a log line, would therefore change which design the stage
    // gets.
    EXPECT_EQ(stage->NowLevelDesign(), "LD_Room");
    EXPECT_EQ(stage->NowLevelDesign(), "LD_S1_0");
}

// The opening, once over, asks the installed newcomer stage: the first newcomer row loads in the tutorial form.
TEST_F(StageRoadTest, TheOpeningsEndLoadsTheNewcomerRowThroughTheInstalledService) {
    StageControl* stage = ReadyStage();
    ASSERT_NE(stage, nullptr);
    // The opening reaches the newcomer stage through an installed service, so the installation has
    // to come before the call that ends the opening.
    Game::InstallProgression(Game::ClientServices::Current());
    auto* opening = eng::GameObject::Create("Opening")->AddComponent<Game::OpeningControl>();
    opening->ChangScene();
    ASSERT_TRUE(StepUntil([&] { return stage->IsLevelLoaded(); }, 600));
    EXPECT_EQ(engine->ActiveSceneName(), "S1_0");
    ASSERT_NE(stage->CurrentLevelInfo, nullptr);
    EXPECT_EQ(stage->CurrentLevelInfo->SceneStaticID, "1");
    EXPECT_TRUE(stage->CurrentLevelInfo->IsTeachingStage());
}

// A role the account does not own is replaced by its first role.
TEST_F(StageRoadTest, AnUnknownRoleIsReplacedByTheFirstOwnedRole) {
    ASSERT_NE(ReadyStage(), nullptr);
    LoadLevelInfo info("2", false);
    // 7777 is not in the account's RoleMap, and the entry gets 1001 instead of an empty place.
    info.AddRole("7777", "");
    ASSERT_EQ(info.Roles.size(), 1u);
    EXPECT_EQ(info.Roles[0]->RoleData->StaticID, "1001");
    // An empty helper id adds nobody. The fallback to the first role is for team members and does
    // not apply to helpers.
    info.AddHelper("", "");
    EXPECT_TRUE(info.Helpers.empty());
}

// The team road against the development server: an account without the preset in use.
class StageTeamServerTest : public StageRoadTest {
protected:
    // A server of the test's own; `started` has to be checked before the log-in, as starting it
    // can fail.
    gc_test::LocalServerSession session{gc_test::LocalServerSession::PlainNames()};
};

TEST_F(StageTeamServerTest, WithoutAPresetTheFirstStartingRoleIsSavedAsThePreset) {
    ASSERT_TRUE(session.started);
    // ReadyStage is not used here: it would put a hand-made account in place, whereas this test
    // needs the one from the server.
    ASSERT_NE(Stage(), nullptr);
    ASSERT_TRUE(StepUntil([] { return Game::GameControl::Existing()->GameReady; }, 600));
    auto& account = *Game::GameControl::Existing()->AccountManager;
    ASSERT_TRUE(gc_test::LocalServerSession::LogInKnownAccount(
        account, [this](auto done) { return StepUntilReal([&] { return done(); }, 10.0); }));
    // Selects a preset that the account does not have. With an existing one the team would be read
    // from it and nothing would be saved.
    eng::StoredSettings::Instance().SetInt(StageControl::TeamUseKey, 4);
    // Drops the requests of the log-in, so the journal counts what InitLoadLevelRole sends.
    session.server.ClearJournal();

    LoadLevelInfo info("2", false);
    StageControl::InitLoadLevelRole(info);
    // The preset shows up in the account after the save has been answered, so its presence also
    // marks the end of the request.
    ASSERT_TRUE(StepUntilReal([&] { return account.AccountData->TeamMap().count("4") != 0; }, 10.0));
    int saves = 0;
    for (const auto& request : session.server.Journal())
        saves += request.route == "RoleHandler.SaveTeam" ? 1 : 0;
    // Exactly one: a second save would mean that the missing preset was filled twice.
    EXPECT_EQ(saves, 1);
    const auto starting = Game::CharacterStaticData::StartList();
    ASSERT_FALSE(starting.empty());
    // The starting role takes the first of the six places and the others are saved as empty
    // strings, the form that a preset has elsewhere.
    EXPECT_EQ(account.AccountData->TeamMap().at("4"), (std::vector<std::string>{starting.front(), "", "", "", "", ""}));
    // The login reply's preset 0 is still there.
    EXPECT_EQ(account.AccountData->TeamMap().count("0"), 1u);
}

} // namespace

namespace {

// The entry checks over a small table: free stages 2 and 3 (level 3 and 4), stage 5 whose energy group 1 costs
// 6 and whose second entry of the day costs 2 of item 7004 (group 2), stage 6 limited to 3 entries a day, event
// stages 7 (open, needs stage 2 passed, 2 plays, buy-backs of 3 then 4), 8 (closed) and 9 (open, co-operative
// rooms), and event stages of one play a day: 10 (a buy-back of 9), 11 (networked, plays not counted on entry)
// and 12 (no buy-back). The account is level 3 with 18 energy and 5 premium currency; boxes answer at once.
class StageEntryCheckTest : public StageRoadTest {
protected:
    StageControl* EntryStage() {
        StageControl* stage = ReadyStage();
        if (!stage) return nullptr;
        // Replaces the table that ReadyStage filled and therefore has to follow it. The next-stage
        // column is absent, as these tests enter stages directly.
        Game::SceneStaticData::InitStaticData("ID,SceneType,LevelName,LevelDesign,MinLevel,Energy,PassLimit,Activity\n"
                                              "2,1,S1_1,LD_S1_1,3,0,0,\n"
                                              "3,1,S1_1,LD_S1_1,4,0,0,\n"
                                              "5,1,S1_1,LD_S1_1,1,1,0,\n"
                                              "6,1,S1_1,LD_S1_1,1,0,3,\n"
                                              "7,10,S1_1,LD_S1_1,1,0,0,EV_OPEN\n"
                                              "8,10,S1_1,LD_S1_1,1,0,0,EV_CLOSED\n"
                                              "9,10,S1_1,LD_S1_1,1,1,0,EV_COOP\n"
                                              "10,10,S1_1,LD_S1_1,1,0,0,EV_PRICEY\n"
                                              "11,10,S1_1,LD_S1_1,1,0,0,EV_NET\n"
                                              "12,10,S1_1,LD_S1_1,1,0,0,EV_FINAL\n",
                                              true);
        // Both tiers cost 6 energy. The second also asks for two of item 7004, which the account
        // does not hold.
        Game::EnergyCostStaticData::InitStaticData("ID,CostTimes,Cost,ItemID,ItemCount\n1,1,6,,0\n1,2,6,7004,2\n",
                                                   true);
        // Count is the number of plays a day and ResetCosts the price list of the buy-backs.
        // EV_OPEN thus sells two, for 3 and then 4, and an empty cell sells none.
        Game::ActivityStaticData::InitStaticData(
            "ID,Type,Weeks,CanPVE,PreScene,Count,ResetCosts\nEV_OPEN,Activity,,0,2,2,3-4\n"
            "EV_CLOSED,Activity,99,0,,1,\nEV_COOP,Activity,,1,,1,\nEV_PRICEY,Element,,0,,1,9\n"
            "EV_NET,NetPVE,,0,,1,\nEV_FINAL,Element,,0,,1,\n",
            true);
        // With 18 energy three runs at 6 are just covered and a fourth is not. The 5 premium
        // currency covers the buy-back of 3 but not the one of 9.
        auto& info = *Account().Info;
        info.Level = 3;
        info.Energy = 18;
        info.FreeGold = 5;
        return stage;
    }
    Game::AccountData& Account() { return *Game::GameControl::Existing()->AccountManager->AccountData; }
    // Adds a record of a stage. "100" counts as passed and "000" as not passed, and `today` is the
    // number of entries already made. Records are appended and not replaced, so a test holds a
    // stage once.
    void Hold(const std::string& id, const std::string& stars, int today) {
        auto scene = std::make_shared<Game::SceneData>();
        scene->SceneID = id;
        scene->StarString = stars;
        scene->ToDayTimes = today;
        Account().Scenes.push_back(scene);
    }
    // Adds an event's record, where `count` is the plays used and `retry` the buy-backs already
    // made; the latter decides which price of the list is next.
    void Play(const std::string& activity, int count, int retry) {
        auto record = std::make_shared<Game::ActivityData>();
        record->Activity = activity;
        record->Count = count;
        record->RetryCount = retry;
        Account().ActivityDatas.push_back(record);
    }
    // The check's answers after the boxes have been answered.
    std::vector<bool> Check(StageControl& stage, const std::string& id, int times) {
        std::vector<bool> answers;
        // Ten steps give the boxes time to open and be answered. An empty result is an outcome of
        // its own: the check stopped at an offer and gave no answer.
        stage.CheckLimit(Game::SceneStaticData::GetStaticData(id), "Back", times,
                         [&](bool ok) { answers.push_back(ok); });
        Step(10);
        return answers;
    }
    // Boxes are recognized by the text they write to the log, so the log has to be cleared before
    // the check under test.
    bool Boxed(const std::string& text) const { return log.Contains(eng::log::Level::Info, text); }

    eng::log::Capture log;
};

// What the account has done or holds before the check; the test's switch turns a value into
// records and numbers.
enum class EntrySetup {
    None,
    BagFull,
    Passed2Times,
    Passed3Times,
    OnceEntered5,
    Stage2Unpassed,
    Stage2Passed,
    NoBagSize,
    // Today's plays of the event used up, with the buy-backs made so far.
    Played10,
    Played11,
    Played12,
    Played7BothBuyBacks
};

// One request for an entry and its visible outcome: the answers, the box with its title, and the
// number of purchase popups.
struct EntryCase {
    const char* name;
    const char* scene;
    int times;
    EntrySetup setup;
    std::vector<bool> answers;
    // The localization key of the box shown, or empty when none.
    const char* box;
    int popups;
    // The box's title key: refusals that end the check are confirmations, shortfalls that lead to an offer are
    // messages.
    const char* title = "UI_MsgBox_Confirm";
};
class StageEntryCaseTest : public StageEntryCheckTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(StageEntryCaseTest, TheFirstFailingCheckDecides) {
    StageControl* stage = EntryStage();
    ASSERT_NE(stage, nullptr);
    const EntryCase& c = GetParam();
    switch (c.setup) {
    case EntrySetup::BagFull:
        // Two checks would fail here, the full bag and the missing energy. The expected box names
        // the bag, which fixes the order of the checks.
        Account().Info->BagItemCount = Account().Info->BagSize();
        Account().Info->Energy = 0;
        break;
    case EntrySetup::Passed2Times:
        Hold("6", "100", 2);
        break;
    case EntrySetup::Passed3Times:
        Hold("6", "100", 3);
        break;
    case EntrySetup::OnceEntered5:
        // One entry today makes the next the second, the one that also costs item 7004.
        Hold("5", "100", 1);
        break;
    case EntrySetup::Stage2Unpassed:
        Hold("2", "000", 0);
        break;
    case EntrySetup::NoBagSize:
        // Takes away the extra places that ReadyStage gave. Without the size table the bag then
        // has size 0, and 0 must not count as full.
        Account().Info->AddBagCount = 0;
        break;
    case EntrySetup::Stage2Passed:
        Hold("2", "100", 0);
        break;
    case EntrySetup::Played10:
        Play("EV_PRICEY", 1, 0);
        break;
    case EntrySetup::Played11:
        // Five plays against a limit of one. The entry passes all the same, since plays of this
        // networked event are not counted on entry.
        Play("EV_NET", 5, 0);
        break;
    case EntrySetup::Played12:
        Play("EV_FINAL", 1, 0);
        break;
    case EntrySetup::Played7BothBuyBacks:
        // Stage 2 has to be passed here, or the check for the previous stage would refuse first
        // and the used-up plays would not be reached.
        Hold("2", "100", 0);
        Play("EV_OPEN", 2, 2);
        break;
    case EntrySetup::None:
        break;
    }
    // Clears what the setup logged, so that the search below sees the boxes of this check alone.
    log.Clear();
    EXPECT_EQ(Check(*stage, c.scene, c.times), c.answers);
    if (*c.box) {
        // The level message carries a number, the 4 that stage 3 asks for; the other texts are
        // looked up without arguments.
        const std::string text = std::string_view(c.box) == "UI_MsgBox_LevelNotEnoughArg"
                                     ? Game::LocalizationText::GetFormat(c.box, 4)
                                     : Game::LocalizationText::Get(c.box);
        EXPECT_TRUE(Boxed(text)) << text;
        // A box is logged as its title followed by its text. rfind with position 0 matches at the
        // start of the message only, so a title inside another text does not count.
        const std::string titled = "message box \"" + Game::LocalizationText::Get(c.title) + "\": ";
        bool titledRight = false;
        for (const auto& entry : log.Entries())
            if (entry.message.find(text) != std::string::npos && entry.message.rfind(titled, 0) == 0)
                titledRight = true;
        EXPECT_TRUE(titledRight) << "the box of " << text << " is titled " << c.title;
    }
    // Works in both directions: a case without a box also fails if one is shown.
    EXPECT_EQ(log.Contains(eng::log::Level::Info, "message box"), *c.box != '\0');
    EXPECT_EQ(Game::BuyEnergyPopupUIControl::ShownCount(), c.popups);
}

// Runs are multiplied before the energy is compared: three runs of stage 5 cost 18 and pass, four
// cost 24 and open the popup without an answer. Stage 6 passes with two of its three entries made
// and is refused with three. The buy-back of stage 10 costs 9 against 5 and is refused with a
// message, while a stage without a row passes unchecked.
INSTANTIATE_TEST_SUITE_P(
    Checks, StageEntryCaseTest,
    ::testing::Values(
        EntryCase{"NoRowPasses", "404", 1, EntrySetup::None, {true}, "", 0},
        EntryCase{"AFullBagHidesTheEnergyShortfall", "5", 1, EntrySetup::BagFull, {false}, "UI_MsgBox_BagFull", 0},
        EntryCase{"TheCostItemOfTheSecondEntryIsMissing",
                  "5",
                  1,
                  EntrySetup::OnceEntered5,
                  {false},
                  "UI_MsgBox_ItemNotEnough",
                  0},
        // Without the bag-size table the bag has no size and does not refuse.
        EntryCase{"ABagWithoutASizePasses", "2", 1, EntrySetup::NoBagSize, {true}, "", 0},
        EntryCase{"LevelEqualToTheMinimumPasses", "2", 1, EntrySetup::None, {true}, "", 0},
        EntryCase{"LevelBelowTheMinimumIsRefused", "3", 1, EntrySetup::None, {false}, "UI_MsgBox_LevelNotEnoughArg", 0},
        EntryCase{"TwoOfThreeEntriesPass", "6", 1, EntrySetup::Passed2Times, {true}, "", 0},
        EntryCase{
            "ThreeOfThreeEntriesAreRefused", "6", 1, EntrySetup::Passed3Times, {false}, "UI_MsgBox_TimesNotEnough", 0},
        EntryCase{"NoRecordPassesTheDailyLimit", "6", 1, EntrySetup::None, {true}, "", 0},
        EntryCase{"ThreeRunsWithExactlyTheEnergyPass", "5", 3, EntrySetup::None, {true}, "", 0},
        EntryCase{"TooLittleEnergyThatCannotBeBoughtBoxesThenOpensThePopup",
                  "5",
                  4,
                  EntrySetup::None,
                  {},
                  "UI_MsgBox_EnergyNotEnough",
                  1,
                  "UI_MsgBox_Msg"},
        EntryCase{
            "AClosedEventIsRefused", "8", 1, EntrySetup::None, {false}, "UI_Activity_CantPlay", 0, "UI_MsgBox_Msg"},
        EntryCase{"AnUnpassedPreviousStageIsRefused",
                  "7",
                  1,
                  EntrySetup::Stage2Unpassed,
                  {false},
                  "UI_Activity_CantPlay",
                  0,
                  "UI_MsgBox_Msg"},
        EntryCase{"AnOpenEventWithItsPreviousStagePassedPasses", "7", 1, EntrySetup::Stage2Passed, {true}, "", 0},
        // Plays used up and none to buy: refused before the daily entries and the energy.
        EntryCase{
            "UsedUpPlaysWithoutABuyBackAreRefused", "12", 1, EntrySetup::Played12, {false}, "UI_Activity_NoCount", 0},
        EntryCase{"UsedUpPlaysAfterEveryBuyBackAreRefused",
                  "7",
                  1,
                  EntrySetup::Played7BothBuyBacks,
                  {false},
                  "UI_Activity_NoCount",
                  0},
        // A buy-back the premium currency does not cover is refused at the event check, without the popup.
        EntryCase{"AnUnaffordableBuyBackIsRefused",
                  "10",
                  1,
                  EntrySetup::Played10,
                  {false},
                  "UI_Activity_NoCount",
                  0,
                  "UI_MsgBox_Msg"},
        EntryCase{"ANetworkedEventDoesNotCountPlaysOnEntry", "11", 1, EntrySetup::Played11, {true}, "", 0}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(StageEntryCheckTest, APassingCheckAnswersFirstThenReadiesTheStoryEndPanelHidden) {
    StageControl* stage = EntryStage();
    ASSERT_NE(stage, nullptr);
    // The scenes of this fixture are bare: a canvas to open the panel on.
    eng::GameObject* canvas = eng::GameObject::Create("Canvas");
    canvas->AddComponent<eng::ui::Canvas>();
    canvas->AddComponent<Game::CanvasControl>();
    // Searches inactive objects too, because the panel is hidden and would otherwise look as if it
    // did not exist.
    const auto storyEnd = [] { return eng::Engine::Current().FindObjectOfType<Game::StoryEndGameUIControl>(true); };
    // Starts as true, so the expectation below also fails if the callback does not run.
    bool panelAtAnswer = true;
    std::vector<bool> answers;
    stage->CheckLimit(Game::SceneStaticData::GetStaticData("2"), "Back", 1, [&](bool ok) {
        answers.push_back(ok);
        // Looks for the panel at the moment of the answer: it must not exist yet, or the entry
        // would have waited for it.
        panelAtAnswer = storyEnd() != nullptr;
    });
    Step(10);
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_FALSE(panelAtAnswer);
    Game::StoryEndGameUIControl* panel = storyEnd();
    ASSERT_NE(panel, nullptr) << "requested on the top canvas";
    EXPECT_FALSE(panel->gameObject().activeSelf()) << "and hidden as soon as it arrived";

    // The first panel has to be gone before the refused check, as it would be found again there.
    // Destruction takes effect with the step that follows.
    eng::Destroy(&panel->gameObject());
    Step();
    answers.clear();
    // Stage 3 asks for level 4 and the account has 3, so this check is refused.
    stage->CheckLimit(Game::SceneStaticData::GetStaticData("3"), "Back", 1, [&](bool ok) { answers.push_back(ok); });
    Step(10);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(storyEnd(), nullptr) << "a refused check readies nothing";
}

TEST_F(StageEntryCheckTest, AnAffordableEnergyShortfallOpensThePopupWithoutABoxAndGivesNoAnswer) {
    StageControl* stage = EntryStage();
    ASSERT_NE(stage, nullptr);
    // The product costs 5, exactly what the account has. In the case table above the same
    // shortfall meets no such product and shows a box before the popup.
    Game::NewStoreStaticData::InitStaticData("ID,Type,NameKey,ItemIDs,Count,PriceItemID,Price\nE1,2,UI_E,15,60,50,5\n",
                                             true);
    log.Clear();
    // Four runs cost 24 against 18. No answer comes, because the popup has taken over and the
    // entry has neither passed nor been refused.
    EXPECT_TRUE(Check(*stage, "5", 4).empty());
    EXPECT_FALSE(log.Contains(eng::log::Level::Info, "message box"));
    EXPECT_EQ(Game::BuyEnergyPopupUIControl::LastShown(), Game::BuyEnergyPopupUIControl::Kind::Energy);
    // An event stage with co-operative rooms offers battle points instead.
    EXPECT_TRUE(Check(*stage, "9", 4).empty());
    EXPECT_EQ(Game::BuyEnergyPopupUIControl::LastShown(), Game::BuyEnergyPopupUIControl::Kind::BattlePoint);
    // The store table is static. If it stayed filled, the case that expects an energy shortfall
    // nobody can buy away would find this product.
    Game::NewStoreStaticData::Clear();
}

TEST_F(StageEntryCheckTest, AnAffordableBuyBackIsOfferedAndRefusingItRefusesTheEntry) {
    StageControl* stage = EntryStage();
    ASSERT_NE(stage, nullptr);
    // Without the passed stage 2 the event itself would be refused and no buy-back offered.
    Hold("2", "100", 0);
    // Both plays are used and nothing has been bought back, so the next price is the first of the
    // list, 3, which the account's 5 covers.
    Play("EV_OPEN", 2, 0);
    // Overrides the fixture's "yes" for this test; the destructor withdraws it.
    gc_test::Answer(Game::MessageBoxControl::PanelName, "no");
    log.Clear();
    EXPECT_EQ(Check(*stage, "7", 1), (std::vector<bool>{false}));
    // The offer names its price, so the text is compared with the 3 filled in.
    EXPECT_TRUE(Boxed(Game::LocalizationText::GetFormat("UI_Activity_NoCountCanReset", 3)));
    EXPECT_EQ(Game::BuyEnergyPopupUIControl::ShownCount(), 0);
}

TEST_F(StageEntryCheckTest, TheSwappedOfferShowsOkInPlaceOfTheRefusalAndOkRefuses) {
    StageControl* stage = EntryStage();
    ASSERT_NE(stage, nullptr);
    // The box has to stay open here, since its buttons are examined and pressed by hand.
    gc_test::AnswerBoxes(Game::MessageBoxControl::AutoAnswerMode::None);
    std::vector<bool> answers;
    // The last argument asks for the swapped form. CheckActivityCount is called directly, so
    // neither plays nor the previous stage have to be set up.
    stage->CheckActivityCount(
        Game::ActivityStaticData::GetStaticData("EV_OPEN"), "more?", "3", 3, [&](bool ok) { answers.push_back(ok); },
        true);
    Step(2);
    auto boxes = engine->FindObjectsOfType<Game::MessageBoxControl>();
    ASSERT_EQ(boxes.size(), 1u);
    Game::MessageBoxControl& box = *boxes.front();
    // The usual refusal button is hidden and OK stands in for it, next to the gold button.
    EXPECT_FALSE(box.CheckNOButton->activeSelf());
    EXPECT_TRUE(box.CheckOKButton->activeSelf());
    EXPECT_TRUE(box.GoldOKButton->activeSelf());
    // In this form OK is the refusal, so pressing it answers false. Code that takes OK for consent
    // would buy plays the player declined.
    box.OnOKButtonClick();
    EXPECT_EQ(answers, (std::vector<bool>{false}));
}

// The entry checks against the development server: the client's account is the server's known account (300
// premium currency), with the entry table's stages and events.
class StageEntryServerTest : public StageEntryCheckTest {
protected:
    StageControl* ServedStage() {
        StageControl* stage = EntryStage();
        if (!stage) return nullptr;
        // The log-in comes after EntryStage and puts the server's account in place of the
        // hand-made one, so level, energy and currency are the server's from here on. Records
        // added with Hold and Play must therefore follow this call.
        auto& account = *Game::GameControl::Existing()->AccountManager;
        if (!session.started || !gc_test::LocalServerSession::LogInKnownAccount(
                                    account, [this](auto done) { return StepUntilReal(done, 10.0); }))
            return nullptr;
        return stage;
    }
    std::vector<bool> CheckServed(StageControl& stage, const std::string& id) {
        std::vector<bool> answers;
        stage.CheckLimit(Game::SceneStaticData::GetStaticData(id), "Back", 1, [&](bool ok) { answers.push_back(ok); });
        // Waits for an answer and not for a number of steps, since a purchase needs a reply from
        // the server. An empty result means that ten seconds went by without one.
        StepUntilReal([&] { return !answers.empty(); }, 10.0);
        return answers;
    }

    gc_test::LocalServerSession session{gc_test::LocalServerSession::PlainNames()};
};

TEST_F(StageEntryServerTest, AnAcceptedBuyBackBuysThePlaysAndEnters) {
    StageControl* stage = ServedStage();
    ASSERT_NE(stage, nullptr);
    Hold("2", "100", 0);
    Play("EV_OPEN", 2, 0);
    // Read after the log-in, so the price is checked against the server account's balance.
    const auto gold = Account().Info->Gold();
    // The fixture answers the offer with "yes", so the check buys the plays, waits for the reply
    // and lets the entry pass.
    EXPECT_EQ(CheckServed(*stage, "7"), (std::vector<bool>{true}));
    const auto journal = session.server.Journal();
    const auto sent = std::find_if(journal.begin(), journal.end(), [](const auto& request) {
        // The route is compared letter by letter, in the spelling that the client sends.
        return request.route == "ActivityHandler.AddAcivityCount";
    });
    ASSERT_NE(sent, journal.end());
    EXPECT_NE(sent->data.find("EV_OPEN"), std::string::npos);
    const auto record = Game::GameControl::Existing()->AccountManager->ActivityManager->GetActivityData("EV_OPEN");
    ASSERT_NE(record, nullptr);
    // One buy-back has been made, at the first price of the list. The next would be the second and
    // cost 4.
    EXPECT_EQ(record->RetryCount, 1);
    EXPECT_EQ(Account().Info->Gold(), gold - 3);
}

TEST_F(StageEntryServerTest, TheEnergyOfferBuysTheProductOnlyWhenAccepted) {
    StageControl* stage = ServedStage();
    ASSERT_NE(stage, nullptr);
    // Two offers of the same 60 energy: E1 costs 50, which the account's 300 covers, and E2 costs
    // 5000, which it does not.
    Game::NewStoreStaticData::InitStaticData(
        "ID,Type,NameKey,ItemIDs,Count,PriceItemID,Price\nE1,2,UI_E,11,60,50,50\nE2,2,UI_E,11,60,50,5000\n", true);
    // The energy comes back as the energy item's line.
    Game::ItemStaticData::InitStaticData("ID,TYPE,NAME\n11,28,UI_Item_Name_11\n", true);
    const auto energy = Account().Info->Energy;
    const auto gold = Account().Info->Gold();
    std::vector<bool> answers;
    // Clears the answers before each offer, because the wait ends as soon as the list is not empty
    // and an old answer would end it at once.
    auto offer = [&](const char* id) {
        answers.clear();
        stage->CheckEnerge(Game::NewStoreStaticData::GetStaticData(id), [&](bool ok) { answers.push_back(ok); });
        StepUntilReal([&] { return !answers.empty(); }, 10.0);
    };
    gc_test::Answer(Game::MessageBoxControl::PanelName, "no");
    offer("E1");
    EXPECT_EQ(answers, (std::vector<bool>{false}));
    // The refusal must leave the energy as it was; the same product is bought below with a
    // different answer to the box.
    EXPECT_EQ(Account().Info->Energy, energy);
    gc_test::Answer(Game::MessageBoxControl::PanelName, "yes");
    log.Clear();
    offer("E1");
    EXPECT_EQ(answers, (std::vector<bool>{true}));
    // The text takes the amount first and the price second: 60 energy for 50.
    EXPECT_TRUE(Boxed(Game::LocalizationText::GetFormat("UI_Store_AddEnergyConfirm", 60, 50)));
    EXPECT_EQ(Account().Info->Gold(), gold - 50);
    // The reply's item line has been added to the energy, so the client shows the purchase without
    // another log-in.
    EXPECT_EQ(Account().Info->Energy, energy + 60);
    // A price the player cannot pay is refused before any request.
    const auto sentBefore = session.server.RequestCount();
    offer("E2");
    EXPECT_EQ(answers, (std::vector<bool>{false}));
    EXPECT_EQ(session.server.RequestCount(), sentBefore);
    Game::NewStoreStaticData::Clear();
}

} // namespace
