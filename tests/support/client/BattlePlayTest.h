#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/base/Log.h"
#include "engine/math/Vector2.h"
#include "engine/storage/StoredSettings.h"
#include "support/client/ClientTest.h"

namespace Game {
class BattleStageControl;
class CharacterControl;
class GameControl;
class LoadLevelInfo;
class UserControl;
} // namespace Game

namespace gc_test {

// Play tests of a battle stage: the client object with its start-up at defaults that never reach the network
// (ready at once), the built-in resources and every design table read from them, the shared generator seeded,
// the battle components registered and scenes loaded from "Scenes/<name>". A test enters a stage through the
// scene loader (EnterStage), taps past the start prompt, steps fixed ticks with scripted joystick input (Tick)
// and reads the stage, its registry and the log (`log` records everything logged since the test began).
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
    eng::StoredSettings::Scope stored_;
    bool joystickHeld_ = false;
};

} // namespace gc_test
