#pragma once

// The room server's inside, shared by its parts: the shards (RoomShard: one loop thread each, with its own links
// and rooms) and what every shard reads (RoomServer::Impl). A shard's parts: the transport (RoomTransport.cpp: the
// sockets, the loop, the hand-overs between shards, the writes and the time checks), the message kinds
// (RoomMessages.cpp), the lobby (RoomLobby.cpp: the member checks, create, join, leave, the start and the reports),
// the battle (RoomBattle.cpp: what the relay lets through and the server's own spawns, hits and commands) and the
// end of a fight (RoomFightOutcome.cpp); the fights' own rules are in rules/. Only these sources include it.
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <thread>
#include <unordered_map>
#include <vector>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "challenges/data/WorldBossInfo.h"
#include "character/data/AttributeData.h"
#include "character/data/AttributeStaticData.h"
#include "character/data/CharacterData.h"
#include "combat/data/StatusData.h"
#include "combat/data/StatusStaticData.h"
#include "engine/base/Folders.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/reflect/JsonDepth.h"
#include "net/json/JsonSerializer.h"
#include "progression/data/SceneStaticData.h"
#include "room/GameServerLink.h"
#include "room/HttpGameServerLink.h"
#include "room/RoomFightEnd.h"
#include "room/RoomFlushPool.h"
#include "room/RoomHpBook.h"
#include "room/RoomKeyTable.h"
#include "room/RoomLink.h"
#include "room/RoomModel.h"
#include "room/RoomRelay.h"
#include "room/RoomServer.h"
#include "room/RoomTimerHeap.h"
#include "room/rules/FightRules.h"
#include "rooms/NetFighterComponents.h"

namespace room {

using Game::NetFighterComponents;
using nlohmann::ordered_json;

constexpr std::size_t kMaxIdBytes = 64;
// The provisional net id of a link before its account is confirmed; no account id holds a '#'.
constexpr const char* kProvisionalPrefix = "#link";
// A socket buffer per link: what a member that stops reading can hold up in the kernel before its own queue
// fills.
constexpr int kSocketBufferBytes = 64 * 1024;
// The epoll tags of the listening socket and of a shard's inbox; link serials count up from 1.
constexpr std::uint64_t kListenTag = 0;
constexpr std::uint64_t kInboxTag = std::numeric_limits<std::uint64_t>::max();
constexpr int kMaxEvents = 256;
// A player fighter may be announced at most this share (in hundredths) of its role's fight value as the game server
// computes it, plus the slack: the battle's own bonuses (its items, the team's) come on top of the role's.
constexpr std::int64_t kFightValueShare = 125;
constexpr std::int64_t kFightValueSlack = 100;

inline std::string TextOf(const ordered_json& message, const char* key) {
    const auto it = message.find(key);
    if (it == message.end() || it->is_null()) return {};
    if (it->is_string()) return it->get<std::string>();
    return it->dump();
}

struct LinkState {
    std::unique_ptr<RoomLink> link;
    std::string netId;
    bool final = false;
    bool pending = true; // counted among the links that have not entered a room yet
    std::string roomId;
    std::string session; // kept for the member's own game-server requests; never sent to anyone
    bool checking = false;
    std::int64_t enterDeadline = 0; // a link that sent no create or join by then is closed
    std::int64_t checkDeadline = 0;
    ordered_json request;             // the create or join waiting for the member check, or the join a move carries
    std::vector<ordered_json> queued; // what arrived during the member check or the move
    int movingTo = -1;                // the shard the link moves to at the end of the step, for the room it joins
    GameServerLink::RoleBounds roles; // the member check's answer
    int hpItems = 0;
};

struct CheckResult {
    std::uint64_t link;
    GameServerLink::CheckAnswer answer;
};

struct AIResult {
    std::uint64_t link;
    std::string roomId;
    std::vector<GameServerLink::AIAccount> accounts;
};

struct EndResult {
    std::string roomId;
    std::string aid;
    GameServerLink::EndAnswer answer;
};

inline void EraseField(ordered_json& record, const char* field, const RoomKeyTable& keys) {
    record.erase(field);
    if (const auto shortKey = keys.ShortOf(field); !shortKey.empty()) record.erase(std::string(shortKey));
}

// What a shard takes from the others through its inbox: a socket the acceptor hands it, a link that joins one of
// its rooms (with its join and what it sent since), or the replacement of one of its links by a newer link of the
// same account.
struct Handover {
    enum class Kind { Accepted, Moved, Replaced };
    Kind kind = Kind::Accepted;
    int fd = -1;
    LinkState state;
    std::uint64_t serial = 0;
    std::string aid;
};

struct RoomShard;

// Where an account's link is: its serial and the shard that holds it (the one it moves to while it moves).
struct AccountLink {
    std::uint64_t serial = 0;
    int shard = 0;
};

// What every shard reads: the options, the settings, the game server, the short keys and the resources folder
// (set before the shards start, never changed while they run), the counters that keep link serials and room ids
// unique, and the maps of accounts, rooms and level designs behind their mutexes.
struct RoomServer::Impl {
    RoomServerOptions options;
    std::function<std::int64_t()> clock;
    std::shared_ptr<GameServerLink> gameServer;
    RoomKeyTable keys;
    std::string resources;

