#include "devserver/DevServer.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <fmt/format.h>
#include <netinet/in.h>
#include <netinet/tcp.h>

#include <atomic>
#include <chrono>
#include <ctime>
#include <deque>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <thread>

#include "devserver/AIPVPHandler.h"
#include "devserver/AbyssHandler.h"
#include "devserver/AccountHandler.h"
#include "devserver/AccountRemovalHandler.h"
#include "devserver/ActivityHandler.h"
#include "devserver/AnalysisHandler.h"
#include "devserver/BannerHandler.h"
#include "devserver/BattlePassHandler.h"
#include "devserver/CarnivalHandler.h"
#include "devserver/ChatHandler.h"
#include "devserver/DevClock.h"
#include "devserver/DevEventStore.h"
#include "devserver/DevHandlers.h"
#include "devserver/DevKeyTable.h"
#include "devserver/DevReader.h"
#include "devserver/DevRouteTable.h"
#include "devserver/DevStore.h"
#include "devserver/EquipHandler.h"
#include "devserver/ExpeditionHandler.h"
#include "devserver/ExtraDropCountHandler.h"
#include "devserver/FBInviteHandler.h"
#include "devserver/FBShareHandler.h"
#include "devserver/FriendFightHelpHandler.h"
#include "devserver/FriendHandler.h"
#include "devserver/GemHandler.h"
#include "devserver/GmHandler.h"
#include "devserver/GuildActivityQuestHandler.h"
#include "devserver/GuildActivitySkillHandler.h"
#include "devserver/GuildBossHandler.h"
#include "devserver/GuildHandler.h"
#include "devserver/GuildQuestHandler.h"
#include "devserver/GuildWarHandler.h"
#include "devserver/ItemExchangeHandler.h"
#include "devserver/ItemHandler.h"
#include "devserver/ItemRewardHandler.h"
#include "devserver/LittleMaryHandler.h"
#include "devserver/LuckyCatHandler.h"
#include "devserver/MailHandler.h"
#include "devserver/MatchRoomHandler.h"
#include "devserver/MonthCardHandler.h"
#include "devserver/NewStoreHandler.h"
#include "devserver/OnlineRewardHandler.h"
#include "devserver/PVEHandler.h"
#include "devserver/PetHandler.h"
#include "devserver/PetQuestHandler.h"
#include "devserver/PetSendEnergyHandler.h"
#include "devserver/PortalStub.h"
#include "devserver/PushNotificationHandler.h"
#include "devserver/QuestHandler.h"
#include "devserver/RankingHandler.h"
#include "devserver/RemindEventHandler.h"
#include "devserver/RoleHandler.h"
#include "devserver/RoomServerHandler.h"
#include "devserver/RuneHandler.h"
#include "devserver/SdkHandler.h"
#include "devserver/SerialNumberHandler.h"
#include "devserver/ServerListHandler.h"
#include "devserver/ServerSettingsHandler.h"
#include "devserver/SignInHandler.h"
#include "devserver/SkillHandler.h"
#include "devserver/StageHandler.h"
#include "devserver/StarHandler.h"
#include "devserver/TeachingHandler.h"
#include "devserver/UnlimitedTowerHandler.h"
#include "devserver/WorldBossHandler.h"
#include "engine/base/CommandLine.h"
#include "engine/base/Folders.h"
#include "engine/base/Log.h"
#include "engine/reflect/JsonDepth.h"
#include "net/http/HttpLogText.h"
#include "net/socket/LogMask.h"

