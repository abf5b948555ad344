#include "room/HttpGameServerLink.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "net/http/HttpClient.h"

namespace room {

using nlohmann::ordered_json;

namespace {

// Threads that check members side by side, so that a burst of rooms made at once is not checked one after another:
// each check is a connection of its own, and a game server's listen queue (the development server's holds 5) that
// overflows delays a connection by a second.
constexpr int kCheckThreads = 4;

// A queue of jobs run by its own threads, in order when it has one.
class JobQueue {
public:
    explicit JobQueue(int threads) {
        for (int i = 0; i < threads; ++i)
            workers_.emplace_back([this] { Run(); });
    }
    ~JobQueue() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        for (auto& worker : workers_)
            worker.join();
    }
    void Post(std::function<void()> job) {
        {
            std::lock_guard lock(mutex_);
            jobs_.push_back(std::move(job));
        }
        wake_.notify_one();
    }

private:
    void Run() {
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
                if (stopping_) return;
                job = std::move(jobs_.front());
                jobs_.pop_front();
            }
            job();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

// The role bounds of a game-server answer ("Roles": [{"StaticID", "Level", "FightValue"}]); a malformed entry is
// left out, so that no fighter of that role passes.
GameServerLink::RoleBounds BoundsOf(const ordered_json& roles) {
    GameServerLink::RoleBounds bounds;
    if (!roles.is_array()) return bounds;
    for (const auto& role : roles) {
        if (!role.is_object()) continue;
        const auto id = role.find("StaticID");
        const auto level = role.find("Level");
        const auto value = role.find("FightValue");
        if (id == role.end() || !id->is_string() || level == role.end() || !level->is_number_integer() ||
            value == role.end() || !value->is_number_integer())
            continue;
        bounds[id->get<std::string>()] = {level->get<int>(), value->get<int>()};
    }
    return bounds;
}

} // namespace

struct HttpGameServerLink::Impl {
    std::string address;
    std::string key;
    Game::HttpClient client;
    // The member checks, side by side; the rest (AI accounts, reports, ends of fights) one at a time, in order.
    JobQueue checks{kCheckThreads};
    JobQueue ordered{1};

    Impl(std::string a, std::string k) : address(std::move(a)), key(std::move(k)), client(address) {}

    void Post(std::function<void()> job) { ordered.Post(std::move(job)); }

    // One envelope; the reply text, or none with the failure in *failure.
    std::optional<std::string> Request(const char* route, ordered_json data, std::string* failure) {
        return RequestOn(client, route, std::move(data), failure);
    }
    std::optional<std::string> RequestOn(Game::HttpClient& on, const char* route, ordered_json data,
                                         std::string* failure) {
        data[KeyName] = key;
        const ordered_json envelope = {{"route", route}, {"data", std::move(data)}};
        const auto answer =
            on.Post("http://" + address + "/Router/RouterHandler.ashx", envelope.dump(), "application/json");
        if (!answer.Ok()) {
            *failure = answer.error.empty() ? "HTTP status " + std::to_string(answer.status) : answer.error;
            return std::nullopt;
        }
        return answer.body;
    }
};

HttpGameServerLink::HttpGameServerLink(std::string address, std::string key)
    : impl_(std::make_unique<Impl>(std::move(address), std::move(key))) {}

HttpGameServerLink::~HttpGameServerLink() = default;

void HttpGameServerLink::CheckMember(const std::string& aid, const std::string& session, CheckDone done) {
    impl_->checks.Post([this, aid, session, done = std::move(done)] {
        std::string failure;
        // A client of its own for each member, so that nothing of one member's exchange (not even a cookie) can
        // ride on another's.
        Game::HttpClient own(impl_->address);
        const auto reply = impl_->RequestOn(own, CheckRoute, {{"AID", aid}, {"Session", session}}, &failure);
        if (!reply) return done({Check::Unreachable, failure, {}, 0});
        const auto json = ordered_json::parse(*reply, nullptr, false);
        if (!json.is_object()) return done({Check::Refused, reply->substr(0, 200), {}, 0});
        CheckAnswer answer{Check::Confirmed, {}, BoundsOf(json.value("Roles", ordered_json())), 0};
        if (const auto items = json.find("HPItems"); items != json.end() && items->is_number_integer())
            answer.hpItems = std::clamp(items->get<int>(), 0, 1'000'000);
        done(std::move(answer));
    });
}

void HttpGameServerLink::AIAccounts(int count, AccountsDone done) {
    impl_->Post([this, count, done = std::move(done)] {
        std::string failure;
        const auto reply = impl_->Request(AIRoute, {{"Count", count}}, &failure);
        std::vector<AIAccount> accounts;
        if (!reply) {
            eng::log::Warning("room: the game server gave no AI accounts: {}", failure);
            return done(std::move(accounts));
        }
        const auto json = ordered_json::parse(*reply, nullptr, false);
        // {"Datas": [account records], "Members": [member records], "Roles": [role bounds]}, pairwise.
        if (json.is_object() && json.contains("Datas") && json["Datas"].is_array() && json.contains("Members") &&
            json["Members"].is_array()) {
            const auto& datas = json["Datas"];
            const auto& members = json["Members"];
            const ordered_json roles = json.value("Roles", ordered_json::array());
            for (std::size_t i = 0; i < datas.size() && i < members.size(); ++i)
                if (datas[i].is_object() && members[i].is_object())
                    accounts.push_back({datas[i].dump(), members[i].dump(),
                                        roles.is_array() && i < roles.size() ? BoundsOf(roles[i]) : RoleBounds{}});
        }
        done(std::move(accounts));
    });
}

void HttpGameServerLink::ReportRoom(const std::string& report) {
    impl_->Post([this, report] {
        auto data = ordered_json::parse(report, nullptr, false);
        if (!data.is_object()) return;
        std::string failure;
        if (!impl_->Request(ReportRoute, std::move(data), &failure))
            eng::log::Warning("room: a room report did not reach the game server: {}", failure);
    });
}

void HttpGameServerLink::EndFight(Fight kind, const std::string& body, EndDone done) {
    const char* route = kind == Fight::King ? KingEndRoute : kind == Fight::Duel ? DuelEndRoute : PVEEndRoute;
    impl_->Post([this, route, body, done = std::move(done)] {
        auto data = ordered_json::parse(body, nullptr, false);
        if (!data.is_object()) return done({false, {}, "RequestError"});
        std::string failure;
        // The member's own client: its session rides on nothing of another member's.
        Game::HttpClient own(impl_->address);
        const auto reply = impl_->RequestOn(own, route, std::move(data), &failure);
        if (!reply) {
            eng::log::Warning("room: the end of a fight did not reach the game server: {}", failure);
            return done({false, {}, "NetError"});
        }
        const auto json = ordered_json::parse(*reply, nullptr, false);
        if (json.is_object()) return done({true, *reply, {}});
        // An error reply starts with its id ("SessionError_...").
        std::string id = reply->substr(0, reply->find('_'));
        if (id.size() > 64 || id.empty()) id = "ServerError";
        done({false, {}, id});
    });
}

} // namespace room
