#include "room/RoomServer.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <thread>

#include "room/RoomServerImpl.h"
#include "room/RoomTables.h"

namespace room {

namespace {

// As many loops as cores, at most eight; one when stepped (the caller's thread runs it).
int ShardsOf(const RoomServerOptions& options) {
    if (options.stepped) return 1;
    if (options.shards > 0) return options.shards;
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 8);
}

// With one loop, a quarter of the cores, at most three: the loop thread itself writes a share too. Several loops
// write side by side already.
int FlushThreads(const RoomServerOptions& options, int shards) {
    if (options.flushThreads >= 0) return options.flushThreads;
    if (options.stepped || shards > 1) return 0;
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency()) / 4, 0, 3);
}

// A stepped server's clock stands still between the test's moves: it writes every turn unless told otherwise.
int FlushInterval(const RoomServerOptions& options) {
    if (options.flushIntervalMs >= 0) return options.flushIntervalMs;
    return options.stepped ? 0 : RoomServerOptions::kDefaultFlushIntervalMs;
}

std::int64_t SteadyMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

RoomServer::Impl::Impl(RoomServerOptions o) : options(std::move(o)) {
    clock = options.clock ? options.clock : std::function<std::int64_t()>(SteadyMs);
    gameServer = options.gameServer;
    if (!gameServer && !options.gameServerAddress.empty())
        gameServer = std::make_shared<HttpGameServerLink>(options.gameServerAddress, options.settings.roomServerKey);
    resources = options.resourcesFolder.empty() ? eng::Folders::Resources() : options.resourcesFolder;
    keys.Load(resources);
    const int count = ShardsOf(options);
    for (int i = 0; i < count; ++i)
        shards.push_back(std::make_unique<RoomShard>(*this, i, FlushThreads(options, count), FlushInterval(options)));
}

int RoomServer::Impl::ShardOfRoom(const std::string& roomId) {
    std::lock_guard lock(directoryMutex);
    const auto found = roomShards.find(roomId);
    return found == roomShards.end() ? -1 : found->second;
}

RoomServer::RoomServer(RoomServerOptions options) : impl_(std::make_unique<Impl>(std::move(options))) {}

RoomServer::~RoomServer() {
    Stop();
    // The game server's answers land in the shards' queues: its link goes (and waits for a request in progress)
    // while those queues still exist.
    impl_->gameServer.reset();
}

bool RoomServer::Start() {
    Impl& s = *impl_;
    if (s.running) return false;
    for (auto& shard : s.shards)
        if (!shard->Open()) {
            for (auto& opened : s.shards)
                opened->Clear();
            return false;
        }
    // The rows' own caches are filled before any loop reads them: the loops then only read the tables, side by
    // side.
    RoomTables::FillCaches();
    s.running = true;
    s.stopping = false;
    eng::log::Info("room: serving {}:{} on {} loops (version {})", s.options.host, s.port.load(), s.shards.size(),
                   s.options.settings.version);
    if (!s.options.stepped)
        for (auto& owned : s.shards) {
            RoomShard* shard = owned.get();
            shard->thread = std::thread([&s, shard] {
                while (!s.stopping) {
                    // A fault of one step is logged and the loop goes on; the other loops never see it.
                    try {
                        shard->Step(5);
                    } catch (const std::exception& e) {
                        eng::log::Error("room: loop {} failed a step: {}", shard->index, e.what());
                    }
                }
            });
        }
    return true;
}

void RoomServer::Stop() {
    Impl& s = *impl_;
    if (!s.running) return;
    s.stopping = true;
    for (auto& shard : s.shards)
        if (shard->thread.joinable()) shard->thread.join();
    for (auto& shard : s.shards)
        shard->Clear();
    {
        std::lock_guard lock(s.directoryMutex);
        s.accounts.clear();
        s.roomShards.clear();
    }
    s.pendingLinks = 0;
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
    if (impl_->running && impl_->options.stepped) impl_->shards.front()->Step(waitMs);
}

std::size_t RoomServer::LinkCount() const {
    std::size_t count = 0;
    for (const auto& shard : impl_->shards)
        count += shard->linkCount;
    return count;
}

std::size_t RoomServer::RoomCount() const {
    std::size_t count = 0;
    for (const auto& shard : impl_->shards)
        count += shard->roomCount;
    return count;
}

std::uint64_t RoomServer::RelayedCount() const {
    std::uint64_t count = 0;
    for (const auto& shard : impl_->shards)
        count += shard->relayed;
    return count;
}

std::uint64_t RoomServer::WriteCount() const {
    std::uint64_t count = 0;
    for (const auto& shard : impl_->shards)
        count += shard->writes;
    return count;
}

std::vector<std::size_t> RoomServer::ShardLinkCounts() const {
    std::vector<std::size_t> counts;
    for (const auto& shard : impl_->shards)
        counts.push_back(shard->linkCount);
    return counts;
}

std::vector<std::size_t> RoomServer::ShardRoomCounts() const {
    std::vector<std::size_t> counts;
    for (const auto& shard : impl_->shards)
        counts.push_back(shard->roomCount);
    return counts;
}

} // namespace room
