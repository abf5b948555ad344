#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "room/RoomSettings.h"

namespace room {

class GameServerLink;
struct RoomShard;

struct RoomServerOptions {
    // Loopback by default; "0.0.0.0" serves every address.
    std::string host = "127.0.0.1";
    // 0 picks a free port (Port() reports it).
    int port = 0;
    RoomSettings settings;
    // Where the short-key table and the scene table's player counts come from; empty: the engine's resources.
    std::string resourcesFolder;
    // The game server ("host:port") the member checks, AI accounts and room reports go to, unless `gameServer`
    // is given.
    std::string gameServerAddress;
    std::shared_ptr<GameServerLink> gameServer;
    // Seeds the room server's own draws (each room gets its own generator from it); never the client's.
    std::uint64_t seed = 1;
    // Stepped: no thread of its own; the caller runs the loop with Poll on its thread, on `clock`.
    bool stepped = false;
    std::function<std::int64_t()> clock; // milliseconds; empty: the steady clock
    // Loop threads, each with its own links and rooms; 0: the machine's cores, at most 8. A stepped server runs
    // one, on the caller's thread.
    int shards = 0;
    // Threads besides each loop's that write a busy step's queued frames; negative: with one loop, a share of the
    // machine's cores, none with more loops (they write side by side already) or when stepped (so that a stepped
    // test runs on its own thread alone).
    int flushThreads = -1;
    // The least time between two writes of one link's queue (milliseconds of `clock`): what a turn queues for a link
    // written less than this long ago waits until the interval has passed, so that a busy link's deliveries go out
    // together in few sends at the cost of at most this much latency. Negative: kDefaultFlushIntervalMs, none when
    // stepped (a stepped test's clock stands still between its moves); 0: every loop turn writes what it queued.
    // The default is 0: measured beside 5 ms, an interval saved no CPU a delivery and lengthened a quiet server's
    // round trip by up to the interval (servers/room/README.md).
    int flushIntervalMs = -1;
    static constexpr int kDefaultFlushIntervalMs = 0;
};

// The room server: members connect over framed JSON links, create and join rooms (the lobby), start them and
// relay the battle among the members with the server's own HP bookkeeping. The links and rooms are spread over a
// few loop threads (shards); a room and its members' links are one loop's, which never blocks on a send. Start
// and Stop from one thread.
class RoomServer {
public:
    explicit RoomServer(RoomServerOptions options);
    ~RoomServer();
    RoomServer(const RoomServer&) = delete;
    RoomServer& operator=(const RoomServer&) = delete;

    // Binds and (unless stepped) starts the loop thread; false (logged) when the port cannot be bound.
    bool Start();
    void Stop();
    bool Running() const;
    int Port() const;
    std::string Address() const; // "host:port"

    // Stepped mode: one pass of the loop (accept, read, handle, time-outs, write), waiting at most waitMs for
    // the sockets.
    void Poll(int waitMs = 0);

    // Counts, for tests and the bench (read from any thread).
    std::size_t LinkCount() const;
    std::size_t RoomCount() const;
    std::uint64_t RelayedCount() const;
    // The writes of links' queues so far (one a link each time the loop writes what it queued).
    std::uint64_t WriteCount() const;
    // Each loop's links and rooms (a link on its way to another loop is in neither).
    std::vector<std::size_t> ShardLinkCounts() const;
    std::vector<std::size_t> ShardRoomCounts() const;

private:
    friend struct RoomShard; // each loop reads what the loops share
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace room
