/*
 * Checks how runs of the same log line are folded, first in the RepeatedLines class alone and then
 * through the real log file. The class is given each message with its time and returns the lines
 * to write now; Flush gives up a count still held back. Table cases feed made-up times, so a flood
 * of several seconds runs at once. The sink tests write to a file in a scratch folder and read it
 * back, then return the process-wide log to standard error.
 */
#include "engine/base/RepeatedLines.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "engine/base/Log.h"
#include "engine/base/LogSink.h"

namespace eng::log {
namespace {

using Clock = RepeatedLines::Clock;
using std::chrono::milliseconds;

// One message logged at a time after the start, and the lines it must make.
struct RepeatStep {
    int atMs;
    Level level;
    const char* message;
    // Empty when the message is only counted; two lines when a held count must go out ahead of a
    // new message.
    std::vector<std::string> written;
};

struct RepeatCase {
    const char* name;
    std::vector<RepeatStep> steps;
    std::vector<std::string> atTheEnd; // what Flush gives
};

class RepeatedLinesTest : public ::testing::TestWithParam<RepeatCase> {};

TEST_P(RepeatedLinesTest, ALineRepeatedInARowIsWrittenOnceThenCountedAtMostOnceASecond) {
    RepeatedLines lines;
    // Any fixed start will do, since the steps use only offsets from it and no real clock is read.
    const Clock::time_point start{};
    for (const RepeatStep& step : GetParam().steps) {
        std::vector<std::string> written;
        for (const auto& line : lines.Add(step.level, step.message, start + milliseconds(step.atMs)))
            written.push_back(line.text);
        EXPECT_EQ(written, step.written) << "at " << step.atMs << " ms: " << step.message;
    }
    std::vector<std::string> rest;
    // Flush returns an optional, and a run with nothing held back gives no line.
    if (auto line = lines.Flush()) rest.push_back(line->text);
    EXPECT_EQ(rest, GetParam().atTheEnd);
}

const Level W = Level::Warning;
const Level I = Level::Info;

// In the flood, the repeats at 250, 500, 750 and 1000 ms make four, and the last comes a full
// second after the line was written, so the count goes out then. The next four go out at 2000 ms,
// and the one at 2250 ms waits for Flush. Each count covers only repeats since the previous one.
// The case name becomes the test name, so it has to be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    , RepeatedLinesTest,
    ::testing::Values(
        RepeatCase{"DifferentLinesAllPass", {{0, I, "a", {"a"}}, {1, I, "b", {"b"}}, {2, I, "a", {"a"}}}, {}},
        RepeatCase{"RepeatsAreHeldAndCountedBeforeTheNextLine",
                   {{0, W, "x", {"x"}},
                    {100, W, "x", {}},
                    {200, W, "x", {}},
                    {300, I, "y", {"x (repeated 2 more times)", "y"}}},
                   {}},
        RepeatCase{
            "OneRepeat", {{0, W, "x", {"x"}}, {10, W, "x", {}}, {20, W, "y", {"x (repeated once more)", "y"}}}, {}},
        // Four times a second for three seconds: the line, then one count a second.
        RepeatCase{"AFloodGivesOneCountASecond",
                   {{0, W, "x", {"x"}},
                    {250, W, "x", {}},
                    {500, W, "x", {}},
                    {750, W, "x", {}},
                    {1000, W, "x", {"x (repeated 4 more times)"}},
                    {1250, W, "x", {}},
                    {1500, W, "x", {}},
                    {1750, W, "x", {}},
                    {2000, W, "x", {"x (repeated 4 more times)"}},
                    {2250, W, "x", {}}},
                   {"x (repeated once more)"}},
        // The same text at another level is another line.
        RepeatCase{"TheLevelIsPartOfTheLine",
                   {{0, I, "x", {"x"}}, {1, W, "x", {"x"}}, {2, W, "x", {}}},
                   {"x (repeated once more)"}},
        // A pair that alternates is not repeated in a row.
        RepeatCase{"AnAlternatingPairPasses",
                   {{0, W, "a", {"a"}}, {1, W, "b", {"b"}}, {2, W, "a", {"a"}}, {3, W, "b", {"b"}}},
                   {}}),
    [](const ::testing::TestParamInfo<RepeatCase>& p) { return std::string(p.param.name); });

TEST(RepeatedLinesFlushTest, AfterAFlushTheSameLineIsWrittenAgain) {
    RepeatedLines lines;
    const Clock::time_point start{};
    lines.Add(Level::Info, "x", start);
    lines.Add(Level::Info, "x", start);
    // The second "x" was held back, so there is one count to give, and the next Flush finds
    // nothing.
    ASSERT_TRUE(lines.Flush());
    EXPECT_FALSE(lines.Flush());
    // Flush also ends the run: the line comes back in full, not as another repeat.
    const auto again = lines.Add(Level::Info, "x", start);
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0].text, "x");
}

// The engine's sink: what reaches a log file, through the engine's log and spdlog's default logger alike.
class LogSinkTest : public ::testing::Test {
protected:
    void TearDown() override {
        // Takes the log off the test's file, so later tests do not write to it.
        SetStandardError();
        SetLevel(saved_);
    }

private:
    Level saved_ = GetLevel();
};

TEST_F(LogSinkTest, TheLogFileGetsEveryLineWithRepeatsFoldedAndListenersStillSeeThemAll) {
    fixtures::TempFolder folder;
    const std::string file = folder / "run.log";
    std::string error;
    // On failure the reason arrives through the pointer and is shown with the failed check.
    ASSERT_TRUE(SetFile(file, &error)) << error;
    SetLevel(Level::Info);
    Capture capture;
    Info("first");
    // The first warning is written and the other 49 are counted; "last" then pushes the count out
    // ahead of itself.
    for (int i = 0; i < 50; ++i)
        Warning("again and again");
    Info("last");
    // Without this, lines still buffered could be absent when the file is read.
    Flush();
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    ASSERT_EQ(lines.size(), 4u) << ::testing::PrintToString(lines);
    // Looks for a part of the line, as a written line may carry more than level and message.
    EXPECT_NE(lines[0].find("[info] first"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("[warning] again and again"), std::string::npos) << lines[1];
    EXPECT_NE(lines[2].find("again and again (repeated 49 more times)"), std::string::npos) << lines[2];
    EXPECT_NE(lines[3].find("[info] last"), std::string::npos) << lines[3];
    // Folding touches only what is written: the capture gets 1 + 50 + 1 = 52 messages.
    EXPECT_EQ(capture.Entries().size(), 52u);
}

TEST_F(LogSinkTest, AFileThatCannotBeOpenedIsRefusedAndTheLogStaysWhereItWas) {
    fixtures::TempFolder folder;
    // A regular file stands where the log's folder would have to be, so the path below it cannot
    // be opened.
    const std::string blocked = folder.Put("a-file", "x");
    std::string error;
    EXPECT_FALSE(SetFile(blocked + "/run.log", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(std::filesystem::exists(blocked + "/run.log"));
}

} // namespace
} // namespace eng::log
