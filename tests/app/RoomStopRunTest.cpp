// A room run that cannot go on stops at once with exit 3 and the reason, whatever ends it: a room server that
// refuses the create or the join, a link that drops in the lobby, a frame that does not read or is longer than any
// frame may be, a game server that names no room server, a stage page with no stage open to the account. The room
// servers here are the test's own scripts (ScriptedRoomServer); the runs start from accounts already at the lobby's
// home screen. Also: what "room-result" means for the box of a boss that was already dead, which sends no end of
// the fight, and how often a waiting join asks the game server.
#include <gtest/gtest.h>

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ClientProcess.h"
#include "InProcessClient.h"
#include "RoomRuns.h"
#include "ScriptedRoomServer.h"

namespace app_test {

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using Reply = ScriptedRoomServer::Reply;
using Clock = std::chrono::steady_clock;

constexpr const char* kRoomKey = "test-room-key";

// Starts a run that takes a new account to the lobby's home screen on the data folder (with the embedded servers,
// or those the arguments name).
bool StartHomeRun(BackgroundClient& run, const fs::path& folder, std::vector<std::string> server) {
    std::vector<std::string> args{
        "--data", (folder / "data").string(), "--until", "home", "--auto-fight", "--fast", "--timeout", "240"};
    args.insert(args.end(), server.begin(), server.end());
    return run.Start(folder, "home", std::move(args));
}

// The room server's part of a create: the net id (the account id), the room, and the creator as its master.
std::vector<std::string> EnterCreatedRoom(const Json& create, Json* record = nullptr) {
    Json member = create.contains("Data") && create["Data"].is_object() ? create["Data"] : Json::object();
    member["IsMaster"] = true;
    member["IsReady"] = false;
    if (record) *record = member;
    return {ScriptedRoomServer::Frame({{"NetID", create.value("AID", "")}}),
            ScriptedRoomServer::Frame({{"CreateR", {{"ID", "r1"}, {"SceneID", create["CreateR"]}, {"CanAI", true}}}}),
            ScriptedRoomServer::Frame({{"Data", member}})};
}

// A script that makes the room and, once the room box is up long enough to offer AI members, does `then`.
ScriptedRoomServer::Script InTheRoomThen(std::function<Reply()> then) {
    return [then](const Json& m) -> Reply {
        if (m.contains("CreateR")) return {EnterCreatedRoom(m)};
        if (m.contains("GetAI")) return then();
        return {};
    };
}

std::string Copy(const fs::path& from, const fs::path& to) {
    fs::create_directories(to.parent_path());
    std::error_code ec;
    fs::copy(from, to, fs::copy_options::recursive, ec);
    return ec ? ec.message() : std::string();
}

// The checkout's resources with the co-operative stages asking for level 4 again.
fs::path ResourcesWithTheRoomStagesAtLevelFour(const fs::path& folder) {
    const fs::path copy = folder / "resources";
    Copy(TestResources(), copy);
    const fs::path table = copy / "StaticData" / "SCENE.txt";
    std::ifstream in(table, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    in.close();
    std::vector<std::string> rows;
    for (std::string line; std::getline(text, line);)
        rows.push_back(line);
    std::vector<std::string> header;
    {
        std::stringstream cells(rows.empty() ? std::string() : rows[0]);
        for (std::string cell; std::getline(cells, cell, ',');)
            header.push_back(cell);
    }
    std::size_t minLevel = 0;
    while (minLevel < header.size() && header[minLevel] != "MinLevel")
        ++minLevel;
    std::ofstream out(table, std::ios::binary | std::ios::trunc);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        std::vector<std::string> cells;
        std::stringstream split(rows[r]);
        for (std::string cell; std::getline(split, cell, ',');)
            cells.push_back(cell);
        if (!rows[r].empty() && rows[r].back() == ',') cells.emplace_back();
        if (r > 0 && !cells.empty() && cells[0] == "306" && minLevel < cells.size()) cells[minLevel] = "4";
        for (std::size_t c = 0; c < cells.size(); ++c)
            out << (c ? "," : "") << cells[c];
        out << "\n";
    }
    return copy;
}

// Lists a room of the scripted server on the devserver, as a room server's report does.
bool ReportRoom(const std::string& gameServer, const std::string& roomId) {
    httplib::Client client("http://" + gameServer);
    const Json envelope{{"route", "RoomServerHandler.RoomReport"},
                        {"data",
                         {{"Room",
                           {{"ID", roomId},
                            {"SceneID", "306"},
                            {"Size", 4},
                            {"Phase", "Lobby"},
                            {"Master", "999999"},
                            {"Members", Json::array({{{"AID", "999999"}, {"IsAI", false}}})}}},
                          {"Removed", false},
                          {"ExpirySeconds", 600},
                          {"RoomKey", kRoomKey}}}};
    const auto answer = client.Post("/Router/RouterHandler.ashx", envelope.dump(), "application/json");
    return answer && answer->status == 200 && answer->body.find("\"Rooms\"") != std::string::npos;
}

struct StopCase {
    const char* name;
    const char* play;
    // Where the run plays: the embedded servers with the scripted room server (--room), a shared devserver that
    // names the scripted room server, a shared devserver that names none, or the embedded servers on a copy of
    // the resources whose room stages ask for level 4 (and an empty streaming folder, so that copy is read). That
    // last run stands beside its twin on the shipped configuration: the refused create starts from the same account
    // on the default streaming folder, where the stage page finds stage 306 open and the run goes on to the room.
    enum class Where { Embedded, Shared, SharedWithoutRoom, EmbeddedLevelFour } where;
    std::function<ScriptedRoomServer::Script()> script; // empty: no scripted room server
    const char* stage;
    const char* reason;
};

TEST(RoomStopRunTest, ARoomRunThatCannotGoOnStopsAtOnceWithTheReason) {
    using Where = StopCase::Where;
    const std::vector<StopCase> cases = {
        {"a refused create", "create", Where::Embedded,
         [] {
             return [](const Json& m) -> Reply { return m.contains("CreateR") ? Reply{{}, {}, true, true} : Reply{}; };
         },
         "306", "the room link closed before the room server made a room: the room server closed the link"},
        {"a refused join", "join", Where::Shared,
         [] {
             return [](const Json& m) -> Reply {
                 if (!m.contains("JoinR")) return {};
                 return {{ScriptedRoomServer::Frame({{"NetID", m.value("AID", "")}}),
                          ScriptedRoomServer::Frame({{"JoinErr", "the room is full"}})},
                         {},
                         true,
                         true};
             };
         },
         "306", "the room server refused the join: the room is full"},
        {"the link dropped in the lobby", "create", Where::Embedded,
         [] { return InTheRoomThen([] {
                  return Reply{{}, {}, true, true};
              }); }, "306",
         "the room link closed in the lobby of room r1: the room server closed the link"},
        {"a malformed frame", "create", Where::Embedded,
         [] {
             return InTheRoomThen([] {
                 return Reply{{ScriptedRoomServer::RawFrame("{\"AIData\": [")}, {}, false, true};
             });
         },
         "306", "the room link closed in the lobby of room r1: the room server sent a frame that cannot be read"},
        {"an oversized frame", "create", Where::Embedded,
         [] { return InTheRoomThen([] {
                  return Reply{{ScriptedRoomServer::Header(64'000'000)}, {}, false, true};
              }); },
         "306",
         "the room link closed in the lobby of room r1: the room server sent a frame of 64000000 bytes, outside the "
         "limit of 32000000 bytes"},
        {"a game server that names no room server",
         "create",
         Where::SharedWithoutRoom,
         {},
         "306",
         "the game server refused the room: MatchRoomHandler.GetServerIP: "},
        {"no stage open to the account",
         "create",
         Where::EmbeddedLevelFour,
         {},
         "304",
         "no co-operative stage is open to this account: stage 304 needs level 4, the account is level 1"},
    };

    ScratchFolder scratch;
    struct Prepared {
        std::unique_ptr<ScriptedRoomServer> room;
        std::unique_ptr<SharedServers> servers;
        BackgroundClient home;
        BackgroundClient run;
        Clock::time_point started;
    };
    std::vector<Prepared> runs(cases.size());
    // The accounts at home: one on the embedded servers (copied for each case there), one per shared devserver.
    BackgroundClient embeddedHome;
    ASSERT_TRUE(StartHomeRun(embeddedHome, scratch.path() / "embedded-home", {}));
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const StopCase& c = cases[i];
        Prepared& p = runs[i];
        if (c.script) {
            p.room = std::make_unique<ScriptedRoomServer>(c.script());
            ASSERT_FALSE(p.room->Address().empty()) << c.name;
        }
        if (c.where != Where::Shared && c.where != Where::SharedWithoutRoom) continue;
        p.servers = std::make_unique<SharedServers>();
        SharedServers::Options options;
        options.roomServer = c.where == Where::Shared ? p.room->Address() : "none";
        options.roomKey = kRoomKey;
        ASSERT_TRUE(p.servers->Start(scratch.path() / ("servers" + std::to_string(i)), options)) << c.name;
        ASSERT_TRUE(
            StartHomeRun(p.home, scratch.path() / ("case" + std::to_string(i)), {"--server", p.servers->GameServer()}));
    }
    ASSERT_EQ(embeddedHome.Wait(std::chrono::seconds(300)), 0) << embeddedHome.Describe();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        if (runs[i].servers) {
            ASSERT_EQ(runs[i].home.Wait(std::chrono::seconds(300)), 0) << runs[i].home.Describe();
        }
    }

    for (std::size_t i = 0; i < cases.size(); ++i) {
        const StopCase& c = cases[i];
        Prepared& p = runs[i];
        const fs::path folder = scratch.path() / ("case" + std::to_string(i));
        std::vector<std::string> args{"--room-play", c.play, "--auto-fight", "--fast", "--timeout", "120"};
        if (p.servers) {
            args.insert(args.end(), {"--server", p.servers->GameServer(), "--data", (folder / "data").string()});
            if (c.where == Where::Shared) {
                ASSERT_TRUE(ReportRoom(p.servers->GameServer(), "r7")) << c.name;
            }
        } else {
            ASSERT_EQ(Copy(scratch.path() / "embedded-home" / "data", folder / "data"), "") << c.name;
            args.insert(args.end(), {"--data", (folder / "data").string()});
            if (p.room) args.insert(args.end(), {"--room", p.room->Address()});
            if (c.where == Where::EmbeddedLevelFour) {
                const fs::path empty = folder / "no-packages";
                fs::create_directories(empty);
                args.insert(args.end(), {"--resources", ResourcesWithTheRoomStagesAtLevelFour(folder).string(),
                                         "--streaming", empty.string()});
            }
        }
        p.started = Clock::now();
        ASSERT_TRUE(p.run.Start(folder, "run", args)) << c.name;
    }
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const StopCase& c = cases[i];
        Prepared& p = runs[i];
        SCOPED_TRACE(c.name);
        const int code = p.run.Wait(std::chrono::seconds(180));
        const auto ended = Clock::now();
        EXPECT_EQ(code, 3) << p.run.Describe();
        const auto stopped = LinesHolding(p.run.Log(), std::string("headless run stopped: ") + c.reason);
        EXPECT_EQ(stopped.size(), 1u) << p.run.Describe();
        const auto lines = LinesHolding(p.run.Stdout(), "room result: ");
        ASSERT_EQ(lines.size(), 1u) << p.run.Describe();
        EXPECT_EQ(lines[0].rfind(std::string("room result: stage ") + c.stage + " refused (" + c.reason, 0), 0u)
            << lines[0];
        const Json report = ReadReport(p.run.report);
        ASSERT_TRUE(report.is_object() && report["room"].is_object()) << p.run.Describe();
        EXPECT_EQ(report["room"]["outcome"], "refused");
        EXPECT_EQ(report["exitCode"], 3);
        // At once: the run ends within seconds of what ended its room, long before its time-out.
        const auto from = p.room && p.room->ActedAt() ? *p.room->ActedAt() : p.started;
        const double seconds = std::chrono::duration<double>(ended - from).count();
        EXPECT_LT(seconds, p.room ? 10.0 : 30.0) << p.run.Describe();
        if (p.room) {
            EXPECT_TRUE(p.room->ActedAt().has_value()) << "the script never acted";
        }
        EXPECT_EQ(SanitizerReport(p.run.Stdout()), "");
    }

    // The shipped twin of the level-four run: the same account, the packaged set and the shipped tables, gets past
    // the stage page to the create of stage 306.
    const auto twin = std::find_if(cases.begin(), cases.end(), [](const StopCase& c) {
        return c.where == Where::Embedded && std::string(c.play) == "create" && std::string(c.stage) == "306";
    });
    ASSERT_NE(twin, cases.end());
    const BackgroundClient& shipped = runs[static_cast<std::size_t>(twin - cases.begin())].run;
    EXPECT_TRUE(LinesHolding(shipped.Log(), "no co-operative stage is open").empty()) << shipped.Describe();
    const auto created = LinesHolding(shipped.Stdout(), "room result: stage 306 refused (the room link closed");
    EXPECT_EQ(created.size(), 1u) << shipped.Describe();
}

