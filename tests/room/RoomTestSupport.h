#pragma once

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "character/data/CharacterData.h"
#include "engine/base/Folders.h"
#include "net/json/JsonSerializer.h"
#include "net/socket/FrameCodec.h"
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

// A member's socket without the socket library: it writes whatever bytes the test gives and reads only when told.
class RawMember {
public:
    explicit RawMember(int port, int receiveBuffer = 0) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        if (receiveBuffer > 0) ::setsockopt(fd_, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        ::inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    ~RawMember() { ::close(fd_); }
    RawMember(const RawMember&) = delete;
    RawMember& operator=(const RawMember&) = delete;

    bool Connected() const { return connected_; }
    int Fd() const { return fd_; }
    // False when the server closed the link before all went out.
    bool Write(std::string_view bytes) {
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::send(fd_, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
            if (n <= 0) return false;
            done += static_cast<std::size_t>(n);
        }
        return true;
    }
    void Frame(std::string_view payload) {
        const auto header = Net::FrameCodec::EncodeHeader(static_cast<std::uint32_t>(payload.size()));
        Write(std::string(reinterpret_cast<const char*>(header.data()), header.size()) + std::string(payload));
    }
    // True once the server has closed the link (reads and drops whatever is still on the way).
    bool ClosedByServer(const std::function<void()>& pump, int timeoutMs = 3000) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        char buffer[65536];
        while (std::chrono::steady_clock::now() < end) {
            if (pump) pump();
            const ssize_t size = ::recv(fd_, buffer, sizeof buffer, MSG_DONTWAIT);
            if (size == 0) return true;
            if (size < 0 && errno != EAGAIN && errno != EWOULDBLOCK) return true;
            if (size < 0) std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
        return false;
    }

private:
    int fd_ = -1;
    bool connected_ = false;
};

using gc_test::RoomPeer;

// Scenes of the demo tables: a co-operative scene (rooms of four) and a plain stage (a room of one), with the level
// designs they start with.
inline constexpr const char* kCoopScene = "304";
inline constexpr const char* kCoopDesign = "LD_S1_1";
inline constexpr const char* kSoloScene = "1";
// The skills a test's player fighter (character "1002") and a demo monster hit with.
inline constexpr const char* kPlayerSkill = "SK1002_N1";
inline constexpr const char* kMonsterSkill = "M_ATK1";

// The fighter data of a character as a client announces it.
inline std::shared_ptr<Game::CharacterData> FighterDataOf(const std::string& characterId) {
    auto data = std::make_shared<Game::CharacterData>();
    data->Init(characterId);
    return data;
}

// A game server that knows the sessions the test gives it; it can also be down, or never answer. Every account it
// confirms has the `roles` (role "1002" with the fight value of the test's fighter of it unless set) and `hpItems`
// battle HP items.
class FakeGameServer final : public room::GameServerLink {
public:
    void CheckMember(const std::string& aid, const std::string& session, CheckDone done) override {
        std::lock_guard lock(mutex);
        checks.emplace_back(aid, session);
        if (silent) {
            held.push_back(std::move(done));
            return;
        }
        if (down) return done({Check::Unreachable, "connection refused", {}, 0});
        const auto it = sessions.find(aid);
        done(it != sessions.end() && it->second == session
                 ? CheckAnswer{Check::Confirmed, {}, Roles(), hpItems}
                 : CheckAnswer{Check::Refused, "SessionError_invalid", {}, 0});
    }
    void AIAccounts(int count, AccountsDone done) override {
        std::vector<AIAccount> accounts;
        for (int i = 0; i < count; ++i) {
            const std::string id = "9000" + std::to_string(i + 1);
            accounts.push_back(
                {Json{{"Info", {{"_id", id}, {"Name", "Bot"}}}}.dump(),
                 Json{{"AID", id}, {"Name", "Bot"}, {"RoleIDs", {"1002"}}, {"Session", "ai-secret"}}.dump(), Roles()});
        }
        done(std::move(accounts));
    }
    // The roles every account has: the test's, else "1002" of the test's fighter's fight value and a level well
    // above it.
    RoleBounds Roles() const {
        return roles.empty() ? RoleBounds{{"1002", {60, FighterDataOf("1002")->FightValue()}}} : roles;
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
    RoleBounds roles;
    int hpItems = 2;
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

// The spawn announcement of a fighter with its data, as a member's client makes it: a player's fighter of
// character "1002", or (with a name) a monster born at that spot of the level design as that character.
inline Json FighterSpawn(const std::string& owner, const std::string& id, bool monster, const std::string& name = {},
                         const std::string& character = "1002") {
    Json r1{{"CharID", character},
            {"IsMonster", monster},
            {"da", Game::JsonSerializer::SerializeToJson(*FighterDataOf(character))}};
    if (!name.empty()) r1["Name"] = name;
    return {{"SpawnID", id},
            {"Index", 0},
            {"NID", owner},
            {"Serial", {{{"R1", r1}}, Json::object(), {{"Buffs", Json::array()}}, {{"P", {"0.0", "0.0"}}}}}};
}

// A monster of the co-operative level design (LD_S1_1) announced by the room master: a slime of its first wave,
// by default.
inline Json MonsterSpawn(const std::string& master, const std::string& id, const std::string& spot = "Slime_A",
                         const std::string& character = "2001") {
    return FighterSpawn(master, id, true, spot, character);
}

// A skill hit by the source fighter on the target as a client reports it on a networked fighter: no amount of its
// own and no hit number (flags as the client's mapper writes them).
inline Json SkillHit(const std::string& source, const std::string& target, const std::string& skill = kPlayerSkill,
                     int trigger = 0) {
    return {{"CI", Game::NetFighterComponents::Skill},
            {"ID", target},
            {"Da",
             {{"Damage", 0},
              {"SourceNetID", source},
              {"SourceSkillID", skill},
              {"TriggerIndex", trigger},
              {"ShowHitValue", 0}}}};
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
    // The reporter's hits by the source fighter on the target until the server's HP of the target is 0 (the
    // reporter hears the HP after each hit); how many hits it took, 0 when the target did not fall within `most`.
    int HitUntilFallen(RoomPeer& reporter, const std::string& source, const std::string& target,
                       const std::string& skill = kPlayerSkill, int most = 400) {
        for (int i = 1; i <= most; ++i) {
            if (i % 100 == 0) now += 1000; // the flood limit counts the messages of each second
            reporter.Send(SkillHit(source, target, skill));
            Json hp;
            do {
                hp = reporter.WaitFor("HP", 5000);
            } while (hp.is_object() && hp["ID"] != target);
            if (!hp.is_object()) return 0;
            if (hp["HP"].get<std::int64_t>() <= 0) return i;
        }
        return 0;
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

// Two members on the stepped server, A (the master, who creates the room) and B (who joins it), started into the
// room's fight the way members start one, with the server's clock moved on under their heartbeats.
class TwoMemberRoomTest : public SteppedRoomTest {
protected:
    // A creates a room of the scene and B joins it.
    void OpenRoom(const std::string& aidA, const std::string& aidB, const std::string& scene) {
        a = &Connect(aidA);
        const std::string roomId = Create(*a, aidA, scene);
        b = &Connect(aidB);
        ASSERT_TRUE(Join(*b, aidB, roomId));
    }
    // A asks to start the level design and B agrees: both hear the start; what either heard so far is taken.
    void StartFight(const std::string& design) {
        a->Send({{"StartR", design}});
        ASSERT_TRUE(b->WaitFor("AskStartR").is_object());
        b->Send({{"CanStartR", true}});
        ASSERT_TRUE(a->WaitFor("StartR").is_object());
        ASSERT_TRUE(b->WaitFor("StartR").is_object());
        Settle();
        a->received.clear();
        b->received.clear();
    }
    // Moves the server's clock on in steps its idle check allows, the members' heartbeats keeping their links (a
    // member set to null has left).
    void Advance(std::int64_t ms) {
        while (ms > 0) {
            const std::int64_t step = std::min<std::int64_t>(ms, 5'000);
            now += step;
            ms -= step;
            for (RoomPeer* peer : {a, b})
                if (peer) peer->Send({{"HB", 1}});
            Settle(60);
        }
    }

    RoomPeer* a = nullptr;
    RoomPeer* b = nullptr;
};

} // namespace room_test
