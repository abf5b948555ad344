#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/base/CommandLine.h"

namespace eng {
class Engine;
class SteppedClock;
} // namespace eng
namespace Game {
class HeadlessConfirm;
}

namespace app {

struct BattleRecord;

// A run that is recorded (--record) or replayed (--replay): ClientApp attaches it once the engine and the services
// are made, calls it after every frame and once when the run ends. Main thread only.
class BattleRun {
public:
    // The exit code of a replay that differs from its record: refused (3).
    static constexpr int kDiffers = eng::CommandLine::Refused;

    virtual ~BattleRun() = default;
    // Hooks the engine's web requests and reads or sets the start of the run's dates.
    virtual void Attach(eng::Engine& engine, eng::SteppedClock& clock) = 0;
    // The headless answers the run gives, in place of the command line's.
    virtual std::shared_ptr<Game::HeadlessConfirm> Answers(std::shared_ptr<Game::HeadlessConfirm> commandLine) = 0;
    // After each frame: an exit code ends the run.
    virtual std::optional<int> AfterFrame() = 0;
    // The run ends with this code (once); the code it ends with after all.
    virtual int End(int code) = 0;
    // What has been recorded so far, or the record being replayed.
    virtual const BattleRecord& Record() const = 0;
};

} // namespace app
