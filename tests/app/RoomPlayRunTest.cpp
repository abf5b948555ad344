// Room battles as a new player runs them, each game-client a process of its own on the shipped configuration (the
// default streaming folder, the shipped tables): two clients of a shared devserver and room server meet in one room
// and each reaches its own room result; one command on the embedded servers plays a room with the AI members its
// room box offers; scripts/room-battle plays one room of three clients; a join on the embedded servers stops at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ClientProcess.h"
#include "RoomRuns.h"
#include "support/ChildProcess.h"
#include "support/SourceDir.h"

namespace app_test {

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The co-operative stage the demo content opens to a new account.
constexpr const char* kRoomStage = "306";

// The room object of a run's report.
json RoomOf(const BackgroundClient& run) {
    const json report = ReadReport(run.report);
    return report.is_object() && report.contains("room") ? report["room"] : json();
}

// The room result lines of a run's standard output.
std::vector<std::string> RoomLines(const std::string& out) {
    return LinesHolding(out, "room result: ");
}

TEST(RoomPlayRunTest, TwoClientsOfASharedServerMeetInOneRoomAndEachEndsItsOwnBattle) {
    ScratchFolder scratch;
    SharedServers servers;
    ASSERT_TRUE(servers.Start(scratch.path())) << servers.DevserverLog() << servers.RoomLog();

    struct Run {
        const char* play;
        const char* name;
        BackgroundClient client;
    };
    Run runs[] = {{"create", "Creator", {}}, {"join", "Joiner", {}}};
    for (Run& run : runs)
        ASSERT_TRUE(run.client.Start(scratch.path() / run.play, run.play,
                                     {"--server", servers.GameServer(), "--data",
                                      (scratch.path() / run.play / "data").string(), "--name", run.name, "--auto-fight",
                                      "--fast", "--room-play", run.play, "--timeout", "240"}))
            << run.client.Describe();
    std::vector<std::string> accounts;
    for (Run& run : runs) {
        SCOPED_TRACE(run.play);
        ASSERT_EQ(run.client.Wait(std::chrono::seconds(300)), 0) << run.client.Describe();
        // One line on standard output, the room's own.
        const auto lines = RoomLines(run.client.Stdout());
        ASSERT_EQ(lines.size(), 1u) << run.client.Describe();
        EXPECT_TRUE(std::regex_match(lines[0], std::regex(std::string("room result: stage ") + kRoomStage +
                                                          R"( won, room r\d+, 2 members, damage \d+ \(this member\), )"
                                                          R"(time \d\d:\d\d, rewards .+)")))
            << lines[0];
        EXPECT_EQ(LinesHolding(run.client.Stdout(), "result: stage ").size(), 1u) << "only the room's result line";
        const json room = RoomOf(run.client);
        ASSERT_TRUE(room.is_object()) << run.client.Describe();
        EXPECT_EQ(room["outcome"], "won");
        EXPECT_EQ(room["stage"], kRoomStage);
        EXPECT_TRUE(room["gameOverSent"].get<bool>()) << "the end of the fight went to the room server";
        EXPECT_FALSE(room["rewards"].empty()) << "the game server's reply was applied";
        ASSERT_EQ(room["members"].size(), 2u);
        accounts.push_back(room["members"].dump());
        // The end sequence ran in its order: the result applied and its screen up, then closed by its OK.
        const std::string log = run.client.Log();
        const auto over = log.find("room play: the room server ended the fight (won)");
        const auto applied = log.find("room play: the result is applied to the account");
        const auto closed = log.find("headless: the co-operative result answered by its OK button");
        const auto ended = log.find("the room battle's end sequence has run ({\"GOver\": 1} sent)");
        ASSERT_NE(over, std::string::npos) << log;
        EXPECT_LT(over, applied) << log;
        EXPECT_LT(applied, closed) << log;
        EXPECT_LT(closed, ended) << log;
        EXPECT_EQ(log.find("cannot be opened"), std::string::npos) << "the packaged set holds every asset it loads";
        EXPECT_EQ(SanitizerReport(run.client.Stdout()), "");
    }
    EXPECT_EQ(accounts[0], accounts[1]) << "both in one room";
    const std::string roomLog = servers.RoomLog();
    EXPECT_NE(roomLog.find("started with 2 members"), std::string::npos) << roomLog;
    EXPECT_NE(roomLog.find("is won"), std::string::npos) << roomLog;
    // The room closes after its fight only once every member still linked has sent its end of the fight.
    EXPECT_NE(roomLog.find("closed after its fight"), std::string::npos) << roomLog;
    // The clients' own fighters and monsters are within what the room server takes from a member.
    EXPECT_EQ(roomLog.find("refused the announcement"), std::string::npos) << roomLog;
}

TEST(RoomPlayRunTest, OneCommandOnTheEmbeddedServersPlaysARoomWithTheAIMembersItsBoxOffers) {
    ScratchFolder scratch;
    BackgroundClient run;
    ASSERT_TRUE(run.Start(scratch.path(), "alone",
                          {"--data", (scratch.path() / "data").string(), "--room-play", "create", "--auto-fight",
                           "--fast", "--timeout", "240"}));
    ASSERT_EQ(run.Wait(std::chrono::seconds(300)), 0) << run.Describe();
    const auto lines = RoomLines(run.Stdout());
    ASSERT_EQ(lines.size(), 1u) << run.Describe();
    EXPECT_TRUE(std::regex_match(
        lines[0], std::regex(std::string("room result: stage ") + kRoomStage + R"( won, room r\d+, 4 members, .*)")))
        << lines[0];
    const json room = RoomOf(run);
    ASSERT_TRUE(room.is_object()) << run.Describe();
    EXPECT_TRUE(room["gameOverSent"].get<bool>());
    EXPECT_GT(room["roomDamage"].get<long long>(), 0);
    EXPECT_GE(room["roomDamage"].get<long long>(), room["damage"].get<long long>());
    // The AI button is pressed once the box shows it, 50 s into the wait (of game time), never before.
    const std::string log = run.Log();
    const auto asked = LinesHolding(log, "room play: AI members asked for ");
    ASSERT_EQ(asked.size(), 1u) << log;
    const auto at = asked[0].find("asked for ") + std::string("asked for ").size();
    EXPECT_GE(std::strtod(asked[0].c_str() + at, nullptr), 50.0) << asked[0];
    const auto ready = log.find("room play: pressing the room box's ready");
    const auto start = log.find("room play: pressing the room box's start");
    EXPECT_LT(log.find("room play: AI members asked for "), ready) << log;
    EXPECT_LT(ready, start) << log;
    EXPECT_EQ(log.find("cannot be opened"), std::string::npos);
    EXPECT_EQ(SanitizerReport(run.Stdout()), "");
}

TEST(RoomPlayRunTest, TheRoomBattleScriptPlaysOneRoomOfThreeClients) {
    ScratchFolder scratch;
    const fs::path bin = fs::path(ClientProcess::Executable()).parent_path();
    const gc_test::ProcessRun run = gc_test::RunProcess(
        (gc_test::SourceDir() / "scripts" / "room-battle").string(), {"3", "--fast", "--timeout", "240"}, 330, {},
        {"BIN_DIR=" + bin.string(), "ROOM_BATTLE_DIR=" + (scratch.path() / "battle").string()});
    ASSERT_EQ(run.exitCode, 0) << run.Describe();
    const auto lines = LinesHolding(run.out, "): room result: ");
    ASSERT_EQ(lines.size(), 3u) << run.Describe();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(lines[i]);
        EXPECT_EQ(lines[i].rfind("client " + std::to_string(i + 1) + (i == 0 ? " (create" : " (join") + ", exit 0)", 0),
                  0u);
        EXPECT_NE(lines[i].find(std::string("room result: stage ") + kRoomStage + " won, room r1, 3 members"),
                  std::string::npos);
    }
}

TEST(RoomPlayRunTest, AJoinOnTheEmbeddedServersStopsAtOnceAndSaysHowToShareAServer) {
    ScratchFolder scratch;
    const ClientRun run =
        RunClient({"--room-play", "join", "--auto-fight", "--fast", "--timeout", "60"}, scratch.path(), 90);
    ASSERT_EQ(run.exitCode, 3) << run.log;
    const auto stopped = run.LinesWith({"headless run stopped: a private room server cannot be joined", "--server"});
    ASSERT_EQ(stopped.size(), 1u) << run.log;
    EXPECT_NE(stopped[0].find("scripts/room-battle"), std::string::npos) << stopped[0];
    EXPECT_EQ(run.LinesWith({"room result: refused (a private room server cannot be joined"}).size(), 1u) << run.log;
    EXPECT_TRUE(run.LinesWith({"milestone \"lobby\""}).empty()) << "stopped before anything else\n" << run.log;
}

} // namespace

} // namespace app_test