    std::atomic<int> port{0};
    std::atomic<bool> running{false};
    std::atomic<bool> stopping{false};
    std::atomic<std::uint64_t> nextSerial{0};
    std::atomic<std::uint64_t> nextRoom{0};
    std::atomic<std::size_t> pendingLinks{0}; // links of every shard that have not entered a room yet

    std::mutex directoryMutex;
    std::map<std::string, AccountLink> accounts;     // account id -> its link
    std::unordered_map<std::string, int> roomShards; // room id -> the shard that holds it

    // The level designs read so far, by name (none for one that cannot be read).
    std::mutex designsMutex;
    std::map<std::string, std::shared_ptr<const RoomFightEnd>> designs;

    // Last: the shards go first, while what they read is still there.
    std::vector<std::unique_ptr<RoomShard>> shards;

    explicit Impl(RoomServerOptions o);
    // The shard that holds the room, -1 when no shard does.
    int ShardOfRoom(const std::string& roomId);
};

// One loop thread's share of the server: its own epoll, links, rooms, timers, draws and writes. A member's link
// lives on one shard and a room on one shard; a join of a room of another shard moves the link there through that
// shard's inbox, so that no shard ever touches another's links or rooms.
struct RoomShard final : RoomFightHost {
    RoomServer::Impl& server;
    const int index;
    const RoomServerOptions& options;
    const RoomSettings& settings;
    std::function<std::int64_t()> clock;
    std::shared_ptr<GameServerLink>& gameServer;
    const RoomKeyTable& keys;
    const std::string& resources;
    std::mt19937_64 seeds;

    int listenFd = -1; // the first shard's: it accepts for every shard
    int epollFd = -1;
    int inboxFd = -1; // an eventfd: the inbox holds something
    std::mutex inboxMutex;
    std::vector<Handover> inbox;
    std::vector<std::uint64_t> moving; // links marked to move at the end of the step
    // What a step read from each ready socket (kept from step to step for its buffers), and the link's state: no
    // link leaves the map before the step's end (CloseMarked, MoveMarked), so the state stays where it is.
    struct Reading {
        LinkState* state = nullptr;
        RoomLink::Payloads payloads;
    };
    std::vector<Reading> reads;
    std::uint64_t nextAccept = 0;
    RoomLink::Pending pending;
    RoomFlushPool flushPool;
    std::vector<RoomLink*> flushing;
    std::vector<int> flushErrors;
    // A link's queue is written at most once per interval: a link that queued within it after its last write is
    // written when its reminder here comes due (or by its close, or a move's arrival on another shard).
    const std::int64_t flushIntervalMs;
    RoomTimerHeap<std::uint64_t> flushTimers;
    // When each link (idle, member check, entering a room) and each room (its start, report and its rules' times)
    // must be looked at again: a due time check looks at those alone, never at every link and room. A step that sets
    // an earlier deadline of its own schedules the link or room at once; deadlines that move later (a link that
    // receives is idle later) are found as their reminder comes due.
    RoomTimerHeap<std::uint64_t> linkTimers;
    RoomTimerHeap<std::string> roomTimers;
    std::int64_t lastTimerCheck = 0;
    std::thread thread;

    std::uint64_t refusedLinks = 0;
    std::unordered_map<std::uint64_t, LinkState> links;
    std::map<std::string, Room> rooms;

