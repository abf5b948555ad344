#include "room/RoomServer.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <deque>
#include <limits>
#include <map>
#include <mutex>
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
#include "room/rules/FightRules.h"
#include "rooms/NetFighterComponents.h"

namespace room {

using Game::NetFighterComponents;
using nlohmann::ordered_json;

namespace {

constexpr std::size_t kMaxIdBytes = 64;
// The provisional net id of a link before its account is confirmed; no account id holds a '#'.
constexpr const char* kProvisionalPrefix = "#link";
// A socket buffer per link: what a member that stops reading can hold up in the kernel before its own queue
// fills.
constexpr int kSocketBufferBytes = 64 * 1024;
// The epoll tag of the listening socket; link serials count up from 1.
constexpr std::uint64_t kListenTag = 0;
constexpr int kMaxEvents = 256;
// A player fighter may be announced at most this share (in hundredths) of its role's fight value as the game server
// computes it, plus the slack: the battle's own bonuses (its items, the team's) come on top of the role's.
constexpr std::int64_t kFightValueShare = 125;
constexpr std::int64_t kFightValueSlack = 100;

// A quarter of the cores, at most three: the loop thread itself writes a share too.
int FlushThreads(const RoomServerOptions& options) {
    if (options.flushThreads >= 0) return options.flushThreads;
    if (options.stepped) return 0;
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency()) / 4, 0, 3);
}

std::int64_t SteadyMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

std::string TextOf(const ordered_json& message, const char* key) {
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
    ordered_json request; // the create or join waiting for the member check
    std::vector<ordered_json> queued;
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

void EraseField(ordered_json& record, const char* field, const RoomKeyTable& keys) {
    record.erase(field);
    if (const auto shortKey = keys.ShortOf(field); !shortKey.empty()) record.erase(std::string(shortKey));
}

} // namespace

struct RoomServer::Impl final : RoomFightHost {
    RoomServerOptions options;
    RoomSettings& settings;
    std::function<std::int64_t()> clock;
    std::shared_ptr<GameServerLink> gameServer;
    RoomKeyTable keys;
    std::string resources;
    std::mt19937_64 seeds;

    int listenFd = -1;
    int epollFd = -1;
    RoomLink::Pending pending;
    RoomFlushPool flushPool;
    std::vector<RoomLink*> flushing;
    std::vector<int> flushErrors;
    // The time checks (idle links, member checks, starts, reports) scan every link and room, so they run only when
    // the earliest deadline the last scan saw has come, the clock went back, or a step set a new deadline: a busy
    // loop then does not scan for every few messages. (Deadlines only move later otherwise: a link that receives
    // is idle later.)
    std::int64_t nextTimerScan = 0;
    std::int64_t lastTimerScan = 0;
    bool timersDirty = true;
    std::atomic<int> port{0};
    std::atomic<bool> running{false};
    std::atomic<bool> stopping{false};
    std::thread thread;

    std::uint64_t nextSerial = 0;
    std::uint64_t nextRoom = 0;
    std::uint64_t refusedLinks = 0;
    std::unordered_map<std::uint64_t, LinkState> links;
    std::size_t pendingLinks = 0;                  // links that have not entered a room yet
    std::map<std::string, std::uint64_t> accounts; // account id -> its link
    std::map<std::string, Room> rooms;
    // The level designs read so far, by name (none for one that cannot be read).
    std::map<std::string, std::shared_ptr<const RoomFightEnd>> designs;

    std::mutex answersMutex;
    std::vector<CheckResult> checkAnswers;
    std::vector<AIResult> aiAnswers;
    std::vector<EndResult> endAnswers;

    std::atomic<std::size_t> linkCount{0};
    std::atomic<std::size_t> roomCount{0};
    std::atomic<std::uint64_t> relayed{0};

    explicit Impl(RoomServerOptions o)
        : options(std::move(o)), settings(options.settings), seeds(options.seed), flushPool(FlushThreads(options)) {
        clock = options.clock ? options.clock : std::function<std::int64_t()>(SteadyMs);
        gameServer = options.gameServer;
        if (!gameServer && !options.gameServerAddress.empty())
            gameServer = std::make_shared<HttpGameServerLink>(options.gameServerAddress, settings.roomServerKey);
        resources = options.resourcesFolder.empty() ? eng::Folders::Resources() : options.resourcesFolder;
        keys.Load(resources);
    }

    // ---- sockets ----

