/*
 * Steps a small running battle and checks when automatic fighting makes the main player stand,
 * approach an enemy or walk to a transfer point, and where the guide arrow points. The fixture
 * links level design, camera, display, input and main fighter to one stage, from which the
 * automatic fighting takes its target and its limits. Tests place enemies or points, set the
 * camera's focus, then step frames or call the update directly and read the player's move
 * direction. The arrow fixture reuses this battle with automatic fighting switched off.
 */
#include <gtest/gtest.h>

#include <string>

#include "combat/FighterFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/storage/StoredSettings.h"
#include "presentation/ArrowDirection.h"
#include "presentation/AutoFightControl.h"
#include "presentation/BattleHUDControl.h"
#include "presentation/GameCameraControl.h"
#include "presentation/UserControl.h"
#include "presentation/WarriorsStyleControl.h"
#include "stage/LevelDesignControl.h"
#include "stage/TransferPointControl.h"
#include "stage/TriggerEventControl.h"

namespace {

using Game::CharacterControl;

// A running battle: the main player at the origin facing +z, the battle camera (nothing counts as on screen), a
// shown display with its A/B buttons, the input and the level design; auto-fight switched on. Fighters have no
// skills, so an attack shows as the main player standing (the policy stops it) and an approach as a walk.
class AutoFightTest : public combat_test::FighterTest {
protected:
    // The fight component is added last, once the stage already refers to the level design,
    // camera, display, input and main player, so its first update finds them in place. The
    // display's own component is switched off, but its object stays active, because a hidden
    // display would stop the fighting.
    AutoFightTest() {
        stage = MakeStage();
        stage->IsGameStart = true;
        design = eng::GameObject::Create("LevelDesign")->AddComponent<Game::LevelDesignControl>();
        stage->LevelDesignControl.Reset(design);
        camera = eng::GameObject::Create("Camera")->AddComponent<Game::GameCameraControl>();
        stage->GameCameraControl.Reset(camera);
        auto* hud = eng::GameObject::Create("HUD")->AddComponent<Game::BattleHUDControl>();
        hud->SetEnabled(false);
        buttons =
            eng::GameObject::Create("WarriorsStyle", &hud->gameObject())->AddComponent<Game::WarriorsStyleControl>();
        hud->WarriorsButtonStyle.Reset(buttons);
        stage->BattleHUDControl.Reset(hud);
        input = stage->gameObject().AddComponent<Game::UserControl>();
        stage->UserControl.Reset(input);
        main = MakeReadyFighter("Main");
        stage->MainPlayerControl.Reset(main);
        input->Init(main);
        fight = stage->gameObject().AddComponent<Game::AutoFightControl>();
        stage->AutoFightControl.Reset(fight);
    }

    CharacterControl* Enemy(const std::string& name, eng::Vector3 at) {
        CharacterControl* enemy = MakeFighter(name);
        enemy->Init(Data("STILL"), Game::CampEnum::ENEMY_CAMP, true);
        enemy->transform().SetPosition(at);
        return enemy;
    }
    // The active state is set before the component is added. Points join the level's list in the
    // order of the calls, and that order decides which open point is chosen first.
    Game::TransferPointControl* Point(const char* name, eng::Vector3 at, bool active) {
        eng::GameObject* object = eng::GameObject::Create(name);
        object->transform().SetPosition(at);
        object->SetActive(active);
        auto* point = object->AddComponent<Game::TransferPointControl>();
        design->TransferPointControls.emplace_back(point);
        return point;
    }
    // Looks at the move direction asked for, not at the distance covered, so the answer is valid
    // right after an update and is not affected by falling.
    bool Walking() const { return main->m_MoveDirection.SqrMagnitude() > 0; }

