#include "room/HttpGameServerLink.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "net/http/HttpClient.h"

namespace room {

using nlohmann::ordered_json;

struct HttpGameServerLink::Impl {
    std::string address;
    std::string key;
    Game::HttpClient client;
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> jobs;
    bool stopping = false;
    std::thread worker;

    Impl(std::string a, std::string k) : address(std::move(a)), key(std::move(k)), client(address) {
        worker = std::thread([this] { Run(); });
    }
    ~Impl() {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        wake.notify_all();
        worker.join();
    }

    void Post(std::function<void()> job) {
        {
            std::lock_guard lock(mutex);
            jobs.push_back(std::move(job));
        }
        wake.notify_one();
    }

    void Run() {
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock lock(mutex);
                wake.wait(lock, [this] { return stopping || !jobs.empty(); });
                if (stopping) return;
                job = std::move(jobs.front());
                jobs.pop_front();
            }
            job();
        }
    }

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
    impl_->Post([this, aid, session, done = std::move(done)] {
        std::string failure;
        // A client of its own for each member, so that nothing of one member's exchange (not even a cookie) can
        // ride on another's.
        Game::HttpClient own(impl_->address);
        const auto reply = impl_->RequestOn(own, CheckRoute, {{"AID", aid}, {"Session", session}}, &failure);
        if (!reply) return done({Check::Unreachable, failure});
        const auto json = ordered_json::parse(*reply, nullptr, false);
        if (json.is_object()) return done({Check::Confirmed, {}});
        done({Check::Refused, reply->substr(0, 200)});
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
        // {"Datas": [account records], "Members": [member records]}, pairwise.
        if (json.is_object() && json.contains("Datas") && json["Datas"].is_array() && json.contains("Members") &&
            json["Members"].is_array()) {
            const auto& datas = json["Datas"];
            const auto& members = json["Members"];
            for (std::size_t i = 0; i < datas.size() && i < members.size(); ++i)
                if (datas[i].is_object() && members[i].is_object())
                    accounts.push_back({datas[i].dump(), members[i].dump()});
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
