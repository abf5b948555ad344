/*
 * Checks how the battle camera chooses and drops its focus, where it turns when there is no enemy,
 * when the player becomes see-through, and how a camera frame moves the view. The fixture supplies
 * a stage with a level design, a camera and the main player, and tests place enemies or transfer
 * points around the player at the origin. Target choice goes through the camera's
 * CameraTargetControl, which remembers the enemies already visited. Tests of movement call
 * FollowFrame by hand after a Step has set the frame time, so their expected numbers follow from
 * the count of those calls.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "combat/FighterFixture.h"
#include "core/CustomSetting.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/base/Folders.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "presentation/CameraTargetControl.h"
#include "presentation/CharacterTransparentControl.h"
#include "presentation/GameCameraControl.h"
#include "stage/LevelDesignControl.h"
#include "stage/TransferPointControl.h"
#include "support/SourceDir.h"

namespace {

using Game::CharacterControl;

// Length 10, Height 5 and TargetOffset 1, the values the later checks expect back.
const Game::CameraSetting kCameraBase{10, 5, 1};

// The main player at the origin facing +z, and the battle camera on an engine camera at the origin looking along
// +z, so fighters ahead are on screen and fighters behind are not. Target range: squared distance 100.
class CameraFixture : public combat_test::FighterTest {
protected:
    CameraFixture() {
        // SelectTargetDistance is held against squared distances, so 100 reaches 10 units. The
        // table is loaded before the stage and the fighters are made.
        Game::PublicVariableStaticData::InitStaticData(
            "VARIABLE,VALUE,SValue\nRecoverStandBy,0.1,\nSelectTargetDistance,100,\n", true);
        stage = MakeStage();
        design = eng::GameObject::Create("LevelDesign")->AddComponent<Game::LevelDesignControl>();
        stage->LevelDesignControl.Reset(design);
        eng::GameObject* view = eng::GameObject::Create("Main Camera");
        view->SetTag("MainCamera");
        view->AddComponent<eng::Camera>();
        camera = view->AddComponent<Game::GameCameraControl>();
        stage->GameCameraControl.Reset(camera);
        main = MakeReadyFighter("Main");
        stage->MainPlayerControl.Reset(main);
        // The main player is also in the stage's list of characters, next to the enemies, so
        // target choice has to pass it over.
        stage->AddCharacter(main);
        Step();
    }

    // An enemy with a drawn model at (x, 0, z).
    CharacterControl* Enemy(const std::string& name, float x, float z) {
        CharacterControl* enemy = MakeFighter(name);
        enemy->Init(Data("STILL"), Game::CampEnum::ENEMY_CAMP, true);
        eng::GameObject::Create("Body", &enemy->gameObject())->AddComponent<eng::SkinnedMeshRenderer>();
        enemy->transform().SetPosition({x, 0, z});
        stage->AddCharacter(enemy);
        return enemy;
    }

    // Makes one target choice and returns the name of the new focus, or "-" when nothing was
    // chosen or the focus is empty. Several presses can then be compared as a list of names.
    std::string Press() {
        const bool chosen = camera->CameraTargetControl->SelectNewTarget();
        CharacterControl* focus = camera->FocusTarget();
        return chosen && focus ? focus->gameObject().name() : std::string("-");
    }

    Game::BattleStageControl* stage = nullptr;
    Game::LevelDesignControl* design = nullptr;
    Game::GameCameraControl* camera = nullptr;
    CharacterControl* main = nullptr;
};

// ---- target choice ----

TEST_F(CameraFixture, PressesWalkThreeEnemiesNearestFirstAndTheFourthStartsAgainFromTheNearestOther) {
    // The squared distances are 49, 9 and 17. The enemies are made out of that order so that a
    // walk in order of creation would fail.
    Enemy("C", 0, 7);
    Enemy("A", 0, 3);
    Enemy("B", 1, 4);
    Step();
    // A braced list is evaluated from left to right, so the presses happen in the order written.
    // By the fourth all three have been visited and C is the focus, so the nearest other one is A.
    const std::vector<std::string> walk = {Press(), Press(), Press(), Press()};
    EXPECT_EQ(walk, (std::vector<std::string>{"A", "B", "C", "A"}));
}

TEST_F(CameraFixture, AnEnemyOffScreenOrOutOfRangeIsChosenOnlyWhileNothingOnScreenInRangeIsLeft) {
    struct Case {
        const char* name;
        bool withNear;
        std::vector<std::string> walk;
    };
    // In the first row the third press returns to Near and does not go on to Far, which is out of
    // range. In the second row Behind has no other enemy in range, so Far is accepted, and after
    // it Behind comes again.
    const Case cases[] = {
        // behind the camera at squared distance 4, ahead beyond range at 400, ahead in range at 36
        {"on screen in range first", true, {"Near", "Behind", "Near"}},
        {"in range before anywhere", false, {"Behind", "Far", "Behind"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<CharacterControl*> made = {Enemy("Behind", 0, -2), Enemy("Far", 0, 20)};
        if (c.withNear) made.push_back(Enemy("Near", 0, 6));
        Step();
        std::vector<std::string> walk;
        for (std::size_t i = 0; i < c.walk.size(); ++i)
            walk.push_back(Press());
        EXPECT_EQ(walk, c.walk);
        // The focus and the set of visited enemies would carry over into the next case, so both
        // are emptied before the fighters are destroyed. The step then lets the destruction take
        // effect.
        camera->SetFocusTarget(nullptr);
        camera->CameraTargetControl->EnemyTagetSet.clear();
        for (CharacterControl* fighter : made)
            eng::Destroy(&fighter->gameObject());
        Step();
    }
}

TEST_F(CameraFixture, TheFirstPressMoreThanFiveSecondsAfterTheLastRefreshStartsFromTheNearestOtherThanTheFocus) {
    Enemy("A", 0, 3);
    Enemy("B", 0, 4);
    Enemy("C", 0, 5);
    Step();
    Battle::CameraTargetControl& targets = *camera->CameraTargetControl;
    // No Step follows, so the clock stands still and moving EnemyTargetResetTime back sets the age
    // of the last refresh exactly.
    const auto now = static_cast<float>(eng::Time::time());
    targets.EnemyTargetResetTime = now;
    EXPECT_EQ(Press(), "A");
    EXPECT_EQ(Press(), "B");
    // An age of 4.9 s is just short of the limit, and A and B still count as visited.
    targets.EnemyTargetResetTime = now - 4.9f;
    EXPECT_EQ(Press(), "C") << "within five seconds the walk goes on";
    targets.EnemyTargetResetTime = now - 5.1f;
    EXPECT_EQ(Press(), "A") << "the set is refreshed to the focus C";
    // The refresh also renews its time, so the next press walks on from A to B and does not
    // refresh again.
    EXPECT_FLOAT_EQ(targets.EnemyTargetResetTime, now);
    EXPECT_EQ(Press(), "B");
}

TEST_F(CameraFixture, WithNoEnemyTheCameraTurnsToTheFirstActiveTransferPointOrElseToThePlayersFacing) {
    // Adds a transfer point to the level design's list, on an object that is already active or
    // inactive by then.
    auto point = [&](const char* name, eng::Vector3 at, bool active) {
        eng::GameObject* object = eng::GameObject::Create(name);
        object->transform().SetPosition(at);
        object->SetActive(active);
        design->TransferPointControls.emplace_back(object->AddComponent<Game::TransferPointControl>());
    };
    // The closed point comes first in the list and on the opposite side, so a camera that took the
    // first point regardless would face -x.
    point("Closed", {-10, 0, 0}, false);
    point("Open", {10, 5, 0}, true);
    EXPECT_TRUE(camera->CameraTargetControl->SelectNewTarget());
    const eng::Vector3 facing = camera->TargetQuaternion * eng::Vector3::forward;
    EXPECT_NEAR(facing.x, 1, 1e-4f);
    EXPECT_NEAR(facing.y, 0, 1e-4f) << "the height difference is ignored";
    EXPECT_EQ(camera->FocusTarget(), nullptr);

    // With both points inactive only the player's own facing is left. A yaw of -90 degrees turns
    // forward from +z to -x, which cannot be confused with the +x of the open point. This time the
    // choice starts from the view button's handler.
    design->TransferPointControls[1]->gameObject().SetActive(false);
    main->transform().SetRotation(eng::Quaternion::Euler(0, -90, 0));
    camera->CameraTargetControl->OnTargetViewClick();
    const eng::Vector3 forward = camera->TargetQuaternion * eng::Vector3::forward;
    EXPECT_NEAR(forward.x, -1, 1e-4f) << "none active: the player's facing";
}

TEST_F(CameraFixture, InTheTransferDemoTheCameraTurnsToTheOpenPointOnceTheEnemyIsGone) {
    eng::Folders::SetResources((gc_test::SourceDir() / "resources").string());
    const auto source = eng::Resources::LoadTemplate("LevelDesign/LD_Transfer");
    ASSERT_NE(source, nullptr);
    eng::GameObject* level = eng::Instantiate(*source);
    // The argument true also takes in points on inactive objects, so the list holds the closed
    // point that SelectDoor has to pass over.
    for (auto* point : level->GetComponentsInChildren<Game::TransferPointControl>(true))
        design->TransferPointControls.emplace_back(point);
    ASSERT_EQ(design->TransferPointControls.size(), 2u);
    // Asking for the door directly leaves enemy choice out, as if no enemy remained.
    EXPECT_TRUE(camera->CameraTargetControl->SelectDoor());
    const eng::Vector3 facing = camera->TargetQuaternion * eng::Vector3::forward;
    EXPECT_NEAR(facing.z, 1, 1e-4f) << "the north point is open, the east one waits for its wave";
    eng::Folders::SetResources("");
}

// ---- the see-through player ----

TEST_F(CameraFixture, ThePlayerIsSeeThroughWhileAWallStandsOnTheCamerasRayAndItsOwnMaterialsComeBack) {
    Game::MiscSetting::Instance().TranslucentMaterial = "SeeThrough";
    const auto own = std::make_shared<eng::Material>(nullptr, "Skin");
    auto* body = eng::GameObject::Create("Body", &main->gameObject())->AddComponent<eng::SkinnedMeshRenderer>();
    // Both slots share one material, so the later comparison of the slots tells a copy made for
    // each slot from one copy put into both.
    body->SetSharedMaterials({own, own});
    // A renderer with this name is left out of the exchange and keeps its material while the body
    // changes.
    auto* shadow = eng::GameObject::Create("FalseShadow", &main->gameObject())->AddComponent<eng::MeshRenderer>();
    shadow->SetSharedMaterials({own});
    auto* seeThrough = main->gameObject().AddComponent<Game::CharacterTransparentControl>();
    camera->transform().SetPosition({0, 0, -10});
    camera->Length = 12; // a ray of 11 toward the player

    eng::GameObject* wall = eng::GameObject::Create("Wall");
    wall->SetLayer(8); // the static scene
    // The box is 1 deep, so its near face lies at z -5.5, 4.5 units in front of the camera and
    // well within the ray of 11.
    wall->transform().SetPosition({0, 0, -5});
    wall->AddComponent<eng::BoxCollider>()->SetSize({4, 4, 1});
    eng::GameObject::Create("Bricks", wall)->AddComponent<eng::MeshRenderer>();
    struct Case {
        const char* name;
        const char* wallName;
        int layer;
        bool seeThrough;
    };
    // The two middle rows show what does not count as a wall: "block" in the name, or layer 18.
    // Since one wall is changed from row to row, the exchange has to go on, off and on again.
    const Case cases[] = {{"a scene wall", "Wall", 8, true},
                          {"a wall named block", "block_wall", 8, false},
                          {"a wall on the floor layer", "Wall", 18, false},
                          {"the wall again", "Wall", 8, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        wall->SetName(c.wallName);
        wall->SetLayer(c.layer);
        Step();
        ASSERT_EQ(body->sharedMaterials().size(), 2u);
        EXPECT_EQ(body->sharedMaterials()[0]->name == "SeeThrough", c.seeThrough);
        EXPECT_EQ(body->sharedMaterials()[0] != body->sharedMaterials()[1], c.seeThrough) << "one copy per slot";
        EXPECT_EQ(shadow->sharedMaterials()[0], own) << "the shadow keeps its own";
        // One entry, for the body alone; the shadow is not recorded. The map must be empty again
        // once the materials are back.
        EXPECT_EQ(seeThrough->TransparentMap.size(), c.seeThrough ? 1u : 0u);
    }
    // The last row left the player see-through. Moved 20 units aside, the box spans x 18 to 22 and
    // no longer meets the ray along x 0.
    wall->transform().SetPosition({20, 0, -5});
    Step();
    EXPECT_EQ(body->sharedMaterials()[0], own) << "taken off in the first frame with nothing on the ray";
}

// ---- the camera frame ----

TEST_F(CameraFixture, AFocusAtExactlyZeroHPIsDroppedAndReplacedOnlyWithAutoTargetOn) {
    for (const bool autoTarget : {true, false}) {
        SCOPED_TRACE(autoTarget ? "auto target on" : "auto target off");
        Game::CustomSetting().SetIsAutoTarget(autoTarget);
        CharacterControl* dying = Enemy("Dying", 0, 3);
        CharacterControl* next = Enemy("Next", 0, 5);
        Step();
        camera->SetFocusTarget(dying);
        // 1 HP and 0 HP sit on either side of the limit, and one camera frame after each is enough
        // to decide.
        dying->CharacterData->DirectSetHP(1);
        camera->FollowFrame();
        EXPECT_EQ(camera->FocusTarget(), dying) << "1 HP is not dead";
        dying->CharacterData->DirectSetHP(0);
        camera->FollowFrame();
        // Next stands ahead at squared distance 25, on screen and in range, so auto target can
        // find it. With the setting off the focus stays empty although Next is there.
        EXPECT_EQ(camera->FocusTarget(), autoTarget ? next : nullptr);
        camera->SetFocusTarget(nullptr);
        eng::Destroy(&dying->gameObject());
        eng::Destroy(&next->gameObject());
        Step();
    }
}

// Height counts for the distance but not for the direction. The focus stays 2 units to the side
// and only rises, which carries the squared distance from 4.25 past 4.5 to 4.64; the camera then
// turns to +x without tilting up.
TEST_F(CameraFixture, AFocusStandingWithinSquaredDistanceFourAndAHalfKeepsTheLastYaw) {
    CharacterControl* close = Enemy("Close", 2, 0);
    camera->TargetQuaternion = eng::Quaternion::identity;
    camera->SetFocusTarget(close);
    close->transform().SetPosition({2, 0.5f, 0}); // 4.25
    camera->FollowFrame();
    EXPECT_EQ(camera->TargetQuaternion, eng::Quaternion::identity);
    close->transform().SetPosition({2, 0.8f, 0}); // 4.64, height counted
    camera->FollowFrame();
    const eng::Vector3 facing = camera->TargetQuaternion * eng::Vector3::forward;
    EXPECT_NEAR(facing.x, 1, 1e-4f);
    EXPECT_NEAR(facing.y, 0, 1e-4f);
}

TEST_F(CameraFixture, ATemporaryZoomHoldsAndAfterItsClearEasesZeroPointTwoSecondsMoreThenEasesBack) {
    camera->SetInitCameraSetting(&kCameraBase);
    camera->Length = 10;
    // The time of 9999 s cannot run out during the test. 20 and 8 are the goals for Length and
    // Height.
    camera->SetKeyCameraControl(9999, 20, 8, 3);
    Step(1, 0.05f);
    camera->FollowFrame();
    // Toward the zoom at 0.05 x 9.
    EXPECT_NEAR(camera->Length, 10 + 10 * 0.45f, 1e-4f);
    // Clearing does not end the zoom at once but cuts its remaining time to 0.2 s.
    camera->ClearKeyCameraControl();
    EXPECT_FLOAT_EQ(camera->KeyControlTime, 0.2f);
    // Frames of 0.125 s: the factors reach 1, so each frame lands on its goal.
    Step(1, 0.125f);
    // The 0.2 s shrink to 0.075 in the first frame and fall below zero in the second, which still
    // heads for the zoom. The third frame finds no time left and returns to the base.
    camera->FollowFrame();
    camera->FollowFrame();
    EXPECT_FLOAT_EQ(camera->Length, 20) << "still toward the zoom for 0.2 s";
    EXPECT_FLOAT_EQ(camera->Height, 8);
    camera->FollowFrame();
    EXPECT_FLOAT_EQ(camera->Length, 10) << "then back to the base setting";
    EXPECT_FLOAT_EQ(camera->TargetOffset, 1);
}

TEST_F(CameraFixture, ABaseSettingCopiesOnlyFieldsAboveZero) {
    camera->SetInitCameraSetting(&kCameraBase);
    // Length 12 is above zero and replaces the 10; Height -1 is not, so the 5 stays.
    Game::CameraSetting partial;
    partial.Length = 12;
    partial.Height = -1;
    camera->SetInitCameraSetting(&partial);
    // A null setting is accepted and changes nothing, as the checks after it show.
    camera->SetInitCameraSetting(nullptr);
    EXPECT_FLOAT_EQ(camera->InitCameraSetting.Length, 12);
    EXPECT_FLOAT_EQ(camera->InitCameraSetting.Height, 5) << "Height -1 keeps the previous base height";
    EXPECT_FLOAT_EQ(camera->NowCameraSetting.Height, 5);
}

// The base setting is 10, 5, 1. A bar height of 7 lengthens it, lowers the height and raises the
// offset; a bar height of 2, or a level with the switch off, leaves it alone.
TEST_F(CameraFixture, ATallFocusPullsTheCameraBackOnlyWhenTheLevelChangesViewByTarget) {
    camera->SetInitCameraSetting(&kCameraBase);
    struct Case {
        bool changeView;
        float barHeight;
        float length;
        float height;
        float offset;
    };
    const Case cases[] = {{true, 7, 11.3f, 4, 2}, {true, 2, 10, 5, 1}, {false, 7, 10, 5, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "change view " << c.changeView << ", bar height " << c.barHeight);
        // The switch and the bar height are set before the focus, because assigning the focus
        // works out NowCameraSetting at once, without waiting for a frame.
        design->IsChangeViewByTarget = c.changeView;
        CharacterControl* tall = Enemy("Tall", 0, 5);
        tall->BloodUIHeight = c.barHeight;
        camera->SetFocusTarget(tall);
        EXPECT_NEAR(camera->NowCameraSetting.Length, c.length, 1e-4f);
        EXPECT_NEAR(camera->NowCameraSetting.Height, c.height, 1e-4f);
        EXPECT_NEAR(camera->NowCameraSetting.TargetOffset, c.offset, 1e-4f);
        // Dropping the focus has to bring the base length back, so nothing builds up from case to
        // case.
        camera->SetFocusTarget(nullptr);
        EXPECT_FLOAT_EQ(camera->NowCameraSetting.Length, 10);
        eng::Destroy(&tall->gameObject());
        Step();
    }
}

TEST_F(CameraFixture, TheFocusListenerHearsEveryChangeAndAssigningReplacesIt) {
    std::vector<CharacterControl*> first;
    std::vector<CharacterControl*> second;
    camera->onFocusChange = [&](CharacterControl* target) { first.push_back(target); };
    CharacterControl* enemy = Enemy("E", 0, 4);
    camera->SetFocusTarget(enemy);
    // From here on only the second listener may be called, so the null of the next change must not
    // reach the first list.
    camera->onFocusChange = [&](CharacterControl* target) { second.push_back(target); };
    camera->SetFocusTarget(nullptr);
    EXPECT_EQ(first, (std::vector<CharacterControl*>{enemy}));
    EXPECT_EQ(second, (std::vector<CharacterControl*>{nullptr}));
}

TEST_F(CameraFixture, TheCameraShakeStartsAtHalfAmplitudeForHalfASecondAndANewShakeReplacesIt) {
    camera->Length = 10;
    camera->Height = 4;
    camera->TargetOffset = 2;
    // The live values, the current setting and the key setting all agree, so easing adds no
    // movement and the change in y below is the shake alone.
    camera->NowCameraSetting = camera->KeyCameraSetting = {10, 4, 2};
    camera->DirectSetPosition();
    camera->StartShake({0, 2, 0}, 0, 0.5f);
    EXPECT_TRUE(camera->IsShaking());
    camera->StartShake({0, 2, 0}, 20, 0.5f);
    EXPECT_FLOAT_EQ(camera->_ShakeFrequency, 20) << "the new shake replaces the running one";
    // A frame of zero length lets FollowFrame apply the shake without using up its time. With the
    // whole 0.5 s left, sin(10) is about -0.544, so the camera drops by about 0.544.
    Step(1, 0.0f);
    const float still = camera->transform().position().y;
    camera->FollowFrame();
    // No time passed: the frame's offset is sin(0.5 x 20) x 0.5 of the vector.
    EXPECT_NEAR(camera->transform().position().y - still, 2 * std::sin(10.0f) * 0.5f, 1e-3f);
    // Each of the two frames takes 0.25 s off the 0.5 s. The shake is still on with 0.25 s left
    // and ends at zero, where its vector is cleared too.
    Step(1, 0.25f);
    camera->FollowFrame();
    EXPECT_TRUE(camera->IsShaking());
    camera->FollowFrame();
    EXPECT_FALSE(camera->IsShaking());
    EXPECT_EQ(camera->_ShakeVector, eng::Vector3::zero);
}

TEST_F(CameraFixture, AtCreationTheCameraSetsItsPlanesAndLayerDistances) {
    const eng::Camera* view = camera->MainCamera.Get();
    ASSERT_NE(view, nullptr);
    EXPECT_FLOAT_EQ(view->farClipPlane, 2000);
    EXPECT_FLOAT_EQ(view->nearClipPlane, 0.1f);
    EXPECT_FLOAT_EQ(view->layerCullDistances[9], 100);
    // A distance of 0 means the layer has no limit of its own, in contrast to layer 9, which ends
    // at 100.
    for (const std::size_t unlimited : {8u, 11u, 15u, 18u})
        EXPECT_FLOAT_EQ(view->layerCullDistances[unlimited], 0);
    EXPECT_FLOAT_EQ(view->layerCullDistances[30], 0);
}

} // namespace