namespace devserver {

using nlohmann::ordered_json;

namespace {

constexpr std::size_t kMaxBodyBytes = 4u * 1024u * 1024u;
// A long-running server keeps only the latest requests in its journal.
constexpr std::size_t kJournalLimit = 10'000;

// The worker threads: an idle kept-alive connection holds one until it closes, so there are more than the clients
// a test or a benchmark runs at once.
constexpr std::size_t kThreads = 48;
// Requests one connection may carry before the server closes it.
constexpr std::size_t kKeepAliveRequests = 100'000;

// The server time as the mapper writes dates: "yyyy/M/d H:m:s", UTC.
std::string UtcText() {
    const std::time_t now = static_cast<std::time_t>(DevClock::UnixSeconds());
    std::tm tm{};
    gmtime_r(&now, &tm);
    return fmt::format("{}/{}/{} {}:{}:{}", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min,
                       tm.tm_sec);
}

// The reply object's text with the server time added as its last member "Utc" (DevReply::Object makes every
// success an object without one), without parsing it again.
std::string WithUtc(std::string object) {
    if (object.size() < 2 || object.front() != '{' || object.back() != '}') object = "{}";
    object.pop_back(); // the closing brace
    if (object.size() > 1) object += ',';
    object += "\"Utc\":\"" + UtcText() + "\"}";
    return object;
}

// The library listens with a queue of 5 pending connects: more clients connecting at once overflow it, and the
// kernel sends the dropped connects again only after a second. Listening again on the bound socket with the
// system's largest queue widens it (a listening socket takes a new queue length). A socket that is not the one
// listening on the port is left alone.
void WidenListenQueue(socket_t sock, int port) {
    sockaddr_in address{};
    socklen_t length = sizeof address;
    int listening = 0;
    socklen_t flagLength = sizeof listening;
    if (sock == INVALID_SOCKET || ::getsockname(sock, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
        address.sin_family != AF_INET || ntohs(address.sin_port) != port ||
        ::getsockopt(sock, SOL_SOCKET, SO_ACCEPTCONN, &listening, &flagLength) != 0 || !listening) {
        eng::log::Warning("devserver: the listening socket of port {} is not known; its queue of connects stays short",
                          port);
        return;
    }
    if (::listen(sock, SOMAXCONN) != 0)
        eng::log::Warning("devserver: the queue of connects of port {} cannot be widened", port);
}

} // namespace

struct DevServer::Impl {
    DevServerOptions options;
    httplib::Server server;
    std::thread thread;
    std::atomic<int> port{0};
    std::atomic<bool> running{false};
    std::atomic<bool> listenEnded{false};
    std::atomic<std::size_t> requests{0};
    // The listening socket, as the library made it (before its bind).
    socket_t listenSocket = INVALID_SOCKET;

    DevStore store;
    mutable std::mutex journalMutex;
    std::deque<DevRequest> journal; // the latest kJournalLimit requests
    DevKeyTable keys;
    DevRouteTable routes;
    StartFailure failure = StartFailure::None;

    explicit Impl(DevServerOptions o) : options(std::move(o)), store(options.seed) {
        AccountHandler::Register(routes);
        AccountRemovalHandler::Register(routes);
        ItemRewardHandler::Register(routes);
        ItemHandler::Register(routes);
        ItemExchangeHandler::Register(routes);
        EquipHandler::Register(routes);
        RuneHandler::Register(routes);
        GemHandler::Register(routes);
        PetHandler::Register(routes);
        PetQuestHandler::Register(routes);
        PetSendEnergyHandler::Register(routes);
        ExtraDropCountHandler::Register(routes);
        SdkHandler::Register(routes);
        FBInviteHandler::Register(routes);
        FBShareHandler::Register(routes);
        LuckyCatHandler::Register(routes);
        LittleMaryHandler::Register(routes);
        SignInHandler::Register(routes);
        RemindEventHandler::Register(routes);
        BannerHandler::Register(routes);
        MailHandler::Register(routes);
        GuildHandler::Register(routes);
        GuildBossHandler::Register(routes);
        PushNotificationHandler::Register(routes);
        ServerSettingsHandler::Register(routes);
        ServerListHandler::Register(routes);
        RoleHandler::Register(routes);
        SkillHandler::Register(routes);
        StarHandler::Register(routes);
        StageHandler::Register(routes);
        UnlimitedTowerHandler::Register(routes);
        GmHandler::Register(routes);
        AnalysisHandler::Register(routes);
        FriendFightHelpHandler::Register(routes);
        FriendHandler::Register(routes);
        ActivityHandler::Register(routes);
        NewStoreHandler::Register(routes);
        ChatHandler::Register(routes);
        QuestHandler::Register(routes);
        PVEHandler::Register(routes);
        CarnivalHandler::Register(routes);
        BattlePassHandler::Register(routes);
        AIPVPHandler::Register(routes);
        RoomServerHandler::Register(routes);
        MatchRoomHandler::Register(routes);
        ExpeditionHandler::Register(routes);
        AbyssHandler::Register(routes);
        WorldBossHandler::Register(routes);
        DevEventStore::Register(routes);
        TeachingHandler::Register(routes);
        GuildQuestHandler::Register(routes);
        GuildActivitySkillHandler::Register(routes);
        GuildWarHandler::Register(routes);
        RankingHandler::Register(routes);
        SerialNumberHandler::Register(routes);
        OnlineRewardHandler::Register(routes);
        MonthCardHandler::Register(routes);
        GuildActivityQuestHandler::Register(routes);
        store.servers = ServerListHandler::DemoList(options.serverCount);
        store.dbListErrors = options.dbListErrors;
        store.endStoryErrors = options.endStoryErrors;
        store.webGLDataPath = options.webGLDataPath;
        store.newAccountSwitches = options.newAccountSwitches;
        store.roomServerKey = options.roomServerKey;
        if (store.roomServerKey.empty())
            eng::log::Info("devserver: no room-server key: the room server's routes answer nobody");
    }

