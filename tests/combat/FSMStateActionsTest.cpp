/*
 * Runs single state actions on a monster and checks their effect on the fighter, its target, the
 * camera, the room link, the stage and the screen. A tested action is usually put in a new state
 * before an "After" action, and the log entry of the latter marks its end. RunToEnd only reports
 * whether that happened, while SecondsToEnd also measures how long it took and gives a negative
 * number when it did not. Tests that look at the middle of an action, or interrupt it, build their
 * states themselves. The last fixture adds bones and templates held in memory for the
 * object-attaching action.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "AIFixture.h"
#include "combat/CharacterControlProxy.h"
#include "combat/CharacterStatusControl.h"
#include "combat/FSMAttackActions.h"
#include "combat/FSMStateActions.h"
#include "combat/data/SkillStaticData.h"
#include "combat/data/StatusStaticData.h"
#include "content/LocalizationText.h"
#include "core/ui/FloatingUpMessage.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "presentation/ChangeColorAndScale.h"
#include "presentation/GameCameraControl.h"
#include "rooms/GNetCharacter.h"
#include "rooms/GNetSkillCharacter.h"
#include "stage/StageMissionControl.h"

namespace {

using combat_test::AITest;
using combat_test::ScriptAction;
using Game::CampEnum;

// A monster at the origin with a runner whose machine runs one action and then a long idle action ("After");
// the stage has a battle camera.
class StateActionTest : public AITest {
protected:
    StateActionTest() {
        grunt = Fighter("Grunt", CampEnum::ENEMY_CAMP, {}, true);
        runner = IdleRunner(*grunt, machine);
        camera = eng::GameObject::Create("Camera")->AddComponent<Game::GameCameraControl>();
        stage->GameCameraControl.Reset(camera);
        Step();
    }

    // Runs the action and steps until the idle action starts (false after 2 s).
    bool RunToEnd(std::shared_ptr<Game::FSMAction> action) {
        // Repeated calls add further states of the same name; the runner is given the pointer, so
        // the name does not decide which one runs.
        auto state = State(*machine, "Act");
        state->Actions = {std::move(action), std::make_shared<ScriptAction>("After", log, 1000.0f)};
        runner->ChangeState(state.get());
        log.clear();
        return StepUntil([&] { return std::find(log.begin(), log.end(), "After") != log.end(); }, 120);
    }

    // Seconds stepped (0.05 s frames) until the idle action starts, less the hand-over cost of an action that ends
    // at once; below 0 past the limit.
    float SecondsToEnd(std::shared_ptr<Game::FSMAction> action, float limit = 4) {
        // A negative overhead means not measured yet. It is set to 0 before the nested call so
        // that this call skips the block and returns the raw time of an action that ends at once.
        // If that took 0.1 s, a later raw 1.1 s is reported as 1.0 s. The first measurement in a
        // test thus sends the runner through one extra state.
        if (overhead < 0) {
            overhead = 0;
            overhead = SecondsToEnd(std::make_shared<Game::PowerUpAction>());
        }
        return Stepped(std::move(action), limit) - overhead;
    }
    float Stepped(std::shared_ptr<Game::FSMAction> action, float limit) {
        auto state = State(*machine, "Act");
        state->Actions = {std::move(action), std::make_shared<ScriptAction>("After", log, 1000.0f)};
        runner->ChangeState(state.get());
        log.clear();
        // Time is counted in whole frames and the log is read before each step, so results are
        // multiples of 0.05 s before the overhead is taken off.
        for (float t = 0; t <= limit; t += 0.05f) {
            if (std::find(log.begin(), log.end(), "After") != log.end()) return t;
            Step(1, 0.05f);
        }
        // Far enough below 0 to stay negative after the overhead is subtracted, so callers can
        // test for an unfinished action by sign.
        return -100;
    }
    // Gives the full path of the state on layer 0; a motion started by an action shows up as
    // "Motion" in it, as in "Base Layer.Motion.loop".
    std::string AnimatorState() const {
        return std::string(AnimatorOf(grunt)->GetCurrentAnimatorStateInfo(0).fullPath);
    }

    std::shared_ptr<Game::AIStateContainer> machine;
    Game::CharacterControl* grunt = nullptr;
    Game::FSMAIControl* runner = nullptr;
    Game::GameCameraControl* camera = nullptr;
    float overhead = -1;
};

TEST_F(StateActionTest, HidingTheFollowedFighterClearsTheCameraFocusAndShowingDoesNotRestoreIt) {
    camera->SetFocusTarget(grunt);
    // IsShow is left at its default, which hides. The same action is used again at the end, when
    // the camera follows someone else.
    auto hide = std::make_shared<Game::VisibleFSMAction>();
    ASSERT_TRUE(RunToEnd(hide));
    EXPECT_FALSE(grunt->Visible());
    EXPECT_EQ(camera->FocusTarget(), nullptr);

    auto show = std::make_shared<Game::VisibleFSMAction>();
    show->IsShow = true;
    ASSERT_TRUE(RunToEnd(show));
    EXPECT_TRUE(grunt->Visible());
    EXPECT_EQ(camera->FocusTarget(), nullptr);

    Game::CharacterControl* hero = Fighter("Hero", CampEnum::PLAYER_CAMP, {0, 0, 3});
    camera->SetFocusTarget(hero);
    ASSERT_TRUE(RunToEnd(hide));
    EXPECT_EQ(camera->FocusTarget(), hero) << "another fighter's focus stays";
}

TEST_F(StateActionTest, ClearingAFlagRemovesOneExactEntry) {
    // This name contains "Rage", so a search for part of a name would hit the wrong entry. "Rage"
    // is added twice, yet one clearing leaves none of it: the flag is either set or not, and is
    // not counted.
    Game::FSMAIControl::AddGlobalFlag("Wave1_Rage");
    Game::FSMAIControl::AddGlobalFlag("Rage");
    Game::FSMAIControl::AddGlobalFlag("Rage");
    auto clear = std::make_shared<Game::ClearGlobalFlagAction>();
    clear->GlobalFlagName = "Rage";
    ASSERT_TRUE(RunToEnd(clear));
    EXPECT_EQ(Game::FSMAIControl::GlobalFlagList, std::vector<std::string>{"Wave1_Rage"});
    ASSERT_TRUE(RunToEnd(clear)) << "a missing flag changes nothing";
    EXPECT_EQ(Game::FSMAIControl::GlobalFlagList, std::vector<std::string>{"Wave1_Rage"});
}

TEST_F(StateActionTest, DeathKillsTheLivingFighterOutright) {
    auto die = std::make_shared<Game::DeadAction>();
    RunToEnd(die); // the death routine stops the dead fighter's machine
    EXPECT_TRUE(grunt->IsDead());
    EXPECT_EQ(grunt->CharacterData->NowHP(), 0);
}

// An unknown id is reported in the log and the action still ends. The removal has to run before
// the status is added, since it expects a target without any status.
TEST_F(StateActionTest, TheStatusActionNeedsARowAndATarget) {
    Game::StatusStaticData::InitStaticData("ID\nSLOW\n", true);
    auto missing = std::make_shared<Game::AddBuffFSMAction>();
    missing->StatusID = "NOPE";
    eng::log::Capture errors;
    ASSERT_TRUE(RunToEnd(missing));
    EXPECT_TRUE(errors.HasError("Buff not found! ID: NOPE"));

    auto removal = std::make_shared<Game::AddBuffFSMAction>();
    removal->StatusID = "SLOW";
    removal->IsRemove = true;
    Game::CharacterControl* hero = Fighter("Hero", CampEnum::PLAYER_CAMP, {0, 0, 3});
    runner->SetTarget(hero);
    ASSERT_TRUE(RunToEnd(removal)) << "removing a status the target lacks just ends";
    EXPECT_TRUE(hero->CharacterData->StatusMap.empty());

    auto add = std::make_shared<Game::AddBuffFSMAction>();
    add->StatusID = "SLOW";
    ASSERT_TRUE(RunToEnd(add));
    EXPECT_EQ(hero->CharacterData->StatusMap.size(), 1u) << "the status goes to the target";
    EXPECT_TRUE(grunt->CharacterData->StatusMap.empty());
}

TEST_F(StateActionTest, ADazeWithoutAMotionOnlyWaitsItsPeriod) {
    auto daze = std::make_shared<Game::DazeFSMAction>();
    daze->Period = 1;
    const float ended = SecondsToEnd(daze);
    // The lower limit allows the reading to be one frame of 0.05 s short of the period.
    EXPECT_GE(ended, 0.95f);
    EXPECT_LE(ended, 1.2f);
    EXPECT_EQ(AnimatorState().find("Motion"), std::string::npos);
}

TEST_F(StateActionTest, ADazePlaysItsMotionForThePeriodAndAStateChangeStopsIt) {
    auto daze = std::make_shared<Game::DazeFSMAction>();
    daze->MotionName = "p1001_daze";
    daze->Period = 1;
    const float ended = SecondsToEnd(daze);
    EXPECT_GE(ended, 1.05f) << "the period, then a short random pause";
    EXPECT_LE(ended, 1.7f);

    auto state = State(*machine, "Daze");
    // The action is reused with a period far longer than the test, so the motion can only
    // disappear through the state change.
    daze->Period = 100;
    state->Actions = {daze};
    runner->ChangeState(state.get());
    StepSeconds(0.4f);
    EXPECT_EQ(AnimatorState(), "Base Layer.Motion.loop");
    runner->ChangeState(machine->DefaultState);
    StepSeconds(0.3f);
    EXPECT_EQ(AnimatorState().find("Motion"), std::string::npos) << "the state change stopped the motion";
}

TEST_F(StateActionTest, ADazeWaitsForARunningSkillAndPlaysNothingWhenTheSkillOutlastsThePeriod) {
    Game::SkillStaticData::InitStaticData("ID\nBUSY\n", true);
    // Setting the current skill by hand makes the fighter look busy without a cast that would
    // finish, so the daze waits until its own 0.5 s are used up.
    grunt->CharacterSkillControl->NowSkillStaticData = Game::SkillStaticData::GetStaticData("BUSY");
    auto daze = std::make_shared<Game::DazeFSMAction>();
    daze->MotionName = "p1001_daze";
    daze->Period = 0.5f;
    bool played = false;
    auto state = State(*machine, "Daze");
    state->Actions = {daze, std::make_shared<ScriptAction>("After", log, 1000.0f)};
    runner->ChangeState(state.get());
    log.clear();
    for (int frame = 0; frame < 30 && log.empty(); ++frame) {
        Step(1, 0.05f);
        // The animator is read after every frame, because a motion that started and stopped again
        // would not be visible at the end.
        played = played || AnimatorState().find("Motion") != std::string::npos;
    }
    EXPECT_FALSE(log.empty()) << "the action ended by its period";
    EXPECT_FALSE(played);
    grunt->CharacterSkillControl->NowSkillStaticData = nullptr;
}

TEST_F(StateActionTest, TheColourActionPulsesTheLivingFighterAndRestoresItsLook) {
    auto* skin = eng::GameObject::Create("Skin", &grunt->gameObject())->AddComponent<eng::SkinnedMeshRenderer>();
    auto material = std::make_shared<eng::Material>(nullptr, "Body");
    material->SetColor(eng::Color(0.5f, 0.5f, 0.5f, 1));
    skin->SetSharedMaterials({material});
    // Read before the action starts, as the reference for both the tint and the restored look.
    // Green starts at 0.5 and red has none, so a falling green value shows the tint.
    const eng::Color own = skin->materials()[0]->color();

    auto pulse = std::make_shared<Game::ChangeColorAndScaleAction>();
    pulse->ToColor = eng::Color::red;
    pulse->ColorSpeed = 5;
    pulse->ToScale = {2, 2, 2};
    pulse->ContinueTime = 1;
    auto state = State(*machine, "Pulse");
    state->Actions = {pulse, std::make_shared<ScriptAction>("After", log, 1000.0f)};
    runner->ChangeState(state.get());
    log.clear();
    // The pulse lasts 1 s: this reading is in the middle of it, and the one after another second
    // lies past its end. The look is then compared exactly, since it must be put back and not
    // merely approached.
    StepSeconds(0.5f);
    EXPECT_GT(grunt->transform().localScale.x, 1.05f);
    EXPECT_LT(skin->materials()[0]->color().g, own.g - 0.05f) << "tinted toward red";
    StepSeconds(1.0f);
    EXPECT_FALSE(log.empty());
    EXPECT_EQ(grunt->transform().localScale.x, 1.0f);
    EXPECT_EQ(skin->materials()[0]->color().g, own.g);

    grunt->CharacterData->DirectSetHP(0);
    // The first pulse leaves its component on the fighter. It is fetched before the second run so
    // that its Running flag can be read after the dead fighter's pulse has ended.
    auto* component = grunt->gameObject().GetComponent<Game::ChangeColorAndScale>();
    ASSERT_NE(component, nullptr);
    const float ended = SecondsToEnd(pulse);
    EXPECT_GE(ended, 0.0f);
    EXPECT_LE(ended, 0.2f) << "a dead fighter ends after a sweep";
    EXPECT_FALSE(component->Running);
}

TEST_F(StateActionTest, TheEntranceFiresItsMotionTellsTheRoomAndLastsItsTime) {
    auto* link = grunt->gameObject().AddComponent<Game::GNetCharacter>();
    auto* room = grunt->gameObject().AddComponent<Game::GNetSkillCharacter>();
    // The fighter reaches the room through this reference, which is set by hand here and taken off
    // again once the messages have been compared.
    grunt->GNetCharacter.Reset(link);
    auto enter = std::make_shared<Game::EnterAction>();
    enter->Time = 0.5f;
    const float ended = SecondsToEnd(enter);
    EXPECT_GE(ended, 0.45f);
    EXPECT_LE(ended, 0.7f);
    using Message = std::pair<std::string, std::string>;
    EXPECT_EQ(room->SentMessages, std::vector<Message>{Message("EnterAni", "\"\"")});
    grunt->GNetCharacter.Reset(nullptr);
}

TEST_F(StateActionTest, TheAngerSwapSwitchesEveryMaterialSetAtOnce) {
    eng::GameObject* model = eng::GameObject::Create("Skin", &grunt->gameObject());
    auto* swap = model->AddComponent<Game::CharacterMaterialsControl>();
    auto* skin = eng::GameObject::Create("Mesh", model)->AddComponent<eng::SkinnedMeshRenderer>();
    swap->m_NewMaterial = {std::make_shared<eng::Material>(nullptr, "Rage")};
    const float ended = SecondsToEnd(std::make_shared<Game::AngerChangeAction>());
    EXPECT_GE(ended, 0.0f);
    EXPECT_LE(ended, 0.1f);
    ASSERT_EQ(skin->sharedMaterials().size(), 1u);
    // Searching backwards from position 0 matches only at the start, so a material whose name has
    // something appended to "Rage" is accepted too.
    EXPECT_EQ(skin->sharedMaterials()[0]->name.rfind("Rage", 0), 0u);
}

TEST_F(StateActionTest, AToastShowsTheLocalizedTextOrTheKeyItself) {
    // Every language gets the same row, so the expected text does not depend on which one is
    // selected.
    for (const Game::Languages language : Game::LanguageInfo::All())
        Game::LocalizationText::InitStaticData(language, "KEY@VALUE\nAI_Boss_Rage@The boss is furious!\n", true);
    std::vector<std::string> shown;
    for (const char* key : {"AI_Boss_Rage", "AI_No_Text"}) {
        auto toast = std::make_shared<Game::ShowMessageAction>();
        toast->MessageID = key;
        EXPECT_GE(SecondsToEnd(toast), 0.0f) << key;
    }
    StepSeconds(0.3f);
    for (auto* message : eng::Engine::Current().FindObjectsOfType<Game::FloatingUpMessage>())
        if (message->Message) shown.push_back(message->Message->text);
    // The order in which the objects are found is not part of the check. Sorted, "AI_No_Text"
    // comes before "The boss is furious!".
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, (std::vector<std::string>{"AI_No_Text", "The boss is furious!"}));
}

// The grunt has two nodes named "Hand" (the first under its model, the last a child of its root); the templates are
// documents of the test.
class AddObjectActionTest : public StateActionTest {
protected:
    AddObjectActionTest() {
        eng::GameObject::Create("Hand", grunt->gameObject().Child(0));
        lastHand = eng::GameObject::Create("Hand", &grunt->gameObject());
        eng::Resources::AddDocument("Props/Horn", R"({"name": "Horn"})");
        eng::Resources::AddDocument("Props/Crown", R"({"name": "Crown"})");
    }
    // The documents live in the shared resource store, so they are removed here to keep them out
    // of other tests.
    ~AddObjectActionTest() override { eng::Resources::ClearMemoryAssets(); }

    static std::shared_ptr<Game::AddObjectAction> Attach(const std::string& prefab, const std::string& bone) {
        auto action = std::make_shared<Game::AddObjectAction>();
        action->PrefabName = prefab;
        action->BoneName = bone;
        return action;
    }
    // An attached object is called "AddObject" whatever its template is named. One that has been
    // asked to go can still be in the tree until a later frame, so it is left out.
    std::vector<eng::GameObject*> Attached() const {
        std::vector<eng::GameObject*> out;
        for (auto* node : grunt->gameObject().GetComponentsInChildren<eng::Transform>(false))
            if (node->gameObject().name() == "AddObject" && !node->gameObject().IsDestroyRequested())
                out.push_back(&node->gameObject());
        return out;
    }

    eng::GameObject* lastHand = nullptr;
};

TEST_F(AddObjectActionTest, AttachesUnderTheLastNodeOfTheBoneNameAndAttachingAgainReplacesIt) {
    ASSERT_GE(SecondsToEnd(Attach("Props\\Horn", "Hand")), 0.0f) << "backslashes read as slashes";
    auto attached = Attached();
    ASSERT_EQ(attached.size(), 1u);
    EXPECT_EQ(attached[0]->parent(), lastHand);
    auto* remover = attached[0]->GetComponent<Game::DeadDestoryControl>();
    ASSERT_NE(remover, nullptr);
    EXPECT_EQ(remover->CharacterControl.Get(), grunt);

    ASSERT_GE(SecondsToEnd(Attach("Props/Crown", "NoSuchBone")), 0.0f);
    // Gives the replaced object a frame to go before the count is taken.
    Step();
    attached = Attached();
    ASSERT_EQ(attached.size(), 1u) << "the previous object of the name went";
    EXPECT_EQ(attached[0]->parent(), &grunt->gameObject()) << "a missing bone: the fighter's root";
}

TEST_F(AddObjectActionTest, RemovingClearsTheNotFoundStarOnlyWhenAskedAndAMissingTemplateWaits) {
    stage->StageMissionControl = std::make_shared<Game::StageMissionControl>();
    ASSERT_GE(SecondsToEnd(Attach("Props/Horn", "")), 0.0f);
    auto remove = std::make_shared<Game::AddObjectAction>();
    remove->IsRemove = true;
    remove->IsQuestRemove = false;
    ASSERT_GE(SecondsToEnd(remove), 0.0f);
    Step();
    EXPECT_TRUE(Attached().empty());
    EXPECT_TRUE(stage->StageMissionControl->NotFound) << "without IsQuestRemove the statistics stay";
    remove->IsQuestRemove = true;
    // Nothing is attached any more at this second removal, yet the star is cleared, so the result
    // follows IsQuestRemove and not whether an object was found.
    ASSERT_GE(SecondsToEnd(remove), 0.0f);
    EXPECT_FALSE(stage->StageMissionControl->NotFound);

    eng::log::Capture errors;
    // Ending would give a reading of about 0 or more, so a negative one means the action was still
    // waiting after the 1 s limit.
    EXPECT_LT(SecondsToEnd(Attach("Props/Ghost", ""), 1), 0.0f) << "the action waits for the transfers";
    EXPECT_TRUE(errors.HasError("Props/Ghost 不存在"));
}

TEST_F(AddObjectActionTest, ATemplateArrivingAfterTheRunnerMovedOnIsAttachedButEndsNoLaterAction) {
    auto load = State(*machine, "Load");
    load->Actions = {Attach("Props/Horn", "Hand")};
    // The action's first step removes an earlier object of its name: that shows it has asked for the template.
    eng::Ref<eng::GameObject> earlier(eng::GameObject::Create("AddObject", &grunt->gameObject()));
    runner->ChangeState(load.get());
    // The reference turns false once the object is gone, so the loop stops both when the removal
    // has been requested and when it is complete.
    for (int frame = 0; frame < 40 && earlier && !earlier->IsDestroyRequested(); ++frame)
        Step(1, 0.05f);
    ASSERT_TRUE(!earlier || earlier->IsDestroyRequested());
    ASSERT_TRUE(Attached().empty()) << "the template comes in a later frame";

    auto other = State(*machine, "Other");
    // Two actions are needed here: if the late template ended whichever action is current, "Next"
    // would start and appear in the log.
    other->Actions = {std::make_shared<ScriptAction>("Other", log, 1000.0f),
                      std::make_shared<ScriptAction>("Next", log, 1000.0f)};
    runner->ChangeState(other.get());
    for (int frame = 0; frame < 40 && Attached().empty(); ++frame)
        Step(1, 0.05f);
    ASSERT_FALSE(Attached().empty());
    StepSeconds(0.2f);
    EXPECT_EQ(Attached()[0]->parent(), lastHand);
    EXPECT_EQ(runner->NowAction, other->Actions[0].get()) << "the running action was not ended";
    EXPECT_EQ(std::find(log.begin(), log.end(), "Next"), log.end());
}

} // namespace
