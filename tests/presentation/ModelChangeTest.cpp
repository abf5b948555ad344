/*
 * Changes a fighter's model during a battle and checks what the new one takes over. The fixture
 * fills the tables, builds the stage, display, camera and input by hand and registers one fighter.
 * Change() starts the helper's coroutine on the stage and steps until another fighter stands under
 * the same name in the stage's map, so a test must fetch its fighter again with Registered()
 * afterwards. Old and new fighter share one character data object, which is why HP and skill lists
 * are read through the same pointer across changes. The camera part is also called directly,
 * without a change.
 */
#include <memory>
#include <string>
#include <vector>

#include "../combat/FighterFixture.h"
#include "combat/FSMAIControl.h"
#include "combat/data/SkillData.h"
#include "combat/data/SkillStaticData.h"
#include "engine/base/Folders.h"
#include "engine/base/Log.h"
#include "presentation/BattleHUDControl.h"
#include "presentation/BloodControl.h"
#include "presentation/ChangeModelHelper.h"
#include "presentation/GameCameraControl.h"
#include "presentation/UserControl.h"
#include "rooms/GNetCharacter.h"

namespace {

// A battle stage with a display, a battle camera and the player input, and a fighter of row 9001 (the demo
// "Monster/Slime" model) registered as "Hero". Row 9002 is the demo giant form ("Monster/SlimeGiant", its own
// camera setting, head-bar height 3) with five skills; row 9003 names a model that does not exist; row 9004 is
// a form on the plain slime model, which has no camera setting of its own.
class ModelChangeTest : public combat_test::FighterTest {
protected:
    // The order matters: the folder and both tables are in place before Data() asks for row 9001,
    // and the stage exists before the fighter is made.
    ModelChangeTest() {
        eng::Folders::SetResources((gc_test::SourceDir() / "resources").string());
        Game::CharacterStaticData::InitStaticData(
            "ID,MODEL_NAME,ATTRIBUTE_ID,NormalSkills,Skills,DashSkill,ChangeSkill\n"
            "9001,Slime,RUNNER,N1,S1,D1,X1\n"
            "9002,SlimeGiant,RUNNER,,F1-F2-F3-F4-F5,FD,\n"
            "9003,NoSuchModel,RUNNER,,F1,,\n"
            "9004,Slime,RUNNER,,F1-F2,,\n",
            true);
        // F1, F3 and F5 carry PROPERTY 0 like N1, while F2 and F4 carry 1 like S1. The first test
        // expects exactly this split between normal skills and hot keys.
        Game::SkillStaticData::InitStaticData(
            "ID,PROPERTY\nN1,0\nS1,1\nD1,1\nX1,1\nF1,0\nF2,1\nF3,0\nF4,1\nF5,0\nFD,1\n", true);
        stage = MakeStage();
        hud = eng::GameObject::Create("HUD")->AddComponent<Game::BattleHUDControl>();
        stage->BattleHUDControl.Reset(hud);
        camera = eng::GameObject::Create("Camera")->AddComponent<Game::GameCameraControl>();
        camera->InitCameraSetting = {10, 4, 2};
        stage->GameCameraControl.Reset(camera);
        input = eng::GameObject::Create("Input")->AddComponent<Game::UserControl>();
        stage->UserControl.Reset(input);
        hero = MakeFighter("Hero");
        auto data = Data("RUNNER", "9001");
        auto learned = std::make_shared<Game::SkillData>();
        learned->Genre = "S1";
        // Puts S1 among the used skills. The way back to row 9001 expects it in the hot-key list
        // again.
        data->EditUsedSkills([&](auto& list) { list.push_back(learned); });
        hero->Init(data, Game::CampEnum::PLAYER_CAMP, true);
        // Set after Init, so nothing Init does to HP can replace the value the first test looks
        // for after the change.
        data->HP = 400;
    }
    // The resource folder is static and outlives the fixture, so it is put back for the tests that
    // follow.
    ~ModelChangeTest() override { eng::Folders::SetResources(""); }

    // Sets the three links a change must move to the new fighter: the stage's main player, the
    // input's fighter and the camera's focus. Tests that leave this out exercise a change of some
    // other fighter.
    void MakeMainPlayer(Game::CharacterControl* fighter) {
        stage->MainPlayerControl.Reset(fighter);
        input->Init(fighter);
        camera->SetFocusTarget(fighter);
    }
    // Starts the change on the stage and steps until the registry's entry under the name holds another fighter
    // (false when none came).
    bool Change(const std::string& rowId, const std::string& name = "Hero") {
        // Kept only to compare addresses. The old fighter may be destroyed while the loop steps,
        // so the pointer must not be followed after the change.
        Game::CharacterControl* before = stage->CharacterMap.Find(name);
        stage->StartCoroutine(Game::ChangeModelHelper::ChangeModel(eng::Ref<Game::CharacterControl>(before),
                                                                   Game::CharacterStaticData::GetStaticData(rowId)));
        // A moment without an entry does not count as a change, since the first condition asks for
        // a fighter. A failed change uses up all 60 steps before false comes back.
        return StepUntil([&] { return stage->CharacterMap.Find(name) && stage->CharacterMap.Find(name) != before; },
                         60);
    }
    Game::CharacterControl* Registered(const std::string& name = "Hero") { return stage->CharacterMap.Find(name); }

