#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ClientProcess.h"

namespace app_test {

namespace {

std::string RoadRunText(const ClientRun& run) {
    return "exit " + std::to_string(run.exitCode) + (run.killed ? " (killed at the deadline)" : "") + "\n" + run.log;
}

// The index of the first line holding the fragment, or the line count.
std::size_t RoadLineOf(const ClientRun& run, const std::string& fragment) {
    const auto lines = run.Lines();
    return static_cast<std::size_t>(
        std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(fragment) != l.npos; }) -
        lines.begin());
}

} // namespace

// The shipped client on the shipped demo content: a new account fights the first stage, its newcomer record is
// kept, the end screens are passed by their buttons and the run ends on the lobby's home screen; the next run on
// the same data folder (its embedded server started afresh on the same store file) goes straight to the lobby.
TEST(HeadlessRoadTest, ANewAccountFightsItsWayHomeInOneRunAndTheNextRunStartsInTheLobby) {
    ScratchFolder scratch;
    const std::string data = (scratch.path() / "data").string();
    const std::vector<std::string> args{"--until", "home",      "--auto-fight", "--fast", "--seed",
                                        "7",       "--timeout", "240",          "--data", data};
    const ClientRun first = RunClient(args, scratch.path(), 300);
    ASSERT_EQ(first.exitCode, 0) << RoadRunText(first);
    EXPECT_TRUE(first.LinesWith({"[error]"}).empty()) << first.log;
    // The first stage ends by its camera event, which keeps the newcomer record with three stars.
    EXPECT_EQ(first.LinesWith({"devserver: StageHandler.EndGame", R"("SceneID":"1","StarString":"111")"}).size(), 1u)
        << first.log;
    // A real fight follows, named by the fighter the team holds, and its end screen is passed by a button.
    const auto ends = first.LinesWith({"devserver: StageHandler.EndGame", R"("SceneID":"2")"});
    ASSERT_EQ(ends.size(), 1u) << first.log;
    EXPECT_NE(ends[0].find(R"("CharacterGenres":["1001"])"), std::string::npos) << ends[0];
    EXPECT_EQ(first.LinesWith({"result: stage 2 won, stars "}).size(), 1u) << first.log;
    EXPECT_FALSE(first.LinesWith({"headless: ", "answered by its lobby button"}).empty()) << first.log;
    EXPECT_LT(RoadLineOf(first, "milestone \"result\""), RoadLineOf(first, "milestone \"home\"")) << first.log;

    const ClientRun second = RunClient(args, scratch.path(), 300);
    ASSERT_EQ(second.exitCode, 0) << RoadRunText(second);
    EXPECT_TRUE(second.LinesWith({"[error]"}).empty()) << second.log;
    EXPECT_EQ(second.LinesWith({"login screen: entering the lobby"}).size(), 1u) << second.log;
    EXPECT_TRUE(second.LinesWith({"login screen: entering the first stage"}).empty()) << second.log;
    EXPECT_TRUE(second.LinesWith({"input box \"Enter a name\""}).empty()) << "asked for a name again\n" << second.log;
    EXPECT_TRUE(second.LinesWith({"devserver: StageHandler.EndGame"}).empty()) << second.log;
    EXPECT_EQ(second.LinesWith({"milestone \"home\" after"}).size(), 1u) << second.log;

    // The login after the first won stage brought the companion into the team's helper slot: scene 15 takes
    // helpers, so it fights beside the player there.
    std::vector<std::string> stageArgs{"--stage", "15", "--auto-fight", "--fast", "--seed", "7", "--timeout", "240"};
    stageArgs.insert(stageArgs.end(), {"--data", data});
    const ClientRun third = RunClient(stageArgs, scratch.path(), 300);
    ASSERT_EQ(third.exitCode, 0) << RoadRunText(third);
    EXPECT_TRUE(third.LinesWith({"[error]"}).empty()) << third.log;
    const auto helped = third.LinesWith({"devserver: StageHandler.EndGame", R"("SceneID":"15")"});
    ASSERT_EQ(helped.size(), 1u) << third.log;
    EXPECT_NE(helped[0].find(R"("CharacterGenres":["1001","1002"])"), std::string::npos) << helped[0];
    EXPECT_EQ(third.LinesWith({"result: stage 15 won, stars "}).size(), 1u) << third.log;
}

