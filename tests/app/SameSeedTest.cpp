#include <gtest/gtest.h>

#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "ClientProcess.h"
#include "DelayingProxy.h"
#include "StageFights.h"
#include "devserver/DevServer.h"

namespace app_test {

namespace {

// Battle frames compared for each seed (6.7 s of game time): the opening, the first waves and the first blows.
// Replies and table loads that landed at frames of the wall clock's choosing made 17 of 20 seeds of "LD_AI_1"
// enter the stage at different frames; the draws of the unseeded half of the random source made all 20 differ
// from battle frame 187 to 289 on.
constexpr std::size_t kSameSeedFrames = 400;
// The variable that gives a second process of this test executable its fights: level design, resources,
// streaming folder, first and last seed, frames and the folder its records go to, separated by "|".
constexpr const char* kSameSeedJob = "GC_SAME_SEED_JOB";

struct SameSeedPart {
    const char* levelDesign;
    std::uint64_t first;
    std::uint64_t last;
};

// Twenty seeds of every demo level design with a fight, in parts of five, so that CTest runs the parts side by side.
const std::vector<SameSeedPart>& SameSeedParts() {
    static const std::vector<SameSeedPart> parts = [] {
        std::vector<SameSeedPart> all;
        for (const char* levelDesign : {"LD_AI_1", "LD_COOP_2", "LD_S1_0", "LD_S1_1", "LD_S1_2"})
            for (std::uint64_t first = 1; first <= 20; first += 5)
                all.push_back({levelDesign, first, first + 4});
        return all;
    }();
    return parts;
}

// How a failing part names itself.
void PrintTo(const SameSeedPart& part, std::ostream* out) {
    *out << part.levelDesign << " seeds " << part.first << " to " << part.last;
}

std::string SameSeedPartName(const ::testing::TestParamInfo<SameSeedPart>& info) {
    return fmt::format("{}_seeds_{}_to_{}", info.param.levelDesign, info.param.first, info.param.last);
}

std::string RecordFile(const std::filesystem::path& folder, std::uint64_t seed) {
    return (folder / fmt::format("seed-{}.json", seed)).string();
}

std::string Describe(const FightOutcome& outcome) {
    return fmt::format("exit {}, stage entered after frame {}, {} battle frames",
                       outcome.exitCode ? std::to_string(*outcome.exitCode) : "none", outcome.record.entryFrame,
                       outcome.record.frames.size());
}

class SameSeedTest : public ::testing::TestWithParam<SameSeedPart> {};

TEST_P(SameSeedTest, EverySeedFightsTheSameBattleTwiceInThisProcessAndOnceInAnother) {
    const SameSeedPart& part = GetParam();
    std::string error;
    const FightStage* stage = FightStage::For(part.levelDesign, error);
    ASSERT_NE(stage, nullptr) << error;
    ScratchFolder scratch;
    // The second process fights the same seeds meanwhile and writes its records.
    ClientProcess other;
    const std::string job =
        fmt::format("{}={}|{}|{}|{}|{}|{}|{}", kSameSeedJob, part.levelDesign, stage->resources.string(),
                    stage->streaming.string(), part.first, part.last, kSameSeedFrames, scratch.path().string());
    ASSERT_TRUE(other.StartProgram(
        ClientProcess::Beside("app_tests"),
        {"--gtest_filter=SameSeedSecondProcess.DISABLED_FightsTheSeedsOfItsJob", "--gtest_also_run_disabled_tests"},
        (scratch.path() / "second.log").string(), {job}))
        << other.Output();

    std::map<std::uint64_t, app::BattleRecord> here;
    for (std::uint64_t seed = part.first; seed <= part.last; ++seed) {
        const FightOutcome first = FightInProcess(*stage, {seed, kSameSeedFrames, ""});
        ASSERT_EQ(first.record.frames.size(), kSameSeedFrames) << "seed " << seed << ": " << Describe(first);
        const FightOutcome again = FightInProcess(*stage, {seed, kSameSeedFrames, ""});
        EXPECT_EQ(FirstDifference(first.record, again.record, kSameSeedFrames), "")
            << "seed " << seed << ", twice in this process";
        here[seed] = first.record;
    }

    const auto status = other.Wait(std::chrono::seconds(240));
    ASSERT_TRUE(status.has_value()) << "the second process is still fighting\n" << other.Output();
    ASSERT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << other.Output();
    for (const auto& [seed, record] : here) {
        const auto there = app::BattleRecord::Load(RecordFile(scratch.path(), seed), error);
        ASSERT_TRUE(there) << error << "\n" << other.Output();
        EXPECT_EQ(FirstDifference(record, *there, kSameSeedFrames), "") << "seed " << seed << ", in a second process";
    }
}

INSTANTIATE_TEST_SUITE_P(, SameSeedTest, ::testing::ValuesIn(SameSeedParts()), SameSeedPartName);

TEST(SameSeedStagesTest, EveryDemoStageWithAFightIsFoughtForTwentySeeds) {
    std::map<std::string, std::set<std::uint64_t>> seeds;
    for (const SameSeedPart& part : SameSeedParts())
        for (std::uint64_t seed = part.first; seed <= part.last; ++seed)
            seeds[part.levelDesign].insert(seed);
    std::vector<std::string> fought;
    for (const auto& [name, set] : seeds) {
        fought.push_back(name);
        EXPECT_EQ(set.size(), 20u) << name;
    }
    EXPECT_EQ(fought, FightLevelDesigns());
}

// The second process of SameSeedTest: run only when its job is given.
TEST(SameSeedSecondProcess, DISABLED_FightsTheSeedsOfItsJob) {
    const char* job = std::getenv(kSameSeedJob);
    if (!job) GTEST_SKIP() << kSameSeedJob << " is not set";
    std::vector<std::string> fields;
    std::stringstream stream(job);
    for (std::string field; std::getline(stream, field, '|');)
        fields.push_back(field);
    ASSERT_EQ(fields.size(), 7u) << job;
    FightStage stage;
    stage.levelDesign = fields[0];
    stage.resources = fields[1];
    stage.streaming = fields[2];
    stage.root = fields[6];
    const std::uint64_t first = std::stoull(fields[3]);
    const std::uint64_t last = std::stoull(fields[4]);
    const std::size_t frames = std::stoul(fields[5]);
    for (std::uint64_t seed = first; seed <= last; ++seed) {
        const FightOutcome outcome = FightInProcess(stage, {seed, frames, ""});
        std::string error;
        ASSERT_TRUE(outcome.record.Save(RecordFile(stage.root, seed), error)) << error;
    }
}

TEST(SameSeedDelayTest, ARandomDelayOfUpTo50MillisecondsOnEveryReplyLeavesTheBattleAsItWas) {
    std::string error;
    const FightStage* stage = FightStage::For("LD_AI_1", error);
    ASSERT_NE(stage, nullptr) << error;
    // Each fight has a server of its own (a new account each time), reached through the proxy.
    auto fightThrough = [stage](int maxDelay, int* replies, std::int64_t* held) {
        devserver::DevServerOptions options;
        options.resourcesFolder = stage->resources.string();
        devserver::DevServer server(options);
        EXPECT_TRUE(server.Start());
        DelayingProxy proxy(server.Address(), maxDelay, 20260101);
        EXPECT_FALSE(proxy.Address().empty());
        FightOutcome outcome = FightInProcess(*stage, {11, 0, proxy.Address()});
        *replies = proxy.Replies();
        *held = proxy.HeldMilliseconds();
        server.Stop();
        return outcome;
    };
    int replies = 0;
    std::int64_t held = 0;
    const FightOutcome plain = fightThrough(0, &replies, &held);
    ASSERT_EQ(plain.exitCode, 0) << Describe(plain);
    ASSERT_TRUE(plain.record.stageEnd) << "the fight ends its stage";
    const FightOutcome delayed = fightThrough(50, &replies, &held);
    ASSERT_EQ(delayed.exitCode, 0) << Describe(delayed);
    EXPECT_GE(replies, 20);
    EXPECT_GT(held, replies * 10) << "the replies were held back, about 25 ms each";
    EXPECT_EQ(FirstDifference(plain.record, delayed.record), "");
}

} // namespace

} // namespace app_test
