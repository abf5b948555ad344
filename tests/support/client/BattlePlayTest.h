#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/storage/StoredSettings.h"
#include "engine/ui/PointerEventData.h"
#include "support/client/ClientTest.h"

namespace eng::ui {
class Button;
} // namespace eng::ui

namespace Game {
class BattleHUDControl;
class BattleStageControl;
class CharacterControl;
class GameCameraControl;
class GameControl;
class JoystickControl;
class LoadLevelInfo;
class UserControl;
class WarriorsStyleControl;
} // namespace Game

namespace gc_test {

// Play tests of a battle stage: the client object with its start-up at defaults that never reach the network
// (ready at once), the built-in resources and every design table read from them, the shared generator seeded,
// the battle components registered and scenes loaded from "Scenes/<name>". A test enters a stage through the
// scene loader (EnterStage), taps past the start prompt, steps fixed ticks with scripted joystick input (Tick)
// and reads the stage, its registry and the log (`log` records everything logged since the test began).
// Input can be scripted by tick (At): keys, gamepad axes and buttons, drags on the display's joystick and held
// display buttons; the display, the camera and the screens shown can be read back.
class BattlePlayTest : public ClientTest {
protected:
    // One fixed tick of the play tests.
    static constexpr float kTick = 1.0f / 30.0f;

    explicit BattlePlayTest(std::uint64_t seed = 20261228);
    ~BattlePlayTest() override;

    // Reads every design table and language text the built-in resources hold (the constructor does).
    static void LoadTables();
    // The client object; it is ready once the constructor returns.
    Game::GameControl& Control() const;
    // Loads the stage of the scene id through the scene loader, as the stage entry does, and steps until its
    // scene has loaded. False when the load was refused or did not finish.
    bool EnterStage(const std::string& sceneId);
    // The same with a level info of the test's own.
    bool EnterLevel(std::shared_ptr<Game::LoadLevelInfo> info);
    // Makes the level design "LevelDesign/LD_S1_1" (the demo stages' design) one wave "Wave1" with a single spawn
    // point of the character at the position, the player's born point at the origin and a 300 s limit. The test
    // clears the memory assets at its end.
    static void UseOneMonsterDesign(eng::Vector3 position, int characterStaticId);
    // Steps until the loading panel shows its tap-to-start prompt, taps it and steps until the battle has
    // started. False when the prompt or the start did not come.
    bool TapPastStartPrompt(int maxFrames = 600);
    // The loading panel shows its tap-to-start prompt.
    static bool IsTapPromptShown();

    // Steps `frames` fixed ticks with the joystick held at `joystick` (each part -1..1); a zero joystick steps
    // with it released.
    void Tick(int frames, eng::Vector2 joystick = {});
    // Releases the joystick (the end event) and steps one tick.
    void ReleaseJoystick();
    // Steps fixed ticks until the condition holds; false after maxFrames.
    bool TickUntil(const std::function<bool()>& condition, int maxFrames = 600);

    // ---- scripted input ----
    // Every tick stepped since the test began (Tick, ReleaseJoystick, TickUntil and the entry helpers count).
    int NowTick() const { return ticks_; }
    // Runs the action just before the tick numbered `tick` is stepped (NowTick() + 1 is the next one); actions
    // for the same tick run in the order given. Engine input given there is seen by that tick.
    void At(int tick, std::function<void()> action);
    // Keys through the engine's input, seen from the next tick on.
    static void PressKey(eng::KeyCode key);
    static void ReleaseKey(eng::KeyCode key);
    // Down in the next tick, up in the one after.
    static void TapKey(eng::KeyCode key);
    // A connected gamepad (or none), its axes ("Horizontal", "Vertical", "RHorizontal") and buttons 0 to 8.
    static void ConnectGamepad(bool connected = true);
    static void SetAxis(const std::string& name, float value);
    static void PressGamepadButton(int button);
    static void ReleaseGamepadButton(int button);
    // A display button held down as a finger holds it (its press event now), and let go (its release event);
    // false when the button is missing or not interactable.
    static bool HoldButton(eng::ui::Button* button);
    static void ReleaseButton(eng::ui::Button* button);
    // The normal attack-button group of the display and its A and B buttons, or none.
    static Game::WarriorsStyleControl* ButtonStyle();
    static eng::ui::Button* AButton();
    static eng::ui::Button* BButton();
    // A finger on the display's on-screen joystick at screen points (pixels, origin bottom left): down, drag
    // and up, delivered to the joystick now. False without a joystick.
    bool JoystickDown(eng::Vector2 screenPoint);
    bool JoystickDrag(eng::Vector2 screenPoint);
    bool JoystickUp();

    // ---- read-outs ----
    static Game::BattleHUDControl* Hud();
    // The display's joystick, or none.
    static Game::JoystickControl* Joystick();
    // The battle camera, or none.
    static Game::GameCameraControl* Camera();
    // The shown (active and enabled) screen of that type, for example the victory or defeat screen; none while
    // it is not shown.
    template <class PanelT> static PanelT* ShownPanel() {
        eng::Engine* current = eng::Engine::TryCurrent();
        return current ? current->FindObjectOfType<PanelT>() : nullptr;
    }

    static Game::BattleStageControl* Stage();
    static Game::CharacterControl* MainPlayer();
    static Game::UserControl* Input();
    // Per fighter of the stage's registry that runs an AI: its registered name and its machine's current state
    // ("" before its machine has started or without one).
    static std::map<std::string, std::string> AIStates();
    // The name of the active scene.
    std::string ActiveScene() const;
    // The running stage's star string as the statistics judge it now ("000" outside a battle), and the count of
    // stars met (-1 without rows or outside a battle).
    static std::string StarString(int* count = nullptr);
    // The display's star pips, "1" for a lit pip and "0" for a dark one, in order; empty without a display.
    static std::string LitStarPips();

    eng::log::Capture log;

private:
    // Runs the actions due for the next tick, then steps it.
    void StepTick();

    eng::StoredSettings::Scope stored_;
    bool joystickHeld_ = false;
    int ticks_ = 0;
    // The scripted finger on the joystick.
    eng::ui::PointerEventData finger_;
    std::vector<std::pair<int, std::function<void()>>> scripted_;
};

} // namespace gc_test
