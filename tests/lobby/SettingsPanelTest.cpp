/*
 * Checks the settings panel against the stored settings, and then the same panel as a battle's
 * pause menu. The base fixture sets up a lobby with a new settings object and opens the panel in
 * either mode; a test changes a stored value or a toggle, calls RefreshInfo where it needs a
 * redraw, and reads the widgets back. The pause fixtures add stage tables and a battle stage that
 * is not played, and Play picks the current level before the menu opens. Opening the menu over a
 * battle sets the global time scale to zero, so the base destructor puts it back to one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LobbyBarFixture.h"
#include "core/ClientServices.h"
#include "core/CustomSetting.h"
#include "core/LocalSettingTargets.h"
#include "core/client/GameSettingTargets.h"
#include "core/ui/MessageBoxControl.h"
#include "engine/audio/AudioListener.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/storage/StoredSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "lobby/ui/SettingsUIControl.h"
#include "progression/StageControl.h"
#include "progression/data/SceneStaticData.h"
#include "progression/ui/widgets/StarConditionControl.h"
#include "quests/ui/TeachingUIPanel.h"
#include "stage/BattleStageControl.h"
#include "stage/LoadLevelInfo.h"
#include "stage/StageMissionControl.h"
#include "stage/data/StarConditionStaticData.h"

namespace {

using Game::SettingsUIControl;

// The settings panel from its shipped template over a miniature lobby, with fresh local settings (their effect
// switches are cached on first read, so each test starts from a new settings object).
class SettingsPanelTest : public lobby_test::LobbyBarTest {
protected:
    SettingsPanelTest() {
        // The pause menu reads the running stage and restarts it through the shipped stage entry.
        Game::StageControl::Install(services);
        EXPECT_TRUE(Ready());
        MakeLobby();
        FreshSettings();
    }
    ~SettingsPanelTest() override { eng::Time::SetTimeScale(1.0f); }

    // Replaces the settings object and destroys the old one, so call Settings() anew afterwards
    // instead of keeping a reference.
    void FreshSettings() {
        control->CustomSetting = std::make_unique<Game::CustomSetting>(control->LocalSwitchListener());
    }
    Game::CustomSetting& Settings() { return *control->CustomSetting; }
    eng::StoredSettings& Stored() { return eng::StoredSettings::Instance(); }

    SettingsUIControl* Open(bool lobby) {
        SettingsUIControl::ShowSettingPanel(lobby, nullptr);
        panel = OpenedPanel<SettingsUIControl>();
        Step();
        return panel;
    }
    static bool Shown(const eng::Ref<eng::GameObject>& object) { return object && object->activeSelf(); }
    static bool On(const eng::Ref<eng::ui::Toggle>& toggle) { return toggle && toggle->isOn(); }
    // The texts of the message boxes now open.
    std::vector<std::string> Boxes() {
        // A box may need a frame to appear, so this helper advances the game by two steps; calling
        // it is more than a read.
        Step(2);
        std::vector<std::string> texts;
        for (auto* box : top->GetComponentsInChildren<Game::MessageBoxControl>(false))
            texts.push_back(box->ContentText ? box->ContentText->text : "");
        return texts;
    }

    SettingsUIControl* panel = nullptr;
};

using Toggle = eng::Ref<eng::ui::Toggle> SettingsUIControl::*;

struct StoredCase {
    const char* key;
    int stored;
    Toggle toggle;
    bool on;
};

// Some values lie outside the expected range: Effect stored as 2 must read as off, GLevel 7
// selects RenderLevel4Toggle and AntiAliasing 5 the 4X toggle. FPS30 is inverted, since its toggle
// lifts the lock: a stored 1 shows off and 0 shows on.
TEST_F(SettingsPanelTest, EachControlShowsItsStoredValueAndASwitchIsOnOnlyForOne) {
    ASSERT_TRUE(Open(true));
    const std::vector<StoredCase> cases = {
        {"GLevel", 0, &SettingsUIControl::RenderLevel5Toggle, true},
        {"GLevel", 0, &SettingsUIControl::RenderLevel3Toggle, false},
        {"GLevel", 7, &SettingsUIControl::RenderLevel4Toggle, true},
        {"GLevel", 2, &SettingsUIControl::RenderLevel2Toggle, true},
        {"Effect", 2, &SettingsUIControl::EffectToggle, false},
        {"Effect", 1, &SettingsUIControl::EffectToggle, true},
        {"FPS30", 1, &SettingsUIControl::NoLockFPS30Toggle, false},
        {"FPS30", 0, &SettingsUIControl::NoLockFPS30Toggle, true},
        {"HighResolution", -1, &SettingsUIControl::LowResolutionToggle, true},
        {"HighResolution", 1, &SettingsUIControl::HiResolutionToggle, true},
        {"AntiAliasing", 5, &SettingsUIControl::AntiAliasing4XToggle, true},
        {"Marquee", 2, &SettingsUIControl::MarqueeToggle, false},
        {"AutoTarget", 1, &SettingsUIControl::AutoTargetToggle, true},
    };
    for (const auto& c : cases) {
        Stored().SetInt(c.key, c.stored);
        FreshSettings();
        panel->RefreshInfo();
        EXPECT_EQ(On(panel->*c.toggle), c.on) << c.key << " stored as " << c.stored;
    }
    // No FreshSettings is needed here: a refresh picks up the new level from the store, unlike the
    // cached effect switches.
    Stored().SetInt("GLevel", 0);
    panel->RefreshInfo();
    EXPECT_FALSE(Shown(panel->RenderSettingLevelMask)) << "the custom level unlocks the detail controls";
    Stored().SetInt("GLevel", 3);
    panel->RefreshInfo();
    EXPECT_TRUE(Shown(panel->RenderSettingLevelMask));
}

TEST_F(SettingsPanelTest, ChoosingAnotherQualityLevelStoresItAndRedrawsThePresetsControls) {
    ASSERT_TRUE(Open(true));
    // Level 3 is what the panel shows with nothing stored, so choosing level 2 below is a real
    // change.
    ASSERT_TRUE(On(panel->RenderLevel3Toggle));
    panel->RenderLevel2Toggle->SetIsOn(true);
    EXPECT_EQ(Stored().GetInt("GLevel", -9), 2);
    EXPECT_FALSE(On(panel->RenderLevel3Toggle)) << "redrawn from the stored level";
    // Compared with the settings object and not with fixed numbers, so the test holds whatever
    // values the level 2 preset gives.
    EXPECT_EQ(On(panel->HiResolutionToggle), Settings().Resolution() == 1);
    EXPECT_EQ(On(panel->MiddleResolutionToggle), Settings().Resolution() == 0);
    EXPECT_EQ(On(panel->AntiAliasingNoToggle), Settings().AntiAliasingLevel() == 0);
    EXPECT_EQ(On(panel->EffectToggle), Settings().IsShowEffect());
}

// Level 3 is already the default, so the handler must leave the store alone. HasKey tells a
// missing key from a stored 3, which would show the same toggle.
TEST_F(SettingsPanelTest, TheLevelAlreadyChosenStoresNothing) {
    ASSERT_TRUE(Open(true));
    panel->OnRenderSettingLevel(3);
    EXPECT_FALSE(Stored().HasKey("GLevel"));
}

// The option is not kept: turning it on raises the box and writes no key, and the next refresh
// draws the toggle off again.
TEST_F(SettingsPanelTest, TheOutlineOptionTellsItAppliesNextTimeAndReadsOffAgain) {
    ASSERT_TRUE(Open(true));
    panel->ToonLineToggle->SetIsOn(true);
    EXPECT_EQ(Boxes(), std::vector<std::string>{"UI_Setting_NextTime"});
    panel->RefreshInfo();
    EXPECT_FALSE(On(panel->ToonLineToggle));
    EXPECT_FALSE(Stored().HasKey("ToonLine"));
}

// The button does not bring back the earlier volume: 0.4 goes to 0, and the second press gives
// 1.0. Setting and audio listener are both checked, since the stored value and the volume heard
// must change together.
TEST_F(SettingsPanelTest, TheSoundMuteButtonSilencesAndThenRestoresFullVolume) {
    Settings().SetAudioVolume(0.4f);
    ASSERT_TRUE(Open(true));
    EXPECT_FLOAT_EQ(panel->AudioSlider->value(), 0.4f);
    panel->OnAudio();
    EXPECT_FLOAT_EQ(Settings().AudioVolume(), 0.0f);
    EXPECT_FLOAT_EQ(eng::AudioListener::volume(), 0.0f);
    EXPECT_FLOAT_EQ(panel->AudioSlider->value(), 0.0f);
    EXPECT_TRUE(Shown(panel->AudioMute1));
    panel->OnAudio();
    EXPECT_FLOAT_EQ(Settings().AudioVolume(), 1.0f);
    EXPECT_FLOAT_EQ(eng::AudioListener::volume(), 1.0f);
    EXPECT_FALSE(Shown(panel->AudioMute1));
}

TEST_F(SettingsPanelTest, FromTheLobbyGameTimeRunsAndTheLobbyGroupsShow) {
    ASSERT_TRUE(Open(true));
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1.0f);
    EXPECT_TRUE(Shown(panel->LobbyButtons) && Shown(panel->LabbyBg) && Shown(panel->TabFunction));
    EXPECT_FALSE(Shown(panel->BattleButtons) || Shown(panel->StarCondition));
    EXPECT_TRUE(Shown(panel->GameSettingsPanel));
    EXPECT_FALSE(Shown(panel->MemberPanel));
}

// ---- the battle pause menu ----

// A running battle of stage "N1" (a normal stage that may restart, two star conditions: passing, and 5 hits) or
// "E1" (an event stage).
class PauseMenuTest : public SettingsPanelTest {
protected:
    // N1 has CanReStart 1 and E1 has 0, which decides whether the restart button shows. No level
    // is current yet, so a test calls Play before Open when the menu is to find a stage.
    PauseMenuTest() {
        Game::SceneStaticData::InitStaticData("ID,SceneType,Name,CanReStart\nN1,1,UI_Scene_N1,1\nE1,10,UI_Scene_E1,0\n",
                                              true);
        Game::StarConditionStaticData::InitStaticData("SceneID,Star,DescKey,FunctionKey,Value,StrValue\n"
                                                      "N1,1,UI_Star_Pass,PASS,0,\n"
                                                      "N1,2,UI_Star_Hit,HIT,5,\n",
                                                      true);
        // The pause menu reads the battle through the settings' targets, as the client's start-up installs them.
        Game::ClientServices::Current().Set<Game::LocalSettingTargets>(std::make_shared<Game::GameSettingTargets>());
        eng::GameObject* stageObject = eng::GameObject::Create("BattleStage");
        stage = stageObject->AddComponent<Game::BattleStageControl>();
        stage->SetEnabled(false); // the stage itself is not played
        stage->StageMissionControl = std::make_shared<Game::StageMissionControl>();
    }
    void Play(const std::string& sceneId) {
        control->StageControl()->CurrentLevelInfo = std::make_shared<Game::LoadLevelInfo>(sceneId, false);
    }
    Game::BattleStageControl* stage = nullptr;
};

// With a new mission control PASS is met, while HIT, which asks for 5, is not, so the first two
// rows read true and false.
TEST_F(PauseMenuTest, InABattleItStopsGameTimeAndShowsTheStageAndItsStarRows) {
    Play("N1");
    ASSERT_TRUE(Open(false));
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0.0f);
    EXPECT_TRUE(Shown(panel->BattleButtons) && Shown(panel->StarCondition) && Shown(panel->ReStartButton));
    EXPECT_FALSE(Shown(panel->LobbyButtons) || Shown(panel->TabFunction));
    EXPECT_EQ(panel->StageName->text, "UI_Scene_N1");
    ASSERT_EQ(panel->StarList.size(), 3u);
    std::vector<bool> finished;
    std::vector<std::string> conditions;
    for (const auto& row : panel->StarList) {
        finished.push_back(row->_IsFinish);
        conditions.push_back(row->ConditionText->text);
    }
    // The third row lies past the two-character star string: unfinished, with no condition.
    EXPECT_EQ(finished, (std::vector<bool>{true, false, false}));
    EXPECT_EQ(conditions, (std::vector<std::string>{"UI_Star_Pass", "UI_Star_Hit", ""}));
    EXPECT_TRUE(panel->StarList[0]->FinishIcon->gameObject().activeSelf());
}

// The time scale is read straight after HidePanel with no step in between, so closing the menu has
// to restore it at once.
TEST_F(PauseMenuTest, ContinueResumesGameTimeAndClosesTheMenu) {
    Play("E1");
    ASSERT_TRUE(Open(false));
    EXPECT_FALSE(Shown(panel->ReStartButton));
    SettingsUIControl::HidePanel();
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1.0f);
    EXPECT_FALSE(SettingsUIControl::IsShow());
}

// The first two steps show that the menu stays open by itself, so its closing is down to the
// tutorial panel. The menu has to notice that panel while the time scale is zero.
TEST_F(PauseMenuTest, ATutorialStepClosesThePauseMenu) {
    Play("N1");
    ASSERT_TRUE(Open(false));
    Step(2);
    EXPECT_TRUE(SettingsUIControl::IsShow());
    eng::GameObject::Create("Teaching")->AddComponent<Game::TeachingUIPanel>();
    Step(2);
    EXPECT_FALSE(SettingsUIControl::IsShow());
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1.0f);
}

// The text is asked for with no panel open and comes from the current level. N1, of scene type 1,
// gives its id after "NextStage-"; E1, of type 10, gives an empty text.
TEST_F(PauseMenuTest, OnlyANormalStageReturnsToItsNextStage) {
    Play("N1");
    EXPECT_EQ(SettingsUIControl::BackLobbyText(), "NextStage-N1");
    Play("E1");
    EXPECT_EQ(SettingsUIControl::BackLobbyText(), "");
}

// The pause menu over stage "N1" whose level "S_N1" is a bare scene that records its loads.
class PauseMenuRestartTest : public PauseMenuTest {
protected:
    PauseMenuRestartTest() {
        Game::StageControl::Install(services);
        // Gives N1 a LevelName, which the base constructor's table lacks. It has to match the
        // scene name registered below, because a restart loads the scene of that name.
        Game::SceneStaticData::InitStaticData("ID,SceneType,Name,CanReStart,LevelName\nN1,1,UI_Scene_N1,1,S_N1\n",
                                              true);
        engine->RegisterScene("S_N1", [this](const std::string& scene) {
            loaded.push_back(scene);
            return true;
        });
    }
    // Presses the button through the screen instead of calling a handler, so the wiring from
    // button to panel is tested as well. A failed ASSERT_NE leaves just this helper, and the
    // calling test goes on.
    void PressRestart() {
        eng::ui::Button* button =
            panel->ReStartButton ? panel->ReStartButton->GetComponent<eng::ui::Button>() : nullptr;
        ASSERT_NE(button, nullptr);
        Screen().Press(*button);
    }
    std::vector<std::string> loaded;
};

TEST_F(PauseMenuRestartTest, RestartLoadsTheStageAgainWithGameTimeRunning) {
    Play("N1");
    ASSERT_TRUE(Open(false));
    // Confirms the stopped clock first, so the 1 read after the press is the restart's doing. That
    // second read comes before any further step here, so it does not wait for the level to load.
    ASSERT_FLOAT_EQ(eng::Time::timeScale(), 0.0f);
    PressRestart();
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1.0f);
    ASSERT_TRUE(StepUntil([this] { return control->StageControl()->IsLevelLoaded(); }, 600));
    EXPECT_EQ(loaded, std::vector<std::string>{"S_N1"});
    EXPECT_EQ(engine->ActiveSceneName(), "S_N1");
    EXPECT_EQ(control->StageControl()->CurrentLevelInfo->SceneStaticID, "N1") << "the same stage again";
    EXPECT_FALSE(SettingsUIControl::IsShow()) << "the old scene's panels go with it";
}

// Play is not called, so there is no current level. The press must then log an error and load
// nothing, yet still set the time scale to one, or the game would stay frozen. The capture starts
// after Open so that it covers the press.
TEST_F(PauseMenuRestartTest, RestartWithoutACurrentStageLoadsNothingAndLetsGameTimeRun) {
    ASSERT_TRUE(Open(false));
    eng::log::Capture log;
    PressRestart();
    Step(5);
    EXPECT_TRUE(log.HasError("restart asked for without a current level"));
    EXPECT_TRUE(loaded.empty());
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1.0f);
}

} // namespace
