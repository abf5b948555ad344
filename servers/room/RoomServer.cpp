#include "room/RoomServer.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "room/RoomServerImpl.h"

namespace room {

namespace {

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

} // namespace

RoomServer::Impl::Impl(RoomServerOptions o)
    : options(std::move(o)), settings(options.settings), seeds(options.seed), flushPool(FlushThreads(options)) {
    clock = options.clock ? options.clock : std::function<std::int64_t()>(SteadyMs);
    gameServer = options.gameServer;
    if (!gameServer && !options.gameServerAddress.empty())
        gameServer = std::make_shared<HttpGameServerLink>(options.gameServerAddress, settings.roomServerKey);
    resources = options.resourcesFolder.empty() ? eng::Folders::Resources() : options.resourcesFolder;
    keys.Load(resources);
}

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
