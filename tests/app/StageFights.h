#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/BattleRecord.h"

namespace app_test {

// A demo level design fought as a new account's first stage, as a content author would try one: a scratch copy of
// the built-in resources whose first scene (SCENE row 1) is fought on that level design, and the packaged set the
// build's pack tool makes from the copy. Made once per process and level design, removed when the process ends.
class FightStage {
public:
    // The stage of the level design; none (with the reason in `error`) when the copy or the pack failed.
    static const FightStage* For(const std::string& levelDesign, std::string& error);

    std::string levelDesign;
    std::filesystem::path root;
    std::filesystem::path resources;
    std::filesystem::path streaming;
};

// One fight of a stage as `game-client --until result --auto-fight --fast --seed N --record FILE` fights it, in this
// process, on a fresh data folder.
struct Fight {
    std::uint64_t seed = 1;
    // Stop after this many battle frames; 0: at the run's end.
    std::size_t battleFrames = 0;
    // The game server to use (a delaying proxy); empty: the run's own embedded one.
    std::string server;
};

struct FightOutcome {
    std::optional<int> exitCode; // none: stopped at the frame limit (or the wall-time limit)
    app::BattleRecord record;
};

FightOutcome FightInProcess(const FightStage& stage, const Fight& fight);

// What first differs between two records of one battle, or empty when nothing does: the stage entry, the requests
// sent (their frames, routes and bodies, the session aside), the answers given, the frame summaries (as many as
// both have, or the first `frames`) and the end-of-stage body. Replies are not compared: they carry the server's
// dates, which follow each run's own start.
std::string FirstDifference(const app::BattleRecord& a, const app::BattleRecord& b, std::size_t frames = 0);

// The level designs of the demo stages (SCENE rows) that have a fight (a spawn point of a monster), by name.
std::vector<std::string> FightLevelDesigns();

} // namespace app_test