    bool Listen() {
        listenFd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (listenFd < 0) return false;
        int yes = 1;
        ::setsockopt(listenFd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(options.port));
        if (::inet_pton(AF_INET, options.host.c_str(), &address.sin_addr) != 1 ||
            ::bind(listenFd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(listenFd, 1024) != 0) {
            eng::log::Error("room: cannot listen on {}:{}: {}", options.host, options.port, std::strerror(errno));
            ::close(listenFd);
            listenFd = -1;
            return false;
        }
        socklen_t size = sizeof address;
        ::getsockname(listenFd, reinterpret_cast<sockaddr*>(&address), &size);
        epollFd = ::epoll_create1(EPOLL_CLOEXEC);
        epoll_event listen{};
        listen.events = EPOLLIN;
        listen.data.u64 = kListenTag;
        if (epollFd < 0 || ::epoll_ctl(epollFd, EPOLL_CTL_ADD, listenFd, &listen) != 0) {
            eng::log::Error("room: cannot watch the listening socket: {}", std::strerror(errno));
            ::close(listenFd);
            listenFd = -1;
            if (epollFd >= 0) ::close(epollFd);
            epollFd = -1;
            return false;
        }
        port = ntohs(address.sin_port);
        return true;
    }

    void AcceptAll(std::int64_t now) {
        for (;;) {
            const int fd = ::accept4(listenFd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (fd < 0) return;
            // Links that have not entered a room hold little each, and only so many of them at once.
            if (pendingLinks >= static_cast<std::size_t>(settings.pendingLinks)) {
                ::close(fd);
                if (refusedLinks++ % 1000 == 0)
                    eng::log::Warning("room: refused a link: {} links have not entered a room yet ({} refused so far)",
                                      pendingLinks, refusedLinks);
                continue;
            }
            int yes = 1;
            ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
            ::setsockopt(fd, SOL_SOCKET, SO_SNDBUF, &kSocketBufferBytes, sizeof kSocketBufferBytes);
            const std::uint64_t serial = ++nextSerial;
            LinkState& state = links[serial];
            state.link = std::make_unique<RoomLink>(fd, serial, settings.sendQueueBytes, now, &pending);
            state.link->SetFrameLimit(settings.pendingFrameBytes);
            state.enterDeadline = now + static_cast<std::int64_t>(settings.enterSeconds) * 1000;
            ++pendingLinks;
            Watch(state, EPOLL_CTL_ADD, false);
            timersDirty = true;
            state.netId = kProvisionalPrefix + std::to_string(serial);
            linkCount = links.size();
            Send(serial, ordered_json{{"NetID", state.netId}});
        }
    }

    // The link has entered a room (its account confirmed) or is gone: no longer counted among the pending ones.
    void Entered(LinkState& state) {
        if (!state.pending) return;
        state.pending = false;
        --pendingLinks;
    }

    LinkState* LinkOf(std::uint64_t serial) {
        auto it = links.find(serial);
        return it == links.end() || it->second.link->Closing() ? nullptr : &it->second;
    }

    void Send(std::uint64_t serial, const ordered_json& message) override { SendText(serial, message.dump()); }
    void SendText(std::uint64_t serial, const std::string& text) {
        if (LinkState* state = LinkOf(serial)) state->link->Send(text);
    }
    // To every member of the room with a link, but `except`.
    void SendRoom(Room& room, const ordered_json& message, const std::string& except = {}) override {
        const std::string text = message.dump();
        for (const Member& member : room.members)
            if (member.link && member.aid != except) {
                SendText(member.link, text);
                ++relayed;
            }
    }

    void Close(std::uint64_t serial, std::string reason) {
        if (auto it = links.find(serial); it != links.end()) it->second.link->MarkClosing(std::move(reason));
    }

    // ---- the loop ----

    // Registers or changes what the loop waits for on a link: input always, room to write while its queue waits.
    void Watch(LinkState& state, int operation, bool write) {
        epoll_event event{};
        event.events = EPOLLIN | (write ? EPOLLOUT : 0u);
        event.data.u64 = state.link->Serial();
        if (::epoll_ctl(epollFd, operation, state.link->Fd(), &event) != 0)
            state.link->MarkClosing(std::string("cannot watch the socket: ") + std::strerror(errno));
        state.link->watchingWrite = write;
    }

    void Step(int waitMs) {
        epoll_event events[kMaxEvents];
        if (!pending.closing.empty() || !pending.writing.empty()) waitMs = 0;
        const int ready = ::epoll_wait(epollFd, events, kMaxEvents, waitMs);
        const std::int64_t now = clock();
        std::vector<std::string> payloads;
        for (int i = 0; i < ready; ++i) {
            const std::uint64_t serial = events[i].data.u64;
            if (serial == kListenTag) {
                AcceptAll(now);
                continue;
            }
            auto it = links.find(serial);
            if (it == links.end() || it->second.link->Closing()) continue;
            RoomLink& link = *it->second.link;
            if (events[i].events & EPOLLOUT) {
                link.WriteListed(true);
                pending.writing.push_back(serial);
            }
            if ((events[i].events & (EPOLLIN | EPOLLHUP | EPOLLERR)) == 0) continue;
            payloads.clear();
            link.Read(payloads, now);
            for (const std::string& payload : payloads) {
                if (!LinkOf(serial)) break;
                Receive(serial, payload, now);
            }
        }
        TakeAnswers(now);
        if (timersDirty || now >= nextTimerScan || now < lastTimerScan) {
            lastTimerScan = now;
            timersDirty = false;
            nextTimerScan = CheckTimers(now);
        }
        CloseMarked();
        FlushPending();
        CloseMarked();
    }

    // Writes the queues of the links that queued frames this step (or whose sockets took bytes again); a queue the
    // socket does not take whole is watched for room to write.
    void FlushPending() {
        std::vector<std::uint64_t> writing;
        writing.swap(pending.writing);
        // The sockets are written side by side, each by one thread (a link the loop listed twice, for a frame and
        // for room to write, is written once); what follows from each write is the loop's again.
        std::sort(writing.begin(), writing.end());
        writing.erase(std::unique(writing.begin(), writing.end()), writing.end());
        std::vector<LinkState*> states;
        flushing.clear();
        for (std::uint64_t serial : writing) {
            auto it = links.find(serial);
            if (it == links.end() || it->second.link->Closing()) continue;
            states.push_back(&it->second);
            flushing.push_back(it->second.link.get());
        }
        flushPool.Flush(flushing, flushErrors);
        for (std::size_t i = 0; i < states.size(); ++i) {
            LinkState& state = *states[i];
            if (flushErrors[i] != 0) {
                state.link->MarkClosing(std::string("send failed: ") + std::strerror(flushErrors[i]));
                continue;
            }
            const bool waiting = state.link->WantsWrite();
            // A link watched for room to write is listed again when the socket has room.
            state.link->WriteListed(waiting);
            if (waiting != state.link->watchingWrite) Watch(state, EPOLL_CTL_MOD, waiting);
        }
    }

    void CloseMarked() {
        // In serial order, as a scan of the links would close them.
        std::vector<std::uint64_t> closing;
        closing.swap(pending.closing);
        std::sort(closing.begin(), closing.end());
        for (std::uint64_t serial : closing) {
            auto it = links.find(serial);
            if (it == links.end()) continue;
            LinkState& state = it->second;
            eng::log::Info("room: closed the link of {}: {}", eng::log::Outside(state.netId, 80),
                           state.link->CloseReason());
            if (state.final) {
                if (auto held = accounts.find(state.netId); held != accounts.end() && held->second == serial)
                    accounts.erase(held);
            }
            Entered(state);
            const std::string roomId = state.roomId;
            const std::string netId = state.netId;
            state.link->Flush(); // what is queued (a "JoinErr") goes out when the socket takes it
            ::epoll_ctl(epollFd, EPOLL_CTL_DEL, state.link->Fd(), nullptr);
            links.erase(it);
            linkCount = links.size();
            if (!roomId.empty()) Leave(roomId, netId);
        }
    }

    // Runs the time checks that are due; answers the earliest time one of them can be due next.
    std::int64_t CheckTimers(std::int64_t now) {
        const std::int64_t idleMs = static_cast<std::int64_t>(settings.idleSeconds) * 1000;
        std::int64_t next = std::numeric_limits<std::int64_t>::max();
        for (auto& [serial, state] : links) {
            if (state.link->Closing()) continue;
            if (idleMs > 0 && now - state.link->LastReceived() > idleMs) {
                state.link->MarkClosing("silent for more than " + std::to_string(settings.idleSeconds) + " s");
                continue;
            }
            if (state.checking && now >= state.checkDeadline) {
                state.link->MarkClosing("the game server did not answer the member check within " +
                                        std::to_string(settings.memberCheckSeconds) + " s");
                continue;
            }
            const bool entering = !state.final && !state.checking;
            if (entering && now >= state.enterDeadline) {
                state.link->MarkClosing("no room created or joined within " + std::to_string(settings.enterSeconds) +
                                        " s");
                continue;
            }
            if (idleMs > 0) next = std::min(next, state.link->LastReceived() + idleMs + 1);
            if (state.checking) next = std::min(next, state.checkDeadline);
            if (entering) next = std::min(next, state.enterDeadline);
        }
        std::vector<std::string> starting;
        std::vector<std::string> fights;
        for (auto& [id, room] : rooms) {
            if (room.phase == Room::Phase::Starting && now >= room.startDeadline) starting.push_back(id);
            if (now >= room.nextReport) Report(room, now);
            if (room.phase == Room::Phase::Starting) next = std::min(next, room.startDeadline);
            next = std::min(next, room.nextReport);
            if (room.phase == Room::Phase::Battle) fights.push_back(id);
        }
        for (const std::string& id : starting)
            if (auto it = rooms.find(id); it != rooms.end()) StartBattle(it->second, now);
        for (const std::string& id : fights)
            if (auto it = rooms.find(id); it != rooms.end())
                next = std::min(next, it->second.rules->Tick(it->second, now));
        // A start may have set deadlines of its own.
        if (!starting.empty()) timersDirty = true;
        return next;
    }

    void TakeAnswers(std::int64_t now) {
        std::vector<CheckResult> checks;
        std::vector<AIResult> ais;
        std::vector<EndResult> ends;
        {
            std::lock_guard lock(answersMutex);
            checks.swap(checkAnswers);
            ais.swap(aiAnswers);
            ends.swap(endAnswers);
        }
        for (auto& result : checks)
            Checked(result.link, std::move(result.answer), now);
        for (auto& result : ais)
            AIArrived(result, now);
        for (auto& result : ends)
            if (auto it = rooms.find(result.roomId); it != rooms.end())
                Ended(it->second, result.aid, result.answer, now);
    }

    // ---- receiving ----

    void Receive(std::uint64_t serial, const std::string& payload, std::int64_t now) {
        bool tooDeep = false;
        ordered_json message = eng::reflect::JsonDepth::Parse(payload, &tooDeep);
        if (tooDeep || message.is_discarded() || !message.is_object()) {
            Close(serial, tooDeep                  ? "a frame nested too deep"
                          : message.is_discarded() ? "a frame that is no JSON"
                                                   : "a frame that is no object");
            return;
        }
        ordered_json batch;
        if (auto it = message.find("#sd"); it != message.end()) {
            batch = std::move(*it);
            message.erase("#sd");
        }
        Handle(serial, std::move(message), now);
        if (!batch.is_array()) return;
        for (auto& element : batch) {
            if (!LinkOf(serial)) return;
            if (!element.is_object()) continue;
            element.erase("#sd");
            Handle(serial, std::move(element), now);
        }
    }

    void Handle(std::uint64_t serial, ordered_json message, std::int64_t now) {
        LinkState* state = LinkOf(serial);
        if (!state) return;
        switch (state->link->Count(now, settings.floodMessagesPerSecond, settings.floodStrikes)) {
        case RoomLink::Rate::Pass:
            break;
        case RoomLink::Rate::Throttle:
            return;
        case RoomLink::Rate::Close:
            state->link->MarkClosing("more than " + std::to_string(settings.floodMessagesPerSecond) +
                                     " messages a second (a flood)");
            return;
        }
        Dispatch(*state, message, now);
    }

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
        Next (Impl::*handle)(Incoming&);
    };

    // The kinds the server takes itself, in the order they are tried (a message may carry several). What no kind
    // ends: a link in its member check queues it, a battle relays it (RoomRelay decides what passes), and anything
    // else is left, logged.
    static const std::vector<MessageKind>& Kinds() {
        static const std::vector<MessageKind> kinds{
            {"HB", kAnyStage, &Impl::HeartBeat},
            {"Ping", kAnyStage, &Impl::Ping},
            {"Close", kAnyStage, &Impl::Closed},
            {"CreateR", kUnchecked, &Impl::Check},
            {"CreatePVER", kUnchecked, &Impl::Check},
            {"JoinR", kUnchecked, &Impl::Check},
            {"CreateR", kOutside | kInLobby | kInBattle | kAdrift, &Impl::EnterRoom},
            {"CreatePVER", kOutside | kInLobby | kInBattle | kAdrift, &Impl::EnterRoom},
            {"JoinR", kOutside | kInLobby | kInBattle | kAdrift, &Impl::EnterRoom},
            {"RRemove", kInLobby | kInBattle, &Impl::Removed},
            {"LLoaded", kInBattle, &Impl::Loaded},
            {"GReady", kInBattle, &Impl::Loaded},
            {"GOver", kInBattle, &Impl::GameOverSeen},
            {"Roles", kInLobby, &Impl::Roles},
            {"IsReady", kInLobby, &Impl::IsReady},
            {"AutoMatch", kInLobby, &Impl::AutoMatch},
            {"GetAI", kInLobby, &Impl::GetAI},
            {"StartR", kInLobby, &Impl::StartAsked},
            {"CanStartR", kInLobby, &Impl::StartAnswered},
        };
        return kinds;
    }

    Stage StageOf(const LinkState& state, Room*& room) {
        if (!state.final) return state.checking ? kChecking : kUnchecked;
        if (state.roomId.empty()) return kOutside;
        const auto found = rooms.find(state.roomId);
        if (found == rooms.end()) return kAdrift;
        if (found->second.phase == Room::Phase::Battle) {
            room = &found->second;
            return kInBattle;
        }
        if (!found->second.Find(state.netId)) return kAdrift;
        room = &found->second;
        return kInLobby;
    }

    void Dispatch(LinkState& state, ordered_json& message, std::int64_t now) {
        Incoming in{state, message, now};
        const Stage stage = StageOf(state, in.room);
        bool taken = false;
        for (const MessageKind& kind : Kinds()) {
            if (!(kind.stages & stage) || !message.contains(kind.key)) continue;
            taken = true;
            in.key = kind.key;
            if ((this->*kind.handle)(in) == Next::Done) return;
        }
        if (stage == kChecking) {
            if (state.queued.size() >= settings.pendingMessages)
                state.link->MarkClosing("too many messages before its member check ended");
            else
                state.queued.push_back(std::move(message));
        } else if (stage == kInBattle) {
            Relay(*in.room, state.netId, std::move(message), now);
        } else if (!taken) {
            eng::log::Debug("room: left a message of {}: no kind it may send now", eng::log::Outside(state.netId, 80));
        }
    }

    // The link's heartbeat; a component command that carries one goes on.
    Next HeartBeat(Incoming& in) {
        return in.message.contains("CI") && in.message.contains("ID") ? Next::More : Next::Done;
    }

    Next Ping(Incoming& in) {
        in.state.link->Send(ordered_json{{"Ping", in.message["Ping"]}}.dump());
        return Next::Done;
    }

    Next Closed(Incoming& in) {
        in.state.link->MarkClosing("the member closed");
        return Next::Done;
    }

    // A create or join before the account is confirmed starts the member check; nothing else is taken before it.
    Next Check(Incoming& in) {
        BeginCheck(in.state, std::move(in.message), in.now);
        return Next::Done;
    }

    // A confirmed link's create or join; one already in a room is left.
    Next EnterRoom(Incoming& in) {
        if (in.state.roomId.empty()) Enter(in.state, in.message, in.now);
        return Next::Done;
    }

    Next Removed(Incoming& in) {
        const std::string roomId = in.state.roomId;
        in.state.roomId.clear();
        Leave(roomId, in.state.netId);
        return Next::Done;
    }

    // The member loaded the level: the room's fight takes it when it is the key its start waits for.
    Next Loaded(Incoming& in) {
        if (in.room->rules->StartKey() != in.key) return Next::More;
        in.room->rules->Arrived(*in.room, in.state.netId, in.now);
        return Next::Done;
    }

    Next GameOverSeen(Incoming& in) {
        Over(*in.room, in.state.netId, in.now);
        return Next::Done;
    }

    // ---- members ----

    bool IsJoin(const ordered_json& message) const { return message.contains("JoinR"); }

    // Create and join refused before or after the member check: a join hears "JoinErr"; then the link closes.
    void Refuse(LinkState& state, const ordered_json& request, const std::string& why) {
        eng::log::Info("room: refused the {} of {}: {}", IsJoin(request) ? "join" : "create",
                       eng::log::Outside(state.netId, 80), why);
        if (IsJoin(request)) state.link->Send(ordered_json{{"JoinErr", why}}.dump());
        state.link->MarkClosing("refused: " + why);
    }

    void BeginCheck(LinkState& state, ordered_json request, std::int64_t now) {
        const auto vky = request.find("VKY");
        if (vky == request.end() || !vky->is_string() || vky->get_ref<const std::string&>() != settings.version)
            return Refuse(state, request, "the room-server version does not match");
        const std::string aid = TextOf(request, "AID");
        const auto data = request.find("Data");
        std::string session;
        if (data != request.end() && data->is_object())
            if (const ordered_json* held = RoomRelay::Field(*data, "Session", keys); held && held->is_string())
                session = held->get<std::string>();
        if (aid.empty() || aid.size() > kMaxIdBytes || aid.find('#') != std::string::npos)
            return Refuse(state, request, "no account id");
        if (data == request.end() || !data->is_object()) return Refuse(state, request, "no member record");
        if (session.empty() || session.size() > 256) return Refuse(state, request, "no session");
        if (!gameServer) {
            eng::log::Error("room: no game server to check members with");
            state.link->MarkClosing("no game server to check the member with");
            return;
        }
        state.checking = true;
        state.checkDeadline = now + static_cast<std::int64_t>(settings.memberCheckSeconds) * 1000;
        timersDirty = true;
        state.session = session;
        state.request = std::move(request);
        const std::uint64_t serial = state.link->Serial();
        gameServer->CheckMember(aid, session, [this, serial](GameServerLink::CheckAnswer answer) {
            std::lock_guard lock(answersMutex);
            checkAnswers.push_back({serial, std::move(answer)});
        });
    }

    void Checked(std::uint64_t serial, GameServerLink::CheckAnswer answer, std::int64_t now) {
        LinkState* state = LinkOf(serial);
        if (!state || !state->checking) return;
        state->checking = false;
        ordered_json request = std::move(state->request);
        if (answer.outcome == GameServerLink::Check::Unreachable) {
            eng::log::Warning("room: the member check of {} failed: {}", eng::log::Outside(TextOf(request, "AID"), 80),
                              eng::log::Outside(answer.detail, 200));
            state->link->MarkClosing("the game server could not check the member: " + answer.detail);
            return;
        }
        if (answer.outcome == GameServerLink::Check::Refused)
            return Refuse(*state, request, "the session is not valid");
        const std::string aid = TextOf(request, "AID");
        // A second link of an account replaces the first: a phone that changed network comes back.
        if (auto held = accounts.find(aid); held != accounts.end() && held->second != serial) {
            const std::uint64_t old = held->second;
            accounts.erase(held);
            if (auto it = links.find(old); it != links.end()) {
                LinkState& previous = it->second;
                previous.link->MarkClosing("replaced by a new link of the account");
                const std::string roomId = previous.roomId;
                previous.roomId.clear();
                previous.final = false;
                if (!roomId.empty()) Leave(roomId, aid);
            }
        }
        state->final = true;
        Entered(*state);
        state->link->SetFrameLimit(RoomLink::MaxFrameBytes);
        state->roles = std::move(answer.roles);
        state->hpItems = answer.hpItems;
        state->netId = aid;
        accounts[aid] = serial;
        state->link->Send(ordered_json{{"NetID", aid}}.dump());
        Enter(*state, request, now);
        std::vector<ordered_json> queued = std::move(state->queued);
        state->queued.clear();
        for (auto& message : queued)
            if (LinkOf(serial)) Handle(serial, std::move(message), now);
    }

    // The member record as the others see it: the server's own flags, and never a session.
    ordered_json MemberRecord(const ordered_json& data, const std::string& aid, bool master) const {
        ordered_json record = data.is_object() ? data : ordered_json::object();
        EraseField(record, "Session", keys);
        RoomRelay::SetField(record, "AID", aid, keys);
        RoomRelay::SetField(record, "IsMaster", master, keys);
        RoomRelay::SetField(record, "IsReady", false, keys);
        RoomRelay::SetField(record, "IsAI", false, keys);
        return record;
    }

    static ordered_json RoomJson(const Room& room) {
        return {{"ID", room.id},   {"SceneID", room.scene},       {"BossID", room.bossId},
                {"FightValue", 0}, {"AutoMatch", room.autoMatch}, {"CanAI", true}};
    }

    void Enter(LinkState& state, const ordered_json& request, std::int64_t now) {
        const auto data = request.find("Data");
        const ordered_json memberData = data != request.end() ? *data : ordered_json::object();
        if (request.contains("JoinR")) return Join(state, TextOf(request, "JoinR"), memberData, now);
        const bool boss = request.contains("CreatePVER");
        const std::string scene = boss ? TextOf(request, "Scene") : TextOf(request, "CreateR");
        const auto row = scene.size() <= kMaxIdBytes ? Game::SceneStaticData::GetStaticData(scene) : nullptr;
        if (!row) return Refuse(state, request, "no such scene");
        Room room;
        room.id = "r" + std::to_string(++nextRoom);
        room.scene = scene;
        room.boss = boss;
        room.bossId = boss ? TextOf(request, "CreatePVER") : std::string();
        room.size = std::max(1, row->PlayerCount());
        if (auto flag = request.find("AutoMatch"); flag != request.end()) room.autoMatch = FlagOf(*flag);
        room.random.seed(seeds());
        const std::uint64_t rulesSeed = room.random();
        room.hp.Seed(room.random());
        room.rules = FightRules::For(*row, *this, rulesSeed);
        room.worldBoss = row->IsWorldBoss();
        Member member;
        member.aid = state.netId;
        member.link = state.link->Serial();
        member.record = MemberRecord(memberData, member.aid, true);
        member.session = state.session;
        member.roles = state.roles;
        member.hpItems = state.hpItems;
        room.master = member.aid;
        room.members.push_back(std::move(member));
        const std::string id = room.id;
        auto& placed = rooms.emplace(id, std::move(room)).first->second;
        timersDirty = true;
        roomCount = rooms.size();
        state.roomId = id;
        state.link->Send(ordered_json{{boss ? "CreatePVER" : "CreateR", RoomJson(placed)}}.dump());
        state.link->Send(ordered_json{{"Data", placed.members.front().record}}.dump());
        eng::log::Info("room: {} made room {} (scene {}, {} members)", eng::log::Outside(state.netId, 80), id,
                       eng::log::Outside(scene, 40), placed.size);
        Report(placed, now);
    }

    void Join(LinkState& state, const std::string& roomId, const ordered_json& data, std::int64_t now) {
        auto found = rooms.find(roomId);
        const ordered_json request{{"JoinR", roomId}};
        if (found == rooms.end()) return Refuse(state, request, "no such room");
        Room& room = found->second;
        if (room.phase != Room::Phase::Lobby) return Refuse(state, request, "the room has started");
        if (static_cast<int>(room.members.size()) >= room.size) return Refuse(state, request, "the room is full");
        Member member;
        member.aid = state.netId;
        member.link = state.link->Serial();
        member.record = MemberRecord(data, member.aid, false);
        member.session = state.session;
        member.roles = state.roles;
        member.hpItems = state.hpItems;
        state.roomId = room.id;
        state.link->Send(ordered_json{{"JoinR", RoomJson(room)}}.dump());
        for (const Member& other : room.members)
            state.link->Send(ordered_json{{"Data", other.record}}.dump());
        state.link->Send(ordered_json{{"Data", member.record}}.dump());
        SendRoom(room, ordered_json{{"Data", member.record}});
        room.members.push_back(std::move(member));
        Report(room, now);
    }

    // The member leaves the room (its own request, its link closed or replaced, or a "false" to the start).
    void Leave(const std::string& roomId, const std::string& aid) {
        auto found = rooms.find(roomId);
        if (found == rooms.end()) return;
        Room& room = found->second;
        Member* member = room.Find(aid);
        if (!member) return;
        const bool battle = room.phase == Room::Phase::Battle;
        const std::uint64_t link = member->link;
        if (battle && !room.outcome.decided && member->link) room.rules->Leaving(room, *member);
        std::vector<std::string> leaving{aid};
        for (const Member& other : room.members)
            if (other.aiOwner == aid) leaving.push_back(other.aid);
        std::erase_if(room.members, [&](const Member& m) {
            return std::find(leaving.begin(), leaving.end(), m.aid) != leaving.end();
        });
        if (LinkState* state = LinkOf(link)) {
            if (!battle) state->link->Send(ordered_json{{"RRemove", aid}}.dump());
            state->roomId.clear();
        }
        for (const std::string& gone : leaving)
            SendRoom(room, battle ? ordered_json{{"DisNetID", gone}} : ordered_json{{"RRemove", gone}});
        if (battle)
            for (auto it = room.objects.begin(); it != room.objects.end();) {
                if (it->second.owner == aid && !it->second.monster) {
                    room.hp.Remove(it->first);
                    it = room.objects.erase(it);
                } else {
                    ++it;
                }
            }
        const std::int64_t now = clock();
        if (room.Humans() == 0) {
            Report(room, now, true);
            rooms.erase(found);
            roomCount = rooms.size();
            return;
        }
        if (room.master == aid) {
            const auto next =
                std::find_if(room.members.begin(), room.members.end(), [](const Member& m) { return m.link; });
            room.master = next->aid;
            RoomRelay::SetField(next->record, "IsMaster", true, keys);
            for (auto& [id, object] : room.objects)
                if (object.owner == aid) object.owner = room.master; // the monsters pass to the new master
            SendRoom(room, ordered_json{{"Master", room.master}});
            if (!battle) SendRoom(room, ordered_json{{"Data", next->record}});
        }
        if (room.phase == Room::Phase::Starting && AllAnswered(room)) StartBattle(room, now);
        if (battle) {
            room.outcome.awaiting.erase(aid);
            if (room.rules->Left(room, aid, now)) return;
        }
        Report(room, now);
    }

    // ---- the lobby ----

    Next Roles(Incoming& in) {
        const ordered_json& roles = in.message["Roles"];
        if (!roles.is_array() || roles.size() > 16) return Next::Done;
        Member& member = *in.room->Find(in.state.netId);
        ordered_json ids = ordered_json::array();
        for (const auto& role : roles)
            ids.push_back(role.is_string() ? role.get<std::string>() : role.dump());
        RoomRelay::SetField(member.record, "RoleIDs", ids, keys);
        SendRoom(*in.room, ordered_json{{"Roles", ids}, {"ID", member.aid}}, member.aid);
        return Next::More;
    }

    Next IsReady(Incoming& in) {
        Member& member = *in.room->Find(in.state.netId);
        RoomRelay::SetField(member.record, "IsReady", true, keys);
        SendRoom(*in.room, ordered_json{{"Data", member.record}});
        return Next::More;
    }

    // The master's choice of matching others into the room.
    Next AutoMatch(Incoming& in) {
        Room& room = *in.room;
        if (room.master != in.state.netId) return Next::More;
        room.autoMatch = FlagOf(in.message["AutoMatch"]);
        SendRoom(room, ordered_json{{"AutoMatch", room.autoMatch}}, in.state.netId);
        Report(room, in.now);
        return Next::More;
    }

    // AI members for the room's free places, asked of the game server.
    Next GetAI(Incoming& in) {
        Room& room = *in.room;
        if (room.phase != Room::Phase::Lobby) return Next::More;
        const int free = room.size - static_cast<int>(room.members.size());
        if (free > 0 && gameServer) {
            const std::uint64_t serial = in.state.link->Serial();
            const std::string roomId = room.id;
            gameServer->AIAccounts(free, [this, serial, roomId](std::vector<GameServerLink::AIAccount> ais) {
                std::lock_guard lock(answersMutex);
                aiAnswers.push_back({serial, roomId, std::move(ais)});
            });
        } else {
            in.state.link->Send(ordered_json{{"AIData", {{"Datas", ordered_json::array()}}}}.dump());
        }
        return Next::More;
    }

    // The master starts the room with a level design: the others are asked, a room of one starts at once.
    Next StartAsked(Incoming& in) {
        Room& room = *in.room;
        const std::string& aid = in.state.netId;
        if (room.master != aid || room.phase != Room::Phase::Lobby) return Next::More;
        const ordered_json& start = in.message["StartR"];
        room.levelDesign = start.is_string() ? start.get<std::string>() : std::string();
        std::string why;
        room.design = DesignOf(room, why);
        if (!room.design) {
            EndUnstartable(room, why, in.now);
            return Next::Done;
        }
        room.pveRoomId = TextOf(in.message, "PVERID");
        for (Member& other : room.members)
            other.answered = other.aid == aid || !other.link;
        if (room.Humans() == 1) {
            StartBattle(room, in.now);
            return Next::Done;
        }
        room.phase = Room::Phase::Starting;
        room.startDeadline = in.now + static_cast<std::int64_t>(settings.startAnswerSeconds) * 1000;
        timersDirty = true;
        SendRoom(room, ordered_json{{"AskStartR", 1}}, aid);
        return Next::Done;
    }

    // A member's answer to the start: false leaves the room; the room starts once every member answered.
    Next StartAnswered(Incoming& in) {
        Room& room = *in.room;
        const std::string& aid = in.state.netId;
        if (room.phase != Room::Phase::Starting || room.master == aid) return Next::Done;
        if (!FlagOf(in.message["CanStartR"])) {
            in.state.roomId.clear();
            Leave(room.id, aid);
            return Next::Done;
        }
        room.Find(aid)->answered = true;
        if (AllAnswered(room)) StartBattle(room, in.now);
        return Next::Done;
    }

    static bool AllAnswered(const Room& room) {
        return std::all_of(room.members.begin(), room.members.end(), [](const Member& m) { return m.answered; });
    }

    // The level design the master starts the room with, when it is one of the room's scene and can be read; none,
    // with the reason, otherwise. Every member loads it: its born spots bound the monsters, its final wave decides
    // the win.
    std::shared_ptr<const RoomFightEnd> DesignOf(const Room& room, std::string& why) {
        const auto row = Game::SceneStaticData::GetStaticData(room.scene);
        std::vector<std::string> named = row ? row->GetRandomLevelDesigns() : std::vector<std::string>();
        if (row && !row->LevelDesign.empty()) named.push_back(row->LevelDesign);
        if (!named.empty() && std::find(named.begin(), named.end(), room.levelDesign) == named.end()) {
            why = "the level design " + eng::log::Outside(room.levelDesign, 80) + " is not one of scene " + room.scene;
            return nullptr;
        }
        auto held = designs.find(room.levelDesign);
        if (held == designs.end()) {
            auto read = RoomFightEnd::Read(resources, room.levelDesign);
            held =
                designs
                    .emplace(room.levelDesign, read ? std::make_shared<const RoomFightEnd>(std::move(*read)) : nullptr)
                    .first;
        }
        if (!held->second) why = "the level design " + eng::log::Outside(room.levelDesign, 80) + " cannot be read";
        return held->second;
    }

    // A room whose start is refused ends at once: every member hears why (as a refused join, which a client shows)
    // and the room is gone.
    void EndUnstartable(Room& room, const std::string& why, std::int64_t now) {
        eng::log::Error("room: room {} cannot start: {}; the room ends", room.id, why);
        const ordered_json refusal{{"JoinErr", "the room cannot start: " + why}};
        for (const Member& member : room.members)
            if (LinkState* state = LinkOf(member.link)) {
                state->link->Send(refusal.dump());
                state->roomId.clear();
            }
        Report(room, now, true);
        rooms.erase(room.id);
        roomCount = rooms.size();
    }

    void StartBattle(Room& room, std::int64_t now) {
        if (room.phase == Room::Phase::Battle) return;
        room.phase = Room::Phase::Battle;
        SendRoom(room, ordered_json{{"StartR", room.levelDesign}, {"PVERID", room.pveRoomId}});
        eng::log::Info("room: room {} started with {} members", room.id, room.members.size());
        Report(room, now);
    }

    void AIArrived(AIResult& result, std::int64_t now) {
        LinkState* state = LinkOf(result.link);
        auto found = rooms.find(result.roomId);
        if (!state || found == rooms.end() || state->roomId != result.roomId) return;
        Room& room = found->second;
        ordered_json datas = ordered_json::array();
        std::vector<std::string> added;
        for (auto& ai : result.accounts) {
            if (room.phase != Room::Phase::Lobby || static_cast<int>(room.members.size()) >= room.size) break;
            auto account = ordered_json::parse(ai.account, nullptr, false);
            auto record = ordered_json::parse(ai.member, nullptr, false);
            if (!account.is_object() || !record.is_object()) continue;
            const ordered_json* id = RoomRelay::Field(record, "AID", keys);
            if (!id || !id->is_string() || room.Find(id->get<std::string>())) continue;
            Member member;
            member.aid = id->get<std::string>();
            member.aiOwner = state->netId;
            member.answered = true;
            EraseField(record, "Session", keys);
            RoomRelay::SetField(record, "IsAI", true, keys);
            RoomRelay::SetField(record, "IsMaster", false, keys);
            member.record = std::move(record);
            member.aiAccount = account;
            member.roles = ai.roles;
            datas.push_back(std::move(account));
            added.push_back(member.aid);
            room.members.push_back(std::move(member));
        }
        state->link->Send(ordered_json{{"AIData", {{"Datas", datas}}}}.dump());
        for (const std::string& aid : added)
            if (const Member* member = room.Find(aid)) SendRoom(room, ordered_json{{"Data", member->record}});
        Report(room, now);
    }

    // ---- the battle ----

    void Relay(Room& room, const std::string& sender, ordered_json message, std::int64_t now) {
        const RoomRelay::OwnerOf ownerOf = [&room](const std::string& id) -> const std::string* {
            const auto it = room.objects.find(id);
            return it == room.objects.end() ? nullptr : &it->second.owner;
        };
        const RoomRelay::Verdict verdict = RoomRelay::Filter(sender, message, ownerOf, keys);
        switch (verdict.kind) {
        case RoomRelay::Kind::Dropped:
            eng::log::Debug("room: dropped a message of {} in room {}: {}", eng::log::Outside(sender, 80), room.id,
                            verdict.reason);
            return;
        case RoomRelay::Kind::Spawn:
            if (!Spawned(room, sender, message, now)) return;
            break;
        case RoomRelay::Kind::Destroy: {
            const std::string id = message["DestoryID"].get<std::string>();
            room.objects.erase(id);
            room.hp.Remove(id);
            break;
        }
        case RoomRelay::Kind::Command:
            if (!Commanded(room, sender, message, now)) return;
            break;
        case RoomRelay::Kind::NewId:
        case RoomRelay::Kind::BattleMessage:
            break;
        }
        SendRoom(room, message, sender);
        if (verdict.echoToSender && (message.contains("PSk") || message.contains("HPIt")))
            if (const Member* member = room.Find(sender)) Send(member->link, RoomRelay::EchoOf(message));
        if (verdict.kind == RoomRelay::Kind::NewId) {
            Replay(room, sender);
            room.rules->FightersOut(room, sender, now);
        }
    }

    // The fighter record ("R1") of a spawn snapshot.
    static ordered_json* FighterRecord(ordered_json& spawn) {
        const auto serial = spawn.find("Serial");
        if (serial == spawn.end() || !serial->is_array() || serial->empty()) return nullptr;
        ordered_json& first = (*serial)[NetFighterComponents::Character];
        if (!first.is_object()) return nullptr;
        const auto r1 = first.find("R1");
        return r1 != first.end() && r1->is_object() ? &*r1 : nullptr;
    }

    // The status records of a spawn snapshot's status component ("Buffs").
    static ordered_json* StatusSnapshot(ordered_json& spawn) {
        const auto serial = spawn.find("Serial");
        if (serial == spawn.end() || !serial->is_array() ||
            serial->size() <= static_cast<std::size_t>(NetFighterComponents::Status))
            return nullptr;
        ordered_json& statuses = (*serial)[NetFighterComponents::Status];
        if (!statuses.is_object()) return nullptr;
        const auto list = statuses.find("Buffs");
        return list != statuses.end() && list->is_array() ? &*list : nullptr;
    }

    static void Refused(const Room& room, const std::string& sender, const std::string& what, const std::string& why) {
        eng::log::Info("room: refused {} of {} in room {}: {}", what, eng::log::Outside(sender, 80), room.id, why);
    }

    // A spawn announcement. A monster is the room master's to announce, only at a born spot of the room's level
    // design and no more of each than the design brings; the server rewrites it with its own data of that monster
    // (every copy then agrees). A player fighter counts for its member (an AI member's for the member that holds
    // it) and must be of one of that member's roles within what the game server knows of it. False when refused:
    // nothing is kept or relayed.
    bool Spawned(Room& room, const std::string& sender, ordered_json& message, std::int64_t now) {
        const std::string id = message["SpawnID"].get<std::string>();
        if (room.objects.contains(id)) return false; // a repeated announcement changes nothing
        NetObject object;
        object.owner = sender;
        ordered_json* fighter = FighterRecord(message);
        if (fighter) {
            const ordered_json* monster = RoomRelay::Field(*fighter, "IsMonster", keys);
            object.monster = monster && FlagOf(*monster);
            if (const ordered_json* name = RoomRelay::Field(*fighter, "Name", keys); name && name->is_string())
                object.name = name->get<std::string>();
            std::string why = object.monster ? BornMonster(room, sender, id, object, *fighter, message)
                                             : PlayerFighter(room, sender, id, object, *fighter, message, now);
            if (!why.empty()) {
                Refused(room, sender, "the announcement of " + eng::log::Outside(id, 80), why);
                return false;
            }
        }
        object.announcement = message;
        if (fighter && !object.monster) room.rules->FighterTaken(room, id, object.member, *fighter);
        room.objects.emplace(id, std::move(object));
        return true;
    }

    // A monster's announcement taken into the room, rewritten with the server's data of it; why it is refused, or
    // empty.
    std::string BornMonster(Room& room, const std::string& sender, const std::string& id, NetObject& object,
                            ordered_json& fighter, ordered_json& message) {
        if (sender != room.master) return "a monster from a member that is not the room master";
        if (!room.design) return "a monster in a room without a level design";
        const auto spot = room.design->spots.find(object.name);
        if (spot == room.design->spots.end())
            return "no born spot " + eng::log::Outside(object.name, 80) + " in the level design";
        const ordered_json* named = RoomRelay::Field(fighter, "CharID", keys);
        const std::string character = named && named->is_string() ? named->get<std::string>() : std::string();
        if (!spot->second.characters.contains(character))
            return "born spot " + eng::log::Outside(object.name, 80) + " brings no character " +
                   eng::log::Outside(character, 40);
        int& born = room.born[object.name + "\n" + character];
        if (born >= 1) return "born spot " + eng::log::Outside(object.name, 80) + " already brought its monster";
        auto data = std::make_shared<Game::CharacterData>();
        data->Init(character);
        // The world boss lives with the world boss's HP, which no room fight takes whole.
        if (room.worldBoss && spot->second.boss) {
            data->DirectSetDynamicMaxHP(Game::WorldBossInfo::sMaxHP);
            data->ResetAttribute();
        }
        data->ResetHP();
        if (!room.hp.Add(id, data)) return "a monster without HP";
        ++born;
        object.owner = room.master; // the monsters are the master's, whoever announced them
        object.character = character;
        object.ally = spot->second.ally;
        RoomRelay::ReplaceField(fighter, "Data", Game::JsonSerializer::SerializeToJson(*data), keys);
        RoomRelay::ReplaceField(fighter, "IsEnemy", spot->second.ally ? 0 : 1, keys);
        // A monster is born with no status of the master's saying.
        if (ordered_json* statuses = StatusSnapshot(message)) *statuses = ordered_json::array();
        return {};
    }

    // The member a player fighter counts for: its sender's, or an AI member's that the sender holds.
    std::string CountsFor(Room& room, const std::string& sender, const ordered_json& fighter) {
        if (const ordered_json* score = RoomRelay::Field(fighter, "ScoreID", keys); score && score->is_string()) {
            const Member* named = room.Find(score->get<std::string>());
            if (named && !named->link && (named->aiOwner == sender || sender == room.master)) return named->aid;
        }
        return sender;
    }

    // A player fighter's announcement taken into the room with its data bounded by what the game server knows of
    // its member; why it is refused, or empty.
    std::string PlayerFighter(Room& room, const std::string& sender, const std::string& id, NetObject& object,
                              ordered_json& fighter, ordered_json& message, std::int64_t now) {
        object.member = CountsFor(room, sender, fighter);
        const Member* member = room.Find(object.member);
        if (!member) return "a fighter of no member of the room";
        const ordered_json* data = RoomRelay::Field(fighter, "Data", keys);
        if (!data || !data->is_object()) return "a fighter without its data";
        std::shared_ptr<Game::CharacterData> character;
        try {
            character = Game::JsonSerializer::Deserialize<Game::CharacterData>(*data);
        } catch (const std::exception& e) {
            return std::string("fighter data that cannot be read: ") + e.what();
        }
        if (!character) return "fighter data that cannot be read";
        // What the tables say of the pet and the power-up is the tables', never a cached answer of the member's.
        character->_PowerSkillStatusID.reset();
        character->_PetNormalAttackSkillID.reset();
        character->_PetSkillStatusID.reset();
        character->ResetAttribute();
        if (std::string why = OverBounds(*member, *character); !why.empty()) return why;
        eng::log::Debug("room: took fighter {} of {}: role {} at level {}, fight value {} of the role's {}",
                        eng::log::Outside(id, 80), eng::log::Outside(object.member, 80), character->StaticID,
                        character->NowLevel(), character->FightValue(),
                        member->roles.at(character->StaticID).fightValue);
        if (!room.hp.Add(id, character)) return "a fighter without HP";
        const ordered_json* visible = RoomRelay::Field(fighter, "ChangeCharacterVisible", keys);
        object.visible = !visible || FlagOf(*visible);
        if (const ordered_json* statuses = StatusSnapshot(message))
            for (const ordered_json& record : *statuses)
                room.hp.AddStatus(id, record, now, keys);
        return {};
    }

    // Why a player fighter's data is past what the game server knows of its member's roles (its role, level and
    // fight value, every attribute the fight value weighs not below 0), or empty.
    static std::string OverBounds(const Member& member, const Game::CharacterData& fighter) {
        const auto role = member.roles.find(fighter.StaticID);
        if (role == member.roles.end())
            return "role " + eng::log::Outside(fighter.StaticID, 40) + " is none of the member's roles";
        if (fighter.NowLevel() > role->second.level)
            return "level " + std::to_string(fighter.NowLevel()) + " is above the role's " +
                   std::to_string(role->second.level);
        const Game::AttributeStaticData& a = *fighter.Attr->AttributeStaticData();
        for (const double value :
             {static_cast<double>(a.ATTACK), static_cast<double>(a.DEFENSE), static_cast<double>(a.MAX_HP),
              static_cast<double>(a.CRT_RATE), static_cast<double>(a.CRT_Value), static_cast<double>(a.CRT_DMG_Rate),
              static_cast<double>(a.CRT_DMG_Value), static_cast<double>(a.VAMPIRE),
              static_cast<double>(a.VAMPIRE_Value)})
            if (value < 0) return "an attribute below 0";
        const std::int64_t most =
            static_cast<std::int64_t>(role->second.fightValue) * kFightValueShare / 100 + kFightValueSlack;
        if (fighter.FightValue() > most)
            return "fight value " + std::to_string(fighter.FightValue()) + " is above the role's " +
                   std::to_string(role->second.fightValue);
        return {};
    }

    // Whether a reported hit is one the fight allows: never on oneself; between monsters only across the camps;
    // a monster and a player fighter only when the monster fights the players; between players' fighters only in
    // the king fight (one of them the king) and the one-against-one fight, never on one's own side or on a fighter
    // that is not in the fight. Why not, or empty.
    std::string HitRefusal(const Room& room, const std::string& target, const ordered_json& damage) const {
        const ordered_json* named = RoomRelay::Field(damage, "SourceNetID", keys);
        const std::string source = named && named->is_string() ? named->get<std::string>() : std::string();
        const auto from = room.objects.find(source);
        const auto to = room.objects.find(target);
        if (from == room.objects.end() || to == room.objects.end()) return "a hit by a fighter the room does not hold";
        if (source == target) return "a hit on its own source";
        const NetObject& a = from->second;
        const NetObject& b = to->second;
        if (a.monster && b.monster) return a.ally != b.ally ? std::string() : "a hit between monsters of one camp";
        if (a.monster || b.monster) return (a.monster ? a.ally : b.ally) ? "a hit between the players' camp" : "";
        return room.rules->PlayersHit(room, source, a, target, b);
    }

    // Whether the command carries anything besides its header.
    static bool HeaderOnly(const ordered_json& message) {
        return std::all_of(message.items().begin(), message.items().end(),
                           [](const auto& item) { return item.key() == "CI" || item.key() == "ID"; });
    }

    void SendHp(const Room& room, const std::string& to, const std::string& id) {
        const auto hp = room.hp.Of(id);
        const Member* member = room.Find(to);
        if (hp && member && member->link)
            Send(member->link, ordered_json{{"CI", NetFighterComponents::Skill}, {"ID", id}, {"HP", hp->hp}});
    }

    // A member's hit on an object, as the server decides it; one it does not take leaves the message.
    void Hit(Room& room, const std::string& sender, const std::string& id, NetObject& object, ordered_json& message,
             std::int64_t now) {
        ordered_json& damage = message["Da"];
        // Once the end is decided the HP stand still, and so does the damage count.
        if (room.outcome.decided) {
            message.erase("Da");
            return;
        }
        std::string why = HitRefusal(room, id, damage);
        const ordered_json* named = RoomRelay::Field(damage, "SourceNetID", keys);
        const std::string source = named && named->is_string() ? named->get<std::string>() : std::string();
        const auto from = room.objects.find(source);
        const bool fromSource = from != room.objects.end() && from->second.owner == sender;
        const auto before = room.hp.Of(id);
        RoomHpBook::Outcome outcome;
        if (why.empty()) {
            outcome = room.hp.ApplyHit(id, damage, sender, fromSource, now, keys);
            if (outcome.kind == RoomHpBook::Outcome::Kind::Refused) why = outcome.reason;
        }
        if (!why.empty()) {
            eng::log::Debug("room: dropped a hit of {} on {} in room {}: {}", eng::log::Outside(sender, 80),
                            eng::log::Outside(id, 80), room.id, why);
            message.erase("Da");
            // Its reporter's copy took no hit of the server's: it hears the HP the server keeps.
            SendHp(room, sender, id);
            return;
        }
        const auto after = room.hp.Of(id);
        if (outcome.kind == RoomHpBook::Outcome::Kind::Applied) {
            // The reporter never hears its own record again: what the server made of the hit reaches it on its own.
            SendHp(room, sender, id);
            if (outcome.vampire > 0) SendHp(room, sender, source);
            if (const Member* reporter = room.Find(sender); reporter && reporter->link)
                for (const ordered_json& record : room.hp.StatusRecords(id, outcome.added, now))
                    Send(reporter->link,
                         ordered_json{{"CI", NetFighterComponents::Status}, {"ID", id}, {"Buff", record}});
            // A status the target shrugged off: its owner shows the tip over it.
            if (const Member* owner = room.Find(object.owner); owner && owner->link)
                for (const std::string& status : outcome.resisted)
                    Send(owner->link,
                         ordered_json{{"CI", NetFighterComponents::Status}, {"ID", id}, {"Immunology", status}});
        }
        room.rules->Hit(room, sender, id, object, damage, before ? std::optional(before->hp) : std::nullopt,
                        after ? std::optional(after->hp) : std::nullopt, now);
    }

    // False when the command is not to be relayed.
    bool Commanded(Room& room, const std::string& sender, ordered_json& message, std::int64_t now) {
        const std::string id = message["ID"].get<std::string>();
        NetObject& object = room.objects.at(id);
        if (!Described(object, message)) {
            eng::log::Debug("room: dropped a description of {} that changes its kind", eng::log::Outside(id, 80));
            return false;
        }
        if (message.contains("D") || message.contains("P")) {
            ordered_json move = ordered_json::object();
            for (const char* key : {"P", "D", "R", "M"})
                if (auto it = message.find(key); it != message.end()) move[key] = *it;
            object.lastMove = std::move(move);
        }
        if (message.contains("Da")) {
            Hit(room, sender, id, object, message, now);
            if (rooms.find(room.id) == rooms.end()) return false;
        }
        // The owner's status on its own fighter: its damage and its defence read it from now on. A monster takes
        // only what helps it from the master; a status the server does not take goes to nobody.
        if (auto buff = message.find("Buff"); buff != message.end()) {
            const ordered_json* statusId = RoomRelay::Field(*buff, "StatusStaticID", keys);
            const auto row =
                statusId && statusId->is_string() ? Game::StatusStaticData::GetStaticData(*statusId) : nullptr;
            if (!row || (object.monster && !row->IsBuff) || !room.hp.AddStatus(id, *buff, now, keys)) {
                Refused(room, sender, "a status on " + eng::log::Outside(id, 80), "not a status it may carry");
                message.erase("Buff");
            }
        }
        // A team switch: the newly visible fighter is in the fight, the one it replaces out of it, and it is its
        // member's main fighter from now on.
        if (auto role = message.find("CRole"); role != message.end()) {
            object.visible = true;
            if (role->is_array() && !role->empty() && (*role)[0].is_string())
                if (auto previous = room.objects.find((*role)[0].get<std::string>());
                    previous != room.objects.end() && previous->first != id && previous->second.owner == object.owner)
                    previous->second.visible = false;
            room.rules->Switched(room, id);
        }
        // The HP item fills the fighter's HP (the clients' own rule when the item arrives), at most as often as its
        // member holds the item; every member hears the HP that results, so that all copies agree.
        if (message.contains("HPIt")) {
            Member* member = object.monster ? nullptr : room.Find(object.member);
            if (!member || member->hpItemsUsed >= member->hpItems || !room.hp.Refill(id)) {
                Refused(room, sender, "an HP item on " + eng::log::Outside(id, 80),
                        !member ? "no member's fighter"
                        : member->hpItemsUsed >= member->hpItems
                            ? "its member used the " + std::to_string(member->hpItems) + " it holds"
                            : "the fighter has fallen");
                message.erase("HPIt");
            } else {
                ++member->hpItemsUsed;
                SendRoom(room,
                         ordered_json{{"CI", NetFighterComponents::Skill}, {"ID", id}, {"HP", room.hp.Of(id)->hp}});
            }
        }
        return !HeaderOnly(message);
    }

    // A new description ("R1") of an object replaces the one its announcement carries, so that a member replayed
    // later gets the latest; one that would turn a player into a monster or back is refused. What the server
    // decided of the fighter (its data, the member it counts for, a monster's spot and camp) stays as announced.
    bool Described(NetObject& object, ordered_json& message) const {
        const auto r1 = message.find("R1");
        if (r1 == message.end()) return true;
        const ordered_json* monster = RoomRelay::Field(*r1, "IsMonster", keys);
        if ((monster && FlagOf(*monster)) != object.monster) return false;
        ordered_json& serial = object.announcement["Serial"];
        if (!serial.is_array()) serial = ordered_json::array();
        while (serial.size() <= static_cast<std::size_t>(NetFighterComponents::Character))
            serial.push_back(ordered_json::object());
        ordered_json& first = serial[NetFighterComponents::Character];
        if (!first.is_object()) first = ordered_json::object();
        const ordered_json announced = first.contains("R1") ? first["R1"] : ordered_json::object();
        for (const char* kept : {"Data", "CharID", "ScoreID", "IsEnemy", "Name"}) {
            if (!object.monster && std::string_view(kept) == "Name") continue;
            const ordered_json* value = RoomRelay::Field(announced, kept, keys);
            if (!value) {
                EraseField(*r1, kept, keys);
                continue;
            }
            const ordered_json held = *value;
            EraseField(*r1, kept, keys);
            // Under the key the announcement held it by.
            if (const auto shortKey = keys.ShortOf(kept);
                !shortKey.empty() && announced.contains(std::string(shortKey)))
                (*r1)[std::string(shortKey)] = held;
            else
                (*r1)[kept] = held;
        }
        if (const ordered_json* visible = RoomRelay::Field(*r1, "ChangeCharacterVisible", keys))
            object.visible = FlagOf(*visible);
        first["R1"] = *r1;
        return true;
    }

    // A member that sent "NewID" after the others gets every live object's announcement once, where it stands now
    // and with its HP now.
    void Replay(Room& room, const std::string& member) {
        const Member* target = room.Find(member);
        if (!target) return;
        for (auto& [id, object] : room.objects) {
            if (object.owner == member || object.replayedTo.contains(member)) continue;
            object.replayedTo.insert(member);
            ordered_json announcement = object.announcement;
            ordered_json& serial = announcement["Serial"];
            if (!serial.is_array()) serial = ordered_json::array();
            while (serial.size() < static_cast<std::size_t>(NetFighterComponents::Count))
                serial.push_back(ordered_json::object());
            if (object.lastMove.is_object() && !object.lastMove.empty()) {
                ordered_json move = object.lastMove;
                move["IP"] = true;
                serial[NetFighterComponents::Move] = std::move(move);
            }
            if (const auto hp = room.hp.Of(id)) {
                if (!serial[NetFighterComponents::Skill].is_object())
                    serial[NetFighterComponents::Skill] = ordered_json::object();
                serial[NetFighterComponents::Skill]["HP"] = hp->hp;
                // And the statuses it carries now.
                if (!serial[NetFighterComponents::Status].is_object())
                    serial[NetFighterComponents::Status] = ordered_json::object();
                const auto data = room.hp.DataOf(id);
                std::vector<std::string> held;
                if (data)
                    for (const auto& [stack, status] : data->StatusMap)
                        if (status) held.push_back(status->StatusStaticID);
                ordered_json records = ordered_json::array();
                for (ordered_json& record : room.hp.StatusRecords(id, held, clock()))
                    records.push_back(std::move(record));
                serial[NetFighterComponents::Status]["Buffs"] = std::move(records);
            }
            Send(target->link, announcement);
        }
    }

    // ---- the end of a fight ----

    // Each linked member's end-of-fight request: its id, its own session, the scene, its account and roles, and
    // what `fill` adds for the kind of fight.
    void RequestEnds(Room& room, GameServerLink::Fight kind, std::int64_t now, const Fill& fill) override {
        room.outcome.decided = true;
        room.outcome.replyDeadline = now + static_cast<std::int64_t>(settings.endReplySeconds) * 1000;
        timersDirty = true;
        std::vector<std::pair<std::string, std::string>> requests;
        for (const Member& member : room.members) {
            if (!member.link) continue;
            room.outcome.awaiting.insert(member.aid);
            ordered_json body = EndBody(room, member);
            fill(member, body);
            requests.emplace_back(member.aid, body.dump());
        }
        for (auto& [aid, body] : requests) {
            if (!gameServer) {
                Ended(room, aid, {false, {}, "RoomError"}, now);
                continue;
            }
            SendEnd(room, kind, aid, body);
        }
    }

    void RequestLeaverEnd(Room& room, GameServerLink::Fight kind, const Member& member, const Fill& fill) override {
        if (!gameServer) return;
        ordered_json body = EndBody(room, member);
        fill(member, body);
        SendEnd(room, kind, member.aid, body.dump());
    }

    void TimersChanged() override { timersDirty = true; }
    const RoomSettings& Settings() const override { return settings; }
    const RoomKeyTable& Keys() const override { return keys; }
    std::int64_t Now() const override { return clock(); }

    // What every end-of-fight request of a member carries, with its own session.
    ordered_json EndBody(const Room& room, const Member& member) const {
        ordered_json roles = ordered_json::array();
        if (const ordered_json* ids = RoomRelay::Field(member.record, "RoleIDs", keys); ids && ids->is_array())
            roles = *ids;
        return ordered_json{{"AID", member.aid},   {"Session", member.session},        {"RoomID", room.id},
                            {"Scene", room.scene}, {"Account", {{"_id", member.aid}}}, {"Roles", roles}};
    }

    void SendEnd(const Room& room, GameServerLink::Fight kind, const std::string& aid, const std::string& body) {
        gameServer->EndFight(kind, body, [this, roomId = room.id, aid](GameServerLink::EndAnswer answer) {
            std::lock_guard lock(answersMutex);
            endAnswers.push_back({roomId, aid, std::move(answer)});
        });
    }

    // The game server's reply for a member (or its time-out) becomes that member's result: "GameOver" with it
    // (co-operative), the king result ("RealScore"), or the one-against-one result ("IsWin").
    void Ended(Room& room, const std::string& aid, const GameServerLink::EndAnswer& answer, std::int64_t now) {
        if (!room.outcome.awaiting.erase(aid)) return;
        ordered_json reply;
        if (answer.ok) reply = ordered_json::parse(answer.result, nullptr, false);
        const std::string error = answer.ok ? std::string() : answer.error;
        const ordered_json result = room.rules->Result(room, aid, error, std::move(reply));
        if (const Member* member = room.Find(aid)) Send(member->link, result);
        if (room.outcome.awaiting.empty()) {
            room.outcome.overDeadline = now + static_cast<std::int64_t>(settings.overWaitSeconds) * 1000;
            timersDirty = true;
        }
    }

    void Over(Room& room, const std::string& aid, std::int64_t now) {
        if (!room.outcome.decided) return;
        room.outcome.over.insert(aid);
        ClosedAfterOver(room, now);
    }

    // Once decided: closes the room when no reply is awaited and every member still in it sent "GOver".
    bool ClosedAfterOver(Room& room, std::int64_t now) override {
        if (!room.outcome.decided || !room.outcome.awaiting.empty()) return false;
        for (const Member& member : room.members)
            if (member.link && !room.outcome.over.contains(member.aid)) return false;
        CloseRoom(room, now);
        return true;
    }

    void CloseRoom(Room& room, std::int64_t now) {
        eng::log::Info("room: room {} closed after its fight", room.id);
        for (const Member& member : room.members)
            if (LinkState* state = LinkOf(member.link)) state->roomId.clear();
        Report(room, now, true);
        rooms.erase(room.id);
        roomCount = rooms.size();
    }

    // The waits of a decided fight: the game server's replies, then the members' "GOver".
    std::int64_t OutcomeTimers(Room& room, std::int64_t now) override {
        const std::int64_t never = std::numeric_limits<std::int64_t>::max();
        if (!room.outcome.awaiting.empty()) {
            if (now < room.outcome.replyDeadline) return room.outcome.replyDeadline;
            const std::vector<std::string> late(room.outcome.awaiting.begin(), room.outcome.awaiting.end());
            for (const std::string& aid : late)
                Ended(room, aid, {false, {}, "Timeout"}, now);
        }
        if (now < room.outcome.overDeadline) return room.outcome.overDeadline;
        CloseRoom(room, now);
        return never;
    }

    // ---- reports ----

    void Report(Room& room, std::int64_t now, bool removed = false) {
        room.nextReport = now + static_cast<std::int64_t>(settings.reportExpirySeconds) * 500;
        if (!gameServer) return;
        ordered_json members = ordered_json::array();
        for (const Member& member : room.members)
            members.push_back({{"AID", member.aid}, {"IsAI", member.link == 0}});
        const char* phase = room.phase == Room::Phase::Battle     ? "Battle"
                            : room.phase == Room::Phase::Starting ? "Starting"
                                                                  : "Lobby";
        ordered_json report{{"Room",
                             {{"ID", room.id},
                              {"SceneID", room.scene},
                              {"Size", room.size},
                              {"Phase", phase},
                              {"Master", room.master},
                              {"Members", members}}},
                            {"Removed", removed},
                            {"ExpirySeconds", settings.reportExpirySeconds}};
        gameServer->ReportRoom(report.dump());
    }
};

RoomServer::RoomServer(RoomServerOptions options) : impl_(std::make_unique<Impl>(std::move(options))) {}

RoomServer::~RoomServer() {
    Stop();
    // The game server's answers land in this server's queue: its link goes (and waits for a request in progress)
    // while that queue still exists.
    impl_->gameServer.reset();
}

bool RoomServer::Start() {
    Impl& s = *impl_;
    if (s.running) return false;
    if (!s.Listen()) return false;
    s.running = true;
    s.stopping = false;
    eng::log::Info("room: serving {}:{} (version {})", s.options.host, s.port.load(), s.settings.version);
    if (!s.options.stepped)
        s.thread = std::thread([&s] {
            while (!s.stopping)
                s.Step(5);
        });
    return true;
}

void RoomServer::Stop() {
    Impl& s = *impl_;
    if (!s.running) return;
    s.stopping = true;
    if (s.thread.joinable()) s.thread.join();
    for (auto& [serial, state] : s.links)
        state.link->Flush();
    s.links.clear();
    s.accounts.clear();
    s.rooms.clear();
    s.linkCount = 0;
    s.roomCount = 0;
    if (s.listenFd >= 0) ::close(s.listenFd);
    s.listenFd = -1;
    if (s.epollFd >= 0) ::close(s.epollFd);
    s.epollFd = -1;
    s.pending = {};
    s.running = false;
    eng::log::Info("room: stopped");
}

bool RoomServer::Running() const {
    return impl_->running;
}

int RoomServer::Port() const {
    return impl_->port;
}

std::string RoomServer::Address() const {
    return impl_->options.host + ":" + std::to_string(impl_->port.load());
}

void RoomServer::Poll(int waitMs) {
    if (impl_->running && impl_->options.stepped) impl_->Step(waitMs);
}

std::size_t RoomServer::LinkCount() const {
    return impl_->linkCount;
}

std::size_t RoomServer::RoomCount() const {
    return impl_->roomCount;
}

std::uint64_t RoomServer::RelayedCount() const {
    return impl_->relayed;
}

} // namespace room
