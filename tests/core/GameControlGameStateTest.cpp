/*
 * Drives the client object through its game states and checks what the back key, application
 * pause, per-frame work, level-ups, vibration and team slots do. The tests share one base fixture;
 * derived fixtures add recorded story answers, account progress or team fighters. A typical test
 * sets a game state, builds the battle or panels it needs, presses back or steps frames, then
 * reads the open boxes, the panels and the counts kept by fakes. Fakes go into the client
 * services, so they must be installed before the call or frame that uses them. Several effects
 * appear only after a step, so the frame counts matter.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GameStateFixture.h"
#include "account/data/LevelEventStaticData.h"
#include "character/data/CharacterData.h"
#include "character/data/RoleDataAndPetData.h"
#include "content/LocalizationText.h"
#include "core/ClientServices.h"
#include "core/PlatformBridge.h"
#include "devtools/ui/DebugInfoUI.h"
#include "devtools/ui/PrintLogUIControl.h"
#include "engine/assets/Resources.h"
#include "engine/core/Time.h"
#include "items/data/ItemData.h"
#include "items/ui/ExtraRewardUIControl.h"
#include "lobby/ui/LevelUpCheckUIControl.h"
#include "lobby/ui/LobbyToolBar.h"
#include "lobby/ui/SettingsUIControl.h"
#include "pets/data/PetData.h"
#include "progression/data/SceneStaticData.h"
#include "progression/ui/EndGameRewardUIControl.h"
#include "progression/ui/EndGameStarUIControl.h"
#include "progression/ui/StoryEndGameUIControl.h"
#include "quests/TeachingControl.h"
#include "stage/LoadLevelInfo.h"
#include "support/client/FakeAccountProgress.h"
#include "support/client/FakeClientLinks.h"
#include "support/client/FakeStartupServices.h"

using Game::GameControl;
using State = Game::GameControl::GameState;
using Result = Game::MessageBoxControl::eMessageBoxResult;

namespace {

// The inherited control is not the client object that GameControl::Instance() returns. Tests whose
// code reaches the client object through the instance take that one instead.
class GameControlStateTest : public core_test::GameStateTest {
protected:
    GameControlStateTest() {
        // Both components sit on the client object because tests reach them through it; the team
        // slot tests, for example, set the level through control->StageControl().
        control->gameObject().AddComponent<Game::StageControl>();
        teaching = control->gameObject().AddComponent<Game::TeachingControl>();
    }

    // A settings panel registered on the main canvas, hidden until the registry shows it.
    Game::SettingsUIControl* AddSettingsPanel(bool shown = false) {
        return AddPanel<Game::SettingsUIControl>(Game::SettingsUIControl::Name, shown);
    }

    // The client object owns this component. Setting a teaching ID through it makes a tutorial
    // count as running.
    Game::TeachingControl* teaching = nullptr;
};

// ---- back key at login ----

TEST_F(GameControlStateTest, BackKeyAtLoginClosesTheBulletinThenAsksToQuitThenAnswersNo) {
    control->SetCurrentGameState(State::LoginState);
    bool bulletinOpen = true;
    auto bulletin = gc_test::FakeLoginBulletin::Install();
    // Both lambdas share bulletinOpen by reference, so hiding the bulletin changes what isShown
    // returns on the next press.
    bulletin->isShown = [&] { return bulletinOpen; };
    bulletin->hide = [&] { bulletinOpen = false; };

    PressBack();
    EXPECT_FALSE(bulletinOpen);
    EXPECT_TRUE(OpenBoxes().empty());

    PressBack();
    ASSERT_EQ(OpenBoxes().size(), 1u);
    EXPECT_EQ(ContentOf(OpenBoxes()[0]), Game::LocalizationText::Get("UI_MsgBox_ExitGame"));
    // IsQuitGame stays set while the quit question is open, and the game is held paused for as
    // long.
    EXPECT_TRUE(control->IsQuitGame);
    EXPECT_TRUE(GameControl::IsPauseGame());

    // The third press answers the question No, so the flag, the box reference and the time scale
    // must all be back where they were, with no quit request sent.
    PressBack();
    EXPECT_TRUE(OpenBoxes().empty());
    EXPECT_FALSE(control->IsQuitGame);
    EXPECT_FALSE(control->QuitGameMsgBox);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1.0f);
    EXPECT_FALSE(application->QuitRequested());
}

TEST_F(GameControlStateTest, BackKeyAtLoginAnswersOpenBoxesBeforeAnythingElse) {
    control->SetCurrentGameState(State::LoginState);
    std::vector<Result> answers;
    Game::MessageBoxControl::CheckMessage("t", "c", [&](Result r) { answers.push_back(r); });
    Game::MessageBoxControl::ShowMessage(
        "t", "c", [&](Result r) { answers.push_back(r); }, false, true);
    // One press answers both boxes in the order they were opened: the check box gives No, the
    // plain message gives Cancel. The press is then used up and no quit question follows.
    PressBack();
    EXPECT_EQ(answers, (std::vector<Result>{Result::No, Result::Cancel}));
    EXPECT_FALSE(control->IsQuitGame);
}

TEST_F(GameControlStateTest, BackKeyDoesNothingWithoutAGameState) {
    // No game state is set here, so the press must leave even an open box alone, unlike at login.
    Game::MessageBoxControl::CheckMessage("t", "c");
    PressBack();
    EXPECT_EQ(OpenBoxes().size(), 1u);
    EXPECT_FALSE(control->IsQuitGame);
}

TEST_F(GameControlStateTest, BackKeyInTheLobbyAsksToQuitWhenTheTopBarHasNothingToClose) {
    eng::GameObject::Create("TopBar")->AddComponent<Game::LobbyToolBar>();
    // The top bar reaches the client object through its instance, so this test runs on the real one.
    Game::GameControl* real = GameControl::Instance();
    ASSERT_NE(real, nullptr);
    real->SetCurrentGameState(State::LobbyState);
    PressBack();
    EXPECT_TRUE(real->IsQuitGame);
}

// ---- quitting ----

TEST_F(GameControlStateTest, TwoQuitQuestionsNeverStack) {
    // No frame passes between the two calls, so the second has to notice the question asked by the
    // first; otherwise two boxes would be open after the step.
    control->QuitGame();
    control->QuitGame();
    Step();
    EXPECT_EQ(OpenBoxes().size(), 1u);
    control->ProcessBackQuitGame(); // answers the open one No
    Step();
    EXPECT_TRUE(OpenBoxes().empty());
    control->ProcessBackQuitGame(); // and asks again
    Step();
    EXPECT_EQ(OpenBoxes().size(), 1u);
}

TEST_F(GameControlStateTest, YesToTheQuitQuestionQuitsTheApplication) {
    control->QuitGame();
    Game::MessageBoxControl* box = control->QuitGameMsgBox.Get();
    ASSERT_NE(box, nullptr);
    // Presses the box's own button, since the back key can only answer No.
    box->OnOKButtonClick();
    EXPECT_TRUE(application->QuitRequested());
    EXPECT_EQ(application->ExitCode(), 0);
    EXPECT_FALSE(control->IsQuitGame);
}

TEST_F(GameControlStateTest, NoToTheQuitQuestionKeepsAGamePausedBeforeItPaused) {
    // The game is already paused when the question opens, so No has to restore the earlier pause
    // instead of simply resuming.
    GameControl::PauseGame(); // the battle settings hold the game
    control->QuitGame();
    control->QuitGameMsgBox->OnNOButtonClick();
    EXPECT_TRUE(GameControl::IsPauseGame());
    EXPECT_FALSE(control->IsQuitGame);

    // The second half starts from a running game, where the same No has to resume it.
    GameControl::ResumeGame();
    control->QuitGame();
    EXPECT_TRUE(GameControl::IsPauseGame());
    control->QuitGameMsgBox->OnNOButtonClick();
    EXPECT_FALSE(GameControl::IsPauseGame());
}

TEST_F(GameControlStateTest, TheChannelSdkTakesTheQuitQuestionOverWhenItAnswers) {
    struct QuittingChannel final : Game::PlatformBridge::Default {
        // Returning true means the channel handles the quit itself, so no question is opened and
        // neither the flag nor the pause may be set.
        bool ChannelQuitGame() override { return true; }
    };
    Game::ClientServices::Current().Set<Game::PlatformBridge>(std::make_shared<QuittingChannel>());
    control->QuitGame();
    EXPECT_FALSE(control->IsQuitGame);
    EXPECT_FALSE(GameControl::IsPauseGame());
}

TEST_F(GameControlStateTest, AQuitQuestionWithoutABoxTemplateLeavesTheGameAsItWas) {
    // This text does not parse as JSON, so no box can be built from it. Without a box nobody could
    // answer the question, and a flag or pause left set would hold the game for good.
    eng::Resources::AddDocument(Game::MessageBoxControl::Name, "{ not json");
    control->QuitGame();
    // The document was added through a static call, so it is removed here instead of being left
    // for the next load.
    eng::Resources::ClearMemoryAssets();
    EXPECT_FALSE(control->IsQuitGame);
    EXPECT_FALSE(GameControl::IsPauseGame());
}

// ---- back key in battle ----

TEST_F(GameControlStateTest, BackKeyInBattleDoesNothingWhileTheTutorialRuns) {
    control->SetCurrentGameState(State::BattleState);
    MakeBattle();
    AddSettingsPanel();
    // Any set teaching ID marks a running tutorial. The settings panel and the message box are
    // both present, so everything the press might wrongly act on is there to show it.
    teaching->SetNowTeachingID(7);
    Game::MessageBoxControl::CheckMessage("t", "c");
    PressBack();
    EXPECT_EQ(OpenBoxes().size(), 1u);
    EXPECT_FALSE(Game::SettingsUIControl::IsShow());
}

TEST_F(GameControlStateTest, BackKeyOnTheStageClearScreenContinuesThenLeavesForTheLobby) {
    control->SetCurrentGameState(State::BattleState);
    MakeBattle();
    // The reward screen is not on the canvas yet; this in-memory document is what it gets built
    // from when the star screen continues.
    eng::Resources::AddDocument(Game::EndGameRewardUIControl::Name,
                                R"({"name": "EndGameReward", "components": [{"type": "EndGameRewardUIControl"}]})");
    auto lobby = std::make_shared<gc_test::FakeLobbyReturn>();
    Game::ClientServices::Current().Set<Game::LobbyReturn>(lobby);
    // A reference into the fake, so it reads the current count after each press.
    const int& backToLobby = lobby->backLobby;
    auto* star = AddPanel<Game::EndGameStarUIControl>(Game::EndGameStarUIControl::Name);

    PressBack();
    // The reward screen may need some frames to open, hence the bounded wait. The lobby count must
    // still be 0 here, as the first press only continues.
    StepUntil([&] { return Game::EndGameRewardUIControl::IsShow(); }, 10);
    EXPECT_FALSE(star->gameObject().activeSelf());
    ASSERT_TRUE(Game::EndGameRewardUIControl::IsShow());
    EXPECT_EQ(backToLobby, 0);

    // The second press meets the reward screen and leaves for the lobby exactly once.
    PressBack();
    EXPECT_EQ(backToLobby, 1);
    eng::Resources::ClearMemoryAssets();
}

TEST_F(GameControlStateTest, BackKeyOnTheStoryEndScreenPressesItsLobbyButton) {
    control->SetCurrentGameState(State::BattleState);
    MakeBattle();
    auto* story = AddPanel<Game::StoryEndGameUIControl>(Game::StoryEndGameUIControl::Name);
    std::vector<bool> answers;
    // The callback gets true for going on and false for the lobby, so a single false shows which
    // button was pressed.
    story->Callback = [&](bool goOn) { answers.push_back(goOn); };
    // Kept hidden on the canvas: it would open if the press went on past the story screen.
    AddSettingsPanel();
    PressBack();
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_FALSE(Game::SettingsUIControl::IsShow());
}

// One row of the form test. The name becomes the test's suffix, battleStory, singleButton and
// scene are the inputs, and the rest is expected: goOnShown is checked on ContinueButton,
// secondShown on OKButton.
struct StoryEndFormCase {
    const char* name;
    bool battleStory;
    bool singleButton;
    const char* scene;
    const char* title;
    bool goOnShown;
    bool secondShown;
};

// The screen's answer runs on the client object, so these tests run on the real one.
class StoryEndScreenTest : public GameControlStateTest {
protected:
    StoryEndScreenTest() : real(GameControl::Instance()) {}

    // The shipped story-end screen opened for the scene, with the answers it gives.
    Game::StoryEndGameUIControl* Open(const StoryEndFormCase& c) {
        // The level must be in place before the panel opens because the form depends on its scene:
        // the two-button battle form shows OKButton for scene 3 and hides it for scene 1.
        auto info = std::make_shared<Game::LoadLevelInfo>();
        info->SceneStaticID = c.scene;
        Game::StageControl::Instance()->CurrentLevelInfo = info;
        // Answers are appended to the fixture's list, so a test that opens the screen twice sees
        // both in order.
        Game::StoryEndGameUIControl::ShowPanel(c.battleStory, c.singleButton,
                                               [this](bool goOn) { answers.push_back(goOn); });
        // The panel does not open within the call, so this waits for it up to a limit. The cast
        // below gives null for a panel of another type, which is why callers assert on the result.
        StepUntil([] { return Game::StoryEndGameUIControl::IsShow(); }, 30);
        return dynamic_cast<Game::StoryEndGameUIControl*>(canvas->FindPanel(Game::StoryEndGameUIControl::Name));
    }
    Game::GameControl* real = nullptr;
    std::vector<bool> answers;
};
class StoryEndFormTest : public StoryEndScreenTest, public ::testing::WithParamInterface<StoryEndFormCase> {};

TEST_P(StoryEndFormTest, FillsTitleAndButtonsByForm) {
    const StoryEndFormCase& c = GetParam();
    Game::StoryEndGameUIControl* panel = Open(c);
    ASSERT_NE(panel, nullptr);
    // Stops the test when a part is unbound, since the title and OKButton are read through below.
    ASSERT_TRUE(panel->Title && panel->OKText && panel->OKButton);
    EXPECT_EQ(panel->Title->text, c.title);
    EXPECT_EQ(panel->ContinueButton->gameObject().activeSelf(), c.goOnShown);
    EXPECT_EQ(panel->OKButton->activeSelf(), c.secondShown);
}

// Read the rows against the first: singleButton hides ContinueButton, and scene 1 hides OKButton.
// The last row has both inputs but is no battle story, so it keeps OKButton and takes the other
// title.
INSTANTIATE_TEST_SUITE_P(
    Forms, StoryEndFormTest,
    ::testing::Values(StoryEndFormCase{"battle", true, false, "3", "UI_EndGame_Select", true, true},
                      StoryEndFormCase{"battle_single", true, true, "3", "UI_EndGame_Select", false, true},
                      StoryEndFormCase{"battle_newcomer", true, false, "1", "UI_EndGame_Select", true, false},
                      StoryEndFormCase{"pet_single", false, true, "1", "UI_EndGame_StoryEnd", false, true}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(StoryEndScreenTest, GoOnAnswersOnceAFrameLaterAndLobbyEndsTheTutorial) {
    // The title and the two flags after it are only fillers, as Open reads just battleStory,
    // singleButton and scene.
    Game::StoryEndGameUIControl* panel = Open({"battle", true, false, "3", "", true, true});
    ASSERT_NE(panel, nullptr);
    // Two presses within one frame must still give a single answer.
    panel->OnNext();
    panel->OnNext();
    EXPECT_TRUE(answers.empty()) << "the answer waits for the next frame";
    Step(3);
    EXPECT_EQ(answers, std::vector<bool>{true});

    panel = Open({"battle", true, false, "3", "", true, true});
    ASSERT_NE(panel, nullptr);
    Game::TeachingControl* tutorial = real->TeachingControl();
    ASSERT_NE(tutorial, nullptr);
    // A tutorial has to be running for the reset to 0 to mean anything.
    tutorial->SetNowTeachingID(12);
    // Unlike going on, the lobby answer is given at once: no step lies between this press and the
    // check.
    panel->OnLobby();
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
    EXPECT_EQ(tutorial->NowTeachingID(), 0);
    EXPECT_FALSE(Game::StoryEndGameUIControl::IsShow());
}

// One row of the battle back key test. The four flags after the name set up the situation before
// the press.
struct BattleBackCase {
    const char* name;
    bool pauseButtonShown;
    bool rewardPopupOpen;
    bool pauseToExit;
    bool settingsOpen;
    // Expected after one press.
    bool popupOpenAfter;
    bool settingsOpenAfter;
    bool askedBackToLobby;
};

class BattleBackKeyTest : public GameControlStateTest, public ::testing::WithParamInterface<BattleBackCase> {};

TEST_P(BattleBackKeyTest, ActsOnTheFirstMatchingSituationOnly) {
    const BattleBackCase& c = GetParam();
    control->SetCurrentGameState(State::BattleState);
    Game::BattleStageControl* stage = MakeBattle(c.pauseButtonShown);
    stage->LevelDesignControl->BattlePauseToExit = c.pauseToExit;
    // Both panels are on the canvas in every case, shown or hidden by the row, so the press has
    // something to act on whichever way it goes.
    auto* popup = AddPanel<Game::ExtraRewardUIControl>(Game::ExtraRewardUIControl::Name, c.rewardPopupOpen);
    auto* panel = AddSettingsPanel(c.settingsOpen);

    eng::Ref<Game::ExtraRewardUIControl> popupRef(popup); // a closed popup is destroyed
    PressBack();
    // The reference is tested first because it turns false once the popup is destroyed; reading
    // through the plain pointer would then touch a dead object.
    EXPECT_EQ(popupRef && popupRef->gameObject().activeSelf(), c.popupOpenAfter);
    EXPECT_EQ(Game::SettingsUIControl::IsShow(), c.settingsOpenAfter);
    // The form is checked only when this press opened the panel, not when it was open from the
    // start.
    if (c.settingsOpenAfter && !c.settingsOpen) {
        EXPECT_FALSE(panel->IsLobby); // the battle form
    }
    const auto boxes = OpenBoxes();
    EXPECT_EQ(boxes.size(), c.askedBackToLobby ? 1u : 0u);
    // A failed EXPECT does not end the test, so the list is checked again before its first box is
    // read.
    if (c.askedBackToLobby && !boxes.empty()) {
        EXPECT_EQ(ContentOf(boxes[0]), Game::LocalizationText::Get("UI_MsgBox_BackToLobby"));
    }
}

// The first row turns on both the popup and pauseToExit: the popup closes and nothing is asked, so
// the popup comes first. With the pause button hidden the press does not open the settings, and
// settings already open are closed.
INSTANTIATE_TEST_SUITE_P(
    Situations, BattleBackKeyTest,
    ::testing::Values(BattleBackCase{"RewardPopupClosesFirst", true, true, true, false, false, false, false},
                      BattleBackCase{"HiddenPauseButtonDoesNothing", false, false, false, false, false, false, false},
                      BattleBackCase{"PauseToExitAsksBackToLobby", true, false, true, false, false, false, true},
                      BattleBackCase{"OpenSettingsClose", true, false, false, true, false, false, false},
                      BattleBackCase{"OtherwiseTheBattleSettingsOpen", true, false, false, false, false, true, false}),
    [](const auto& param) { return std::string(param.param.name); });

// ---- application pause ----

TEST_F(GameControlStateTest, ApplicationPauseInABattleOpensTheBattleSettingsButNotInTheLobby) {
    control->SetCurrentGameState(State::LobbyState);
    // A battle exists even in the lobby half, so it is the game state that keeps the settings
    // closed there, not the lack of a battle.
    MakeBattle();
    AddSettingsPanel();
    application->SimulatePause(true);
    application->SimulatePause(false);
    Step();
    EXPECT_FALSE(Game::SettingsUIControl::IsShow());
    // Analytics hears of the pause and the resume whether or not a panel opens.
    EXPECT_EQ(analytics->pauseCount(), 1);
    EXPECT_EQ(analytics->resumeCount(), 1);

    control->SetCurrentGameState(State::BattleState);
    application->SimulatePause(true);
    Step();
    EXPECT_TRUE(Game::SettingsUIControl::IsShow());
}

// ---- per-frame work ----

TEST_F(GameControlStateTest, NothingButTheBackKeyRunsBeforeGameReady) {
    auto progress = gc_test::FakeAccountProgress::Install();
    // The fake has a level ready to be picked up, so the zeros below show that the frame work has
    // not run, not that there was nothing to read.
    progress->level = 5;
    Step(5);
    EXPECT_EQ(progress->dataAnalysisSends, 0);
    EXPECT_EQ(control->LastAccountLevel, 0);
    EXPECT_EQ(progress->lastGameTime, 0.0);

    control->GameReady = true;
    Step(3);
    EXPECT_EQ(progress->dataAnalysisSends, 1);
    EXPECT_EQ(control->LastAccountLevel, 5);
    // Matching the current time means the value was written in the last of the three frames, not
    // just in the first.
    EXPECT_DOUBLE_EQ(progress->lastGameTime, eng::Time::unscaledTime());
}

TEST_F(GameControlStateTest, StatisticsGoOutAtOnceThenEverySixtyFixedStepUnitsOutsideBattles) {
    auto progress = gc_test::FakeAccountProgress::Install();
    const int& sends = progress->dataAnalysisSends;
    control->GameReady = true;
    Step(1);
    EXPECT_EQ(sends, 1);
    Step(2998); // 60 / 0.02 frames in all, less the first and one more
    EXPECT_EQ(sends, 1);
    // So far 1 + 2998 = 2999 frames have run. These two bring the count to 3001, past the 3000
    // frames of a full interval, so the second report is out.
    Step(2);
    EXPECT_EQ(sends, 2);

    // A battle holds the report; the countdown runs on below 0 and the report goes out after the battle.
    auto* stage = MakeBattle();
    // 3100 frames are more than a whole interval of 3000, so a report is sure to fall due inside
    // the battle.
    Step(3100);
    EXPECT_EQ(sends, 2);
    // Once the stage is gone the overdue report goes out within two frames, and only once.
    eng::Destroy(&stage->gameObject());
    Step(2);
    EXPECT_EQ(sends, 3);
}

TEST_F(GameControlStateTest, DebugKeysFlipAndClearTheLoadingLog) {
    control->GameReady = true;
    // The debug keys belong to the frame work, which does nothing until GameReady is set.
    eng::Input::Get().TapKey(eng::KeyCode::F1);
    Step(2);
    EXPECT_TRUE(settings->IsShowLoadingLog());
    Game::PrintLogUIControl* log = Game::PrintLogUIControl::Live();
    ASSERT_NE(log, nullptr);
    EXPECT_TRUE(log->IsShown());
    // Both texts are filled first, so the empty strings after F2 can only come from clearing.
    log->AddLog1("one");
    log->AddLog2("two");
    eng::Input::Get().TapKey(eng::KeyCode::F2);
    Step(2);
    EXPECT_EQ(log->Log1, "");
    EXPECT_EQ(log->Log2, "");
    eng::Input::Get().TapKey(eng::KeyCode::F1);
    Step(2);
    EXPECT_FALSE(settings->IsShowLoadingLog());
    EXPECT_FALSE(log->IsShown());
    // Shown() gives the log only while it is visible, whereas Live() still finds it when hidden.
    EXPECT_EQ(Game::PrintLogUIControl::Shown(), nullptr);
    EXPECT_EQ(Game::PrintLogUIControl::Live(), log) << "the hidden log stays live";
}

TEST_F(GameControlStateTest, FrameRateOverlayFollowsItsSwitch) {
    auto* overlay = eng::GameObject::Create("DebugInfo")->AddComponent<Game::DebugInfoUI>();
    control->GameReady = true;
    Step();
    EXPECT_FALSE(overlay->gameObject().activeSelf());
    // Nothing here touches the overlay itself; the next step has to carry the new setting over to
    // it.
    settings->SetIsShowFPS(true);
    Step();
    EXPECT_TRUE(overlay->gameObject().activeSelf());
}

// ---- level-up ----

class LevelUpTest : public GameControlStateTest {
protected:
    // The starting level is 3. No frame runs in here, so although GameReady is set, the first
    // level check happens in the test's own first step, after the fakes are in place.
    LevelUpTest() {
        level = 3;
        progress->levelRow = [this](int n) { return Row(n); };
        Game::ClientServices::Current().Set<Game::PlatformBridge>(channel);
        panel = AddPanel<Game::LevelUpCheckUIControl>(Game::LevelUpCheckUIControl::Name, false);
        control->GameReady = true;
    }
    std::shared_ptr<Game::LevelEventStaticData> Row(int n) {
        // The lookup inserts a null entry for a level not asked for before, and the row is then
        // made once. Later calls return the same object, so tests can compare the panel's rows by
        // pointer.
        auto& row = rows[n];
        if (!row) row = std::make_shared<Game::LevelEventStaticData>();
        return row;
    }
    // Lists the levels in the order they were sent. The level is the event's first parameter, and
    // at(0) throws if an event has none.
    std::vector<std::string> LevelEvents() const {
        std::vector<std::string> levels;
        for (const auto& e : analytics->events())
            if (e.name == "level_up") levels.push_back(e.parameters.at(0).second);
        return levels;
    }

    std::shared_ptr<gc_test::FakeAccountProgress> progress = gc_test::FakeAccountProgress::Install();
    // Bound to the fake's own field, so progress must stay declared above it. Writing it changes
    // the level the next frame sees, and an empty value means no account data.
    std::optional<int>& level = progress->level;
    std::map<int, std::shared_ptr<Game::LevelEventStaticData>> rows;
    // The channel records the role info keys; level-ups go to analytics as without a channel.
    struct RecordingChannel final : Game::PlatformBridge::Default {
        std::vector<std::string> keys;
        void ChannelSendRoleInfo(const std::string& key) override { keys.push_back(key); }
    };
    std::shared_ptr<RecordingChannel> channel = std::make_shared<RecordingChannel>();
    // Refers to the list inside channel, so channel must stay declared above it.
    const std::vector<std::string>& roleInfoKeys = channel->keys;
    Game::LevelUpCheckUIControl* panel = nullptr;
};

TEST_F(LevelUpTest, TwoLevelsInOneReplyOpenOnePanelAndSendTwoLevelEvents) {
    Step(2);
    EXPECT_FALSE(panel->gameObject().activeSelf()); // the first check only takes the level
    // From 3 to 5 in one go: an event goes out for each level reached, 4 and 5, but the panel
    // opens once, spanning rows 3 and 5, and the channel gets a single key.
    level = 5;
    Step(2);
    EXPECT_TRUE(panel->gameObject().activeSelf());
    EXPECT_EQ(panel->LastLevel, rows[3]);
    EXPECT_EQ(panel->NowLevel, rows[5]);
    EXPECT_EQ(LevelEvents(), (std::vector<std::string>{"4", "5"}));
    EXPECT_EQ(roleInfoKeys, std::vector<std::string>{"levelup"});
    EXPECT_EQ(control->LastAccountLevel, 5);
}

TEST_F(LevelUpTest, ALevelUpDuringABattleOpensThePanelInTheSameFrame) {
    MakeBattle();
    Step(1);
    level = 4;
    // Only one frame is allowed here. The panel must already be up and _ShowLevelUpUI cleared, so
    // no opening is left pending.
    Step(1);
    EXPECT_TRUE(panel->gameObject().activeSelf());
    EXPECT_FALSE(control->_ShowLevelUpUI);
    EXPECT_EQ(LevelEvents(), std::vector<std::string>{"4"});
}

TEST_F(LevelUpTest, ANewAccountModelTakesItsOwnBaseline) {
    level = 30;
    Step(1);
    // The new model drops the old baseline of 30, so the lower level 4 is taken as a fresh start.
    control->AccountManager = std::make_unique<Game::AccountManager>();
    level = 4; // another account, lower than the one before
    Step(2);
    EXPECT_EQ(control->LastAccountLevel, 4);
    // Now 4 to 5 counts as a level-up. Against the old baseline of 30 it would have been missed.
    level = 5;
    Step(2);
    EXPECT_EQ(panel->LastLevel, rows[4]);
    EXPECT_EQ(LevelEvents(), std::vector<std::string>{"5"});
}

TEST_F(LevelUpTest, AnotherAccountOnTheSameModelTakesItsOwnBaseline) {
    progress->id = "A";
    level = 2;
    Step(1);
    // The model stays and only the account id changes. Compared with the old baseline, 2 to 9
    // would look like seven level-ups and open the panel.
    progress->id = "B";
    level = 9;
    Step(2);
    EXPECT_FALSE(panel->gameObject().activeSelf());
    EXPECT_TRUE(LevelEvents().empty());
}

TEST_F(LevelUpTest, NoAccountDataMeansNoCheck) {
    level.reset();
    Step(3);
    // The baseline keeps its starting 0 instead of taking a value from missing data.
    EXPECT_EQ(control->LastAccountLevel, 0);
}

// ---- vibration ----

TEST_F(GameControlStateTest, VibratesTheGivenNumberOfTimesHalfASecondApart) {
    // The first vibration comes with the call itself. At 60 frames a second, half a second is 30
    // frames: after 29 the count is still 1, after 31 it is 2, and after 91 it is 3.
    control->Vibrate(3);
    EXPECT_EQ(device->vibrationCount(), 1);
    Step(29, 1.0f / 60.0f);
    EXPECT_EQ(device->vibrationCount(), 1);
    Step(2, 1.0f / 60.0f);
    EXPECT_EQ(device->vibrationCount(), 2);
    Step(60, 1.0f / 60.0f);
    EXPECT_EQ(device->vibrationCount(), 3);
}

// ---- battle data of team slots ----

class TeamSlotTest : public GameControlStateTest {
protected:
    // Each fake source stamps its own StaticID, such as "first" or "39003", so a test can tell
    // from the ID where a slot's data came from.
    TeamSlotTest() {
        info = std::make_shared<Game::LoadLevelInfo>();
        // The level is shared with the stage, so tests see through info what the control does to
        // its roles.
        control->StageControl()->CurrentLevelInfo = info;
        // With this set, slots are filled from the level's roles; cleared, they come from the test
        // players.
        control->IsLobbyEnter = true;
        fighters = gc_test::FakeTeamFighters::Install();
        fighters->create = [](const Game::RoleDataAndPetData& entry, const Game::TeamFighters::TeamAttributes&) {
            auto data = std::make_shared<Game::CharacterData>();
            data->StaticID = entry.RoleData ? "role" : "";
            return data;
        };
        fighters->firstRole = [](const Game::TeamFighters::TeamAttributes&) {
            auto data = std::make_shared<Game::CharacterData>();
            data->StaticID = "first";
            return data;
        };
        fighters->teaching = [] {
            auto data = std::make_shared<Game::CharacterData>();
            data->StaticID = "39003";
            return data;
        };
    }
    // The level becomes a load of that scene type, keeping its roles.
    void PlayScene(const char* sceneType) {
        // A one-row table gives scene 50 the wanted type. It is loaded before the level that names
        // scene 50 is made.
        Game::SceneStaticData::InitStaticData(std::string("ID,SceneType\n50,") + sceneType + "\n", true);
        auto next = std::make_shared<Game::LoadLevelInfo>("50", false);
        // The fixture and the stage switch to the new level together, so info keeps pointing at
        // the one in use. Roles are carried over, so AddRoles may be called first.
        next->Roles = info->Roles;
        info = next;
        control->StageControl()->CurrentLevelInfo = info;
    }
    void AddRoles(int count) {
        for (int i = 0; i < count; ++i) {
            auto entry = std::make_shared<Game::RoleDataAndPetData>();
            // Each entry gets its own pet object, so a pet can be matched to its slot by pointer.
            entry->PetData = std::make_shared<Game::ItemData>();
            info->Roles.push_back(entry);
        }
    }
    // Asks the control afresh on each call, including any change the lookup makes to the roles,
    // and turns a missing result into "none".
    std::string IdOf(int slot) {
        auto data = control->GetCharacterDataBySelectIndex(slot);
        return data ? data->StaticID : "none";
    }
    std::shared_ptr<Game::LoadLevelInfo> info;
    std::shared_ptr<gc_test::FakeTeamFighters> fighters;
};

TEST_F(TeamSlotTest, SlotOneOfALevelThatForbidsChangingTheHelperIsEmptyAndShortensTheRoles) {
    AddRoles(3);
    PlayScene("14");
    EXPECT_EQ(IdOf(1), "none");
    // Asking for slot 1 in this scene type takes an entry out of the level itself: 3 roles become
    // 2.
    EXPECT_EQ(info->Roles.size(), 2u);
}

TEST_F(TeamSlotTest, RolesOfTheLevelBecomeBattleDataWithTheirPets) {
    AddRoles(2);
    auto data = control->GetCharacterDataBySelectIndex(1);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->EquipingPet, info->Roles[1]->PetData);
    // With two roles only slots 0 and 1 exist. Slots past either end give nothing, and the roles
    // stay as they are.
    EXPECT_EQ(IdOf(2), "none");
    EXPECT_EQ(IdOf(-1), "none");
    EXPECT_EQ(info->Roles.size(), 2u);
}

TEST_F(TeamSlotTest, SlotZeroOfAnEmptyTeamTakesTheFirstOwnedRole) {
    // No roles were added. Only slot 0 falls back to an owned role; slot 1 stays empty.
    EXPECT_EQ(IdOf(0), "first");
    EXPECT_EQ(IdOf(1), "none");
}

TEST_F(TeamSlotTest, TheTutorialStageGivesItsFixedCharacterForEverySlot) {
    AddRoles(2);
    PlayScene("8");
    // Slot 4 lies past the two roles and still gets the fixed character, so the roles are not
    // consulted here.
    for (int slot : {0, 1, 4})
        EXPECT_EQ(IdOf(slot), "39003");
}

TEST_F(TeamSlotTest, ABattleStartedDirectlyUsesTheTestPlayersLoadedOnDemand) {
    control->IsLobbyEnter = false;
    int loads = 0;
    // Both start out null, so the first lookup finds no test player and has to trigger the load.
    std::shared_ptr<Game::CharacterData> first, second;
    fighters->test = [&](int n) { return n == 1 ? first : second; };
    fighters->loadTestPlayer = [&] {
        ++loads;
        first = std::make_shared<Game::CharacterData>();
        first->StaticID = "t1";
        first->SetModelName("Model1");
        second = std::make_shared<Game::CharacterData>();
        second->StaticID = "t2"; // no model: gives none
    };
    EXPECT_EQ(IdOf(0), "t1");
    EXPECT_EQ(IdOf(3), "none");
    // The second lookup finds the players already there and does not load them again.
    EXPECT_EQ(loads, 1);
}

} // namespace
