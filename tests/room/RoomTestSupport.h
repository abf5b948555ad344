#pragma once

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "character/data/CharacterData.h"
#include "engine/base/Folders.h"
#include "net/json/JsonSerializer.h"
#include "net/socket/PollingConnection.h"
#include "progression/data/SceneStaticData.h"
#include "room/GameServerLink.h"
#include "room/RoomServer.h"
#include "room/RoomTables.h"
#include "rooms/NetFighterComponents.h"
#include "rooms/RoomServerVersion.h"
#include "support/client/RoomPeer.h"

namespace room_test {

using Json = nlohmann::ordered_json;
using gc_test::RoomPeer;

// Scenes of the demo tables: a co-operative scene (rooms of four) and a plain stage (a room of one).
inline constexpr const char* kCoopScene = "304";
inline constexpr const char* kSoloScene = "1";

// A game server that knows the sessions the test gives it; it can also be down, or never answer.
class FakeGameServer final : public room::GameServerLink {
public:
    void CheckMember(const std::string& aid, const std::string& session, CheckDone done) override {
        std::lock_guard lock(mutex);
        checks.emplace_back(aid, session);
        if (silent) {
            held.push_back(std::move(done));
            return;
        }
        if (down) return done({Check::Unreachable, "connection refused"});
        const auto it = sessions.find(aid);
        done(it != sessions.end() && it->second == session ? CheckAnswer{Check::Confirmed, {}}
                                                           : CheckAnswer{Check::Refused, "SessionError_invalid"});
    }
    void AIAccounts(int count, AccountsDone done) override {
        std::vector<AIAccount> accounts;
        for (int i = 0; i < count; ++i) {
            const std::string id = "9000" + std::to_string(i + 1);
            accounts.push_back(
                {Json{{"Info", {{"_id", id}, {"Name", "Bot"}}}}.dump(),
                 Json{{"AID", id}, {"Name", "Bot"}, {"RoleIDs", {"1002"}}, {"Session", "ai-secret"}}.dump()});
        }
        done(std::move(accounts));
    }
    void ReportRoom(const std::string& report) override {
        std::lock_guard lock(mutex);
        reports.push_back(Json::parse(report));
    }
    // The end of a fight: a result naming the scene for a member whose session it knows, "SessionError" for
    // one it does not; held unanswered while `holdEnds` is set.
    void EndFight(Fight kind, const std::string& body, EndDone done) override {
        std::lock_guard lock(mutex);
        const Json request = Json::parse(body);
        ends.push_back(request);
        endKinds.push_back(kind);
        if (holdEnds) {
            heldEnds.push_back(std::move(done));
            return;
        }
        const auto it = sessions.find(request.value("AID", ""));
        if (it == sessions.end() || it->second != request.value("Session", ""))
            return done({false, {}, "SessionError"});
        Json reply{{"Scenes", {{{"SceneID", request["Scene"]}}}}};
        // A won fight drops money.
        if (request.contains("Result") &&
            (request["Result"].value("Win", false) || request["Result"].value("IsWin", false)))
            reply["ItemList"] = {{{"_StaticID", "1"}, {"Count", WinMoney}}};
        if (!abyss.is_null()) reply["Abyss"] = abyss;
        if (kind == Fight::King)
            reply = {{"RealScore", request["Result"].value("RealScore", 0)}, {"ResultData", reply}};
        else if (kind == Fight::Duel)
            reply = {{"NowScore", 1000},
                     {"AddScore", request["Result"].value("IsWin", false) ? 20 : 0},
                     {"ResultData", reply}};
        done({true, reply.dump(), {}});
    }

