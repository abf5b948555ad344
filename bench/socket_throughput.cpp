// Messages per second through a PollingConnection pair on loopback, both ends polled on one thread:
// the client sends a batch of 200-byte JSON objects between two polls ("#sd" batching), then both ends are
// polled until the server's context has received the whole batch.

#include "net/socket/ConnectionManager.h"
#include "net/socket/IConnectionContext.h"
#include "net/socket/PollingConnection.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace {

using Json = nlohmann::ordered_json;

// Both ends use this type, and the flags it sets are what the benchmark loop polls: Received tells
// when a batch is through, Closed lets the loop give up. Plain fields suffice, as both ends are
// polled on the benchmark's own thread.
class CountingContext : public Net::IConnectionContext {
public:
    void OnDataReceive(Net::IConnection&, const Json&) override { ++Received; }
    void OnConnectionClosed(Net::IConnection&) override { Closed = true; }
    void OnConnectionError(Net::IConnection&, const std::string&) override {}

    std::size_t Received = 0;
    bool Closed = false;
};

// A JSON object whose text is 200 bytes.
Json MakeMessage() {
    Json message = {{"fun", "OnSync"}, {"Id", 123456}, {"X", 12.5}, {"Y", -3.25}, {"State", "Run"}, {"Pad", ""}};
    // Measured with an empty Pad, the text is 70 bytes, so Pad gets 130 characters, one byte each
    // as 'p' needs no JSON escape. The other fields must stay within 200 bytes together, or the
    // unsigned subtraction wraps.
    const std::size_t size = message.dump().size();
    message["Pad"] = std::string(200 - size, 'p');
    return message;
}

void BM_PollingConnectionLoopback(benchmark::State& state) {
    const auto batch = static_cast<std::size_t>(state.range(0));
    Net::PollingConnection::s_TimeOut = -1;

    Net::ConnectionManager manager;
    // Port 0 lets the system pick a free port, which ListenPort then gives to the client.
    if (!manager.Listen(0, "127.0.0.1")) {
        state.SkipWithError("listen failed");
        return;
    }
    CountingContext serverContext;
    std::shared_ptr<Net::IConnection> server;
    manager.OnNewConnectionEvent.Subscribe([&](const std::shared_ptr<Net::IConnection>& c) {
        server = c;
        server->SetContext(&serverContext);
    });
    Net::PollingConnection client({"127.0.0.1", static_cast<std::uint16_t>(manager.ListenPort())}, nullptr);
    CountingContext clientContext;
    client.SetContext(&clientContext);
    // The handler sets server from within Poll; the bound turns a connection that never arrives
    // into a skipped run, not a hang.
    for (int i = 0; i < 100000 && !server; ++i)
        manager.Poll();
    if (!server || !client.IsConnected()) {
        state.SkipWithError("no connection");
        return;
    }

    const Json message = MakeMessage();
    for (auto _ : state) {
        // Received is never reset, so the target is cumulative: with batches of 60 it is 60, then
        // 120.
        const std::size_t target = serverContext.Received + batch;
        for (std::size_t i = 0; i < batch; ++i)
            client.Send(message);
        // Without the Closed checks a dropped link would spin here forever.
        while (serverContext.Received < target && !serverContext.Closed && !clientContext.Closed) {
            client.Poll();
            manager.Poll();
        }
    }
    if (serverContext.Closed || clientContext.Closed) state.SkipWithError("link closed");
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(batch));
    // The 200 must match MakeMessage; it counts JSON text only, without framing.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(batch) * 200);
    manager.Close();
}

BENCHMARK(BM_PollingConnectionLoopback)->Arg(1)->Arg(10)->Arg(60)->Arg(200)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