TEST(HeadlessRoadTest, HomeWithoutAutoFightStopsAtTheFirstStageAndSaysWhy) {
    ScratchFolder scratch;
    const ClientRun run = RunClient({"--until", "home", "--fast", "--timeout", "120"}, scratch.path(), 180);
    ASSERT_EQ(run.exitCode, 3) << RoadRunText(run);
    EXPECT_EQ(run.LinesWith({"headless run stopped: \"home\" cannot be reached: stage 1", "--auto-fight"}).size(), 1u)
        << run.log;
    EXPECT_TRUE(run.LinesWith({"[error] time-out"}).empty()) << run.log;
}

// A game server that takes connections and never answers: the run cannot reach its milestone however fast the
// build is, so its time-out is what the test sees.
class SilentServer {
public:
    SilentServer() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
            ::listen(fd_, 64) != 0 || ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return;
        address_ = "127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    }
    ~SilentServer() {
        if (fd_ >= 0) ::close(fd_);
    }
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;
    // "127.0.0.1:<port>"; empty when it could not listen.
    const std::string& Address() const { return address_; }

private:
    int fd_ = -1;
    std::string address_;
};

TEST(HeadlessRoadTest, ATimeOutNamesTheMilestoneTheScreenOnTopAndTheLastRequest) {
    ScratchFolder scratch;
    const SilentServer server;
    ASSERT_FALSE(server.Address().empty());
    const ClientRun run =
        RunClient({"--server", server.Address(), "--until", "home", "--auto-fight", "--fast", "--timeout", "3"},
                  scratch.path(), 60);
    ASSERT_EQ(run.exitCode, 2) << RoadRunText(run);
    const auto lines = run.LinesWith({"time-out after", "before reaching \"home\": screen on top ", ", last request "});
    ASSERT_EQ(lines.size(), 1u) << run.log;
    const auto screen = lines[0].find("screen on top ") + std::string("screen on top ").size();
    EXPECT_NE(lines[0].substr(screen, 5), "none,") << lines[0];
    const auto route = lines[0].find("last request ") + std::string("last request ").size();
    EXPECT_NE(lines[0].find("Handler.", route), std::string::npos) << lines[0];
}

// --stage: the stage is played from the lobby through the map, the chapter and the team screen; a new account
// clears the first stages on the way. Each case names the result line's start and end and what the log must show.
// The end tells whose experience: the demo drops give the account none, and the victory screen counts the scene
// row's role experience (stage 2: 20) for a won stage only.
struct StageCase {
    const char* name;
    const char* stage;
    int exitCode;
    const char* result;
    const char* logged;
    const char* ending = ", account exp 0, role exp 0";
};

class StageOptionTest : public ::testing::TestWithParam<StageCase> {};

TEST_P(StageOptionTest, PlaysTheStageFromTheLobbyOrRefusesItWithTheReason) {
    const StageCase& c = GetParam();
    ScratchFolder scratch;
    const ClientRun run = RunClient({"--stage", c.stage, "--auto-fight", "--fast", "--seed", "5", "--timeout", "240"},
                                    scratch.path(), 300);
    ASSERT_EQ(run.exitCode, c.exitCode) << RoadRunText(run);
    const auto results = run.LinesWith({"result: stage "});
    ASSERT_EQ(results.size(), 1u) << run.log;
    EXPECT_EQ(results[0].rfind(c.result, 0), 0u) << results[0];
    const std::string ending = c.ending;
    EXPECT_TRUE(results[0].size() >= ending.size() &&
                results[0].compare(results[0].size() - ending.size(), ending.size(), ending) == 0)
        << results[0];
    EXPECT_EQ(run.LinesWith({c.logged}).size(), 1u) << run.log;
    if (c.exitCode == 0) {
        EXPECT_TRUE(run.LinesWith({"[error]"}).empty()) << run.log;
    }
}

INSTANTIATE_TEST_SUITE_P(
    , StageOptionTest,
    ::testing::Values(StageCase{"Won", "2", 0, "result: stage 2 won, stars ", "stage 2: entered",
                                ", account exp 0, role exp 20"},
                      // The stage after it: three boss slimes and a time limit a level-1 team does not meet.
                      StageCase{"Lost", "6", 0, "result: stage 6 lost, stars 000, ", "stage 6: entered"},
                      StageCase{"Locked", "7", 3, "result: stage 7 refused (stage 7 cannot be played: it is locked",
                                "headless run stopped: stage 7 cannot be played: it is locked"},
                      StageCase{"Unknown", "999", 3, "result: stage 999 refused (",
                                "headless run stopped: stage 999 cannot be played: the design tables have no such"}),
    [](const auto& p) { return std::string(p.param.name); });

} // namespace app_test
