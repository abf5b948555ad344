#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Ref.h"
#include "stage/BattleEvents.h"

namespace eng::ui {
class Button;
}

namespace app {

// The road of --stage: from the lobby's home screen a headless run opens the adventure map, the stage's chapter
// and the stage by their buttons, asks for the team screen with the battle button and enters the stage with the
// team screen's enter button, as a player would. A stage the road cannot enter stops the run at once with the
// reason (HeadlessAnswers::Stop): a stage id with no row, a chapter or stage that is locked, energy the account
// lacks, a box the game shows instead of the next screen, or a screen that does not come up. Main thread only.
class StageRoad {
public:
    // Frames a step may wait for its screen before the road gives up.
    static constexpr std::uint64_t kStepFrames = 1200;
    // Frames between two presses of one step's button.
    static constexpr std::uint64_t kRepressFrames = 60;

    explicit StageRoad(std::string stageId) : stageId_(std::move(stageId)) {}

    // Called after every frame once the run's own answers were given.
    void AfterFrame();

    // The stage was entered: its battle scene is the one loaded.
    bool Entered() const { return step_ == Step::Entered; }
    const std::string& StageId() const { return stageId_; }

private:
    enum class Step { WaitHome, Map, Chapter, Stage, Battle, Team, Loading, Entered };

    void Go(Step next);
    // Presses the step's button unless it was pressed within kRepressFrames; true when it was pressed now.
    bool Press(eng::ui::Button* button, const char* what);
    void Refuse(const std::string& reason);

    std::string stageId_;
    // The battle in play, as the battle's start and end tell it.
    std::shared_ptr<Game::BattleHold> battle_ = Game::BattleEvents::NewHold();
    Step step_ = Step::WaitHome;
    std::uint64_t stepSince_ = 0;
    std::optional<std::uint64_t> pressedAt_;
    std::size_t boxesBefore_ = 0;
    bool stopped_ = false;
};

} // namespace app
