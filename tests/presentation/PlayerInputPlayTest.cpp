/*
 * Plays the player's input in a running battle, from keys, gamepad, on-screen buttons, joystick
 * and drags, and checks what fighter, camera and display do. Every test starts with Enter(), which
 * loads the stage, passes the start prompt and fills main and runner; the other helpers rely on
 * both. Input set by a test takes effect in the ticks that follow, while direct calls such as
 * UseSkill() act at once. Running() and Queued() read the present and the next skill from the
 * fighter's skill control. The joystick tests add a hand-built joystick to the same battle.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "character/data/CharacterData.h"
#include "combat/CharacterControl.h"
#include "combat/CharacterDamageControl.h"
#include "combat/CharacterSkillControl.h"
#include "combat/FlashControl.h"
#include "combat/data/SkillStaticData.h"
#include "core/model/GameControl.h"
#include "engine/assets/Resources.h"
#include "engine/base/DevelopmentRun.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "presentation/BattleHUDControl.h"
#include "presentation/DragCameraControl.h"
#include "presentation/GameCameraControl.h"
#include "presentation/JoystickControl.h"
#include "presentation/UserControl.h"
#include "stage/BattleStageControl.h"
#include "support/client/BattlePlayTest.h"

namespace {

using eng::KeyCode;
using eng::Vector2;

// The demo stage "2" (character 1001: normal steps SK1001_N1 to N3 in combo group 1, hot keys SK1001_A and B of
// group 0, charge SK1001_D) on a level design whose one slime waits far away, so nothing interrupts the skills.
class PlayerInputPlayTest : public gc_test::BattlePlayTest {
protected:
    // The documents and the input state are shared by the whole process; a key left held here
    // would act in the next test.
    ~PlayerInputPlayTest() override {
        eng::Resources::ClearMemoryAssets();
        eng::Input::Get().Reset();
    }

    // Its assertions only leave this method, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop
    // as well; otherwise they would go on with null pointers.
    void Enter() {
        // Comes before the stage is entered, because the level design is read on the way in.
        UseOneMonsterDesign({0, 0, 90}, 2001);
        ASSERT_TRUE(EnterStage("2"));
        ASSERT_TRUE(TapPastStartPrompt());
        main = MainPlayer();
        ASSERT_NE(main, nullptr);
        ASSERT_TRUE(main->CharacterSkillControl);
        runner = main->CharacterSkillControl.Get();
        ASSERT_NE(Input(), nullptr);
        // The tests name skills by their literal IDs, so they end here if the demo data holds
        // others.
        ASSERT_EQ(Input()->NormalSkillIDs, (std::vector<std::string>{"SK1001_N1", "SK1001_N2", "SK1001_N3"}));
        ASSERT_EQ(Input()->ChargeSkillID, "SK1001_D");
        Tick(2);
    }

    // An empty string stands for no skill, which lets tests compare without asking for null first.
    std::string Running() const { return runner->NowSkillStaticData ? runner->NowSkillStaticData->ID : ""; }
    std::string Queued() const { return runner->NextSkillStaticData ? runner->NextSkillStaticData->ID : ""; }
    // Waits until no skill runs, for at most 300 ticks. Needed between two checks, since a running
    // skill would decide what the next input does.
    bool WaitFree() {
        return TickUntil([this] { return !runner->NowSkillStaticData; }, 300);
    }

    Game::CharacterControl* main = nullptr;
    Game::CharacterSkillControl* runner = nullptr;
};

TEST_F(PlayerInputPlayTest, KeysAndTheGamepadGiveTheScreenDirection) {
    ASSERT_NO_FATAL_FAILURE(Enter());
    struct Case {
        const char* name;
        std::vector<KeyCode> keys;
        bool gamepad;
        Vector2 stick;
        Vector2 expected;
    };
    // Opposite keys do not cancel out: D wins over A and S over W. A key overrides the stick on
    // its own axis only: with A held and the stick at (0.9, 0.9), x is -1 from the key and y is 1
    // from the stick.
    const std::vector<Case> cases = {
        {"D and A held: right", {KeyCode::D, KeyCode::A}, false, {}, {1, 0}},
        {"S and W held: down", {KeyCode::S, KeyCode::W}, false, {}, {0, -1}},
        {"a stick at exactly 0.3 is centred", {}, true, {0.3f, -0.3f}, {0, 0}},
        {"a stick beyond 0.3 is a full step", {}, true, {0.31f, -0.9f}, {1, -1}},
        {"keys win over the stick", {KeyCode::A}, true, {0.9f, 0.9f}, {-1, 1}},
        {"a stick without a connected gamepad is not read", {}, false, {0.9f, 0.9f}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ConnectGamepad(c.gamepad);
        SetAxis("Horizontal", c.stick.x);
        SetAxis("Vertical", c.stick.y);
        for (KeyCode key : c.keys)
            PressKey(key);
        Tick(2);
        // Exact comparison works because each axis is -1, 0 or 1, never a share of the stick's
        // travel.
        EXPECT_EQ(Input()->NowMoveVector, c.expected);
        // The fighter must get a direction exactly when the input has one.
        EXPECT_EQ(main->m_MoveDirection.SqrMagnitude() > 0, c.expected != Vector2(0, 0));
        for (KeyCode key : c.keys)
            ReleaseKey(key);
        // Keys and axes are both cleared and a tick is run, so the next case begins with a centred
        // input.
        eng::Input::Get().ClearAxes();
        Tick(1);
    }
}

TEST_F(PlayerInputPlayTest, TheStickAndTheRollKeysRollTheCamera) {
    ASSERT_NO_FATAL_FAILURE(Enter());
    Game::GameCameraControl* camera = Camera();
    ASSERT_NE(camera, nullptr);
    using Roll = Game::ECameraRollState;
    ConnectGamepad();
    struct Case {
        float stick;
        Roll expected;
    };
    // The order of the cases is part of the test: 0.3 gives Left only because 0.5 came before it.
    // Beyond 0.3 a roll starts, below it the roll ends, and at the limit nothing changes.
    for (const Case& c : {Case{0.5f, Roll::Left}, Case{0.3f, Roll::Left}, Case{0.29f, Roll::None},
                          Case{-0.31f, Roll::Right}, Case{0, Roll::None}}) {
        SCOPED_TRACE(c.stick);
        SetAxis("RHorizontal", c.stick);
        Tick(1);
        EXPECT_EQ(camera->RollState, c.expected) << "0.3 itself leaves the roll as it was";
    }
    // Disconnected so that the roll can come only from the key.
    ConnectGamepad(false);
    PressKey(KeyCode::Q);
    Tick(2);
    EXPECT_EQ(camera->RollState, Roll::Right);
    ReleaseKey(KeyCode::Q);
    Tick(1);
    EXPECT_EQ(camera->RollState, Roll::None);
}

TEST_F(PlayerInputPlayTest, OnlyTheFirstHeldGamepadButtonActs) {
    ASSERT_NO_FATAL_FAILURE(Enter());
    ConnectGamepad();
    // Button 2 (A) comes before button 3 (B): the normal attack starts, not the hot-key skill.
    PressGamepadButton(3);
    // Pressed second but expected to win: the order of the buttons decides, not the order of
    // pressing.
    PressGamepadButton(2);
    Tick(1);
    EXPECT_EQ(Running(), "SK1001_N1");
    // Released before the wait, as a button still held could start the next skill and the fighter
    // would never be free.
    ReleaseGamepadButton(2);
    ReleaseGamepadButton(3);
    ASSERT_TRUE(WaitFree());
    // Button 0 is the charge.
    PressGamepadButton(0);
    Tick(1);
    EXPECT_EQ(Running(), "SK1001_D");
}

TEST_F(PlayerInputPlayTest, SpaceStartsTheChargeAndUHoldsTheBButtonAsAFingerWould) {
    ASSERT_NO_FATAL_FAILURE(Enter());
    eng::ui::Button* b = BButton();
    ASSERT_NE(b, nullptr);
    TapKey(KeyCode::Space);
    Tick(1);
    EXPECT_EQ(Running(), "SK1001_D");
    // The charge has to end first, or it would still be running when the B button is tried.
    ASSERT_TRUE(WaitFree());

    // Before any normal step the B button fires the first hot key.
    PressKey(KeyCode::U);
    Tick(1);
    // The key works through the on-screen button, so the button's held state follows the key down
    // and up.
    EXPECT_TRUE(b->IsHeld());
    EXPECT_EQ(Running(), "SK1001_A");
    ReleaseKey(KeyCode::U);
    Tick(1);
    EXPECT_FALSE(b->IsHeld());
}

TEST_F(PlayerInputPlayTest, InputIsIgnoredWhileTheClientIsNotReadyOrWithoutTheDisplay) {
    ASSERT_NO_FATAL_FAILURE(Enter());
    const auto pressedDMoves = [this] {
        // Cleared first: ignored input may leave the old direction standing, which would look like
        // a move.
        Input()->NowMoveVector = {};
        PressKey(KeyCode::D);
        Tick(2);
        const bool moved = Input()->NowMoveVector != Vector2(0, 0);
        ReleaseKey(KeyCode::D);
        Tick(1);
        return moved;
    };
    ASSERT_TRUE(pressedDMoves());

    Control().GameReady = false;
    EXPECT_FALSE(pressedDMoves()) << "client not ready";
    Control().GameReady = true;
    // Shows that the flag alone made the difference and that input works again, so the last check
    // can only fail because of the display.
    ASSERT_TRUE(pressedDMoves());

    Game::BattleHUDControl* hud = Hud();
    ASSERT_NE(hud, nullptr);
    eng::Engine::Current().Destroy(&hud->gameObject());
    Tick(1);
    EXPECT_FALSE(pressedDMoves()) << "display gone";
}

TEST_F(PlayerInputPlayTest, TheTestKeysShakeAndFlashInEveryRun) {
    ASSERT_NO_FATAL_FAILURE(Enter());
    // The point of the test is that these keys need no development run, so it must not be in one.
    ASSERT_FALSE(eng::DevelopmentRun::IsOn());
    Game::FlashControl* flash = main->CharacterDamageControl ? main->CharacterDamageControl->FlashControl() : nullptr;
    ASSERT_NE(flash, nullptr);
    ASSERT_NE(Camera(), nullptr);
    // Without this the check after the key could pass on a shake that was already under way.
    EXPECT_FALSE(Camera()->IsShaking());
    TapKey(KeyCode::J);
    TapKey(KeyCode::K);
    // J's release waits a frame, and K's press, queued after it, with it.
    Tick(2);
    EXPECT_TRUE(Camera()->IsShaking());
    EXPECT_GT(flash->FlashTime, 0);
    ReleaseKey(KeyCode::J);
    ReleaseKey(KeyCode::K);
}

TEST_F(PlayerInputPlayTest, TheDeveloperKeysActOnlyInADevelopmentRun) {
    ASSERT_NO_FATAL_FAILURE(Enter());
    Game::BattleHUDControl* hud = Hud();
    ASSERT_NE(hud, nullptr);
    const float start = Stage()->GameStartTime;
    // The same two keys are tapped before and after the switch, so the development run is the only
    // difference.
    TapKey(KeyCode::H);
    TapKey(KeyCode::V);
    Tick(3);
    EXPECT_TRUE(hud->Visiable());
    EXPECT_EQ(Stage()->GameStartTime, start);

    // Holds the development run until the end of the test and takes it back on leaving, even when
    // an assertion ends the test early.
    eng::DevelopmentRun::Scoped developer(true);
    TapKey(KeyCode::H);
    TapKey(KeyCode::V);
    Tick(3);
    EXPECT_FALSE(hud->Visiable());
    // V moves the start back by 30, which makes the battle look that much further on.
    EXPECT_EQ(Stage()->GameStartTime, start - 30);
}

TEST_F(PlayerInputPlayTest, TheFirstNormalStepQueuesTheComboStepAfterTheRunningOne) {
    ASSERT_NO_FATAL_FAILURE(Enter());
    Game::UserControl& input = *Input();
    // The input is always given the first step's ID; which step really follows is worked out from
    // the skill that is running.
    input.UseSkill("SK1001_N1");
    ASSERT_EQ(Running(), "SK1001_N1");
    // True once the running skill accepts a follower; a step asked for earlier is dropped and not
    // kept.
    ASSERT_TRUE(TickUntil([&] { return runner->CheckCacheSkill(); }, 120));
    input.UseSkill("SK1001_N1");
    EXPECT_EQ(Queued(), "SK1001_N2");
    // Waits for step 2 to be running with its window still closed, so that the next request really
    // falls into the early half.
    ASSERT_TRUE(TickUntil([&] { return Running() == "SK1001_N2" && !runner->CheckCacheSkill(); }, 120));

    // Before half of step 2's using time nothing is queued; after it, step 3.
    input.UseSkill("SK1001_N1");
    EXPECT_EQ(Queued(), "");
    ASSERT_TRUE(TickUntil([&] { return runner->CheckCacheSkill(); }, 120));
    input.UseSkill("SK1001_N1");
    EXPECT_EQ(Queued(), "SK1001_N3");
    ASSERT_TRUE(TickUntil([&] { return Running() == "SK1001_N3"; }, 120));

    // During the last step (combo group 1) the first step's own row is queued again.
    ASSERT_TRUE(TickUntil([&] { return runner->CheckCacheSkill(); }, 120));
    input.UseSkill("SK1001_N1");
    EXPECT_EQ(Queued(), "SK1001_N1");
    // The queued row does start, so the combo goes round from step 3 to step 1.
    ASSERT_TRUE(TickUntil([&] { return Running() == "SK1001_N1"; }, 120));
}

TEST_F(PlayerInputPlayTest, ASkillWithoutAComboGroupTakesNoQueuedStep) {
    ASSERT_NO_FATAL_FAILURE(Enter());
    Game::UserControl& input = *Input();
    // True means the skill was started; the next line shows that a running skill makes the call
    // fail.
    ASSERT_TRUE(input.ProcessFire("SK1001_A"));
    EXPECT_FALSE(input.ProcessFire("SK1001_B")) << "a skill in use";
    // Waits for the window to open, so the refusals below come from the missing combo group and
    // not from asking too early.
    ASSERT_TRUE(TickUntil([&] { return runner->CheckCacheSkill(); }, 120));
    input.UseSkill("SK1001_N1");
    input.UseSkill("SK1001_B");
    EXPECT_EQ(Queued(), "");
    // An unknown ID is ignored by both calls and leaves the running skill alone.
    input.UseSkill("NoSuchSkill");
    EXPECT_FALSE(input.ProcessFire("NoSuchSkill"));
    EXPECT_EQ(Running(), "SK1001_A");
}

TEST_F(PlayerInputPlayTest, AChargeDoesNotRestartItselfButIsHandedOnWhileAnotherSkillRuns) {
    ASSERT_NO_FATAL_FAILURE(Enter());
    Game::UserControl& input = *Input();
    input.UseSkill("SK1001_N1");
    ASSERT_EQ(Running(), "SK1001_N1");
    // Handed to the fighter: it turns at once and its own rules let the charge cut in.
    input.UseCharge("SK1001_D", {1, 0, 0});
    EXPECT_NEAR((main->transform().rotation() * eng::Vector3{0, 0, 1}).x, 1, 1e-3f);
    ASSERT_EQ(Running(), "SK1001_D");

    // The opposite direction would bring x to -1; it stays at 1 because the call ends before the
    // turn.
    input.UseCharge("SK1001_D", {-1, 0, 0});
    EXPECT_NEAR((main->transform().rotation() * eng::Vector3{0, 0, 1}).x, 1, 1e-3f) << "not even turned";
    EXPECT_EQ(Running(), "SK1001_D");
}

TEST_F(PlayerInputPlayTest, HoldingTheAButtonRunsTheWholeCombo) {
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NE(AButton(), nullptr);
    std::vector<std::string> used;
    // The press is set for the next tick, so it happens inside the loop below and the first step
    // is recorded too.
    At(NowTick() + 1, [this] { ASSERT_TRUE(HoldButton(AButton())); });
    ASSERT_TRUE(TickUntil(
        [&] {
            // Adds a skill only when it differs from the last one, and skips the idle ticks
            // between skills. The fourth entry is needed to see the combo begin again.
            if (used.empty() || used.back() != Running())
                if (!Running().empty()) used.push_back(Running());
            return used.size() >= 4;
        },
        300));
    ReleaseButton(AButton());
    EXPECT_EQ(used, (std::vector<std::string>{"SK1001_N1", "SK1001_N2", "SK1001_N3", "SK1001_N1"}));
}

// The display's joystick built by hand: a base rectangle at the display's centre holding the joystick and its
// knob, bound to the input as the display's start binds it.
class JoystickPlayTest : public PlayerInputPlayTest {
protected:
    // Builds the joystick under the display and ties it to the input. It needs Enter() first, for
    // the display and the main player.
    void BuildJoystick() {
        Game::BattleHUDControl* hud = Hud();
        ASSERT_NE(hud, nullptr);
        eng::GameObject* baseObject = eng::GameObject::Create("JoystickBase", &hud->gameObject());
        base = &eng::ui::RectTransform::Of(*baseObject);
        eng::GameObject* area = eng::GameObject::Create("JoystickControl", baseObject);
        eng::ui::RectTransform::Of(*area);
        area->AddComponent<eng::ui::Image>();
        eng::GameObject* knob = eng::GameObject::Create("Handle", area);
        // Kept inactive while the component is added and its links are set, so it comes to life
        // with base and knob already in place.
        area->SetActive(false);
        joystick = area->AddComponent<Game::JoystickControl>();
        joystick->parent.Reset(base);
        joystick->handle.Reset(&eng::ui::RectTransform::Of(*knob));
        area->SetActive(true);
        hud->MoveJoystick.Reset(joystick);
        // The input is initialised a second time because the joystick did not exist when the
        // battle first did so.
        Input()->Init(MainPlayer());
        Tick(1);
        const eng::ui::RectTransform& rect = eng::ui::RectTransform::Of(*area);
        centre = rect.ScreenRect().Center();
        // Screen width over interface width: an area 100 units wide that covers 200 pixels gives
        // 2.
        pixels = rect.ScreenRect().width / rect.rect().width;
    }

    eng::ui::RectTransform* base = nullptr;
    Game::JoystickControl* joystick = nullptr;
    Vector2 centre{};
    // Screen pixels per interface unit at the joystick.
    float pixels = 1;
};

TEST_F(JoystickPlayTest, TheSmartJoystickDragsItsBaseUpToTheHandlerArea) {
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(BuildJoystick());
    Control().IsSmartJoystickControl = true;
    // Twenty interface units upwards are half a deflection. The factor turns them into pixels, so
    // the result does not depend on the screen's size.
    ASSERT_TRUE(JoystickDown(centre + Vector2{0, 20 * pixels}));
    Tick(1);
    EXPECT_EQ(Input()->NowMoveVector, Vector2(0, 0.5f));
    EXPECT_TRUE(Input()->m_IsJoystickMove);

    ASSERT_TRUE(JoystickDrag(centre + Vector2{4000, 3000}));
    Tick(1);
    // The pointer is far beyond the area, so the base stops at its upper limit on both axes and
    // the move is held to length 1.
    EXPECT_EQ(base->anchoredPosition, Vector2(600, 450));
    EXPECT_NEAR(Input()->NowMoveVector.Magnitude(), 1, 1e-4f);
    EXPECT_GT(main->m_MoveDirection.SqrMagnitude(), 0);

    // No lower bound: far down and left the base follows all the way.
    ASSERT_TRUE(JoystickDrag(centre + Vector2{-5000, -5000}));
    EXPECT_LT(base->anchoredPosition.x, -1000);
    EXPECT_LT(base->anchoredPosition.y, -1000);

    // A hidden display stops the joystick's move.
    Hud()->SetVisiable(false);
    Tick(1);
    EXPECT_EQ(Input()->NowMoveVector, Vector2(0, 0));
    Hud()->SetVisiable(true);
    ASSERT_TRUE(JoystickUp());
    EXPECT_FALSE(Input()->m_IsJoystickMove);
    Tick(1);
    // The base returns only after the release and a further tick.
    EXPECT_EQ(base->anchoredPosition, Vector2(0, 0)) << "back at rest";
}

TEST_F(JoystickPlayTest, WithTheSmartJoystickOffTheBaseStays) {
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(BuildJoystick());
    Control().IsSmartJoystickControl = false;
    ASSERT_TRUE(JoystickDown(centre + Vector2{4000, 3000}));
    EXPECT_EQ(base->anchoredPosition, Vector2(0, 0));
    // The press lies far outside, yet the deflection is held to length 1 while the base does not
    // follow.
    EXPECT_NEAR(joystick->Coordinates().Magnitude(), 1, 1e-4f);
    ASSERT_TRUE(JoystickUp());
}

TEST_F(PlayerInputPlayTest, ADragTurnsTheCameraOrDuringAutoFightWithATargetDashesAlongIt) {
    ASSERT_NO_FATAL_FAILURE(Enter());
    Game::GameCameraControl* camera = Camera();
    ASSERT_NE(camera, nullptr);
    // The drag area is added by hand and given its events directly, so no pointer position or hit
    // test is involved.
    auto* area = Hud()->gameObject().AddComponent<Game::DragCameraControl>();
    Game::CharacterControl* slime = nullptr;
    // The monster may join the stage's map or become active only after some ticks, so the loop
    // waits for an active fighter other than the main player.
    ASSERT_TRUE(TickUntil([&] {
        for (Game::CharacterControl* fighter : Stage()->CharacterMap.Items())
            if (fighter != main && fighter->gameObject().activeInHierarchy()) slime = fighter;
        return slime != nullptr;
    }));

    camera->SetFocusTarget(slime);
    // Copied before the drag, as the expected direction is worked out from it: 50 across turn the
    // camera by 10 degrees, which is 0.2 for each unit.
    const eng::Quaternion before = camera->TargetQuaternion;
    eng::ui::PointerEventData drag;
    drag.delta = {50, 0};
    area->OnDrag(drag);
    // Turning the camera by hand gives up the focus, which is why it is set again for the second
    // half.
    EXPECT_EQ(camera->FocusTarget(), nullptr);
    const eng::Vector3 expected = before * eng::Quaternion::Euler(0, 10, 0) * eng::Vector3{0, 0, 1};
    const eng::Vector3 turned = camera->TargetQuaternion * eng::Vector3{0, 0, 1};
    EXPECT_NEAR(turned.x, expected.x, 1e-4f);
    EXPECT_NEAR(turned.z, expected.z, 1e-4f);

    // From here on a drag with a target in focus means a dash: the charge starts, while focus and
    // camera direction must stay exactly as they were.
    Stage()->DirectStartAutoFight();
    camera->SetFocusTarget(slime);
    const eng::Quaternion held = camera->TargetQuaternion;
    drag.delta = {0, 80};
    area->OnDrag(drag);
    EXPECT_EQ(Running(), "SK1001_D");
    EXPECT_EQ(camera->FocusTarget(), slime);
    EXPECT_EQ(camera->TargetQuaternion, held);
}

} // namespace