    static constexpr int WinMoney = 137;
    std::mutex mutex;
    std::map<std::string, std::string> sessions;
    bool down = false;
    bool silent = false;
    std::vector<CheckDone> held;
    std::vector<std::pair<std::string, std::string>> checks;
    std::vector<Json> reports;
    bool holdEnds = false;
    std::vector<EndDone> heldEnds;
    std::vector<Json> ends;
    // When set, the abyss record every end-of-fight reply carries.
    Json abyss;
    std::vector<Fight> endKinds;
};

// The design tables and the short keys, loaded again whenever the co-operative scene's row is missing: a
// whole-client suite run earlier in the same process tears its content down with it.
inline void LoadContentOnce() {
    if (Game::SceneStaticData::GetStaticData(kCoopScene)) return;
    room::RoomTables::Load(eng::Folders::Resources());
    std::ifstream keys(eng::Folders::Resources() + "/StaticData/JsonKey.txt", std::ios::binary);
    std::ostringstream text;
    text << keys.rdbuf();
    Game::JsonSerializer::ReadMatchString(text.str());
}

// A member's record as the client sends it, with its session.
inline Json MemberData(const std::string& aid, const std::string& session) {
    return {{"AID", aid}, {"Name", "Player " + aid}, {"Level", 7}, {"RoleIDs", {"1002"}}, {"Session", session}};
}

inline std::string SessionOf(const std::string& aid) {
    return "session-of-" + aid;
}

inline Json CreateMessage(const std::string& aid, const std::string& scene = kCoopScene) {
    return {{"CreateR", scene},
            {"AID", aid},
            {"Data", MemberData(aid, SessionOf(aid))},
            {"VKY", std::string(Game::RoomServerVersion::Value())},
            {"AutoMatch", false}};
}

// A room of the scene created over a raw member link by an account with its live game-server session; the room's
// id, "" when the room server did not answer within 5 s.
inline std::string CreateWithSession(RoomPeer& peer, const std::string& aid, const std::string& session,
                                     const std::string& scene) {
    Json create = CreateMessage(aid, scene);
    create["Data"]["Session"] = session;
    peer.Send(create);
    const Json created = peer.WaitFor("CreateR", 5000);
    return created.is_object() ? created["CreateR"]["ID"].get<std::string>() : std::string();
}

inline Json JoinMessage(const std::string& aid, const std::string& roomId) {
    return {{"JoinR", roomId},
            {"AID", aid},
            {"VKY", std::string(Game::RoomServerVersion::Value())},
            {"Data", MemberData(aid, SessionOf(aid))}};
}

// The spawn announcement of a fighter of character "1002" with its data, as a member's client makes it.
inline Json FighterSpawn(const std::string& owner, const std::string& id, bool monster, const std::string& name = {}) {
    Game::CharacterData data;
    data.Init("1002");
    Json r1{{"CharID", "1002"}, {"IsMonster", monster}, {"da", Game::JsonSerializer::SerializeToJson(data)}};
    if (!name.empty()) r1["Name"] = name;
    return {{"SpawnID", id},
            {"Index", 0},
            {"NID", owner},
            {"Serial", {{{"R1", r1}}, Json::object(), {{"Buffs", Json::array()}}, {{"P", {"0.0", "0.0"}}}}}};
}

// A hit of `damage` by the source fighter on the target, as the hitting member reports it.
inline Json HitMessage(const std::string& source, const std::string& target, std::int64_t damage) {
    return {{"CI", Game::NetFighterComponents::Skill},
            {"ID", target},
            {"Da", {{"Damage", damage}, {"SourceNetID", source}, {"SourceSkillID", "1"}}}};
}

// A stepped room server on a clock the test moves, with a fake game server that knows the accounts it is told.
class SteppedRoomTest : public ::testing::Test {
protected:
    void SetUp() override {
        LoadContentOnce();
        // The members' own idle check runs on real time, which a long test under load can pass while the stepped
        // server's clock stands still; the server's idle check on its own clock is what these tests look at.
        savedMemberTimeOut_ = Net::PollingConnection::s_TimeOut;
        Net::PollingConnection::s_TimeOut = -1;
        room::RoomServerOptions options;
        options.stepped = true;
        options.clock = [this] { return now; };
        options.gameServer = game;
        ConfigureServer(options);
        server = std::make_unique<room::RoomServer>(std::move(options));
        ASSERT_TRUE(server->Start());
    }
    void TearDown() override {
        peers.clear();
        server->Stop();
        Net::PollingConnection::s_TimeOut = savedMemberTimeOut_;
    }
    virtual void ConfigureServer(room::RoomServerOptions&) {}

    // A new member link (known to the game server as `aid` with its session).
    RoomPeer& Connect(const std::string& aid = {}) {
        if (!aid.empty()) game->sessions[aid] = SessionOf(aid);
        // Waiting on one member moves the server and every other member too.
        peers.push_back(std::make_unique<RoomPeer>(server->Port(), [this] {
            server->Poll();
            for (auto& peer : peers)
                peer->PollLink();
        }));
        return *peers.back();
    }
    // A member that created a room; the room's id. What it heard so far is taken.
    std::string Create(RoomPeer& peer, const std::string& aid, const std::string& scene = kCoopScene) {
        peer.Send(CreateMessage(aid, scene));
        const Json reply = peer.WaitFor("CreateR");
        if (!reply.is_object() || !peer.WaitFor("Data").is_object()) return {};
        peer.received.clear(); // the ids and its own record
        return reply["CreateR"]["ID"].get<std::string>();
    }
    bool Join(RoomPeer& peer, const std::string& aid, const std::string& roomId) {
        peer.Send(JoinMessage(aid, roomId));
        return peer.WaitFor("JoinR").is_object();
    }
    // Lets every peer and the server exchange what is on the way.
    void Settle(int ms = 150) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < end)
            for (auto& peer : peers)
                peer->Poll();
    }

    std::int64_t now = 1'000'000;
    std::shared_ptr<FakeGameServer> game = std::make_shared<FakeGameServer>();
    std::unique_ptr<room::RoomServer> server;
    std::vector<std::unique_ptr<RoomPeer>> peers;

private:
    int savedMemberTimeOut_ = 18;
};

} // namespace room_test
