/*
 * Plays the demo stage from entry and checks the start prompt, the first wave, the player light,
 * monster templates, the victory animation, revival and the way back to the lobby. Each test
 * enters the stage and taps past the prompt, because the game is paused and no wave runs before
 * that. Loading and coroutines spread over many frames, so the tests tick until a condition holds,
 * within a limit, before they read the stage, its level design or the main player.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "character/data/CharacterData.h"
#include "combat/CharacterControl.h"
#include "core/CustomSetting.h"
#include "core/model/GameControl.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/Light.h"
#include "presentation/BattleHUDControl.h"
#include "presentation/CharacterAnimatorControl.h"
#include "presentation/HelpersControl.h"
#include "progression/StageControl.h"
#include "stage/BattleStageControl.h"
#include "stage/LevelDesignControl.h"
#include "stage/WaveControl.h"
#include "support/client/BattlePlayTest.h"

namespace {

using Game::BattleStageControl;
using gc_test::BattlePlayTest;

// The demo stage "2": the battle scene "S1_0" with the level design "LD_S1_1" (tap-to-start prompt, four waves,
// "Wave1" and "WaveFail" enabled, a time limit of 300 s).
class DemoStageTest : public BattlePlayTest {
protected:
    ~DemoStageTest() override { eng::Resources::ClearMemoryAssets(); }
    // Null while no stage is entered, so it is called only after EnterStage has succeeded.
    Game::LevelDesignControl* Design() { return Stage() ? Stage()->LevelDesignControl.Get() : nullptr; }
};

TEST_F(DemoStageTest, UntilTheTapNoWaveRunsAndTheGameStaysPausedThenNoHelpersStart) {
    ASSERT_TRUE(EnterStage("2"));
    ASSERT_TRUE(TickUntil(&IsTapPromptShown));
    // The extra ticks show that the pause lasts and does not merely coincide with the prompt's
    // appearance.
    Tick(30);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0);
    EXPECT_FALSE(Stage()->IsGameStart);
    ASSERT_NE(Design(), nullptr);
    EXPECT_FALSE(log.Contains(eng::log::Level::Info, "StartWave["));

    ASSERT_TRUE(TapPastStartPrompt());
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1);
    EXPECT_TRUE(log.Contains(eng::log::Level::Info, "StartWave[Wave1]"));
    EXPECT_FALSE(log.Contains(eng::log::Level::Info, "StartWave[Wave2]"));
    EXPECT_TRUE(Design()->StageTimeControl);
    // Gives helpers 3 s of running game, at 30 ticks a second, in which they could have appeared.
    Tick(90);
    EXPECT_FALSE(Stage()->HelpersControl);
}

TEST_F(DemoStageTest, ThePlayerLightFollowsTheRealShadowSwitchAndLightsTheDead) {
    ASSERT_TRUE(EnterStage("2"));
    ASSERT_TRUE(TapPastStartPrompt());
    ASSERT_TRUE(Design()->PlayerLight);
    eng::Light* light = Design()->PlayerLight.Get();
    EXPECT_FLOAT_EQ(light->shadowBias, 0.2f);
    EXPECT_FLOAT_EQ(light->shadowNormalBias, 0.2f);
    EXPECT_TRUE(light->LightsLayer(Game::CharacterControl::DeadBodyLayer));
    // Both settings are tried, so the result cannot simply be the state in which the light and the
    // player began.
    for (const bool on : {true, false}) {
        Game::CustomSetting().SetIsRealShadow(on);
        Design()->ProcessRealShadows();
        EXPECT_EQ(light->shadows, on ? eng::LightShadows::Hard : eng::LightShadows::None);
        EXPECT_EQ(MainPlayer()->IsRealShadow, on);
    }
}

TEST_F(DemoStageTest, MonsterTemplatesComeFromMonsterThenPlayerAndAMissOnceIsRemembered) {
    // The same name exists in both folders with different root names, so the root name tells which
    // folder was tried first.
    eng::Resources::AddDocument("Monster/Both", R"({"name": "MonsterBoth"})");
    eng::Resources::AddDocument("Player/Both", R"({"name": "PlayerBoth"})");
    ASSERT_TRUE(EnterStage("2"));
    ASSERT_TRUE(TapPastStartPrompt());
    Game::LevelDesignControl* design = Design();

    const auto fetch = [&](const std::string& name) {
        // Result and flag are shared with the callback rather than held as locals, because the
        // coroutine could still call it after the wait has run out and fetch has returned. The
        // flag is separate since null is a valid answer for a missing template.
        auto result = std::make_shared<std::shared_ptr<const eng::Template>>();
        auto called = std::make_shared<bool>(false);
        design->StartCoroutine(design->GetMonsterPrefab(name, [result, called](std::shared_ptr<const eng::Template> t) {
            *result = std::move(t);
            *called = true;
        }));
        EXPECT_TRUE(TickUntil([called] { return *called; }, 60)) << name;
        return *result;
    };
    const auto both = fetch("Both");
    ASSERT_NE(both, nullptr);
    EXPECT_EQ(both->root().name, "MonsterBoth");
    EXPECT_NE(fetch("P1001"), nullptr);
    EXPECT_EQ(fetch("NoSuchMonster"), nullptr);
    // Clears the error of the first failed load, so that one found afterwards could only come from
    // a second attempt.
    log.Clear();
    EXPECT_EQ(fetch("NoSuchMonster"), nullptr);
    EXPECT_FALSE(log.HasError("NoSuchMonster")) << "a name that failed once is not loaded again";
    // The miss is kept as an entry of the map, which is how the next request knows not to load
    // again.
    EXPECT_EQ(design->MonsterPrefabMap.count("NoSuchMonster"), 1u);
}

TEST_F(DemoStageTest, TheVictoryAnimationHidesTheDisplayAndPlaysUntilItsState) {
    ASSERT_TRUE(EnterStage("2"));
    ASSERT_TRUE(TapPastStartPrompt());
    Game::CharacterControl* main = MainPlayer();
    ASSERT_NE(main, nullptr);
    // The coroutine runs up to its first wait right here, so the display is already hidden on the
    // next line without a tick.
    auto handle = Design()->StartCoroutine(Design()->PlayVictorAnimation());
    EXPECT_FALSE(Stage()->BattleHUDControl->Visiable());
    ASSERT_TRUE(TickUntil(
        [main] {
            return main->CharacterAnimatorControl()->Animator()->GetCurrentAnimatorStateInfo(0).IsName("Victor.Victor");
        },
        30));
    // The transition into the state has to use up the trigger; one left set could fire again
    // later.
    EXPECT_FALSE(main->CharacterAnimatorControl()->Animator()->IsTriggerSet("Victor"));
}

TEST_F(DemoStageTest, ARevivedPlayerStandsWithFullHpAndTheBattleRunsAgain) {
    ASSERT_TRUE(EnterStage("2"));
    ASSERT_TRUE(TapPastStartPrompt());
    BattleStageControl* stage = Stage();
    Game::CharacterControl* main = MainPlayer();
    const float startTime = stage->GameStartTime;
    // The battle is put into its lost state by hand: no hit points, then the end of the game. The
    // ticks after that let the body move to the dead layer, which the revival has to undo.
    main->CharacterData->DirectSetHP(0);
    Design()->SetEndGame();
    Tick(5);
    EXPECT_EQ(main->gameObject().layer(), Game::CharacterControl::DeadBodyLayer);

    // The revive screen runs the revival on the client object.
    Control().StartCoroutine(stage->Revive());
    // The revival takes several frames, and the return to idle is the sign that the player is
    // standing again.
    ASSERT_TRUE(TickUntil([main] { return main->CharacterAnimatorControl()->IsIdle(); }, 120));
    Tick(2);

    EXPECT_EQ(main->CharacterData->HP, main->CharacterData->MaxHP());
    EXPECT_TRUE(BattleStageControl::IsBattleGameing());
    EXPECT_FLOAT_EQ(stage->GameStartTime, startTime + 30);
    EXPECT_EQ(main->gameObject().layer(), 11);
    // The same fighter is revived in place, not replaced by a new one, so references to it stay
    // valid.
    EXPECT_EQ(stage->MainPlayerControl.Get(), main);
}

TEST_F(DemoStageTest, LeavingTheStageDestroysItsFightersAndLevelDesign) {
    ASSERT_TRUE(EnterStage("2"));
    ASSERT_TRUE(TapPastStartPrompt());
    // These references turn false once their object is destroyed, whereas plain pointers would be
    // left dangling and could not be checked.
    const eng::Ref<Game::CharacterControl> main(MainPlayer());
    const eng::Ref<Game::LevelDesignControl> design(Design());
    ASSERT_TRUE(main);

    Game::StageControl::GoBackLobby();
    EXPECT_EQ(Stage(), nullptr);
    // Stage() is null right after the call, but the fighters and the level design are checked only
    // once the lobby scene is active.
    ASSERT_TRUE(TickUntil([this] { return ActiveScene() == Game::StageControl::LobbySceneName; }, 900));
    EXPECT_FALSE(main);
    EXPECT_FALSE(design);
}

} // namespace
