// The development server under load at loopback speed: 1, 8 and 32 clients connect at once, and each, on its one
// kept-alive connection, logs its own account in and asks for its scene records, round after round. Reported per
// run: requests a second over all clients, the 50th and 99th percentile of one request's round trip, and the
// longest request, the first logins (with their connects) included. Each size runs twice: the store in memory
// (the tests' and a plain `devserver`'s), and in a store file (game-client's, `devserver --store`).
//
// Goals: at 32 clients at least 10,000 requests a second with a 99th percentile under 5 ms, and no request, the
// connects at once included, over 100 ms.

#include <benchmark/benchmark.h>
#include <httplib.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "devserver/DevServer.h"
#include "engine/base/Log.h"

namespace {

using Clock = std::chrono::steady_clock;
using nlohmann::ordered_json;

constexpr int kRounds = 100; // rounds of every client per iteration; a round is a login and a query

// One client: its connection, account and session.
struct Client {
    std::unique_ptr<httplib::Client> http;
    std::string aid;
    std::string session;
    std::string failure; // the first failed exchange

    explicit Client(const std::string& address) : http(std::make_unique<httplib::Client>("http://" + address)) {
        // As the game client's transfers: one connection kept alive, Nagle's algorithm off.
        http->set_keep_alive(true);
        http->set_tcp_nodelay(true);
    }
    // The reply text, or empty when the exchange failed.
    std::string Send(const char* route, const ordered_json& data) {
        const ordered_json envelope = {{"route", route}, {"data", data}};
        const auto result = http->Post(devserver::DevServer::EndpointPath, envelope.dump(), "application/json");
        if (!result || result->status != 200) {
            Fail(std::string(route) + ": " +
                 (result ? std::to_string(result->status) : httplib::to_string(result.error())));
            return {};
        }
        return result->body;
    }
    void Fail(std::string why) {
        if (failure.empty()) failure = std::move(why);
    }
    bool Login() {
        const auto reply =
            ordered_json::parse(Send("AccountHandler.Login", {{"AID", aid}, {"DBID", "1"}}), nullptr, false);
        if (!reply.is_object() || !reply.contains("SessionID")) return false;
        aid = reply["AID"];
        session = reply["SessionID"];
        return true;
    }
    // A round: the login and the query, each round trip timed.
    void Round(std::vector<double>& latencies) {
        auto start = Clock::now();
        Login();
        auto end = Clock::now();
        latencies.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        start = end;
        const std::string records = Send("StageHandler.QueryAllRecord", {{"AID", aid}, {"SessionID", session}});
        if (records.empty() || records.front() != '{') Fail("query: " + records.substr(0, 200));
        latencies.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
};

double Percentile(std::vector<double>& values, double share) {
    if (values.empty()) return 0;
    const auto at = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(at), values.end());
    return values[at];
}

void BM_LoginAndQuery(benchmark::State& state) {
    const int clientCount = static_cast<int>(state.range(0));
    const bool stored = state.range(1) != 0;
    const std::filesystem::path storeFile =
        std::filesystem::temp_directory_path() / ("bench-devserver-" + std::to_string(::getpid()) + ".db");
    std::filesystem::remove(storeFile);
    devserver::DevServerOptions options;
    options.resourcesFolder = "/nonexistent"; // field names on the wire
    if (stored) options.storeFile = storeFile.string();
    devserver::DevServer server(options);
    if (!server.Start()) {
        state.SkipWithError("the devserver did not start");
        return;
    }
    // Every client connects and logs in at the same moment (a connection is made by its first request).
    std::vector<Client> clients;
    for (int i = 0; i < clientCount; ++i)
        clients.emplace_back(server.Address());
    std::vector<double> all(clients.size());
    std::vector<char> loggedIn(clients.size());
    {
        std::atomic<bool> go{false};
        std::vector<std::thread> threads;
        for (std::size_t i = 0; i < clients.size(); ++i)
            threads.emplace_back([&, i] {
                while (!go)
                    std::this_thread::yield();
                const auto start = Clock::now();
                loggedIn[i] = clients[i].Login();
                all[i] = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            });
        go = true;
        for (auto& thread : threads)
            thread.join();
    }
    for (std::size_t i = 0; i < clients.size(); ++i) {
        if (loggedIn[i]) continue;
        state.SkipWithError(("a first login failed: " + clients[i].failure).c_str());
        return;
    }
    double seconds = 0;
    std::size_t requests = 0;
    for (auto _ : state) {
        std::vector<std::vector<double>> latencies(clients.size());
        std::vector<std::thread> threads;
        const auto start = Clock::now();
        for (std::size_t i = 0; i < clients.size(); ++i)
            threads.emplace_back([&, i] {
                latencies[i].reserve(2 * kRounds);
                for (int round = 0; round < kRounds; ++round)
                    clients[i].Round(latencies[i]);
            });
        for (auto& thread : threads)
            thread.join();
        seconds += std::chrono::duration<double>(Clock::now() - start).count();
        for (auto& each : latencies) {
            requests += each.size();
            all.insert(all.end(), each.begin(), each.end());
        }
    }
    server.Stop();
    std::filesystem::remove(storeFile);
    for (const char* suffix : {"-wal", "-shm"})
        std::filesystem::remove(storeFile.string() + suffix);
    for (const Client& client : clients) {
        if (client.failure.empty()) continue;
        state.SkipWithError(("a request failed: " + client.failure).c_str());
        return;
    }
    state.counters["requests/s"] = seconds > 0 ? static_cast<double>(requests) / seconds : 0;
    state.counters["p50_ms"] = Percentile(all, 0.50);
    state.counters["p99_ms"] = Percentile(all, 0.99);
    state.counters["max_ms"] = *std::max_element(all.begin(), all.end());
}

BENCHMARK(BM_LoginAndQuery)
    ->ArgNames({"clients", "stored"})
    ->ArgsProduct({{1, 8, 32}, {0, 1}})
    ->Iterations(5)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    eng::log::SetLevel(eng::log::Level::Warning);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
