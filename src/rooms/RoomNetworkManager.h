#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "rooms/data/ServerInfo.h"

namespace Net {
class IConnection;
}

namespace Game {

class AccountManager;
class RoomControl;
class ServerSetting;

namespace GNET {
class ILobbyControlContext;
class LobbyControl;
} // namespace GNET

// The one link of a real-time room to its room server, on the object made from "GNet/RoomNetwork", which
// survives scene changes: it connects (blocking, bounded by the connection's connect limit), polls the connection
// every frame, sends {"HB":1} every 3 s of unscaled time, owns the controller of the current phase (the lobby's,
// then the battle's) and closes the connection when it is destroyed. At most one exists: every create, join and
// match flow destroys the old one first. Main thread.
class RoomNetworkManager : public eng::Component {
public:
    static constexpr const char* PrefabName = "GNet/RoomNetwork";
    static constexpr const char* VersionKey = "VKY";
    static constexpr const char* HeartbeatKey = "HB";
    static constexpr double HeartbeatSeconds = 3.0;
    // Polls that flush the close message before the connection is closed.
    static constexpr int ClosePolls = 6;

    RoomNetworkManager();
    ~RoomNetworkManager() override;

    // The room link in use, or none.
    static RoomNetworkManager* Instance();
    // The server list an entry server delivered; none until one did.
    static std::shared_ptr<Game::ServerSetting>& ServerSetting();

    // This client's id on the room server ("NetID").
    std::string NetID;
    // The networked object templates by index; this client spawns only entry 0, the fighter.
    std::vector<std::string> NetObjectTemplates{"GNet/NetFighter"};
    eng::Ref<Game::RoomControl> RoomControl;
    std::shared_ptr<GNET::LobbyControl> LobbyControl;
    ServerInfo NowServerInfo;
    // The level design the room chose for its battle; empty when none. The next scene load takes it once.
    std::string NowLevelDesign;
    // Unscaled time at which the next heartbeat is due.
    double NextHBTime = 0;
    // The account model the link speaks for; the client object's when none is set before StartConnect.
    AccountManager* Account = nullptr;

    Net::IConnection* Connection() const { return connection_.get(); }
    void SetConnection(std::unique_ptr<Net::IConnection> inConnection);

    // Connects to the server (blocking) and on success makes the lobby controller for the context; the callback
    // has run with the outcome when this returns. A failed connect (or an end point that gives no address) tells
    // the context OnDisconnect, shows "UI_MsgBox_NetError" and reports false.
    void StartConnect(const ServerInfo& inServer, std::shared_ptr<GNET::ILobbyControlContext> inContext,
                      std::function<void(bool)> inCallback);
    // Sends {"Close":1}, polls up to six times (less when the connection ends), then closes the connection.
    void SendCloseConnection();
    // The phase controller saw the connection close: forgets it and destroys the link object.
    void OnDisconnection();
    // The lobby controller handed the room to the battle controller: it is let go after the current poll.
    void RetireLobbyControl();

    // Destroys the live link (controllers first, then the close message) and clears the instance.
    static void DestoryInstance();
    static Game::RoomControl* GetRoomControl();
    // A link whose lobby controller is in a room the room server confirmed.
    static bool IsInLobbyRoom();
    // The scene ends: when a room battle runs (a room link whose room has a battle policy, and a battle stage),
    // the room link is destroyed.
    static void OnOverBattleScene();

    std::string_view TypeName() const override { return "RoomNetworkManager"; }
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    // The destruction sequence, once: the lobby controller, then the battle controller, clears the instance,
    // then the close message.
    void Teardown();

    std::unique_ptr<Net::IConnection> connection_;
    // Connections and controllers that ended inside a connection callback, freed after it returned.
    std::vector<std::unique_ptr<Net::IConnection>> retiredConnections_;
    std::vector<std::shared_ptr<GNET::LobbyControl>> retiredLobbies_;
    bool tornDown_ = false;
};
ENG_REGISTER_COMPONENT(RoomNetworkManager)

} // namespace Game
