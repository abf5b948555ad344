/*
 * Runs the client through RunClient in scratch folders and judges each run by its exit code, its
 * log lines and, where asked for, its JSON report. The runs here end with 0 when the point named
 * by --until is reached, 2 at the client's own time-out and 3 when a login step is refused. Tests
 * that compare two runs take the order of requests from the debug log through RequestsSent, so
 * those runs need the debug log level.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ClientProcess.h"

namespace app_test {

namespace {

// The routes the client sent, in order, from its debug log.
std::vector<std::string> RequestsSent(const ClientRun& run) {
    std::vector<std::string> routes;
    const std::string mark = "[debug] request ";
    // With the mark at column 0, "[debug] request StageHandler.EndGame to" has its route start at
    // 16 and the next blank at 36, which cuts out the 20 characters of "StageHandler.EndGame".
    // Asking for " to " as well makes sure that a blank follows the route.
    for (const auto& line : run.LinesWith({mark, " to "})) {
        const auto from = line.find(mark) + mark.size();
        routes.push_back(line.substr(from, line.find(' ', from) - from));
    }
    return routes;
}

std::string Describe(const ClientRun& run) {
    return "exit " + std::to_string(run.exitCode) + (run.killed ? " (killed at the deadline)" : "") + "\n" + run.log;
}

// Takes the list by value, so a caller can build several runs from one list without the patches
// option piling up in it.
std::vector<std::string> WithPatches(std::vector<std::string> args) {
    args.insert(args.end(), {"--patches", ClientProcess::Beside("demo-patches")});
    return args;
}

} // namespace

TEST(GameClientRunTest, ReadyLetsTheLastLoginRequestsReachTheServerAndAFirstRunLogsNoError) {
    ScratchFolder scratch;
    const ClientRun run = RunClient(WithPatches({"--until", "ready", "--fast", "--timeout", "60"}), scratch.path());
    ASSERT_EQ(run.exitCode, 0) << Describe(run);
    EXPECT_EQ(run.LinesWith({"devserver: AccountHandler.LoginLog", "Logined"}).size(), 1u) << run.log;
    EXPECT_EQ(run.LinesWith({"devserver: AccountHandler.DeviceInfo"}).size(), 1u) << run.log;
    EXPECT_EQ(run.LinesWith({"devserver: FirstFailGameHandler.QueryFirstFailGameRecord"}).size(), 1u) << run.log;
    EXPECT_TRUE(run.LinesWith({"[error]"}).empty()) << run.log;
    // The run says what it waited for, after the point was reached.
    const auto lines = run.Lines();
    const auto reached = std::find_if(lines.begin(), lines.end(),
                                      [](const std::string& l) { return l.find("reached \"ready\"") != l.npos; });
    // The search starts at the "reached" line, so a "drained" line that came earlier does not
    // count. If the point was never reached, both iterators are the end and the check below fails.
    const auto drained =
        std::find_if(reached, lines.end(), [](const std::string& l) { return l.find("drained ") != l.npos; });
    EXPECT_NE(drained, lines.end()) << run.log;
    EXPECT_EQ(run.LinesWith({"milestone \"ready\" after"}).size(), 1u) << run.log;
}

TEST(GameClientRunTest, FastReachesTheLobbyWithTheSameRequestsInTheSameOrder) {
    // Each run gets a folder of its own, so the second does not start from what the first left
    // behind and both go through the same first login.
    ScratchFolder slowScratch, fastScratch;
    const std::vector<std::string> args{"--until", "lobby", "--timeout", "90", "--log-level", "debug"};
    const ClientRun slow = RunClient(WithPatches(args), slowScratch.path());
    auto fastArgs = WithPatches(args);
    fastArgs.push_back("--fast");
    const ClientRun fast = RunClient(fastArgs, fastScratch.path());
    ASSERT_EQ(slow.exitCode, 0) << Describe(slow);
    ASSERT_EQ(fast.exitCode, 0) << Describe(fast);
    const auto routes = RequestsSent(slow);
    // Guards the comparison below: two logs without any request lines would give equal, empty
    // lists.
    EXPECT_GE(routes.size(), 10u) << slow.log;
    EXPECT_EQ(RequestsSent(fast), routes);
    // The demo content carries every table and column the client reads: a normal run logs no error.
    EXPECT_TRUE(slow.LinesWith({"[error]"}).empty()) << slow.log;
    EXPECT_TRUE(fast.LinesWith({"[error]"}).empty()) << fast.log;
    for (const char* milestone : {"boot", "ready", "lobby"})
        EXPECT_EQ(fast.LinesWith({"milestone \"" + std::string(milestone) + "\" after"}).size(), 1u) << milestone;
}

TEST(GameClientRunTest, AutoFightReplaysTheFirstStageToTheSameResultForOneSeed) {
    const std::vector<std::string> args{"--until", "result",    "--auto-fight", "--seed",      "7",
                                        "--fast",  "--timeout", "240",          "--log-level", "debug"};
    std::vector<ClientRun> runs;
    std::vector<nlohmann::ordered_json> reports;
    for (int i = 0; i < 2; ++i) {
        ScratchFolder scratch;
        auto withReport = args;
        const std::string report = (scratch.path() / "report.json").string();
        withReport.insert(withReport.end(), {"--report", report});
        // The process deadline of 300 s lies beyond the client's own 240 s, so a slow run can stop
        // by itself and still write its log before it is killed.
        runs.push_back(RunClient(withReport, scratch.path(), 300));
        ASSERT_EQ(runs.back().exitCode, 0) << Describe(runs.back());
        std::ifstream in(report);
        // With exceptions off, a missing or broken report parses to a discarded value, which the
        // next check turns into a test failure instead of a throw.
        reports.push_back(nlohmann::ordered_json::parse(in, nullptr, false));
        ASSERT_TRUE(reports.back().is_object()) << report;
    }
    const auto results = runs[0].LinesWith({"result: stage "});
    ASSERT_EQ(results.size(), 1u) << runs[0].log;
    EXPECT_NE(results[0].find(" won, stars "), std::string::npos) << results[0];
    // The result line's facts, all but its wall time.
    const auto withoutWall = [](std::string line) { return line.substr(0, line.find(", wall ")); };
    // Has to be fatal, because the next line takes the first element of the same list.
    ASSERT_EQ(runs[1].LinesWith({"result: stage "}).size(), 1u) << runs[1].log;
    EXPECT_EQ(withoutWall(runs[1].LinesWith({"result: stage "})[0]), withoutWall(results[0]));
    const auto routes = RequestsSent(runs[0]);
    EXPECT_NE(std::find(routes.begin(), routes.end(), "StageHandler.EndGame"), routes.end()) << runs[0].log;
    EXPECT_EQ(RequestsSent(runs[1]), routes);
    // The reports agree on the result and the end-of-stage body (wall times aside), and name each milestone.
    const auto& result = reports[0]["result"];
    ASSERT_TRUE(result.is_object()) << reports[0].dump(2);
    EXPECT_EQ(result["outcome"], "won");
    EXPECT_TRUE(result["endOfStage"].contains("StageFightLog")) << result.dump(2);
    // The type is ordered_json, so the keys must come in the same order as well as carry equal
    // values.
    EXPECT_EQ(reports[1]["result"], result) << reports[1].dump(2);
    std::vector<std::string> named;
    for (const auto& m : reports[0]["milestones"])
        named.push_back(m["name"]);
    // Keeps the first four milestones and ignores later ones. The min stops a shorter list from
    // being padded with empty names, so a failure shows just what was reported.
    named.resize(std::min<std::size_t>(named.size(), 4));
    EXPECT_EQ(named, (std::vector<std::string>{"boot", "ready", "lobby", "result"})) << reports[0].dump(2);
}

TEST(GameClientRunTest, ALongIdleRunSendsTheUsageReportNoFasterThanTheFastPaceAllows) {
    // An account past its first stages idles in the lobby, where the usage report goes out every 3,000 frames
    // (50 s of game time) from the first frame the game is ready.
    ScratchFolder scratch;
    const std::string data = (scratch.path() / "data").string();
    // This run plays on far enough to leave an account in the data folder; the idle run below is
    // given the same folder and so carries on with it.
    const ClientRun first =
        RunClient({"--until", "home", "--auto-fight", "--fast", "--seed", "7", "--data", data, "--timeout", "240"},
                  scratch.path(), 300);
    ASSERT_EQ(first.exitCode, 0) << Describe(first);
    const std::string report = (scratch.path() / "idle.json").string();
    // No --until is given, so nothing but the 15 s time-out ends this run, and exit code 2 is the
    // expected end.
    const ClientRun idle =
        RunClient({"--fast", "--data", data, "--timeout", "15", "--report", report}, scratch.path(), 60);
    ASSERT_EQ(idle.exitCode, 2) << "the run ends at its time-out\n" << Describe(idle);
    std::ifstream in(report);
    const auto written = nlohmann::ordered_json::parse(in, nullptr, false);
    ASSERT_TRUE(written.is_object() && written["wallSeconds"].is_number()) << report;
    const double wall = written["wallSeconds"];
    const std::size_t reports = idle.LinesWith({"devserver: AccountHandler.DataAnalysis"}).size();
    EXPECT_GE(reports, 1u) << "the run idled in the lobby\n" << idle.log;
    // Game time runs at most 50 times as far as the wall clock plus 120 s: one report at the start and one every
    // 50 s of game time after it.
    const double gameSeconds = 50 * wall + 120;
    // For 15 s of wall time the game may run 50 * 15 + 120 = 870 s, which gives a bound of 1 + 870
    // / 50 = 18.4: 18 reports pass and 19 fail. The bound uses the measured wall time, since a run
    // can last longer than its time-out.
    EXPECT_LE(static_cast<double>(reports), 1 + gameSeconds / 50) << wall << " s of wall time\n" << idle.log;
}

// What the run is refused, and what its stop message must name.
struct RefusalCase {
    // Becomes the last part of the test's name, so it must be unique among the cases and hold only
    // letters, digits and underscores.
    const char* name;
    std::vector<std::string> args;
    std::vector<std::string> named;
};

class GameClientRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(GameClientRefusalTest, StopsAtOnceWithExitThreeAndNamesTheRefusal) {
    ScratchFolder scratch;
    std::vector<std::string> args{"--fast", "--timeout", "30"};
    args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
    const ClientRun run = RunClient(args, scratch.path(), 60);
    ASSERT_EQ(run.exitCode, 3) << Describe(run);
    std::vector<std::string> fragments{"headless run stopped"};
    // The general stop message and the case's own fragments are looked for together, so the line
    // that reports the stop must itself name what was refused.
    fragments.insert(fragments.end(), GetParam().named.begin(), GetParam().named.end());
    EXPECT_EQ(run.LinesWith(fragments).size(), 1u) << run.log;
}

INSTANTIATE_TEST_SUITE_P(, GameClientRefusalTest,
                         ::testing::Values(
                             // The devserver's own account is called Tester: the name is taken.
                             RefusalCase{"ATakenName", {"--name", "Tester"}, {"\"Tester\""}},
                             RefusalCase{"ANameTheRulesRefuse", {"--name", "X"}, {"\"X\"", "refused"}},
                             RefusalCase{"TheGuestWarningDeclined", {"--answer", "no"}, {"guest login"}}),
                         [](const auto& p) { return std::string(p.param.name); });

} // namespace app_test