    Game::BattleStageControl* stage = nullptr;
    Game::BattleHUDControl* hud = nullptr;
    Game::GameCameraControl* camera = nullptr;
    Game::UserControl* input = nullptr;
    Game::CharacterControl* hero = nullptr;
    eng::log::Capture log;
};

TEST_F(ModelChangeTest, TheMainPlayerTakesAFormAndComesBack) {
    MakeMainPlayer(hero);
    // Taken before the change, because hero must not be used once its model has been replaced.
    const auto data = hero->CharacterData;
    ASSERT_TRUE(Change("9002"));
    Game::CharacterControl* giant = Registered();
    Step();
    EXPECT_EQ(giant->gameObject().name(), "Hero");
    EXPECT_EQ(stage->CharacterMap.size(), 1u);
    EXPECT_EQ(stage->MainPlayerControl.Get(), giant);
    EXPECT_EQ(input->CharacterControl.Get(), giant);
    EXPECT_EQ(camera->FocusTarget(), giant);
    EXPECT_TRUE(hud->IsMonsterKingMode());
    EXPECT_EQ(giant->CharacterData, data);
    EXPECT_EQ(data->HP, 400) << "the new model carries on with the same HP";
    EXPECT_EQ(giant->CharacterStatusControl->ChangeCharacterStaticData->ID, "9002");
    // Five monster skills dealt alternately.
    EXPECT_EQ(data->NormalSkillList(), (std::vector<std::string>{"F1", "F3", "F5"}));
    EXPECT_EQ(data->SkillHotKeyList(), (std::vector<std::string>{"F2", "F4"}));
    EXPECT_EQ(data->ChargeSkillID, "FD");
    EXPECT_EQ(data->ChangeSkillID, "");
    // The giant's own camera setting, held for the whole form.
    EXPECT_FLOAT_EQ(camera->KeyCameraSetting.Length, 16);
    EXPECT_FLOAT_EQ(camera->KeyCameraSetting.Height, 7);
    // A time this long does not run out during play, so the setting lasts until the next change
    // ends it, as the 0.2 below shows.
    EXPECT_GT(camera->KeyControlTime, 9000);
    EXPECT_FALSE(AnimatorOf(giant)->GetBool("Dead"));

    // Coming back is an ordinary change to the fighter's own row; no separate call undoes a form.
    ASSERT_TRUE(Change("9001"));
    Game::CharacterControl* back = Registered();
    EXPECT_EQ(stage->MainPlayerControl.Get(), back);
    EXPECT_FALSE(hud->IsMonsterKingMode());
    EXPECT_EQ(data->NormalSkillList(), (std::vector<std::string>{"N1"}));
    EXPECT_EQ(data->SkillHotKeyList(), (std::vector<std::string>{"S1"}));
    EXPECT_EQ(data->ChargeSkillID, "D1");
    EXPECT_EQ(data->ChangeSkillID, "X1");
    EXPECT_FLOAT_EQ(camera->KeyControlTime, 0.2f) << "the key setting ends";
}

TEST_F(ModelChangeTest, AFormWithoutItsOwnCameraSettingPushesTheCameraBackByItsHeight) {
    MakeMainPlayer(hero);
    // Each value is multiplied by the head-bar height of 2 and added to the initial setting {10,
    // 4, 2}: 10 + 1 * 2 = 12, 4 + 0.5 * 2 = 5 and 2 + 0.25 * 2 = 2.5.
    Game::MiscSetting::Instance().ChangeModelCameraSetting = {1, 0.5f, 0.25f};
    hero->BloodUIHeight = 2;
    Game::ChangeModelHelper::ProcessCamera(hero, *Game::CharacterStaticData::GetStaticData("9004"), nullptr);
    EXPECT_FLOAT_EQ(camera->KeyCameraSetting.Length, 12);
    EXPECT_FLOAT_EQ(camera->KeyCameraSetting.Height, 5);
    EXPECT_FLOAT_EQ(camera->KeyCameraSetting.TargetOffset, 2.5f);
    EXPECT_GT(camera->KeyControlTime, 9000);
    // Not the main player: only the focus follows.
    camera->KeyControlTime = 0;
    Game::CharacterControl* other = MakeReadyFighter("Other");
    camera->SetFocusTarget(other);
    Game::CharacterControl* otherNew = MakeReadyFighter("OtherNew");
    // The last argument is the fighter being replaced. The camera looks at it, so the focus moves
    // on to the new one.
    Game::ChangeModelHelper::ProcessCamera(otherNew, *Game::CharacterStaticData::GetStaticData("9004"), other);
    EXPECT_EQ(camera->FocusTarget(), otherNew);
    EXPECT_FLOAT_EQ(camera->KeyControlTime, 0);
}

TEST_F(ModelChangeTest, ABossKeepsItsBarsRoomLinkRiderAndRestingAI) {
    hud->SetBoss(hero);
    auto* bar = eng::GameObject::Create("Bar")->AddComponent<Game::BloodControl>();
    bar->TargetCharacter.Reset(hero);
    // Hidden on purpose: the change has to show the bar again as well as hand it over.
    bar->gameObject().SetActive(false);
    hero->BloodUI.Reset(bar);
    eng::GameObject* link = eng::GameObject::Create("Net", &hero->gameObject());
    // The offset of 1 proves later that the link is hung under the new model with its local
    // position kept.
    link->transform().localPosition = {0, 1, 0};
    hero->GNetCharacter.Reset(link->AddComponent<Game::GNetCharacter>());
    auto* ai = hero->gameObject().AddComponent<Game::FSMAIControl>();
    ai->AIContainer.Reset(std::make_shared<Game::AIStateContainer>(), "AI/Test");
    // Switched off before the change, so the new fighter's AI must take over the resting state and
    // not just the container.
    ai->SetEnabled(false);
    hero->FSMAIControl.Reset(ai);
    // A reference that turns false when its object is destroyed, which a plain pointer could not
    // tell.
    const eng::Ref<Game::CharacterControl> old(hero);
    eng::GameObject* rider = eng::GameObject::Create("Rider");
    // Placed away from the seat, so a local x of 0 afterwards can only come from being seated
    // anew.
    rider->transform().SetPosition({3, 3, 3});
    hero->CharacterStatusControl->RiderObject.Reset(rider);

    ASSERT_TRUE(Change("9002"));
    Game::CharacterControl* giant = Registered();
    EXPECT_EQ(hud->Boss.Get(), giant);
    EXPECT_EQ(bar->TargetCharacter.Get(), giant);
    EXPECT_EQ(giant->BloodUI.Get(), bar);
    EXPECT_TRUE(bar->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(bar->Height, 3);
    EXPECT_EQ(giant->GNetCharacter->CharacterControl.Get(), giant);
    EXPECT_EQ(link->transform().parent(), &giant->transform());
    EXPECT_FLOAT_EQ(link->transform().localPosition.y, 1);
    ASSERT_NE(giant->FSMAIControl.Get(), nullptr);
    EXPECT_EQ(giant->FSMAIControl->AIContainer.Path(), "AI/Test");
    EXPECT_FALSE(giant->FSMAIControl->enabled());
    EXPECT_FALSE(hud->IsMonsterKingMode()) << "not the main player";
    EXPECT_EQ(rider->transform().parent(), &giant->gameObject().FindDescendant("sit")->transform());
    EXPECT_FLOAT_EQ(rider->transform().localPosition.x, 0) << "the rider sits on the mount";
    // The new fighter is registered before the old one is gone; the destruction is complete only
    // after a further step.
    Step();
    EXPECT_FALSE(old) << "the old model is destroyed";
}

TEST_F(ModelChangeTest, AMissingTemplateKeepsTheModelAndTheDisplayInTheWornForm) {
    struct Case {
        const char* worn; // the row the fighter wears now (none: its own)
        bool kingMode;
    };
    // Both cases can use the same hero, because a failed change leaves it registered. The second
    // sets a worn form and the king mode by hand, so the display has to follow the form still worn
    // and not the one that failed to load.
    for (const Case c : {Case{nullptr, false}, Case{"9002", true}}) {
        SCOPED_TRACE(c.worn ? c.worn : "own");
        MakeMainPlayer(hero);
        hero->CharacterStatusControl->ChangeCharacterStaticData =
            c.worn ? Game::CharacterStaticData::GetStaticData(c.worn) : nullptr;
        hud->SetIsMonsterKingMode(c.kingMode);
        // Without this the error logged in the first case would satisfy the check in the second.
        log.Clear();
        EXPECT_FALSE(Change("9003"));
        EXPECT_EQ(Registered(), hero);
        EXPECT_EQ(hud->IsMonsterKingMode(), c.kingMode);
        EXPECT_TRUE(log.HasError("Monster/NoSuchModel  不存在"));
    }
}

TEST_F(ModelChangeTest, ADeadFighterDiesAgainInItsNewForm) {
    // HP lies in the shared data, so the new model starts with 0 and has to reach its own dead
    // state; its animator is a new one and knows nothing of the old pose.
    hero->CharacterData->HP = 0;
    ASSERT_TRUE(Change("9002"));
    Game::CharacterControl* giant = Registered();
    Step(3);
    EXPECT_TRUE(giant->IsDead());
    EXPECT_TRUE(AnimatorOf(giant)->GetBool("Dead"));
}

} // namespace