    eng::StoredSettings::Scope stored;
    Game::BattleStageControl* stage = nullptr;
    Game::LevelDesignControl* design = nullptr;
    Game::GameCameraControl* camera = nullptr;
    Game::WarriorsStyleControl* buttons = nullptr;
    Game::UserControl* input = nullptr;
    CharacterControl* main = nullptr;
    Game::AutoFightControl* fight = nullptr;
};

TEST_F(AutoFightTest, WhileTheJoystickIsHeldNothingHappensEvenWithoutATargetAndSwitchingOnReleasesIt) {
    Game::TransferPointControl* open = Point("Open", {10, 0, 0}, true);
    input->NowMoveVector = {1, 0};
    // 90 frames are more than the 60 that suffice for a new door search in the transfer-point
    // test, so the open point goes unnoticed because of the joystick and not for lack of time.
    Step(90);
    EXPECT_EQ(fight->TransferPointControl.Get(), nullptr) << "no door search while the player steers";
    EXPECT_FALSE(Walking());

    // Switching the component off and on clears the stored joystick vector, although no input
    // event let go of it. From then on the door search is free to run.
    fight->SetEnabled(false);
    fight->SetEnabled(true);
    EXPECT_EQ(input->NowMoveVector.x, 0.0f);
    EXPECT_EQ(input->NowMoveVector.y, 0.0f);
    Step(2);
    EXPECT_EQ(fight->TransferPointControl.Get(), open);
}

TEST_F(AutoFightTest, HoldingTheAttackButtonKeepsThePlayerStanding) {
    // At 20 units the enemy is far out of reach, so the player must first be seen walking;
    // otherwise standing still while the button is held would prove nothing.
    camera->SetFocusTarget(Enemy("Far", {0, 0, 20}));
    Step(3);
    ASSERT_TRUE(Walking()) << "out of reach it closes in";
    buttons->IsAButtonHeld = true;
    Step();
    EXPECT_FALSE(Walking());
    const eng::Vector3 at = main->transform().position();
    Step(30);
    // There is no ground: the player falls, so only its horizontal place counts.
    EXPECT_NEAR(main->transform().position().x, at.x, 1e-4f);
    EXPECT_NEAR(main->transform().position().z, at.z, 1e-4f);
}

TEST_F(AutoFightTest, ATargetExactlyAtTheReachIsAttackedAndOneJustBeyondItIsApproached) {
    struct Case {
        const char* name;
        float beyond;
        bool approached;
    };
    for (const Case c : {Case{"exactly at the reach", 0, false}, Case{"just beyond", 0.05f, true}}) {
        SCOPED_TRACE(c.name);
        // To the side, so the ray along the player's facing meets nothing.
        CharacterControl* enemy = Enemy("Target", {0, 0, 0});
        // The same sum of both radii and the attack length decides between attack and approach.
        // Placing the enemy at exactly this distance shows that the limit itself counts as in
        // reach, while 0.05 more does not.
        const float reach = enemy->Radius() + main->Radius() + main->AIAttackLenght;
        enemy->transform().SetPosition({reach + c.beyond, 0, 0});
        camera->SetFocusTarget(enemy);
        // The player has fallen during the previous case's Step, so it is put back at the origin,
        // where the distance to the enemy is again exactly the one computed.
        main->transform().SetPosition({0, 0, 0});
        main->Move(eng::Vector3::zero);
        // Called directly, without a frame, so neither falling nor walking can change the distance
        // before the decision.
        fight->UpdateFight();
        EXPECT_EQ(Walking(), c.approached);
        if (c.approached) {
            EXPECT_GT(main->m_MoveDirection.x, 0.99f);
        }
        // Removes this case's enemy and runs a frame, so that the next case starts without it in
        // the way.
        eng::Destroy(&enemy->gameObject());
        Step();
    }
}

// The enemy's centre is 6 away and its surface 5.5. By distance alone a reach of 5.8 falls short
// and would mean an approach, but a ray of that length straight ahead meets the body, so the
// player attacks.
TEST_F(AutoFightTest, AnEnemyRightAheadIsAttackedBeforeItIsInReach) {
    CharacterControl* ahead = Enemy("Ahead", {0, 0, 6});
    camera->SetFocusTarget(ahead);
    Step();
    EXPECT_FALSE(fight->IsHitEnemy(3));
    EXPECT_TRUE(fight->IsHitEnemy(6));
    // A reach of 5.8: short of the enemy's position at 6, past its body's surface at 5.5.
    main->AIAttackLenght = 5.8f - ahead->Radius() - main->Radius();
    // The player is set walking first, so standing afterwards must come from the update stopping
    // it.
    main->Move({0, 0, 1});
    fight->UpdateFight();
    EXPECT_FALSE(Walking());
}

// The closed point is first in the list and must be passed over, which leaves East as the first
// open one. The opening Move gives the player a direction that the first frame has to clear;
// walking to the point starts in later frames.
TEST_F(AutoFightTest, WithNoEnemyThePlayerStopsThenWalksToTheFirstOpenTransferPointUntilItIsGone) {
    Point("Closed", {-10, 0, 0}, false);
    Game::TransferPointControl* east = Point("East", {10, 0, 0}, true);
    Game::TransferPointControl* north = Point("North", {0, 0, 10}, true);
    main->Move({0, 0, 1});
    Step();
    EXPECT_FALSE(Walking()) << "no target: the player stops";
    EXPECT_EQ(fight->TransferPointControl.Get(), east) << "the first open point in the level's order";
    Step(20);
    EXPECT_GT(main->transform().position().x, 0.5f);
    // Toward the point (the falling player's height difference is dropped).
    EXPECT_GT(main->m_MoveDirection.x, 0.5f);
    EXPECT_NEAR(main->m_MoveDirection.z, 0, 1e-4f);

    // The frame after the point closes drops it and stops the player. North is open all along, but
    // it is taken up only when the next search is due, within the 60 frames that follow.
    east->gameObject().SetActive(false);
    Step();
    EXPECT_EQ(fight->TransferPointControl.Get(), nullptr) << "forgotten, and no new search within the second";
    EXPECT_FALSE(Walking());
    Step(60);
    EXPECT_EQ(fight->TransferPointControl.Get(), north);
}

TEST_F(AutoFightTest, NothingHappensOutsideARunningBattleOrWithTheDisplayHidden) {
    camera->SetFocusTarget(Enemy("Far", {0, 0, 20}));
    const auto cases = {"not started", "ended", "display hidden"};
    // Each round sets all three conditions anew, so just one of them is broken at a time. The
    // distant enemy would make the player walk if the battle were running normally.
    for (const std::string name : cases) {
        SCOPED_TRACE(name);
        stage->IsGameStart = name != "not started";
        stage->IsEndGame = name == "ended";
        stage->BattleHUDControl->gameObject().SetActive(name != "display hidden");
        Step(3);
        EXPECT_FALSE(Walking());
    }
}

// The stored value is the opposite of the expected one in both halves: a stored 1 must still read
// as off, and choosing on must leave a stored 0 untouched. Neither check can pass by a matching
// default.
TEST_F(AutoFightTest, WithoutAnAccountAutomaticFightingStartsOffAndTheChoiceIsNotStored) {
    eng::StoredSettings& settings = eng::StoredSettings::Instance();
    const std::string key = Game::AutoFightControl::InitAutoFightKey;
    settings.SetInt(key, 1);
    EXPECT_FALSE(Game::AutoFightControl::InitAutoFight());
    settings.SetInt(key, 0);
    Game::AutoFightControl::SetInitAutoFight(true);
    EXPECT_EQ(settings.GetInt(key), 0);
}

// ---- the guide arrow ----

class ArrowTest : public AutoFightTest {
protected:
    // Automatic fighting is switched off so that the player does not walk to the same points the
    // arrow is tested with. The arrow hangs under the player and therefore moves with it.
    ArrowTest() {
        fight->SetEnabled(false);
        arrow = eng::GameObject::Create("Arrow", &main->gameObject())->AddComponent<Game::ArrowDirection>();
        main->ArrowDirection.Reset(arrow);
    }
    // Hands the flag back through the reference parameter and registers the area with the level
    // design, where the arrow's search looks for it.
    Game::TriggerEventControl* AreaWithFlag(const char* name, eng::GameObject*& flag) {
        auto* area = eng::GameObject::Create(name)->AddComponent<Game::TriggerEventControl>();
        flag = eng::GameObject::Create(std::string(name) + "Flag");
        area->DirectionFlag.Reset(flag);
        design->TriggerEventControlMap.Add(*area);
        return area;
    }
    Game::ArrowDirection* arrow = nullptr;
};

// Both targets are available at first and the point wins. Closing it leaves the area as it was, so
// the second search falls back to the flag.
TEST_F(ArrowTest, AnOpenTransferPointWinsOverTheFlagOfAnActiveTriggerArea) {
    eng::GameObject* flag = nullptr;
    AreaWithFlag("Area", flag);
    Game::TransferPointControl* point = Point("Door", {10, 0, 0}, true);
    arrow->FindNextArrowDirection();
    EXPECT_EQ(arrow->TargetObject.Get(), &point->gameObject());
    EXPECT_TRUE(arrow->gameObject().activeSelf());

    point->gameObject().SetActive(false);
    arrow->FindNextArrowDirection();
    EXPECT_EQ(arrow->TargetObject.Get(), flag);
}

// The door lies 10 to the side and 5 up. Turning fully toward it would tilt the arrow; with yaw
// alone its forward direction is (1, 0, 0).
TEST_F(ArrowTest, TheArrowTurnsOnlyItsYawTowardTheTargetAndHidesOnceTheTargetIsGone) {
    for (const std::string gone : {"deactivated", "destroyed"}) {
        SCOPED_TRACE(gone);
        Game::TransferPointControl* point = Point("Door", {10, 5, 0}, true);
        arrow->FindNextArrowDirection();
        Step();
        const eng::Vector3 facing = arrow->transform().forward();
        EXPECT_NEAR(facing.x, 1, 1e-4f);
        EXPECT_NEAR(facing.y, 0, 1e-4f) << "the height difference is ignored";

        if (gone == "destroyed")
            eng::Destroy(&point->gameObject());
        else
            point->gameObject().SetActive(false);
        // No new search is asked for here, so the arrow has to notice by itself during its updates
        // that its target was closed or destroyed.
        Step(2);
        EXPECT_FALSE(arrow->gameObject().activeSelf());
        // Empties the level's list so that the next round's search meets just the new door, not
        // the one closed or destroyed in this round.
        design->TransferPointControls.clear();
    }
}

TEST_F(ArrowTest, WithNothingToPointAtTheArrowHides) {
    eng::GameObject* flag = nullptr;
    Game::TriggerEventControl* area = AreaWithFlag("Area", flag);
    // Switches off the area component while its flag object stays active, so it is the area's
    // state that rules the flag out.
    area->SetEnabled(false);
    arrow->FindNextArrowDirection();
    EXPECT_EQ(arrow->TargetObject.Get(), nullptr) << "a disabled area's flag does not count";
    EXPECT_FALSE(arrow->gameObject().activeSelf());
}

} // namespace