    std::mutex answersMutex;
    std::vector<CheckResult> checkAnswers;
    std::vector<AIResult> aiAnswers;
    std::vector<EndResult> endAnswers;

    std::atomic<std::size_t> linkCount{0};
    std::atomic<std::size_t> roomCount{0};
    std::atomic<std::uint64_t> relayed{0};
    std::atomic<std::uint64_t> writes{0};

    RoomShard(RoomServer::Impl& server, int index, int flushThreads, std::int64_t flushIntervalMs);
    ~RoomShard() override;
    RoomShard(const RoomShard&) = delete;
    RoomShard& operator=(const RoomShard&) = delete;

    // ---- sockets ----

    bool Open();
    bool Listen();
    void AcceptAll(std::int64_t now);
    void AddLink(int fd, std::int64_t now);
    // Hands to the shard's inbox (from any thread).
    void Post(Handover handover);
    void TakeInbox(std::int64_t now);
    void Arrived(LinkState state, std::int64_t now);
    void MoveTo(LinkState& state, int shard, const std::string& roomId, const ordered_json& data);
    void MoveMarked();
    void Replace(std::uint64_t serial, const std::string& aid);
    // Closes every link and drops every room (the loop thread has stopped).
    void Clear();
    void Entered(LinkState& state);
    LinkState* LinkOf(std::uint64_t serial);
    void Send(std::uint64_t serial, const ordered_json& message) override { SendText(serial, message.dump()); }
    void SendText(std::uint64_t serial, const std::string& text);
    void SendRoom(Room& room, const ordered_json& message, const std::string& except = {}) override;
    void Close(std::uint64_t serial, std::string reason);

    // ---- the loop ----

    void Watch(LinkState& state, int operation, bool write);
    void Step(int waitMs);
    void FlushPending(std::int64_t now);
    void CloseMarked();
    // The link's or room's deadlines changed: its timers are looked at in the step's time check.
    static constexpr std::int64_t kAtOnce = std::numeric_limits<std::int64_t>::min();
    void LinkChanged(std::uint64_t serial) { linkTimers.Schedule(serial, kAtOnce); }
    void RoomChanged(const Room& room) { roomTimers.Schedule(room.id, kAtOnce); }
    void CheckTimers(std::int64_t now);
    void TakeAnswers(std::int64_t now);

    // ---- receiving ----

    // A frame of the link: its message, or each of a batch's. The link's state is one the step holds (a closing
    // link takes no more).
    void Receive(LinkState& state, std::string_view payload, std::int64_t now);
    // A message received: counted against the flood limit, then taken.
    void Handle(LinkState& state, ordered_json message, std::int64_t now);
    // A message taken without counting it: one held during the member check or the move, counted as it came.
    void Take(std::uint64_t serial, ordered_json message, std::int64_t now);
    void Take(LinkState& state, ordered_json message, std::int64_t now);

    // ---- the message kinds ----

    // Where a link is, for the kinds it may send: before and during its member check, in no room, in a room's lobby
    // (or its start), in its battle, or adrift (its room is gone).
    enum Stage : unsigned {
        kUnchecked = 1u << 0,
        kChecking = 1u << 1,
        kOutside = 1u << 2,
        kInLobby = 1u << 3,
        kInBattle = 1u << 4,
        kAdrift = 1u << 5,
        kAnyStage = (1u << 6) - 1,
    };
    // Whether a handled message is done, or the later kinds see it too.
    enum class Next { Done, More };

    struct Incoming {
        LinkState& state;
        ordered_json& message;
        std::int64_t now;
        Room* room = nullptr; // the link's room, in its lobby or battle
        std::string_view key; // the kind being handled
    };

    struct MessageKind {
        const char* key;
        unsigned stages;
        Next (RoomShard::*handle)(Incoming&);
    };

    static const std::vector<MessageKind>& Kinds();
    // Whether a member's key is the key of one of the kinds.
    static bool IsKindKey(std::string_view key);
    Stage StageOf(const LinkState& state, Room*& room);
    void Dispatch(LinkState& state, ordered_json& message, std::int64_t now);
    Next HeartBeat(Incoming& in);
    Next Ping(Incoming& in);
    Next Closed(Incoming& in);
    Next Check(Incoming& in);
    Next EnterRoom(Incoming& in);
    Next Removed(Incoming& in);
    Next Loaded(Incoming& in);
    Next GameOverSeen(Incoming& in);

