/*
 * Plays whole battle starts through the client: a test enters a stage by its scene row, ticks
 * frames and taps or steers as a player would. The scene table and any resource documents a test
 * needs must be in place before EnterStage, since the load reads them. Successful starts are
 * followed into movement, attacks, combos and the choice of level design. Failing starts must show
 * a message and end in the lobby. Waits have a budget of frames, so a start that hangs fails its
 * test instead of blocking the run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "account/model/AccountManager.h"
#include "character/data/CharacterData.h"
#include "combat/CharacterControl.h"
#include "combat/CharacterSkillControl.h"
#include "combat/data/SkillStaticData.h"
#include "content/LocalizationText.h"
#include "core/CustomSetting.h"
#include "core/model/GameControl.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/MessageBoxControl.h"
#include "engine/assets/Resources.h"
#include "engine/base/FileUtil.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "presentation/BattleHUDControl.h"
#include "presentation/CharacterSkillButton.h"
#include "presentation/GameCameraControl.h"
#include "presentation/UserControl.h"
#include "presentation/WarriorsStyleControl.h"
#include "progression/StageControl.h"
#include "progression/data/SceneStaticData.h"
#include "stage/BattleStageControl.h"
#include "stage/LevelDesignControl.h"
#include "stage/StageMissionControl.h"
#include "support/SourceDir.h"
#include "support/client/BattlePlayTest.h"
#include "support/client/FakeConfirm.h"

namespace {

using Game::BattleStageControl;
using gc_test::BattlePlayTest;

// Scene rows of these tests: the demo stage, stages without a level design or with a missing one, and stages
// of a scene that holds level designs of its own.
constexpr const char* kScenes = "ID,SceneType,LevelName,LevelDesign,Name\n"
                                "2,1,S1_0,LD_S1_1,UI_Scene_Name_2\n"
                                "81,1,S1_0,,\n"
                                "82,1,S1_0,LD_NoSuchDesign,\n"
                                "91,1,S9_Own,,\n"
                                "92,1,S9_Own,LD_S1_1,\n"
                                "93,1,S9_Own,LD_NoSuchDesign,\n";

// Installs the scene rows above for each test and has the message box answered with "yes", so that
// the starts that fail can go on to the lobby without a tap.
class BattleStartTest : public BattlePlayTest {
protected:
    BattleStartTest() {
        Game::SceneStaticData::InitStaticData(kScenes, true);
        gc_test::Answer(Game::MessageBoxControl::PanelName, "yes");
    }
    // Documents added in memory outlive the test that added them, such as the broken display
    // template; clearing them keeps later tests on the files.
    ~BattleStartTest() override { eng::Resources::ClearMemoryAssets(); }

    // "Scenes/S9_Own": the demo battle scene plus two level designs of its own, "SceneDesign" (first, with a
    // born point, starting at once) and "StrayDesign".
    static void AddSceneWithOwnDesigns() {
        // Works on a copy of the demo scene's JSON, so the camera, the canvas and whatever else
        // the battle needs come from the real file.
        const auto text = eng::FileUtil::ReadAllText((gc_test::SourceDir() / "resources/Scenes/S1_0.json").string());
        ASSERT_TRUE(text);
        auto scene = nlohmann::ordered_json::parse(*text);
        for (const char* name : {"SceneDesign", "StrayDesign"}) {
            // With no pause panel and no time limit the design needs no tap. Its born point is
            // given as a path, for example "SceneDesign/Born", which leads to the child added in
            // the same entry.
            scene["objects"].push_back({{"name", name},
                                        {"components",
                                         {{{"type", "LevelDesignControl"},
                                           {"fields",
                                            {{"IsShowPauseUI", false},
                                             {"LimitTime", 0},
                                             {"PlayerBornPosition", {{"ref", std::string(name) + "/Born"}}}}}}}},
                                        {"children", {{{"name", "Born"}}}}});
        }
        eng::Resources::AddDocument("Scenes/S9_Own", scene.dump());
    }

    // Waits up to 900 frames for the lobby to become the active scene, and gives false if it does
    // not.
    bool ReachesTheLobby() {
        return TickUntil([this] { return ActiveScene() == Game::StageControl::LobbySceneName; }, 900);
    }

    // The battle camera's wanted right on the ground, along which the joystick's right runs.
    eng::Vector3 CameraRight() {
        // Dropping the height and normalising gives a unit vector on the ground, so a dot product
        // with a movement reads directly as distance covered. The stage and its camera must exist
        // before the call.
        eng::Vector3 right = Stage()->GameCameraControl->TargetQuaternion * eng::Vector3::right;
        right.y = 0;
        return right.Normalized();
    }
};

TEST_F(BattleStartTest, TheDemoStageStartsAfterTheTapWithTheMainCharacterAtTheBornPoint) {
    ASSERT_TRUE(EnterStage("2"));
    ASSERT_TRUE(TapPastStartPrompt());

    BattleStageControl* stage = Stage();
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(Control().CurrentGameState(), Game::GameControl::GameState::BattleState);
    ASSERT_TRUE(stage->LevelDesignControl);
    // The suffix shows that the design was instantiated from the template named in scene row 2.
    EXPECT_EQ(stage->LevelDesignControl->gameObject().name(), "LD_S1_1(Clone)");
    EXPECT_EQ(stage->WaveMap().size(), 4u);
    EXPECT_TRUE(stage->WaveMap().Contains("Wave1"));

    Game::CharacterControl* main = MainPlayer();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->gameObject().name(), "MainPlayer");
    EXPECT_EQ(stage->CharacterMap.Find("MainPlayer"), main);
    EXPECT_EQ(main->Camp, Game::CampEnum::PLAYER_CAMP);
    EXPECT_EQ(main->gameObject().layer(), 11);
    EXPECT_EQ(main->CharacterData->HP, main->CharacterData->MaxHP());
    // The born point stepped aside and went out; the fighter remembers where it stood.
    eng::GameObject* born = stage->LevelDesignControl->PlayerBornPosition.Get();
    ASSERT_NE(born, nullptr);
    EXPECT_FALSE(born->activeSelf());
    EXPECT_EQ(born->transform().position(), (eng::Vector3{4, 0, 2}));
    // Code that needs the place of entry must read BornPosition, (2, 0, 4). By now the point
    // itself stands at (4, 0, 2).
    EXPECT_EQ(main->BornPosition, (eng::Vector3{2, 0, 4}));

    // The display sits beneath every other panel of the main canvas.
    ASSERT_TRUE(stage->BattleHUDControl);
    EXPECT_EQ(stage->BattleHUDControl->gameObject().parent(), &Game::CanvasControl::Instance()->gameObject());
    EXPECT_EQ(stage->BattleHUDControl->gameObject().SiblingIndex(), 0);
    EXPECT_TRUE(stage->UserControl);
    // Looks at each entry rather than asking once for errors, so a failure prints the message
    // concerned. Warnings do not fail the test.
    for (const auto& entry : log.Entries())
        EXPECT_NE(entry.level, eng::log::Level::Error) << entry.message;
}

TEST_F(BattleStartTest, TheJoystickRunsTheMainCharacterAlongTheFloorAndReleasingItStopsIt) {
    // With the player's auto-target off the waves lock the camera on nobody, so nothing comes into focus.
    Game::CustomSetting().SetIsAutoTarget(false);
    ASSERT_TRUE(EnterStage("2"));
    ASSERT_TRUE(TapPastStartPrompt());
    Game::CharacterControl* main = MainPlayer();
    ASSERT_NE(main, nullptr);
    // It lands on the floor first.
    Tick(30);
    const eng::Vector3 start = main->transform().position();
    EXPECT_NEAR(start.y, 0, 0.05f);

    // The joystick is camera-relative: right runs along the battle camera's right, which stays put while nothing
    // is in focus.
    ASSERT_TRUE(Stage()->GameCameraControl);
    // Taken before the run, so that the movement is measured against the direction in force when
    // the joystick was pushed.
    const eng::Vector3 right = CameraRight();
    Tick(60, {1, 0});
    const eng::Vector3 moved = main->transform().position();
    // Sixty frames make two seconds, or 10 units at the full run of 5. Half of that is asked for,
    // which leaves room for getting up to speed.
    EXPECT_GT(eng::Vector3::Dot(moved - start, right), 5.0f) << "two seconds at a run of 5";
    // For a unit direction on the ground, the height component of the cross product is the
    // sideways drift, so a nonzero value means the path left the camera's right.
    EXPECT_NEAR(eng::Vector3::Cross(moved - start, right).y, 0, 0.05f);
    EXPECT_NEAR(eng::Vector3::Dot(main->transform().forward(), right), 1, 0.01f) << "facing the run";

    ReleaseJoystick();
    // Gives the fighter ten frames to come to rest before its place is taken as the reference; the
    // next thirty must not move it.
    Tick(10);
    const eng::Vector3 stopped = main->transform().position();
    Tick(30);
    EXPECT_NEAR((main->transform().position() - stopped).Magnitude(), 0, 1e-3f);
    EXPECT_EQ(main->m_MoveDirection, (eng::Vector3{}));
}

TEST_F(BattleStartTest, TheDisplaysAAndBButtonsStartTheMainCharactersAttackAndSkill) {
    ASSERT_TRUE(EnterStage("2"));
    ASSERT_TRUE(TapPastStartPrompt());
    Game::CharacterControl* main = MainPlayer();
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(main->CharacterSkillControl);
    auto* style = Stage()->BattleHUDControl->gameObject().GetComponentInChildren<Game::WarriorsStyleControl>();
    ASSERT_NE(style, nullptr);
    ASSERT_TRUE(style->AButton && style->BButton);
    // Lets the fighter land before the buttons are used.
    Tick(30);
    const auto& normals = main->CharacterData->NormalSkillList();
    const auto& hotKeys = main->CharacterData->SkillHotKeyList();
    ASSERT_FALSE(normals.empty());
    ASSERT_FALSE(hotKeys.empty());
    Game::CharacterSkillControl& runner = *main->CharacterSkillControl;

    // No frame passes between the press and the check, so the press itself must start the attack.
    EXPECT_TRUE(style->AButton->Press());
    ASSERT_TRUE(runner.NowSkillStaticData);
    EXPECT_EQ(runner.NowSkillStaticData->ID, normals.front());
    // The runner has to be idle before B is pressed; otherwise the next check could meet the
    // attack still running.
    EXPECT_TRUE(TickUntil([&] { return !runner.NowSkillStaticData; }, 120)) << "the attack ends with its clip";

    style->BButton->Press();
    ASSERT_TRUE(runner.NowSkillStaticData);
    EXPECT_EQ(runner.NowSkillStaticData->ID, hotKeys.front()) << "after the first step, the first hot-key skill";
    EXPECT_GT(runner.GetCooldownTime(Game::CharacterSkillControl::CooldownTimeType::Skill, hotKeys.front()), 0);
    EXPECT_EQ(Input()->UsedSkillCount, 2);
    // The mission control keeps a count for each skill ID and writes it as "ID:count", joined by
    // "-". One attack and one skill give two entries, both with count 1.
    EXPECT_EQ(Stage()->StageMissionControl->UseSkillMapString(), normals.front() + ":1-" + hotKeys.front() + ":1");
    for (const auto& entry : log.Entries())
        EXPECT_NE(entry.level, eng::log::Level::Error) << entry.message;
}

TEST_F(BattleStartTest, HoldingAWalksTheComboAndTheSkillButtonsHoldTheHotKeySkills) {
    ASSERT_TRUE(EnterStage("2"));
    ASSERT_TRUE(TapPastStartPrompt());
    Game::CharacterControl* main = MainPlayer();
    ASSERT_TRUE(main && main->CharacterSkillControl);
    Game::BattleHUDControl* hud = Stage()->BattleHUDControl.Get();
    ASSERT_NE(hud, nullptr);
    ASSERT_TRUE(hud->WarriorsButtonStyle);
    Tick(30);
    const auto& normals = main->CharacterData->NormalSkillList();
    const auto& hotKeys = main->CharacterData->SkillHotKeyList();
    // Three different steps are awaited below, and normals[2] is read, so a shorter list must stop
    // the test here.
    ASSERT_GE(normals.size(), 3u);
    ASSERT_EQ(hud->CharacterSkillButtons.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        ASSERT_TRUE(hud->CharacterSkillButtons[i]);
        // A button beyond the end of the hot-key list must hold an empty ID: with a single hot
        // key, button 0 carries it and button 1 carries none.
        EXPECT_EQ(hud->CharacterSkillButtons[i]->SkillID, i < hotKeys.size() ? hotKeys[i] : "");
    }
    Game::CharacterSkillControl& runner = *main->CharacterSkillControl;
    // Gives the ID of the running skill, or an empty string when the runner is idle, so the checks
    // below need no null test of their own.
    auto running = [&] { return runner.NowSkillStaticData ? runner.NowSkillStaticData->ID : std::string(); };

    ASSERT_TRUE(hud->WarriorsButtonStyle->AButton->Hold());
    std::vector<std::string> seen;
    EXPECT_TRUE(TickUntil(
        [&] {
            // Notes a skill only when it differs from the last one noted. A step that lasts many
            // frames is thus listed once, and idle frames between steps add nothing.
            if (!running().empty() && (seen.empty() || seen.back() != running())) seen.push_back(running());
            return seen.size() == 3;
        },
        300));
    // The order counts: a held button must go through the normal skills from the front of the list
    // without skipping or repeating one.
    EXPECT_EQ(seen, (std::vector<std::string>{normals[0], normals[1], normals[2]}));
    hud->WarriorsButtonStyle->AButton->Release();
    // Waiting for an idle runner also separates the combo from the skill button's press that
    // follows.
    EXPECT_TRUE(TickUntil([&] { return running().empty(); }, 300)) << "the combo ends once A is let go";

    Game::CharacterSkillButton* first = hud->CharacterSkillButtons[0].Get();
    ASSERT_TRUE(first->Button && first->CDTimeControl);
    EXPECT_TRUE(first->Button->Press());
    EXPECT_EQ(running(), hotKeys.front());
    // The button's own cool-down display must start with the press, in the same frame as the
    // skill.
    EXPECT_TRUE(first->CDTimeControl->InCoolDown());
    for (const auto& entry : log.Entries())
        EXPECT_NE(entry.level, eng::log::Level::Error) << entry.message;
}

TEST_F(BattleStartTest, AStageWithoutItsDisplayTemplateIsPlayedWithoutOne) {
    // Puts text that is not valid JSON under the display's resource name, so loading the display
    // fails while the rest of the stage stays intact.
    eng::Resources::AddDocument(Game::BattleHUDControl::Name, "{ not a template");
    ASSERT_TRUE(EnterStage("2"));
    ASSERT_TRUE(TapPastStartPrompt());
    EXPECT_FALSE(Stage()->BattleHUDControl);
    EXPECT_TRUE(log.HasError("no display template"));
    ASSERT_NE(MainPlayer(), nullptr);
    const eng::Vector3 from = MainPlayer()->transform().position();
    const eng::Vector3 right = CameraRight();
    // Thirty frames are one second, at most 5 units at the run of 5. More than 1 is enough to show
    // that the joystick still reaches the fighter without a display.
    Tick(30, {1, 0});
    EXPECT_GT(eng::Vector3::Dot(MainPlayer()->transform().position() - from, right), 1);
}

// ---- the level design in use ----

struct DesignCase {
    const char* name;
    const char* sceneId;
    // Name of the level design's object that must be in use once the start is through.
    const char* design;
    bool logsMissing;
};

class LevelDesignChoiceTest : public BattleStartTest, public ::testing::WithParamInterface<DesignCase> {};

// A row that names a loadable design replaces the scene's. A row with no name, or with one that
// cannot be loaded, leaves the scene's first design in use.
TEST_P(LevelDesignChoiceTest, KeepsTheScenesOwnUnlessALoadedOneReplacesItAndRemovesTheRest) {
    const DesignCase& c = GetParam();
    AddSceneWithOwnDesigns();
    ASSERT_TRUE(EnterStage(c.sceneId));
    // The main character's appearance serves as the sign that the level design has been chosen and
    // the leftovers removed.
    ASSERT_TRUE(TickUntil([] { return MainPlayer() != nullptr; }));

    EXPECT_EQ(Stage()->LevelDesignControl->gameObject().name(), c.design);
    // Passing true includes inactive objects, so a spare design that was merely switched off would
    // still be counted and fail the test.
    EXPECT_EQ(engine->FindObjectsOfType<Game::LevelDesignControl>(true).size(), 1u);
    // Compares both ways: the missing template must be logged for row 93, and must not be
    // mentioned for rows 91 and 92.
    EXPECT_EQ(log.HasError("LD_NoSuchDesign"), c.logsMissing);
}

INSTANTIATE_TEST_SUITE_P(Designs, LevelDesignChoiceTest,
                         ::testing::Values(DesignCase{"NoNameKeepsTheScenes", "91", "SceneDesign", false},
                                           DesignCase{"ALoadedOneReplacesIt", "92", "LD_S1_1(Clone)", false},
                                           DesignCase{"AMissingTemplateKeepsTheScenes", "93", "SceneDesign", true}),
                         [](const auto& p) { return std::string(p.param.name); });

// ---- starts that cannot go on ----

struct StuckCase {
    const char* name;
    const char* sceneId;
    // What is wrong besides the scene row.
    enum class Fault { None, EmptyTeam, MissingModel, ModelWithoutFighter } fault;
    // Part of the error message that tells this cause from the others; the text shown to the
    // player is the same for all of them.
    const char* logged;
};

class StuckStartTest : public BattleStartTest, public ::testing::WithParamInterface<StuckCase> {};

// Entering the scene succeeds even in these cases. The failure surfaces later, during the start,
// as a message box, and the stage must then give way to the lobby.
TEST_P(StuckStartTest, EndsInTheLobbyWithAMessageInsteadOfOnTheLoadingPanel) {
    const StuckCase& c = GetParam();
    using Fault = StuckCase::Fault;
    Game::GameControl& control = Control();
    if (c.fault == Fault::EmptyTeam) {
        // Entered through the lobby with no role in the team and none owned.
        control.IsLobbyEnter = true;
    } else if (c.fault != Fault::None) {
        // The test character has to exist before its model name can be changed, and the change has
        // to come before EnterStage, because the start builds the fighter from this data.
        control.AccountManager->LoadTestPlayer();
        auto data = control.AccountManager->TestCharacterData1;
        ASSERT_NE(data, nullptr);
        if (c.fault == Fault::MissingModel) data->SetModelName("PNoSuchModel");
        if (c.fault == Fault::ModelWithoutFighter) {
            // This template loads without trouble but has no components. The start therefore gets
            // past finding the model and fails on the missing CharacterControl, a different cause
            // from a model that does not exist.
            eng::Resources::AddDocument("Player/PNotAFighter", R"({"name": "PNotAFighter"})");
            data->SetModelName("PNotAFighter");
        }
    }
    ASSERT_TRUE(EnterStage(c.sceneId));

    Game::MessageBoxControl* box = nullptr;
    ASSERT_TRUE(TickUntil([&] {
        // The box appears some frames after the scene is entered, so it is looked up again on each
        // pass until one exists.
        auto boxes = engine->FindObjectsOfType<Game::MessageBoxControl>();
        if (!boxes.empty()) box = boxes.front();
        return box != nullptr;
    }));
    ASSERT_TRUE(box->ContentText);
    EXPECT_EQ(box->ContentText->text, Game::LocalizationText::Get(BattleStageControl::StartFailedTextKey));
    // If the lookup handed back the key for want of a text, the check above would still pass. This
    // one makes sure that the player gets a real sentence.
    EXPECT_NE(box->ContentText->text, BattleStageControl::StartFailedTextKey);
    EXPECT_TRUE(ReachesTheLobby());
    EXPECT_TRUE(log.HasError(c.logged));
    // Reaching the lobby must also leave no battle stage behind.
    EXPECT_EQ(Stage(), nullptr);
}

// Rows 81 and 82 fail alike: whether the design's name is empty or cannot be loaded, the demo
// scene has none of its own to fall back on. The other three use the sound row 2, so their fault
// lies in the team or the model.
INSTANTIATE_TEST_SUITE_P(Faults, StuckStartTest,
                         ::testing::Values(StuckCase{"NoLevelDesign", "81", StuckCase::Fault::None, "no level design"},
                                           StuckCase{"AMissingLevelDesign", "82", StuckCase::Fault::None,
                                                     "no level design"},
                                           StuckCase{"EmptyTeamSlot", "2", StuckCase::Fault::EmptyTeam, "team slot 0"},
                                           StuckCase{"MissingModel", "2", StuckCase::Fault::MissingModel,
                                                     "Player/PNoSuchModel not found! Create player failed."},
                                           StuckCase{"ModelWithoutFighter", "2", StuckCase::Fault::ModelWithoutFighter,
                                                     "Player/PNotAFighter CharacterControl not found!"}),
                         [](const auto& p) { return std::string(p.param.name); });

} // namespace
