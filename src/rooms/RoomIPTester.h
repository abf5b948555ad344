#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "net/socket/IConnectionContext.h"

namespace Net {
class PollingConnection;
}

namespace Game {

class AccountManager;
class ServerInfo;
class ServerInfos;

// One ping to one room server over the room protocol: connects (blocking), starts the clock once connected, sends
// {"Ping": 1} and times the answer in unscaled seconds. A server that never answers keeps its runner waiting: there
// is no time-out.
class RoomIPRunner final : public Net::IConnectionContext {
public:
    static constexpr const char* PingKey = "Ping";

    explicit RoomIPRunner(std::shared_ptr<Game::ServerInfo> inServerInfo);
    ~RoomIPRunner() override;
    RoomIPRunner(const RoomIPRunner&) = delete;
    RoomIPRunner& operator=(const RoomIPRunner&) = delete;

    // Polls the connection; true while the answer is still awaited (false without a connection).
    bool Update();

    void OnDataReceive(Net::IConnection& inConnection, const nlohmann::ordered_json& inData) override;
    void OnConnectionClosed(Net::IConnection&) override {}
    void OnConnectionError(Net::IConnection&, const std::string&) override {}

    std::shared_ptr<Game::ServerInfo> ServerInfo;
    // Told the server's `_id` when its region becomes the best so far.
    std::function<void(int)> OnBestRegion;
    std::unique_ptr<Net::PollingConnection> Connection;
    // Unscaled time the ping left at; the time its answer came, -1 until then.
    float BeginTime = 0;
    float PingTime = -1;
};

// The room-server region tester: a component of the persistent client object, made the first time the activity list
// shows an unlocked one-against-one entry. At its start it asks the game server for the room servers, keeps the
// one with the fewest rooms per region and pings each; the first region to answer faster than every other region's
// stored ping becomes the best region of the room requests. Disabled once every runner has finished.
class RoomIPTester final : public eng::Component {
public:
    static constexpr const char* RegionPingKey = "RegionPing";
    static constexpr const char* BsetRegionKey = "BestRegion";
    static constexpr const char* RefreshRegionDayKey = "RefreshRegionDay";
    // Read for a region that has no stored ping.
    static constexpr float NoPing = 9999999.0f;

    // The tester, added to the client object on first use; null without a client object.
    static RoomIPTester* Instance();
    // The stored best region, 1 when none is stored.
    static int GetRegion();

    // The server that stands for each region in the current test.
    static std::map<int, std::shared_ptr<ServerInfo>> s_RegionServerInfoMap;

    std::string_view TypeName() const override { return "RoomIPTester"; }
    bool WantsUpdate() const override { return true; }

    // The game server's region list: one server per region (the fewest rooms first), a ping for each when there
    // are at least two regions, and the component disabled when nothing runs.
    void StartTest(const ServerInfos& inServers);

    std::vector<std::unique_ptr<RoomIPRunner>> Runners;
    // The account model asked and told; none: the client object's, looked up when needed.
    AccountManager* Account = nullptr;

protected:
    void Start() override;
    void Update() override;

private:
    void StartPing(const std::shared_ptr<ServerInfo>& inServer);
    AccountManager* AccountModel() const;
};

ENG_REGISTER_COMPONENT(RoomIPTester)

} // namespace Game