// A room of one on a scripted room server: the room, no AI members, the start, the fight and, a second after the
// fight started, the room server's end of it with this result.
ScriptedRoomServer::Script RoomOfOneEndingWith(Json result) {
    auto record = std::make_shared<Json>();
    auto mutex = std::make_shared<std::mutex>();
    return [record, mutex, result](const Json& m) -> Reply {
        std::lock_guard lock(*mutex);
        if (m.contains("CreateR")) return {EnterCreatedRoom(m, record.get())};
        if (m.contains("GetAI")) return {{ScriptedRoomServer::Frame({{"AIData", {{"Datas", Json::array()}}}})}};
        if (m.contains("IsReady")) {
            (*record)["IsReady"] = true;
            return {{ScriptedRoomServer::Frame({{"Data", *record}})}};
        }
        if (m.contains("StartR")) return {{ScriptedRoomServer::Frame({{"StartR", m["StartR"]}, {"PVERID", ""}})}};
        if (m.contains("LLoaded"))
            return {{ScriptedRoomServer::Frame({{"PVEStart", 1}})},
                    {{std::chrono::milliseconds(1000), ScriptedRoomServer::Frame({{"GameOver", result}})}}};
        return {};
    };
}

// How each ending of the room server's result reaches "room-result": a win's co-operative result and a loss's defeat
// panel are closed by their own buttons, whose closing action sends {"GOver": 1}; the box of a boss that was already
// dead elsewhere goes back to the lobby by its OK and sends none, so there "room-result" is the result applied and
// the box's OK on its way back to the lobby.
TEST(RoomStopRunTest, EachEndingOfTheFightReachesTheRoomResultByItsOwnScreen) {
    struct Ending {
        const char* name;
        bool win;
        bool bossAlreadyDead;
        const char* line;
        const char* screen; // what the log shows of the screen that ended it
        bool gameOver;
    };
    const std::vector<Ending> endings = {
        {"a win", true, false, "room result: stage 306 won, room r1, 1 member, damage 0 (this member)",
         "headless: the co-operative result answered by its OK button", true},
        {"a loss", false, false, "room result: stage 306 lost, room r1, 1 member, damage 0 (this member)",
         "headless: the defeat screen answered by its lobby button", true},
        {"a boss already dead", false, true,
         "room result: stage 306 lost (the boss was already dead), room r1, 1 member, damage 0 (this member)",
         "The boss was already defeated", false},
    };
    ScratchFolder scratch;
    BackgroundClient home;
    ASSERT_TRUE(StartHomeRun(home, scratch.path() / "home", {}));
    ASSERT_EQ(home.Wait(std::chrono::seconds(300)), 0) << home.Describe();
    struct Run {
        std::unique_ptr<ScriptedRoomServer> room;
        BackgroundClient client;
    };
    std::vector<Run> runs(endings.size());
    for (std::size_t i = 0; i < endings.size(); ++i) {
        const Ending& e = endings[i];
        runs[i].room =
            std::make_unique<ScriptedRoomServer>(RoomOfOneEndingWith({{"Error", ""},
                                                                      {"PlayerCount", 1},
                                                                      {"Win", e.win},
                                                                      {"BossDamage", 0},
                                                                      {"BossAlreadyDead", e.bossAlreadyDead}}));
        ASSERT_FALSE(runs[i].room->Address().empty());
        const fs::path folder = scratch.path() / ("ending" + std::to_string(i));
        ASSERT_EQ(Copy(scratch.path() / "home" / "data", folder / "data"), "");
        ASSERT_TRUE(runs[i].client.Start(folder, "room",
                                         {"--data", (folder / "data").string(), "--room", runs[i].room->Address(),
                                          "--room-play", "create", "--auto-fight", "--fast", "--timeout", "120"}));
    }
    for (std::size_t i = 0; i < endings.size(); ++i) {
        const Ending& e = endings[i];
        Run& run = runs[i];
        SCOPED_TRACE(e.name);
        ASSERT_EQ(run.client.Wait(std::chrono::seconds(180)), 0) << run.client.Describe();
        const auto lines = LinesHolding(run.client.Stdout(), "room result: ");
        ASSERT_EQ(lines.size(), 1u) << run.client.Describe();
        EXPECT_EQ(lines[0].rfind(e.line, 0), 0u) << lines[0];
        const Json report = ReadReport(run.client.report);
        ASSERT_TRUE(report.is_object() && report["room"].is_object()) << run.client.Describe();
        EXPECT_TRUE(ReachedMilestone(report, "room-result"));
        EXPECT_EQ(report["room"]["bossAlreadyDead"].get<bool>(), e.bossAlreadyDead);
        EXPECT_EQ(report["room"]["gameOverSent"].get<bool>(), e.gameOver);
        EXPECT_EQ(run.room->ReceivedKey("GOver"), e.gameOver) << "what the room server heard of the end";
        // The end sequence in its order: the result applied, then the screen that ends it, then the run's end.
        const std::string log = run.client.Log();
        const auto applied = log.find("room play: the result is applied to the account");
        const auto screen = log.find(e.screen);
        const auto ended = log.find("room play: the room battle's end sequence has run");
        ASSERT_NE(applied, std::string::npos) << log;
        ASSERT_NE(screen, std::string::npos) << log;
        EXPECT_LT(applied, ended) << log;
        EXPECT_LT(screen, ended) << log;
        EXPECT_NE(log.find("LoadLevel!!! ID:, Name:lobby", screen), std::string::npos)
            << "the screen goes back to the lobby\n"
            << log;
        EXPECT_EQ(SanitizerReport(run.client.Stdout()), "");
    }
}

