// The region test against room servers of its own: loopback servers that answer a ping after a set delay (or never),
// listed by the in-process development server's region list, pinged by the client's region tester.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "account/model/AccountManager.h"
#include "devserver/DevServer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/storage/StoredSettings.h"
#include "net/socket/ConnectionManager.h"
#include "net/socket/IConnection.h"
#include "net/socket/IConnectionContext.h"
#include "net/socket/PollingConnection.h"
#include "rooms/MatchRoomManager.h"
#include "rooms/RoomIPTester.h"
#include "rooms/data/ServerInfo.h"
#include "support/client/AccountManagers.h"
#include "support/client/AccountServerTest.h"

namespace room_test {
namespace {

using Game::RoomIPTester;
using Json = nlohmann::ordered_json;
using SteadyClock = std::chrono::steady_clock;

[[maybe_unused]] const bool kManagersRegistered = (gc_test::RegisterAccountManagers(), true);

// A room server that only answers pings, each after `delayMs` of real time; a negative delay never answers.
class PingServer final : public Net::IConnectionContext {
public:
    explicit PingServer(int delayMs) : delayMs_(delayMs) {
        manager_.OnNewConnectionEvent.Subscribe([this](const std::shared_ptr<Net::IConnection>& connection) {
            connection->SetContext(this);
            connections_.push_back(connection);
        });
        listening_ = manager_.Listen(0, "127.0.0.1");
        thread_ = std::thread([this] {
            while (!stop_) {
                manager_.Poll();
                AnswerDue();
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
            manager_.Close();
        });
    }
    ~PingServer() override {
        stop_ = true;
        thread_.join();
    }
    PingServer(const PingServer&) = delete;
    PingServer& operator=(const PingServer&) = delete;

    bool Listening() const { return listening_; }
    std::string Address() const { return "127.0.0.1:" + std::to_string(manager_.ListenPort()); }
    int Pings() const { return pings_; }

    void OnDataReceive(Net::IConnection& connection, const Json& data) override {
        if (!data.contains("Ping")) return;
        ++pings_;
        if (delayMs_ < 0) return;
        due_.push_back({SteadyClock::now() + std::chrono::milliseconds(delayMs_), &connection, data["Ping"]});
    }
    void OnConnectionClosed(Net::IConnection& connection) override {
        std::erase_if(due_, [&](const Due& due) { return due.connection == &connection; });
    }
    void OnConnectionError(Net::IConnection&, const std::string&) override {}

private:
    struct Due {
        SteadyClock::time_point at;
        Net::IConnection* connection;
        Json value;
    };
    void AnswerDue() {
        const auto now = SteadyClock::now();
        for (auto it = due_.begin(); it != due_.end();) {
            if (it->at > now) {
                ++it;
                continue;
            }
            it->connection->Send(Json{{"Ping", it->value}});
            it = due_.erase(it);
        }
    }

    const int delayMs_;
    Net::ConnectionManager manager_;
    std::vector<std::shared_ptr<Net::IConnection>> connections_;
    std::vector<Due> due_; // the server thread's alone
    std::atomic<int> pings_{0};
    std::atomic<bool> stop_{false};
    bool listening_ = false;
    std::thread thread_;
};

struct Region {
    int region;
    int count;
    int delayMs;
};

class RoomRegionTest : public gc_test::RequestsServerTest {
protected:
    void SetUp() override {
        RequestsServerTest::SetUp();
        Broker().BestRegion = 1;
    }

    Game::MatchRoomManager& Broker() { return *account->MatchRoomManager; }
    eng::StoredSettings& Stored() { return stored_.Settings(); }
    float StoredPing(int region) { return Stored().GetFloat("RegionPing" + std::to_string(region), -1); }

    // Starts a ping server for each entry and lists them all as the game server's regions.
    void ListRegions(const std::vector<Region>& regions) {
        std::vector<devserver::DevRegionServer> listed;
        for (const Region& region : regions) {
            servers.push_back(std::make_unique<PingServer>(region.delayMs));
            ASSERT_TRUE(servers.back()->Listening());
            listed.push_back({servers.back()->Address(), region.region, region.count});
        }
        session.server.SetRegionServers(listed);
    }
    // A tester of the test's account model, started on the next frame.
    RoomIPTester* StartTester() {
        auto* tester = eng::GameObject::Create("Client")->AddComponent<RoomIPTester>();
        tester->Account = account.get();
        return tester;
    }
    // Steps until the tester has been disabled (its query answered and every runner done).
    bool RunToEnd(RoomIPTester* tester) {
        Step();
        return StepUntilReal([&] { return !tester->enabled(); }, 10);
    }

