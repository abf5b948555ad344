#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "stage/BattleEvents.h"

namespace eng::ui {
class Button;
}
namespace Game {
class CharacterControl;
class PVEBattlePolicy;
} // namespace Game

namespace app {

// What a room run came to: the room, its members, the outcome and what the end gave this member.
struct RoomOutcome {
    enum class Kind { None, Won, Lost, Refused };
    Kind kind = Kind::None;
    std::string stage;                // the room's scene (before the room, the stage card's); empty when none
    std::string roomId;               // empty before the room server made or joined one
    std::vector<std::string> members; // the members' account ids at the start, AI members included
    std::string error;                // refused: the room server's error text or why the run could not go on
    bool bossAlreadyDead = false;     // lost: the boss had been killed elsewhere, so the fight did not count
    std::int64_t damage = 0;          // this member's damage, as the room server counted it
    std::int64_t roomDamage = 0;      // the HP the room's monsters lost, as the room server's HP reports showed them
    int gameSeconds = 0;              // the fight's time on the stage clock
    std::vector<std::pair<std::string, int>> rewards; // the items of the game server's reply, in reply order
    bool gameOverSent = false;                        // {"GOver": 1} went out to the room server
};

// The line a room run prints on standard output: "room result: stage 306 won, room r1, 2 members, damage 925 (this
// member), time 00:21, rewards 1 x30" (lost, "lost (the boss was already dead)", or "refused (REASON)").
std::string RoomResultLine(const RoomOutcome& outcome);

// The road of --room-play: once the lobby's home screen is up a headless run opens the first co-operative
// activity's stage page (no lobby button leads there: the activities lists leave co-operative activities out) and
// the room list with the room button of the first stage card the account may enter. Creating, it presses the list's
// create button and the create panel's confirm; in the room box it readies and starts once the members it waits
// for are in and ready, or, waiting for no other member, calls AI members with the box's AI button once the box
// shows it and then readies and starts. Joining, it waits for the list to show a room (refreshing it at most once a
// wall second), types that room's number into the keypad, confirms and readies. The room's start loads the battle by
// the client's own hand-over; the run auto-fights it. The result is reached once the end sequence has run: the
// result applied, the result screen up and closed by its own button, {"GOver": 1} sent (for the box of a boss that
// was already dead, which sends none: the result applied and the box's OK on its way back to the lobby). A road that
// cannot go on stops the run at once with the reason (HeadlessAnswers::Stop). Main thread only.
class RoomRoad {
public:
    using WallClock = std::chrono::steady_clock;

    // Frames a screen step may wait for its screen before the road gives up.
    static constexpr std::uint64_t kStepFrames = 1200;
    // Frames between two presses of one step's button.
    static constexpr std::uint64_t kRepressFrames = 60;
    // Wall time between two refreshes of a room list that shows no room yet.
    static constexpr std::chrono::milliseconds kRefreshInterval{1000};
    // Frames a room flow may show nothing under way (no link, no request, no connecting overlay) before the road
    // takes it as ended without a room.
    static constexpr std::uint64_t kIdleFrames = 300;

    struct Options {
        bool create = true;
        // The members a creator waits for, itself included; 1: none, the room box's AI members fill the room.
        int members = 1;
        // The game server is one others can reach (--server): only then can a run join another's room.
        bool sharedServer = false;
    };

    explicit RoomRoad(Options options);
    ~RoomRoad();
    RoomRoad(const RoomRoad&) = delete;
    RoomRoad& operator=(const RoomRoad&) = delete;

    // Called after every frame once the run's own answers were given.
    void AfterFrame();

    // The room battle's scene is the one loaded.
    bool Entered() const { return step_ == Step::Battle || step_ == Step::Result; }
    // The room battle's end sequence has run.
    bool ResultReached() const { return step_ == Step::Result; }
    bool Creates() const { return options_.create; }
    // The run waits for something outside it (another member, a room to appear, the room's start): game time then
    // keeps the wall clock's pace.
    bool WaitsOutside() const;
    const RoomOutcome& Outcome() const { return outcome_; }

private:
    enum class Step { WaitHome, Activities, Card, List, Create, Keypad, Box, Battle, Result };

    static const char* const kStepNames[];

    void Go(Step next);
    bool Press(eng::ui::Button* button, const char* what);
    void Refuse(const std::string& reason);
    void CardStep();
    void ListStep();
    void BoxStep();
    void BattleStep();
    // The room flow started by a confirm has ended without a room: the reason, or none while it goes on.
    std::optional<std::string> LobbyFailure();
    void NoteResult();
    bool EndSequenceDone() const;
    void SampleMonsters();

    Options options_;
    Step step_ = Step::WaitHome;
    std::uint64_t stepSince_ = 0;
    std::optional<std::uint64_t> pressedAt_;
    std::optional<WallClock::time_point> refreshedAt_;
    std::string roomId_;
    bool readyPressed_ = false;
    bool aiPressed_ = false;
    std::size_t aiRepliesAtPress_ = 0;
    bool stopped_ = false;
    // The battle in play, as the battle's start and end tell it.
    std::shared_ptr<Game::BattleHold> battle_ = Game::BattleEvents::NewHold();
    // The lobby phase: the broker refusals before the confirm, whether a room link was seen, and how it ended.
    std::uint64_t refusalsAtConfirm_ = 0;
    bool linkSeen_ = false;
    std::uint64_t idleSince_ = 0;
    // Set by the room link's close callback: the cause, shared with the callback so a late one finds it.
    std::shared_ptr<std::optional<std::string>> linkEnd_;
    // The battle: its policy, kept until the end sequence has run (the room link and its controller go with the
    // battle scene, before the road sees the lobby load).
    std::shared_ptr<Game::PVEBattlePolicy> policy_;
    std::string levelAtBattle_;
    bool resultNoted_ = false;
    bool appliedNoted_ = false;
    struct MonsterHP {
        eng::Ref<Game::CharacterControl> fighter;
        std::int64_t max = 0;
        std::int64_t lowest = 0;
    };
    std::vector<MonsterHP> monsters_;
    RoomOutcome outcome_;
};

} // namespace app