// Waiting for a room to be listed, a join keeps the wall clock's pace: it presses the list's refresh at most once a
// wall second, and the lobby's timed queries go out as on a device, every one of them sent.
TEST(RoomStopRunTest, AJoinWaitingForARoomAsksAtAPlayersPace) {
    InProcessClient::Setup setup;
    setup.editOptions = [](app::AppOptions& options) {
        options.roomPlay = "join";
        options.until = "room-result";
        options.autoFight = true;
        options.fast = true;
    };
    InProcessClient client(std::move(setup));
    ASSERT_TRUE(client.Boot());
    const auto count = [&client](const std::string& route) {
        std::size_t n = 0;
        for (const auto& request : client.Requests())
            if (request.route == route) ++n;
        return n;
    };
    const std::string list = "MatchRoomHandler.QueryRoomList";
    // A new account fights its way home first, then opens the room list and waits for a room.
    ASSERT_TRUE(client.StepUntil([&] { return count(list) >= 1; }, 240)) << client.LogText();
    const std::size_t lists = count(list);
    const std::size_t mails = count("MailHandler.QueryAllMail");
    const std::size_t reports = count("ActivityHandler.QueryLimitedTimeActivityPointReward");
    constexpr double kWait = 6;
    client.StepFor(kWait);
    ASSERT_FALSE(client.Ended().has_value()) << client.LogText();
    const std::size_t refreshed = count(list) - lists;
    EXPECT_GE(refreshed, 3u) << "the list is asked again while no room comes";
    EXPECT_LE(static_cast<double>(refreshed), kWait + 1) << "more than one refresh a wall second";
    // The lobby's queries every 3 s of game time, which keeps the wall clock's pace while the join waits.
    EXPECT_LE(static_cast<double>(count("MailHandler.QueryAllMail") - mails), kWait / 3 + 2);
    EXPECT_LE(static_cast<double>(count("ActivityHandler.QueryLimitedTimeActivityPointReward") - reports),
              kWait / 3 + 2);
}

} // namespace

} // namespace app_test