    std::vector<std::unique_ptr<PingServer>> servers;

private:
    eng::StoredSettings::Scope stored_;
};

TEST_F(RoomRegionTest, TheFastestOfThreeRegionsIsChosenAndASlowerAnswerDoesNotReplaceIt) {
    // Region 2 also lists a busier server, which stands for nothing while a quieter one is listed.
    ListRegions({{1, 0, 100}, {2, 5, 10}, {3, 1, 50}, {2, 9, 0}});
    RoomIPTester* tester = StartTester();
    ASSERT_TRUE(RunToEnd(tester));

    EXPECT_EQ(Broker().BestRegion, 2);
    EXPECT_EQ(Stored().GetInt("BestRegion", 0), 2);
    EXPECT_EQ(RoomIPTester::GetRegion(), 2);
    EXPECT_LT(StoredPing(2), StoredPing(3));
    EXPECT_LT(StoredPing(3), StoredPing(1));
    EXPECT_GT(StoredPing(2), 0.0f) << "a ping is timed in unscaled seconds after the connect";
    EXPECT_EQ(servers[3]->Pings(), 0) << "the busier server of region 2 is not pinged";
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(servers[static_cast<std::size_t>(i)]->Pings(), 1);
    EXPECT_FALSE(Stored().GetString("RefreshRegionDay", "").empty());
    EXPECT_TRUE(tester->Runners.empty());
}

TEST_F(RoomRegionTest, AFasterPingStoredForAnotherRegionKeepsTheNewAnswersFromBeingBest) {
    Stored().SetFloat("RegionPing3", 0.0001f);
    Stored().SetInt("BestRegion", 3);
    ListRegions({{1, 0, 10}, {2, 0, 50}, {3, 0, -1}});
    Broker().BestRegion = 6;
    RoomIPTester* tester = StartTester();
    Step();
    ASSERT_TRUE(StepUntilReal([&] { return StoredPing(1) > 0 && StoredPing(2) > 0; }, 10));

    EXPECT_EQ(Broker().BestRegion, 6) << "unchanged";
    EXPECT_EQ(RoomIPTester::GetRegion(), 3);
    // The silent server's runner goes on waiting: there is no time-out.
    EXPECT_TRUE(tester->enabled());
    EXPECT_EQ(tester->Runners.size(), 1u);
}

TEST_F(RoomRegionTest, ServersOfOneRegionMeasureNothing) {
    ListRegions({{4, 3, 10}, {4, 1, 10}});
    Broker().BestRegion = 7;
    RoomIPTester* tester = StartTester();
    ASSERT_TRUE(RunToEnd(tester));
    EXPECT_EQ(Broker().BestRegion, 7);
    EXPECT_FALSE(Stored().HasKey("BestRegion"));
    EXPECT_FALSE(Stored().HasKey("RegionPing4"));
    EXPECT_EQ(servers[0]->Pings() + servers[1]->Pings(), 0);
}

// A ping equal to another region's stored ping is no improvement: the comparison is strictly lower.
TEST_F(RoomRegionTest, APingEqualToAStoredOneIsNotBest) {
    ListRegions({{1, 0, -1}, {2, 0, -1}});
    Broker().BestRegion = 8;
    RoomIPTester* tester = StartTester();
    Step();
    ASSERT_TRUE(StepUntilReal([&] { return tester->Runners.size() == 2; }, 10));
    Game::RoomIPRunner& first = *tester->Runners[0];
    ASSERT_EQ(first.ServerInfo->Region, 1);
    // The answer comes half a second after the ping, exactly what region 2 holds.
    const float now = static_cast<float>(eng::Time::unscaledTime());
    first.BeginTime = now - 0.5f;
    Stored().SetFloat("RegionPing2", now - first.BeginTime);
    first.OnDataReceive(*first.Connection, Json{{"Ping", 1}});
    EXPECT_FLOAT_EQ(StoredPing(1), StoredPing(2));
    EXPECT_EQ(Broker().BestRegion, 8);
    EXPECT_FALSE(Stored().HasKey("BestRegion"));

    // A hair faster is best.
    Game::RoomIPRunner& second = *tester->Runners[1];
    second.BeginTime = now - 0.25f;
    second.OnDataReceive(*second.Connection, Json{{"Ping", 1}});
    EXPECT_EQ(Broker().BestRegion, 2);
    EXPECT_EQ(Stored().GetInt("BestRegion", 0), 2);
}

} // namespace
} // namespace room_test
