/*
 * Records one fight with the real client, then replays that record, unchanged or edited, and
 * checks that the replay either matches or stops exactly where the record was changed. The
 * recording is made once and shared by the suite, while each test loads its own copy of the record
 * from the file, edits it and hands it to Replay, which saves it and runs the client on it.
 * Replays that stop are read through NamedFrame, which takes the frame numbers out of the log. A
 * separate parameterised test feeds the client files that are no record.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "ClientProcess.h"
#include "StageFights.h"
#include "app/BattleRecord.h"

namespace app_test {

namespace {

// Used for the recording; the changed-seed test replays with this value plus one.
constexpr std::uint64_t kRecordedSeed = 17;

// A folder of its own under the suite's scratch folder, for one run's log and data.
std::filesystem::path RunFolder(const std::filesystem::path& parent, const std::string& name) {
    std::filesystem::create_directories(parent / name);
    return parent / name;
}

std::string Described(const ClientRun& run) {
    return "exit " + std::to_string(run.exitCode) + (run.killed ? " (killed at the deadline)" : "") + "\n" + run.log;
}

// A run of the demo fight "LD_AI_1" recorded by game-client to its result, once for the suite; each test replays
// it or an edit of it with game-client.
class ReplayTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::string error;
        stage_ = FightStage::For("LD_AI_1", error);
        ASSERT_NE(stage_, nullptr) << error;
        scratch_ = std::make_unique<ScratchFolder>();
        recordFile_ = (scratch_->path() / "fight.json").string();
        recorded_ = std::make_unique<ClientRun>(RunClient(
            {"--until", "result", "--auto-fight", "--seed", std::to_string(kRecordedSeed), "--record", recordFile_,
             "--resources", stage_->resources.string(), "--streaming", stage_->streaming.string(), "--timeout", "120"},
            RunFolder(scratch_->path(), "recorded"), 180));
    }
    // Only the run and the scratch folder are owned here; stage_ is a plain pointer that is left
    // alone.
    static void TearDownTestSuite() {
        recorded_.reset();
        scratch_.reset();
    }

    // Loading the file afresh for each test keeps the edits of one from reaching another. More
    // than 200 frames are required so that the middle frame, which one test edits, lies well
    // inside the fight.
    void SetUp() override {
        ASSERT_EQ(recorded_->exitCode, 0) << Described(*recorded_);
        std::string error;
        record_ = app::BattleRecord::Load(recordFile_, error);
        ASSERT_TRUE(record_) << error;
        ASSERT_GT(record_->frames.size(), 200u);
    }

    // Replays the record as edited by the test.
    ClientRun Replay(const app::BattleRecord& record, const std::string& name) const {
        // The name serves twice, for the file "other-seed.json" and for the run folder
        // "other-seed", so each replay of the suite needs a name of its own.
        const std::string file = (scratch_->path() / (name + ".json")).string();
        std::string error;
        // An ASSERT would not compile here, because it returns without a value and this method
        // returns a ClientRun.
        EXPECT_TRUE(record.Save(file, error)) << error;
        // Resources and streaming folder are those of the recording, so a difference comes from
        // the record and not from the content. No seed is passed: the one in the file counts.
        return RunClient({"--replay", file, "--resources", stage_->resources.string(), "--streaming",
                          stage_->streaming.string(), "--timeout", "120"},
                         RunFolder(scratch_->path(), name), 180);
    }

    // The battle frame and the engine frame a replay named as the first that differs, or none.
    static std::optional<std::pair<long, long>> NamedFrame(const ClientRun& run) {
        // A log line with "battle frame 12 (frame 340)" gives the pair 12 and 340. Only the first
        // match in the log is taken.
        static const std::regex named(R"(replay: battle frame (\d+) \(frame (\d+)\) differs from the record)");
        std::smatch match;
        if (!std::regex_search(run.log, match, named)) return std::nullopt;
        return std::make_pair(std::stol(match[1]), std::stol(match[2]));
    }

    // Static because the suite's set-up, itself static, fills them once for all tests; record_
    // below belongs to a single test.
    static inline const FightStage* stage_ = nullptr;
    static inline std::unique_ptr<ScratchFolder> scratch_;
    static inline std::string recordFile_;
    static inline std::unique_ptr<ClientRun> recorded_;
    std::optional<app::BattleRecord> record_;
};

TEST_F(ReplayTest, TheRecordedRunReplaysWithoutServersToTheSameResult) {
    const ClientRun replay = Replay(*record_, "as-recorded");
    ASSERT_EQ(replay.exitCode, 0) << Described(replay);
    EXPECT_EQ(replay.LinesWith({"replay: the run matches the record"}).size(), 1u) << replay.log;
    EXPECT_TRUE(replay.LinesWith({"devserver:"}).empty()) << "no server answered the replay";
    const auto result = recorded_->LinesWith({"result: stage "});
    ASSERT_EQ(result.size(), 1u) << recorded_->log;
    // The same line but for its wall time, which is the run's own.
    const auto withoutWall = [](const std::string& line) { return line.substr(0, line.find(", wall ")); };
    const auto replayed = replay.LinesWith({"result: stage "});
    ASSERT_EQ(replayed.size(), 1u) << replay.log;
    EXPECT_EQ(withoutWall(replayed[0]), withoutWall(result[0]));
    EXPECT_EQ(replayed[0].substr(replayed[0].find(", rewards ")), result[0].substr(result[0].find(", rewards ")));
}

TEST_F(ReplayTest, AChangedSeedStopsTheReplayAtTheFirstBattleFrameThatDiffersAndNamesIt) {
    app::BattleRecord edited = *record_;
    edited.seed = kRecordedSeed + 1;
    const ClientRun replay = Replay(edited, "other-seed");
    ASSERT_EQ(replay.exitCode, 3) << Described(replay);
    const auto named = NamedFrame(replay);
    ASSERT_TRUE(named) << replay.log;
    // Battle frames are counted from 1 and the record's list from 0, so the last valid number
    // equals the list's size.
    EXPECT_GE(named->first, 1);
    EXPECT_LE(named->first, static_cast<long>(record_->frames.size()));
    // The engine frame is the entry frame plus the battle frame: with entry at 30, battle frame 5
    // is engine frame 35.
    EXPECT_EQ(named->second, record_->entryFrame + named->first);
    // The frame named is the first that differs: the same seed's own fight differs there and not before.
    std::string error;
    // Fights with the changed seed in this process, without the replay code, and only as far as
    // the named frame. This gives an independent list to hold against the record.
    const FightOutcome other = FightInProcess(*stage_, {kRecordedSeed + 1, static_cast<std::size_t>(named->first), ""});
    ASSERT_EQ(other.record.frames.size(), static_cast<std::size_t>(named->first));
    const auto index = static_cast<std::size_t>(named->first - 1);
    // Every frame before the named one must be equal, which proves that the replay did not stop
    // too late; the check after the loop proves that it did not stop too early.
    for (std::size_t i = 0; i < index; ++i)
        ASSERT_EQ(other.record.frames[i], record_->frames[i]) << "battle frame " << i + 1 << " differs already";
    EXPECT_NE(other.record.frames[index], record_->frames[index]);
}

TEST_F(ReplayTest, AnEditedFrameOrEndOfStageBodyStopsTheReplayWhereTheRecordWasChanged) {
    app::BattleRecord frameEdited = *record_;
    // With 300 frames the index is 150, which the replay has to name as battle frame 151.
    const std::size_t index = frameEdited.frames.size() / 2;
    // Appending leaves the frame's own text in place and makes this the one frame that cannot
    // match.
    frameEdited.frames[index] += "; Ghost 0,0,0 hp 1 []";
    const ClientRun frameReplay = Replay(frameEdited, "frame-edited");
    ASSERT_EQ(frameReplay.exitCode, 3) << Described(frameReplay);
    const auto named = NamedFrame(frameReplay);
    ASSERT_TRUE(named) << frameReplay.log;
    EXPECT_EQ(named->first, static_cast<long>(index + 1));
    EXPECT_EQ(named->second, record_->entryFrame + static_cast<long>(index + 1));

    // The end-of-stage request as the record had it, with a stage time one second longer.
    ASSERT_TRUE(record_->stageEnd);
    // Starts again from the untouched record, so all battle frames match and the end-of-stage body
    // is the only difference left to find.
    app::BattleRecord endEdited = *record_;
    for (auto& exchange : endEdited.exchanges) {
        // Frame and route must both match, so other requests, even those sent in the same frame,
        // keep their bodies.
        if (exchange.sent != record_->stageEnd->frame ||
            app::BattleRecord::RouteOf(exchange.body) != record_->stageEnd->route)
            continue;
        const auto at = exchange.body.find("\"PlayTime\":");
        ASSERT_NE(at, std::string::npos) << exchange.body;
        // The searched key is 11 characters long with its quotes and colon, so the digit lands
        // directly before the number: 42 would become 142.
        exchange.body.insert(at + 11, "1");
    }
    const ClientRun endReplay = Replay(endEdited, "end-edited");
    ASSERT_EQ(endReplay.exitCode, 3) << Described(endReplay);
    // The message gives the frame at which the request was sent, not a battle frame, so NamedFrame
    // does not apply here.
    EXPECT_EQ(
        endReplay.LinesWith({fmt::format("replay: frame {}: the end-of-stage body", record_->stageEnd->frame)}).size(),
        1u)
        << endReplay.log;
}

struct BadReplayCase {
    const char* name;
    // A null pointer leaves the file unwritten, which is how the missing-file case is made.
    const char* content; // none: no file
};

class ReplayFileTest : public ::testing::TestWithParam<BadReplayCase> {};

TEST_P(ReplayFileTest, AFileThatIsNoRecordIsAUsageErrorThatSaysWhy) {
    ScratchFolder scratch;
    const std::string file = (scratch.path() / "record.json").string();
    // The temporary stream closes with this statement, so the client finds the whole content on
    // disk.
    if (GetParam().content) std::ofstream(file) << GetParam().content;
    const ClientRun run = RunClient({"--replay", file, "--timeout", "30"}, scratch.path(), 60);
    // Exit code 1 sets an unusable file apart from the 3 of a replay that differs from its record.
    EXPECT_EQ(run.exitCode, 1) << Described(run);
    EXPECT_EQ(run.LinesWith({"[error]", "replay: ", file}).size(), 1u) << run.log;
}

// The cases fail at successive stages: no file to open, an array that is never closed, and valid
// JSON that is not a battle record.
INSTANTIATE_TEST_SUITE_P(, ReplayFileTest,
                         ::testing::Values(BadReplayCase{"Missing", nullptr}, BadReplayCase{"NotJson", "[1, 2"},
                                           BadReplayCase{"NoRecord", R"({"format":"a list"})"}),
                         [](const auto& p) { return std::string(p.param.name); });

} // namespace

} // namespace app_test
