/*
 * Measures how quickly one server of each region answers and stores the outcome in the settings.
 * The tester asks for the server list, reduces it to one server per region in a static map, and
 * starts a runner for each. Its update polls the runners, whose receive callback stores the ping,
 * compares it with the stored pings of the other mapped regions and reports a new best through
 * OnBestRegion. Finished or unconnected runners are dropped, and the component disables itself
 * when the last one goes.
 */
#include "rooms/RoomIPTester.h"

#include <algorithm>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "account/model/AccountManager.h"
#include "core/model/GameControl.h"
#include "engine/base/DateTime.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/storage/StoredSettings.h"
#include "net/http/WWWError.h"
#include "net/socket/PollingConnection.h"
#include "rooms/MatchRoomManager.h"
#include "rooms/ServerInfos.h"
#include "rooms/data/ServerInfo.h"

namespace Game {

namespace {

float UnscaledNow() {
    return static_cast<float>(eng::Time::unscaledTime());
}

// Builds one settings key per region, so region 3 is stored under "RegionPing3".
std::string PingKeyOf(int inRegion) {
    return std::string(RoomIPTester::RegionPingKey) + std::to_string(inRegion);
}

} // namespace

std::map<int, std::shared_ptr<ServerInfo>> RoomIPTester::s_RegionServerInfoMap;

RoomIPRunner::RoomIPRunner(std::shared_ptr<Game::ServerInfo> inServerInfo) : ServerInfo(std::move(inServerInfo)) {
    PingTime = -1;
    BeginTime = UnscaledNow();
    const auto endPoint = ServerInfo ? ServerInfo->CreateIPPoint() : std::nullopt;
    if (!endPoint) {
        eng::log::Warning("region ping: server {} has no address", ServerInfo ? ServerInfo->_id : 0);
        return;
    }
    bool connected = false;
    // The lambda captures a local by reference and the flag is read right after construction, so
    // this relies on the connect finishing inside the constructor.
    auto connection = std::make_unique<Net::PollingConnection>(
        *endPoint, [&connected](Net::IConnection* made) { connected = made != nullptr; });
    if (!connected) {
        eng::log::Warning("region ping: cannot reach server {} of region {}", ServerInfo->_id, ServerInfo->Region);
        return;
    }
    // The measurement starts once the connect is done, so the blocking connect does not count.
    BeginTime = UnscaledNow();
    // Set only after a successful connect: a null Connection is how Update recognises a runner
    // that has nothing to wait for.
    Connection = std::move(connection);
    Connection->SetContext(this);
    Connection->Send(nlohmann::ordered_json{{PingKey, 1}});
}

// The connection holds a raw pointer to this runner, so it is cleared before the members are
// destroyed.
RoomIPRunner::~RoomIPRunner() {
    if (Connection) Connection->SetContext(nullptr);
}

bool RoomIPRunner::Update() {
    if (!Connection) return false;
    Connection->Poll();
    // OnDataReceive sets PingTime during the Poll above, so the answer ends the wait in the same
    // call. The caller erases the runner only after Poll has returned, never from inside the
    // callback.
    return !(PingTime > 0);
}

void RoomIPRunner::OnDataReceive(Net::IConnection& inConnection, const nlohmann::ordered_json& inData) {
    if (!inData.is_object() || !inData.contains(PingKey)) return;
    PingTime = UnscaledNow();
    inConnection.Close();
    const float measured = PingTime - BeginTime;
    auto& settings = eng::StoredSettings::Instance();
    settings.SetFloat(PingKeyOf(ServerInfo->Region), measured);
    for (const auto& [region, server] : RoomIPTester::s_RegionServerInfoMap) {
        if (region == ServerInfo->Region) continue;
        // The comparison is strict and uses stored values, which may come from an earlier run; a
        // region without one reads as NoPing. With 0.08 stored for the other region, a measured
        // 0.05 goes on, while 0.08 or 0.09 returns here with only its own ping saved.
        if (!(measured < settings.GetFloat(PingKeyOf(region), RoomIPTester::NoPing))) return;
    }
    eng::log::Info("region ping: region {} is the best so far ({} s, server {})", ServerInfo->Region, measured,
                   ServerInfo->_id);
    settings.SetInt(RoomIPTester::BsetRegionKey, ServerInfo->_id);
    if (OnBestRegion) OnBestRegion(ServerInfo->_id);
}

RoomIPTester* RoomIPTester::Instance() {
    GameControl* control = GameControl::Instance();
    if (!control) return nullptr;
    return control->gameObject().GetOrAddComponent<RoomIPTester>();
}

int RoomIPTester::GetRegion() {
    return eng::StoredSettings::Instance().GetInt(BsetRegionKey, 1);
}

// An account set from outside wins; otherwise the held one is looked up on each call and not
// cached.
AccountManager* RoomIPTester::AccountModel() const {
    return Account ? Account : GameControl::HeldAccountManager();
}

void RoomIPTester::Start() {
    AccountManager* account = AccountModel();
    if (!account || !account->MatchRoomManager) {
        eng::log::Warning("room regions: no account model to ask for the regions; the stored region {} stays",
                          GetRegion());
        SetEnabled(false);
        return;
    }
    // The reply may arrive after the component is gone, so the callback holds a Ref and checks it
    // instead of capturing the raw pointer.
    eng::Ref<RoomIPTester> self(this);
    account->MatchRoomManager->QueryRegionsInfo(
        [self](std::shared_ptr<WWWError> error, std::shared_ptr<ServerInfos> servers) {
            RoomIPTester* tester = self.Get();
            if (!tester) return;
            if (error || !servers) {
                eng::log::Warning("room regions: the region list failed ({}); no test", error ? error->ID : "empty");
                // Runners already in progress still need Update, so a failed list disables the
                // component only when there are none.
                if (tester->Runners.empty()) tester->SetEnabled(false);
                return;
            }
            tester->StartTest(*servers);
        });
}

void RoomIPTester::StartTest(const ServerInfos& inServers) {
    s_RegionServerInfoMap.clear();
    std::vector<std::shared_ptr<ServerInfo>> sorted;
    // Null entries are left out here because the sort and the map below dereference each server.
    for (const auto& server : inServers.InfoList)
        if (server) sorted.push_back(server);
    // The order matters because emplace keeps the first server it sees for a region. If region 1
    // lists servers with counts 5 and 2, the sort puts 2 first and the 5 is ignored; equal counts
    // keep their list order.
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a->Count < b->Count; });
    for (const auto& server : sorted)
        s_RegionServerInfoMap.emplace(server->Region, server);
    if (s_RegionServerInfoMap.size() > 1) {
        for (const auto& [region, server] : s_RegionServerInfoMap)
            StartPing(server);
    } else {
        eng::log::Info("room regions: {} region(s) listed, nothing to measure", s_RegionServerInfoMap.size());
    }
    if (Runners.empty()) SetEnabled(false);
}

void RoomIPTester::StartPing(const std::shared_ptr<ServerInfo>& inServer) {
    eng::StoredSettings::Instance().SetString(RefreshRegionDayKey,
                                              eng::DateTime::SystemLocalNow().ToString("M/d/yyyy"));
    auto runner = std::make_unique<RoomIPRunner>(inServer);
    // Capturing this is sound while the runner stays in Runners, since the tester owns it and the
    // callback cannot outlive it.
    runner->OnBestRegion = [this](int inRegion) {
        if (AccountManager* account = AccountModel(); account && account->MatchRoomManager)
            account->MatchRoomManager->BestRegion = inRegion;
    };
    Runners.push_back(std::move(runner));
}

void RoomIPTester::Update() {
    // Walking backwards keeps the remaining indexes valid: erasing index 1 of 3 shifts only index
    // 2, which has already been visited.
    for (auto i = Runners.size(); i-- > 0;) {
        if (Runners[i]->Update()) continue;
        Runners.erase(Runners.begin() + static_cast<std::ptrdiff_t>(i));
        if (Runners.empty()) SetEnabled(false);
    }
}

} // namespace Game
