/*
 * Tests trigger areas, doors and transfer points as single objects placed on a fixture stage. A
 * test builds waves, bodies and objects, sets their fields directly, walks a body into a volume
 * with MoveTo, lets time pass with Step and then reads flags and active states. The object kinds
 * share one condition, that the listed waves are over: it guards a door against an area that
 * respects it, and it guards the showing of areas and transfer points. Timing checks count steps,
 * so a changed wait needs its step counts changed with it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "presentation/ArrowDirection.h"
#include "presentation/GameCameraControl.h"
#include "stage/DoorControl.h"
#include "stage/StageObjectFixture.h"
#include "stage/TransferPointControl.h"
#include "stage/TriggerEventControl.h"
#include "stage/TriggerWaveCondition.h"

namespace stage_objects_test {

using Game::CampEnum;
using Game::DoorControl;
using Game::TransferPointControl;
using Game::TriggerEventControl;

class TriggerAreaTest : public StageObjectTest {
protected:
    // A body moved to `at` enters the area. Without a position the area lies at the origin, which
    // is where most single-area tests send the main player.
    TriggerEventControl* Area(const std::string& name, eng::Vector3 at = {0, 0, 0}) {
        return Volume(name, at)->AddComponent<TriggerEventControl>();
    }
    // The collider and renderer go on before the DoorControl, so they are in place whenever the
    // door gathers the parts it will switch.
    static DoorControl* Door(const std::string& name) {
        eng::GameObject* object = eng::GameObject::Create(name);
        object->AddComponent<eng::BoxCollider>();
        object->AddComponent<eng::MeshRenderer>();
        return object->AddComponent<DoorControl>();
    }
};

TEST_F(TriggerAreaTest, TheSharedConditionHoldsOnlyWhenEveryListedWaveIsOver) {
    struct Case {
        const char* name;
        bool running;
        bool finished;
        bool destroyed;
        // Expected when the condition is asked with true: a wave that has not started yet then
        // holds it back.
        bool overWhenChecked;
        // Expected when it is asked with false: a wave that is not running counts as over, whether
        // or not it ever ran.
        bool overUnchecked;
    };
    // Running outweighs finished, so a wave restarted after an end blocks in both modes. The modes
    // part only at the wave that never started. A destroyed wave counts as over although it was
    // running when it went.
    const Case cases[] = {
        {"running", true, false, false, false, false},
        {"running again after an end", true, true, false, false, false},
        {"never started", false, false, false, false, true},
        {"ended", false, true, false, true, true},
        {"destroyed", true, false, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // This entry is over in both modes, so the second one decides the result, and a check that
        // stopped after the first entry would fail on the running cases.
        Game::WaveControl* over = Wave(std::string("Over_") + c.name, false, true);
        Game::WaveControl* wave = Wave(c.name, c.running, c.finished);
        std::vector<eng::Ref<Game::WaveControl>> list{eng::Ref<Game::WaveControl>(over),
                                                      eng::Ref<Game::WaveControl>(wave)};
        if (c.destroyed) eng::Destroy(&wave->gameObject());
        Step();
        EXPECT_EQ(Game::AreTriggerWavesOver(list, true), c.overWhenChecked);
        EXPECT_EQ(Game::AreTriggerWavesOver(list, false), c.overUnchecked);
        DoorControl* door = Door(std::string("Door_") + c.name);
        door->TriggerWaveList = list;
        door->IsCheckWaveStarted = false;
        EXPECT_EQ(door->CheckCondition(), c.overUnchecked) << "the door asks the same condition";
    }
    EXPECT_TRUE(Game::AreTriggerWavesOver({}, true)) << "an empty list always holds";
}

TEST_F(TriggerAreaTest, TheCampRuleDecidesByLayerWhoFiresTheArea) {
    struct Case {
        const char* name;
        CampEnum camp;
        // Bars the main player's own body but not others on its side: the helper on layer 11 still
        // fires a player-camp area while this is false.
        bool mainCanUse;
        int layer; // 0: the main player's own body
        bool fires;
    };
    const Case cases[] = {
        {"player camp, the main player", CampEnum::PLAYER_CAMP, true, 0, true},
        {"player camp, a monster", CampEnum::PLAYER_CAMP, true, 9, false},
        {"player camp, a helper on the main player's layer", CampEnum::PLAYER_CAMP, false, 11, true},
        {"player camp, the main player who may not use it", CampEnum::PLAYER_CAMP, false, 0, false},
        {"enemy camp, the main player", CampEnum::ENEMY_CAMP, true, 0, false},
        {"enemy camp, a monster", CampEnum::ENEMY_CAMP, true, 9, true},
        {"enemy camp, a boss", CampEnum::ENEMY_CAMP, true, 15, true},
        {"anybody, a monster", CampEnum::NONE, true, 9, true},
        {"anybody, the main player", CampEnum::NONE, true, 0, true},
    };
    float x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has an area of its own, from x = 10 for the first to x = 90 for the ninth, so
        // a body placed for one case does not set off another.
        x += 10;
        TriggerEventControl* area = Area(c.name, {x, 0, 0});
        area->TriggerCamp = c.camp;
        area->IsMainPlayerCanUse = c.mainCanUse;
        eng::GameObject* body = c.layer == 0 ? &main->gameObject() : Body(c.name, c.layer);
        MoveTo(*body, {x, 0, 0});
        EXPECT_EQ(area->TriggerStart, c.fires);
        // Takes the body well out of the area, since the main player is used again by later cases.
        MoveTo(*body, {x, 0, 40});
    }
}

TEST_F(TriggerAreaTest, AFiringAreaWaitsTogglesItsListsOnceIgnoresFurtherBodiesAndGoesOutHalfASecondLater) {
    // A door whose wave still runs: the area toggles it all the same (IgnoreLimit).
    DoorControl* door = Door("Door");
    door->TriggerWaveList.emplace_back(Wave("Running", true));
    TriggerEventControl* other = Area("Other", {30, 0, 0});
    // This area starts off and must come on, while Shown starts on and must go off, so both
    // directions of the switch are seen.
    other->gameObject().SetActive(false);
    eng::GameObject* shown = eng::GameObject::Create("Shown");
    auto* animator = eng::GameObject::Create("Gate")->AddComponent<eng::Animator>();
    // The controller has no transition that could use up the trigger, so "start" stays set and can
    // still be read after the area has fired it.
    ASSERT_TRUE(animator->SetControllerJson(
        R"({"parameters": [{"name": "start", "type": "Trigger"}],
            "layers": [{"name": "Base Layer", "states": [{"name": "Normal"}]}]})"));

    TriggerEventControl* area = Area("Area");
    area->WaitStartSeconds = 1;
    // The second entry is an empty reference; the area has to pass over it and still work through
    // its other lists.
    area->DoorList = {eng::Ref<DoorControl>(door), {}};
    area->TriggerList.emplace_back(other);
    area->ObjectList.emplace_back(shown);
    area->AnimatorList.emplace_back(animator);
    Step();

    MoveTo(main->gameObject(), {0, 0, 0});
    ASSERT_TRUE(area->TriggerStart);
    // 50 steps stop short of the 1 s wait. The 15 after the helper's entry carry it past the wait,
    // and the 30 after that cover the half second until the area goes out.
    Step(50);
    EXPECT_FALSE(door->IsOpen) << "nothing happens during the wait";
    // A second body while it fires changes nothing.
    eng::GameObject* helper = Body("Helper", 11);
    MoveTo(*helper, {0, 0, 0});
    Step(15);
    EXPECT_TRUE(door->IsOpen);
    EXPECT_TRUE(other->gameObject().activeSelf());
    EXPECT_FALSE(shown->activeSelf());
    EXPECT_TRUE(animator->IsTriggerSet("start"));
    EXPECT_TRUE(area->gameObject().activeSelf());

    Step(30);
    EXPECT_FALSE(area->gameObject().activeSelf()) << "out 0.5 s after the effects";
    EXPECT_FALSE(area->TriggerStart);
    // Had the helper's entry led to a second firing, the door would have been toggled shut again.
    EXPECT_TRUE(door->IsOpen) << "toggled once";

    // Armed again, it fires again: the door closes.
    MoveTo(main->gameObject(), {0, 0, -20});
    // The main player stands outside when the area comes back, so the next move is a fresh entry.
    area->gameObject().SetActive(true);
    MoveTo(main->gameObject(), {0, 0, 0});
    Step(61);
    EXPECT_FALSE(door->IsOpen) << "two toggles restore the door";
}

TEST_F(TriggerAreaTest, AnAreaSwitchedOffWhileItWaitsFiresAgainOnceArmedAgain) {
    DoorControl* door = Door("Door");
    TriggerEventControl* area = Area("Area");
    area->WaitStartSeconds = 1;
    area->DoorList.emplace_back(door);
    MoveTo(main->gameObject(), {0, 0, 0});
    ASSERT_TRUE(area->TriggerStart);
    MoveTo(main->gameObject(), {0, 0, -20});
    // Switching off must drop the pending wait and also clear the firing mark. If the mark stayed,
    // the area would take the next entry for a further body and ignore it.
    area->gameObject().SetActive(false);
    // 70 steps outlast the 1 s wait, so an effect that survived the switch-off would show here.
    Step(70);
    EXPECT_FALSE(door->IsOpen) << "the cut-short firing does nothing";

    area->gameObject().SetActive(true);
    MoveTo(main->gameObject(), {0, 0, 0});
    EXPECT_TRUE(area->TriggerStart);
    Step(62);
    EXPECT_TRUE(door->IsOpen);
}

TEST_F(TriggerAreaTest, WithoutIgnoreLimitTheAreaLeavesADoorWhoseWaveRunsAndAWaveEndOffersActivation) {
    DoorControl* door = Door("Door");
    Game::WaveControl* wave = Wave("Running", true);
    door->TriggerWaveList.emplace_back(wave);
    TriggerEventControl* area = Area("Area");
    area->IgnoreLimit = false;
    area->DoorList.emplace_back(door);
    MoveTo(main->gameObject(), {0, 0, 0});
    // Long enough for the area to fire and go out, as the inactive area below confirms. The door
    // is therefore shut because its own wave runs, not because the area did nothing.
    Step(40);
    EXPECT_FALSE(door->IsOpen);

    // The activation waits for the listed waves too.
    area->TriggerWaveList.emplace_back(wave);
    EXPECT_FALSE(area->gameObject().activeSelf());
    area->TriggerActive();
    EXPECT_FALSE(area->gameObject().activeSelf()) << "its wave still runs";
    // The wave is ended by hand through both flags. The refused call left the area off, so
    // TriggerActive has to be asked again.
    wave->WaveEnable = false;
    wave->WaveFinish = true;
    area->TriggerActive();
    EXPECT_TRUE(area->gameObject().activeSelf());
}

TEST_F(TriggerAreaTest, TheGuideArrowHeadsForTheFlagOfAnActiveAreaAndHidesOnceItHasFired) {
    stage->GameCameraControl.Reset(eng::GameObject::Create("Camera")->AddComponent<Game::GameCameraControl>());
    auto* arrow = eng::GameObject::Create("Arrow", &main->gameObject())->AddComponent<Game::ArrowDirection>();
    main->ArrowDirection.Reset(arrow);
    eng::GameObject* flag = eng::GameObject::Create("Flag");
    TriggerEventControl* area = Area("Area");
    // Switched off first, so that TriggerActive really changes the area's state and the arrow has
    // a change to follow.
    area->gameObject().SetActive(false);
    area->DirectionFlag.Reset(flag);
    design->TriggerEventControlMap.Add(*area);

    area->TriggerActive();
    EXPECT_EQ(arrow->TargetObject.Get(), flag) << "told when the area becomes active";
    EXPECT_TRUE(arrow->gameObject().activeSelf());
    MoveTo(main->gameObject(), {0, 0, 0});
    Step(40);
    EXPECT_FALSE(area->gameObject().activeSelf());
    EXPECT_EQ(arrow->TargetObject.Get(), nullptr) << "told again when the area has gone out";
    EXPECT_FALSE(arrow->gameObject().activeSelf());
}

TEST_F(TriggerAreaTest, ADoorAppliesItsStateEachFrameToItsActivePartsOrItsAnimator) {
    DoorControl* plain = Door("Plain");
    eng::GameObject* hidden = eng::GameObject::Create("HiddenPart", &plain->gameObject());
    auto* hiddenBox = hidden->AddComponent<eng::BoxCollider>();
    // Off before the first step, in which the door sets itself up. The child's collider therefore
    // never joins the door's parts and keeps its state when the door opens.
    hidden->SetActive(false);
    DoorControl* animated = Door("Animated");
    auto* animator = animated->gameObject().AddComponent<eng::Animator>();
    ASSERT_TRUE(animator->SetControllerJson(
        R"({"parameters": [{"name": "IsOpen", "type": "Bool"}],
            "layers": [{"name": "Base Layer", "states": [{"name": "Closed"}]}]})"));
    // With an animator the door still switches its collider, but it leaves the renderer on and
    // passes its state to the IsOpen parameter.
    animated->DoorAnimator.Reset(animator);
    Step();
    EXPECT_TRUE(plain->gameObject().GetComponent<eng::BoxCollider>()->enabled()) << "closed at the start";

    for (DoorControl* door : {plain, animated})
        door->Change(true);
    // The new state reaches colliders, renderers and animator in the frame after Change or Close,
    // so a step has to come before the checks.
    Step();
    const auto* plainBox = plain->gameObject().GetComponent<eng::BoxCollider>();
    EXPECT_FALSE(plainBox->enabled());
    EXPECT_FALSE(plain->gameObject().GetComponent<eng::MeshRenderer>()->enabled());
    EXPECT_TRUE(hiddenBox->enabled()) << "parts inactive at set-up are not the door's";
    EXPECT_FALSE(animated->gameObject().GetComponent<eng::BoxCollider>()->enabled());
    EXPECT_TRUE(animated->gameObject().GetComponent<eng::MeshRenderer>()->enabled()) << "the animator shows it";
    EXPECT_TRUE(animator->GetBool("IsOpen"));

    plain->Close();
    animated->Close();
    Step();
    EXPECT_TRUE(plainBox->enabled());
    EXPECT_TRUE(plain->gameObject().GetComponent<eng::MeshRenderer>()->enabled());
    EXPECT_FALSE(animator->GetBool("IsOpen"));
}

TEST_F(TriggerAreaTest, ATransferPointMovesOnlyTheMainPlayerAndOnlyWithATarget) {
    eng::GameObject* target = eng::GameObject::Create("Target");
    target->transform().SetPosition({20, 0, 5});
    target->transform().SetEulerAngles({0, 180, 0});
    Game::WaveControl* next = Wave("Next");
    // Off at first, so that its active state later proves that the transfer started it.
    next->gameObject().SetActive(false);

    auto* aimless = Volume("Aimless", {-10, 0, 0})->AddComponent<TransferPointControl>();
    auto* point = Volume("Point", {10, 0, 0})->AddComponent<TransferPointControl>();
    point->TargetPosition.Reset(target);
    point->StartWaveList.emplace_back(next);
    Step();

    MoveTo(main->gameObject(), {-10, 0, 0});
    EXPECT_TRUE(aimless->gameObject().activeSelf()) << "no target never transfers";
    EXPECT_NEAR(main->transform().position().x, -10, 0.01f);

    MoveTo(*Body("Monster", 9), {10, 0, 0});
    EXPECT_TRUE(point->gameObject().activeSelf()) << "only the main player's fighter is moved";

    // Entry and transfer both happen within this move: the fighter ends at the target's (20, 0,
    // 5), turned to 180 degrees, and the point hides itself.
    MoveTo(main->gameObject(), {10, 0, 0});
    EXPECT_FALSE(point->gameObject().activeSelf());
    EXPECT_NEAR(main->transform().position().x, 20, 0.01f);
    EXPECT_NEAR(main->transform().position().z, 5, 0.01f);
    EXPECT_NEAR(main->transform().eulerAngles().y, 180, 0.5f);
    EXPECT_TRUE(next->gameObject().activeSelf()) << "its wave started";

    // A used point is hidden: walking back onto it moves nobody.
    MoveTo(main->gameObject(), {10, 0, 0});
    Step(5);
    EXPECT_NEAR(main->transform().position().x, 10, 0.01f);
}

TEST_F(TriggerAreaTest, ATransferPointIsShownOnlyOnceItsWavesAreOver) {
    Game::WaveControl* wave = Wave("Running", true);
    auto* point = Volume("Point", {10, 0, 0})->AddComponent<TransferPointControl>();
    point->TriggerWaveList.emplace_back(wave);
    point->gameObject().SetActive(false);
    // A refused call leaves the point hidden, and the test asks again once the wave is over.
    point->Active();
    EXPECT_FALSE(point->gameObject().activeSelf());
    wave->WaveEnable = false;
    wave->WaveFinish = true;
    point->Active();
    EXPECT_TRUE(point->gameObject().activeSelf());
}

} // namespace stage_objects_test