    // ---- members ----

    bool IsJoin(const ordered_json& message) const { return message.contains("JoinR"); }
    void Refuse(LinkState& state, const ordered_json& request, const std::string& why);
    void BeginCheck(LinkState& state, ordered_json request, std::int64_t now);
    void Checked(std::uint64_t serial, GameServerLink::CheckAnswer answer, std::int64_t now);
    ordered_json MemberRecord(const ordered_json& data, const std::string& aid, bool master) const;
    static ordered_json RoomJson(const Room& room);
    Member MemberOf(const LinkState& state, const ordered_json& data, bool master) const;
    void Enter(LinkState& state, const ordered_json& request, std::int64_t now);
    void Join(LinkState& state, const std::string& roomId, const ordered_json& data, std::int64_t now);
    void Leave(const std::string& roomId, const std::string& aid);
    void Forget(std::string roomId);

    // ---- the lobby ----

    Next Roles(Incoming& in);
    Next IsReady(Incoming& in);
    Next AutoMatch(Incoming& in);
    Next GetAI(Incoming& in);
    Next StartAsked(Incoming& in);
    Next StartAnswered(Incoming& in);
    static bool AllAnswered(const Room& room);
    std::shared_ptr<const RoomFightEnd> DesignOf(const Room& room, std::string& why);
    void EndUnstartable(Room& room, const std::string& why, std::int64_t now);
    void StartBattle(Room& room, std::int64_t now);
    void AIArrived(AIResult& result, std::int64_t now);

    // ---- the battle ----

    void Relay(Room& room, const std::string& sender, ordered_json message, std::int64_t now);
    static ordered_json* FighterRecord(ordered_json& spawn);
    static ordered_json* StatusSnapshot(ordered_json& spawn);
    static void Refused(const Room& room, const std::string& sender, const std::string& what, const std::string& why);
    bool Spawned(Room& room, const std::string& sender, ordered_json& message, std::int64_t now);
    std::string BornMonster(Room& room, const std::string& sender, const std::string& id, NetObject& object,
                            ordered_json& fighter, ordered_json& message);
    std::string CountsFor(Room& room, const std::string& sender, const ordered_json& fighter);
    std::string PlayerFighter(Room& room, const std::string& sender, const std::string& id, NetObject& object,
                              ordered_json& fighter, ordered_json& message, std::int64_t now);
    static std::string OverBounds(const Member& member, const Game::CharacterData& fighter);
    std::string HitRefusal(const Room& room, const std::string& target, const ordered_json& damage) const;
    static bool HeaderOnly(const ordered_json& message);
    void SendHp(const Room& room, const std::string& to, const std::string& id);
    void Hit(Room& room, const std::string& sender, const std::string& id, NetObject& object, ordered_json& message,
             std::int64_t now);
    bool Commanded(Room& room, const std::string& sender, ordered_json& message, std::int64_t now, NetObject*& moved);
    static void KeepMove(NetObject& object, ordered_json& message);
    bool Described(NetObject& object, ordered_json& message) const;
    void Replay(Room& room, const std::string& member);

    // ---- the end of a fight ----

    void RequestEnds(Room& room, GameServerLink::Fight kind, std::int64_t now, const Fill& fill) override;
    void RequestLeaverEnd(Room& room, GameServerLink::Fight kind, const Member& member, const Fill& fill) override;
    void TimersChanged(const Room& room) override { RoomChanged(room); }
    const RoomSettings& Settings() const override { return settings; }
    const RoomKeyTable& Keys() const override { return keys; }
    std::int64_t Now() const override { return clock(); }
    ordered_json EndBody(const Room& room, const Member& member) const;
    void SendEnd(const Room& room, GameServerLink::Fight kind, const std::string& aid, const std::string& body);
    void Ended(Room& room, const std::string& aid, const GameServerLink::EndAnswer& answer, std::int64_t now);
    void Over(Room& room, const std::string& aid, std::int64_t now);
    bool ClosedAfterOver(Room& room, std::int64_t now) override;
    void CloseRoom(Room& room, std::int64_t now);
    std::int64_t OutcomeTimers(Room& room, std::int64_t now) override;

    // ---- reports ----

    void Report(Room& room, std::int64_t now, bool removed = false);
};

} // namespace room