    // One envelope in, one reply text out.
    std::string Handle(const std::string& body) {
        ++requests;
        // The client's own depth limit: a deeper document would overflow the stack while it is parsed.
        bool tooDeep = false;
        auto envelope = eng::reflect::JsonDepth::Parse(body, &tooDeep);
        if (tooDeep) {
            eng::log::Warning("devserver: refused a body nested deeper than {} levels ({} bytes)",
                              eng::reflect::JsonDepth::MaxDepth, body.size());
            return DevReply::Error("RequestError", "the request nests deeper than " +
                                                       std::to_string(eng::reflect::JsonDepth::MaxDepth) + " levels")
                .text;
        }
        if (envelope.is_discarded() || !envelope.is_object() || !envelope.contains("route") ||
            !envelope["route"].is_string()) {
            eng::log::Warning("devserver: refused a body that is not a request envelope ({} bytes)", body.size());
            return DevReply::Error("RequestError", "not a request envelope").text;
        }
        const std::string route = envelope["route"].get<std::string>();
        ordered_json data = envelope.contains("data") ? envelope["data"] : ordered_json::object();
        if (data.is_null()) data = ordered_json::object();
        if (eng::log::Enabled(eng::log::Level::Info))
            eng::log::Info("devserver: {} {}", eng::log::Outside(route), Game::HttpLogText::Data(data));
        if (!data.is_object()) return DevReply::Error("RequestError", "data is not an object").text;
        const auto text = [](const ordered_json& json) {
            return json.dump(-1, ' ', false, ordered_json::error_handler_t::replace);
        };
        std::string sent = text(data);
        keys.ExpandKeys(data);
        const DevReader request(data);
        {
            std::lock_guard lock(journalMutex);
            if (journal.size() >= kJournalLimit) journal.pop_front();
            journal.push_back({route, text(data), std::move(sent)});
        }
        const DevReply reply = Run(routes.Find(route), route, request);
        return reply.isError ? reply.text : WithUtc(reply.text);
    }

    // Runs the route's handler under its lock, after the session check, and writes what it changed to the store
    // file once the lock is released; the reply leaves after the write.
    DevReply Run(const DevRoute* found, const std::string& route, const DevReader& request) {
        DevStore::PendingWrite write = 0;
        std::optional<DevReply> reply;
        if (found && found->lock == DevLock::Account) reply = RunOnAccount(*found, request, write);
        if (!reply) reply = RunOnStore(found, route, request, write);
        store.Commit(write);
        return *reply;
    }

