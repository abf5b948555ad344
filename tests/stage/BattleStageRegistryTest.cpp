/*
 * Checks a battle stage built by the StageTest fixture by driving it directly and reading its
 * state back. Fighters and waves go through registration, which may rename their game objects, so
 * the keys are read from the objects afterwards. The event tests swap in a policy that records
 * what the level design passes on while the battle opens, ends and reopens. The camera tests put
 * two settings into the shared MiscSetting and read the blend from the camera. Frames pass only
 * when a test calls Step, so a check with no Step before it sees the immediate effect of the call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "StageFixture.h"
#include "core/CustomSetting.h"
#include "engine/core/Time.h"
#include "presentation/CameraSetting.h"
#include "presentation/GameCameraControl.h"
#include "stage/StageMissionControl.h"
#include "stage/WaveControl.h"

namespace {

using Game::CampEnum;
using Game::CharacterControl;
using stage_test::StageTest;

// ---- unique names ----

struct NamesCase {
    const char* name;
    std::vector<std::string> names;
    // Expected names after registration, index for index with the names above.
    std::vector<std::string> keys;
};

class UniqueNameTest : public StageTest, public ::testing::WithParamInterface<NamesCase> {};

TEST_P(UniqueNameTest, FightersTakeTheSmallestFreeCounterAfterTheirOwnName) {
    const NamesCase& c = GetParam();
    std::vector<CharacterControl*> fighters;
    for (const std::string& name : c.names) {
        fighters.push_back(Fighter(name));
        // Registration may rename the fighter's game object. With "A", "A", "A1" the second
        // fighter becomes "A1", so the third finds its own name taken and gets a counter after the
        // whole of it: "A11", not "A2".
        stage->AddCharacter(fighters.back());
    }
    std::vector<std::string> keys;
    for (CharacterControl* fighter : fighters) {
        keys.push_back(fighter->gameObject().name());
        EXPECT_EQ(stage->CharacterMap.Find(keys.back()), fighter);
    }
    EXPECT_EQ(keys, c.keys);
    // A fighter that overwrote another's entry would leave the map smaller than the list of names.
    EXPECT_EQ(stage->CharacterMap.size(), c.names.size());
}

INSTANTIATE_TEST_SUITE_P(Names, UniqueNameTest,
                         ::testing::Values(NamesCase{"ThreeOfOneName", {"A", "A", "A"}, {"A", "A1", "A2"}},
                                           NamesCase{
                                               "ANumberedNameGetsItsOwnCounter", {"A", "A", "A1"}, {"A", "A1", "A11"}},
                                           NamesCase{"OtherNamesStayAsTheyAre", {"A", "B", "A"}, {"A", "B", "A1"}}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(StageTest, RegisteringAFighterAgainUnderItsKeyChangesNothing) {
    CharacterControl* first = Fighter("A");
    CharacterControl* second = Fighter("A");
    stage->AddCharacter(first);
    stage->AddCharacter(second);
    ASSERT_EQ(second->gameObject().name(), "A1");
    // The key "A1" is taken, but by this very fighter. Handling it as a clash would rename it to
    // "A11" and leave two entries for one fighter.
    stage->AddCharacter(second);
    EXPECT_EQ(second->gameObject().name(), "A1");
    EXPECT_EQ(stage->CharacterMap.size(), 2u);
    // With "A" and "A1" in use, the next free counter for a third "A" is 2.
    EXPECT_EQ(stage->GetNewCharacterName(Fighter("A")), "A2");
}

TEST_F(StageTest, WavesOfOneNameAreRegisteredUnderUniqueNamesInHierarchyOrder) {
    Game::LevelDesignControl* design = AddLevelDesign();
    design->IsShowPauseUI = false;
    design->LimitTime = 0;
    std::vector<Game::WaveControl*> waves;
    for (const char* name : {"A", "A", "B"}) {
        eng::GameObject* object = eng::GameObject::Create(name, &design->gameObject());
        waves.push_back(object->AddComponent<Game::WaveControl>());
    }
    waves[0]->gameObject().SetActive(false); // inactive children count too
    // Only the middle wave is enabled, so the opening wave differs from the first one in the
    // hierarchy.
    waves[1]->WaveEnable = true;

    design->Init();
    Step(2);

    const auto& entries = design->WaveMap.Entries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].name, "A");
    EXPECT_EQ(entries[1].name, "A1");
    EXPECT_EQ(entries[2].name, "B");
    EXPECT_EQ(waves[1]->gameObject().name(), "A1");
    // The stage's lookup must give the same wave as the level design's own map, under the new
    // name.
    EXPECT_EQ(stage->WaveMap().Find("A1"), waves[1]);
    // The first enabled wave opens the stage.
    EXPECT_FALSE(waves[0]->IsFirst);
    EXPECT_TRUE(waves[1]->IsFirst);
}

TEST_F(StageTest, WithoutALoadingPanelTheStageStartsAtOnceWhateverThePromptSetting) {
    // Nobody could tap a prompt, and a panel that does not exist never reports that it is hidden.
    for (const bool prompt : {true, false}) {
        // Both passes share one stage, so the flag is cleared first; otherwise the second pass
        // would succeed on the start made by the first.
        stage->IsGameStart = false;
        Game::LevelDesignControl* design = AddLevelDesign(prompt ? "WithPrompt" : "WithoutPrompt");
        design->IsShowPauseUI = prompt;
        auto* wave = eng::GameObject::Create("Wave", &design->gameObject())->AddComponent<Game::WaveControl>();
        wave->WaveEnable = true;

        design->Init();
        Step(3);

        EXPECT_TRUE(stage->IsGameStart) << "prompt " << prompt;
        EXPECT_TRUE(wave->gameObject().activeSelf()) << "prompt " << prompt;
        // LimitTime is left alone here, so the time control exists. A limit of 0 leaves it unset,
        // as TheFirstWaveOpensTheWindowAtTheCurrentGameTime shows.
        EXPECT_TRUE(design->StageTimeControl) << "the default limit of 300 s";
    }
}

// ---- layers ----

TEST_F(StageTest, CampsMapToTheirLayersBothWays) {
    // Fighters and missiles use separate layers: 11 and 10 for the player's camp, 9 and 12 for the
    // enemy's. The fallbacks lean to the enemy: camp NONE gets layer 9, and layer 0, which belongs
    // to neither kind of missile, reads as the enemy camp.
    EXPECT_EQ(Game::BattleStageControl::GetLayerByCamp(CampEnum::PLAYER_CAMP), 11);
    EXPECT_EQ(Game::BattleStageControl::GetLayerByCamp(CampEnum::ENEMY_CAMP), 9);
    EXPECT_EQ(Game::BattleStageControl::GetLayerByCamp(CampEnum::NONE), 9);
    EXPECT_EQ(Game::BattleStageControl::GetMissileLayerByCamp(CampEnum::PLAYER_CAMP), 10);
    EXPECT_EQ(Game::BattleStageControl::GetMissileLayerByCamp(CampEnum::ENEMY_CAMP), 12);
    EXPECT_EQ(Game::BattleStageControl::GetCampByMissileLayer(10), CampEnum::PLAYER_CAMP);
    EXPECT_EQ(Game::BattleStageControl::GetCampByMissileLayer(12), CampEnum::ENEMY_CAMP);
    EXPECT_EQ(Game::BattleStageControl::GetCampByMissileLayer(0), CampEnum::ENEMY_CAMP);
}

// ---- the event window ----

class EventWindowTest : public StageTest {
protected:
    EventWindowTest() {
        design = AddLevelDesign();
        policy = std::make_shared<stage_test::RecordingPolicy>();
        design->LevelDesignPolicy = policy;
    }
    // Sends the four events in the order in which the expected list names them; change one and the
    // other must follow.
    void SendAll() {
        design->OnTimeUp();
        design->OnPlayerDead();
        design->OnWaveFail(Game::MissionComplateType::Fail_Dead);
        design->OnWaveCompleted();
    }
    Game::LevelDesignControl* design = nullptr;
    std::shared_ptr<stage_test::RecordingPolicy> policy;
};

TEST_F(EventWindowTest, EventsReachThePolicyOnlyWhileTheBattleRuns) {
    const std::vector<std::string> all = {"TimeUp", "PlayerDead", "WaveFail", "WaveCompleted"};
    SendAll();
    EXPECT_TRUE(policy->events.empty()) << "before the start";

    stage->IsGameStart = true;
    SendAll();
    EXPECT_EQ(policy->events, all);

    design->SetEndGame();
    EXPECT_TRUE(stage->IsEndGame);
    EXPECT_FALSE(Game::BattleStageControl::IsBattleGameing());
    // The four events of the running battle are still recorded, so they are dropped before
    // checking that nothing new arrives.
    policy->events.clear();
    SendAll();
    EXPECT_TRUE(policy->events.empty()) << "after the end";
}

TEST_F(EventWindowTest, ARevivalReopensTheWindowAndGivesBackThirtySeconds) {
    stage->IsGameStart = true;
    stage->GameStartTime = 12;
    design->SetEndGame();

    // No Step follows, so the revival's effects must be in place when StartCoroutine returns. The
    // start time moves from 12 to 12 + 30 = 42, which shortens the time elapsed since the start by
    // thirty seconds.
    stage->StartCoroutine(stage->Revive());

    EXPECT_FALSE(stage->IsEndGame);
    EXPECT_TRUE(Game::BattleStageControl::IsBattleGameing());
    EXPECT_FLOAT_EQ(stage->GameStartTime, 42);
    EXPECT_EQ(stage->StageMissionControl->Revive, 1);
    design->OnWaveCompleted();
    EXPECT_EQ(policy->events, std::vector<std::string>{"WaveCompleted"});
}

TEST_F(EventWindowTest, TheFirstWaveOpensTheWindowAtTheCurrentGameTime) {
    design->LimitTime = 0;
    // Moves the clock well away from zero, so a start time that was never set could not pass for
    // the current time.
    Step(30, 0.1f);
    design->StartFirstWave();
    EXPECT_TRUE(stage->IsGameStart);
    EXPECT_NEAR(stage->GameStartTime, eng::Time::time(), 1e-4);
    EXPECT_FALSE(design->StageTimeControl);
}

// ---- the camera ----

class CameraSettingTest : public StageTest {
protected:
    CameraSettingTest() {
        camera = eng::GameObject::Create("Camera")->AddComponent<Game::GameCameraControl>();
        stage->GameCameraControl.Reset(camera);
        Game::MiscSetting& misc = Game::MiscSetting::Instance();
        misc.CameraSetting = {10, 8, 2};
        misc.CameraSettingNear = {4, 2, 1};
    }
    Game::GameCameraControl* camera = nullptr;
};

TEST_F(CameraSettingTest, TheCameraValueRunsFromTheNearSettingToTheFarOne) {
    // The value blends linearly between the two settings of the fixture: at 0.5 the length is 4 +
    // 0.5 * (10 - 4) = 7 and the height 2 + 0.5 * (8 - 2) = 5.
    const struct {
        float value;
        float length;
        float height;
    } cases[] = {{0, 4, 2}, {1, 10, 8}, {0.5f, 7, 5}};
    for (const auto& c : cases) {
        Game::CustomSetting().SetCameraValue(c.value);
        stage->SetInitCameraSetting();
        EXPECT_FLOAT_EQ(camera->NowCameraSetting.Length, c.length) << "value " << c.value;
        EXPECT_FLOAT_EQ(camera->NowCameraSetting.Height, c.height) << "value " << c.value;
    }
}

TEST_F(CameraSettingTest, AWavesOwnSettingHoldsForTheRestOfTheStage) {
    auto ignored = std::make_shared<Game::CameraSetting>();
    // A negative length marks a wave without a camera setting of its own, so the stage must not
    // take it over.
    ignored->Length = -1;
    stage->SetWaveInitCameraSetting(ignored);
    EXPECT_FALSE(stage->IsWaveCameraSetting);

    auto wave = std::make_shared<Game::CameraSetting>();
    wave->Length = 20;
    stage->SetWaveInitCameraSetting(wave);
    // At value 0 the near setting would give a length of 4. The length staying at 20 shows that
    // the wave's setting outranks the player's value even when the initial setting is applied
    // again.
    Game::CustomSetting().SetCameraValue(0);
    stage->SetInitCameraSetting();
    EXPECT_FLOAT_EQ(camera->NowCameraSetting.Length, 20);
}

} // namespace
