#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace eng::ui {
class Button;
}

namespace app {

// The road of --room-play: once the lobby's home screen is up a headless run opens the first co-operative
// activity's stage page (no lobby button leads there: the activities lists leave co-operative activities out) and
// the room list with the first stage card's room button. Creating, it presses the list's create button and the create
// panel's confirm, and in the room box the start button once the master's start rule lets it show (every member ready).
// Joining, it waits for the list to show a room (refreshing now and then), types that room's number into the keypad and
// confirms, and in the room box presses ready. The room's start then loads the battle by the client's own hand-over;
// the run auto-fights it. The result is reached once the room server's end was applied or the room's result screen is
// up. A road that cannot go on stops the run with the reason (HeadlessAnswers::Stop). Main thread only.
class RoomRoad {
public:
    // Frames a screen step may wait for its screen before the road gives up.
    static constexpr std::uint64_t kStepFrames = 1200;
    // Frames between two presses of one step's button.
    static constexpr std::uint64_t kRepressFrames = 60;
    // Frames between two refreshes of a room list that shows no room yet.
    static constexpr std::uint64_t kRefreshFrames = 120;

    explicit RoomRoad(bool create) : create_(create) {}

    // Called after every frame once the run's own answers were given.
    void AfterFrame();

    // The room battle's scene is the one loaded.
    bool Entered() const { return step_ == Step::Battle || step_ == Step::Result; }
    // The room battle ended: its result was applied or its result screen is up.
    bool ResultReached() const { return step_ == Step::Result; }
    bool Creates() const { return create_; }

private:
    enum class Step { WaitHome, Activities, Card, List, Create, Keypad, Box, Battle, Result };

    static const char* const kStepNames[];

    void Go(Step next);
    bool Press(eng::ui::Button* button, const char* what);
    void Refuse(const std::string& reason);
    void ListStep();

    bool create_;
    Step step_ = Step::WaitHome;
    std::uint64_t stepSince_ = 0;
    std::optional<std::uint64_t> pressedAt_;
    std::uint64_t refreshedAt_ = 0;
    std::string roomId_;
    bool readyPressed_ = false;
    bool stopped_ = false;
};

} // namespace app