    // Under the store's shared lock and the lock of the account the request names. None for a route before the
    // login when the store has no such account: it runs holding the whole store (the login that makes one).
    std::optional<DevReply> RunOnAccount(const DevRoute& found, const DevReader& request,
                                         DevStore::PendingWrite& write) {
        std::shared_lock storeLock(store.Mutex());
        DevAccount* account = store.Find(request.Text("AID"));
        if (!account) {
            if (found.beforeLogin) return std::nullopt;
            return SessionRefusal(nullptr, request);
        }
        std::lock_guard accountLock(store.LockOf(*account));
        // The session changes only under its account's lock (or the store's own).
        if (!found.beforeLogin)
            if (auto refused = SessionRefusal(account, request)) return refused;
        DevReply reply = found.handler(request, store);
        write = store.PrepareWrite(*account);
        return reply;
    }

    // Holding the whole store.
    DevReply RunOnStore(const DevRoute* found, const std::string& route, const DevReader& request,
                        DevStore::PendingWrite& write) {
        std::unique_lock storeLock(store.Mutex());
        if (!found || !found->beforeLogin) {
            if (auto refused = SessionRefusal(store.Find(request.Text("AID")), request)) return *refused;
        }
        store.BeginChanges();
        DevReply reply;
        if (found) {
            reply = found->handler(request, store);
        } else {
            eng::log::Info("devserver: no handler for {}; answering an empty object", eng::log::Outside(route));
            reply = DevReply::Empty();
        }
        write = store.PrepareChanges();
        return reply;
    }

    // Why a request of a route that needs a session is refused, or none: an unknown account (or none named) and
    // a session id that is not the account's live one. An account without a live session (never logged in, or
    // logged out) takes nothing but a login.
    static std::optional<DevReply> SessionRefusal(const DevAccount* account, const DevReader& request) {
        if (!account) {
            if (request.Text("AID").empty()) return DevReply::Error("SessionError", "the request names no account");
            return NoAccountReply();
        }
        if (account->session.empty() || request.Text("SessionID") != account->session)
            return DevReply::Error("SessionError", "the session is not valid");
        return std::nullopt;
    }
};

DevServer::DevServer(DevServerOptions options) : impl_(std::make_unique<Impl>(std::move(options))) {}

DevServer::~DevServer() {
    Stop();
}

bool DevServer::Start() {
    Impl& s = *impl_;
    if (s.running) {
        eng::log::Warning("devserver: already running on port {}", s.port.load());
        s.failure = StartFailure::Listen;
        return false;
    }
    s.failure = StartFailure::None;
    if (!s.options.storeFile.empty() && s.store.FilePath().empty()) {
        const bool refuse = s.options.storeProblem == DevServerOptions::StoreProblem::Refuse;
        std::string error;
        const auto opened = s.store.Open(s.options.storeFile, !refuse, &error);
        if (!opened && refuse) {
            eng::log::Error("devserver: {}", error);
            s.failure = StartFailure::Store;
            return false;
        }
        if (!opened)
            eng::log::Error("devserver: {}; the accounts are kept in memory only", error);
        else if (*opened == DevStore::Opened::Loaded)
            eng::log::Info("devserver: loaded {} accounts from the store file {}", s.store.AccountCount(),
                           s.options.storeFile);
        else
            eng::log::Info("devserver: a new store file {} with the {} seeded accounts", s.options.storeFile,
                           s.store.AccountCount());
    }
    const std::string resources =
        s.options.resourcesFolder.empty() ? eng::Folders::Resources() : s.options.resourcesFolder;
    s.keys.LoadFromResources(resources);
    for (std::string& key : s.keys.KeysOf([](const std::string& name) { return Net::LogMask::IsSecretName(name); }))
        Game::HttpLogText::AddMaskedKey(std::move(key));
    s.store.patchVersions = s.options.patchVersions;
    if (s.store.patchVersions.empty())
        s.store.patchVersions.push_back(eng::CommandLine::VersionIn(resources).value_or("1.0.0"));

    s.server.set_payload_max_length(kMaxBodyBytes);
    // Address reuse for quick restarts, but no shared port: a second server on a port in use must fail. Nagle's
    // algorithm off: a reply goes out as its header and its body, and with the algorithm on the body waits for the
    // client's delayed acknowledgement of the header (40 ms on each request of a kept-alive connection). The
    // accepted connections take the option from the listening socket.
    s.server.set_socket_options([&s](socket_t sock) {
        int yes = 1;
        ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, reinterpret_cast<const char*>(&yes), sizeof yes);
        ::setsockopt(sock, IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&yes), sizeof yes);
        s.listenSocket = sock;
    });
    s.server.set_tcp_nodelay(true);
    s.server.new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    // Idle connections are closed soon, so that Stop does not wait long for them; a busy one stays open.
    s.server.set_keep_alive_timeout(1);
    s.server.set_keep_alive_max_count(kKeepAliveRequests);
    auto endpoint = [&s](const httplib::Request& request, httplib::Response& response) {
        response.set_content(s.Handle(request.body), "text/plain; charset=utf-8");
    };
    s.server.Put(EndpointPath, endpoint);
    s.server.Post(EndpointPath, endpoint);
    PortalStub::MountDemo(s.server); // the games portal's web API, for the portal edition

