#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "DevServerFixture.h"
#include "devserver/DevStore.h"
#include "devserver/StageHandler.h"

namespace {

using devserver::DevServer;
using devserver::DevStore;
using devserver::StageHandler;
using devserver_test::DevServerFixture;

constexpr int kThreads = 8;
constexpr int kRequests = 25;

// Many connections at once, as the server's worker threads take them: the requests of one account (under its own
// lock) lose no change, and those of many accounts (their logins, new accounts, stage ends that hold the whole
// store) each change their own account only; the store file ends with every change.
class ConcurrentRequestsTest : public DevServerFixture {
protected:
    std::unique_ptr<DevServer> Open() {
        DevServerOptions options = Options();
        options.storeFile = scratch.File("store.db");
        auto server = std::make_unique<DevServer>(std::move(options));
        EXPECT_TRUE(server->Start());
        return server;
    }
    using DevServerOptions = devserver::DevServerOptions;
    devserver_test::Scratch scratch;
};

TEST_F(ConcurrentRequestsTest, EveryChangeOfEveryAccountIsKept) {
    const std::string known = DevStore::KnownAccountID;
    auto server = Open();
    gc_test::DevPeer first(server->Address());
    ASSERT_TRUE(first.Login(known).is_object());
    const std::string session = first.sessions.at(known);

    std::atomic<int> failures{0};
    std::vector<std::string> newcomers(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // One account shared by every thread: one unit of money a request.
        threads.emplace_back([&] {
            gc_test::DevPeer peer(server->Address());
            for (int i = 0; i < kRequests; ++i)
                if (peer.Send("AccountHandler.GMAddMoney", {{"AID", known}, {"SessionID", session}, {"Money", 1}})
                        .rfind("{", 0) != 0)
                    ++failures;
        });
        // An account of each thread's own: made, logged in and paid for its stage ends.
        threads.emplace_back([&, t] {
            gc_test::DevPeer peer(server->Address());
            const Json login = peer.Login("");
            if (!login.is_object()) {
                ++failures;
                return;
            }
            newcomers[t] = login["AID"];
            for (int i = 0; i < kRequests; ++i) {
                const Json end =
                    peer.SendJson("StageHandler.EndGame",
                                  {{"AID", newcomers[t]}, {"SceneData", {{"SceneID", "2"}, {"StarString", "111"}}}});
                if (!end.is_object() || !peer.Login(newcomers[t]).is_object()) ++failures;
            }
        });
    }
    for (auto& thread : threads)
        thread.join();
    ASSERT_EQ(failures.load(), 0);

    const auto check = [&](gc_test::DevPeer& peer) {
        EXPECT_EQ(peer.Login(known)["Info"]["Money"], 5000 + kThreads * kRequests);
        for (const auto& aid : newcomers)
            EXPECT_EQ(peer.Login(aid)["Info"]["Money"], 1000 + kRequests * StageHandler::EndGameMoney) << aid;
    };
    check(first);
    server.reset();
    auto again = Open();
    gc_test::DevPeer peer(again->Address());
    check(peer);
}

} // namespace