    const int bound = s.options.port == 0 ? s.server.bind_to_any_port(Host)
                                          : (s.server.bind_to_port(Host, s.options.port) ? s.options.port : -1);
    if (bound <= 0) {
        eng::log::Error("devserver: cannot listen on {}:{}", Host, s.options.port);
        s.failure = StartFailure::Listen;
        return false;
    }
    s.port = bound;
    WidenListenQueue(s.listenSocket, bound);
    if (!s.options.patchFolder.empty() && ServerSettingsHandler::ServePatchFiles(s.server, s.options.patchFolder)) {
        const std::string chain =
            s.options.patchChainFile.empty() ? resources + "/DemoPatches/chain.json" : s.options.patchChainFile;
        ServerSettingsHandler::LoadPatchChain(chain, Address(), s.store);
    }
    s.running = true;
    s.listenEnded = false;
    s.thread = std::thread([&s] {
        s.server.listen_after_bind();
        s.listenEnded = true;
    });
    // A stop that comes before the listen loop has begun would be missed by the loop, and Stop would wait for
    // ever; so Start returns once the loop runs (or has already ended).
    while (!s.server.is_running() && !s.listenEnded)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    eng::log::Info("devserver: serving http://{}:{}{}", Host, bound, EndpointPath);
    return true;
}

DevServer::StartFailure DevServer::Failure() const {
    return impl_->failure;
}

std::vector<std::string> DevServer::BeforeLoginRoutes() const {
    return impl_->routes.BeforeLoginRoutes();
}

void DevServer::SetRoomServerAddress(const std::string& address) {
    std::unique_lock storeLock(impl_->store.Mutex());
    impl_->store.roomServerAddress = address;
}

void DevServer::SetRegionServers(const std::vector<DevRegionServer>& servers) {
    std::unique_lock storeLock(impl_->store.Mutex());
    impl_->store.regionServers.clear();
    for (const auto& server : servers)
        impl_->store.regionServers.push_back({server.address, server.region, server.count});
}

void DevServer::Stop() {
    Impl& s = *impl_;
    if (!s.running) return;
    s.server.stop();
    if (s.thread.joinable()) s.thread.join();
    s.running = false;
    eng::log::Info("devserver: stopped after {} requests", s.requests.load());
}

bool DevServer::Running() const {
    return impl_->running;
}

int DevServer::Port() const {
    return impl_->port;
}

std::string DevServer::Address() const {
    return std::string(Host) + ":" + std::to_string(impl_->port.load());
}

std::size_t DevServer::RequestCount() const {
    return impl_->requests;
}

std::vector<DevRequest> DevServer::Journal() const {
    std::lock_guard lock(impl_->journalMutex);
    return {impl_->journal.begin(), impl_->journal.end()};
}

void DevServer::ClearJournal() {
    std::lock_guard lock(impl_->journalMutex);
    impl_->journal.clear();
}

} // namespace devserver
