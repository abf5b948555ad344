/*
 * Holds the process-wide link to a room server and drives it from connect to teardown.
 * StartConnect opens the connection and builds the lobby controller on top of it; Update then
 * polls and sends heartbeats. Callbacks raised during a poll may end the connection or the lobby
 * phase, so those objects move to retired lists and are freed later, outside the callback.
 * Teardown detaches the controllers first and flushes the close message last, whether it is
 * reached through an explicit destroy, the end of a battle scene or OnDestroy.
 */
#include "rooms/RoomNetworkManager.h"

#include <nlohmann/json.hpp>

#include "content/LocalizationText.h"
#include "core/model/GameControl.h"
#include "core/ui/MessageBoxControl.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "net/socket/PollingConnection.h"
#include "rooms/ILobbyControlContext.h"
#include "rooms/LobbyControl.h"
#include "rooms/RoomControl.h"
#include "rooms/ServerSetting.h"
#include "stage/BattleStageControl.h"

namespace Game {

namespace {
eng::Ref<RoomNetworkManager>& Current() {
    static eng::Ref<RoomNetworkManager> instance;
    return instance;
}
} // namespace

// The constructor and destructor are defined here because the header only forward-declares
// Net::IConnection, and unique_ptr needs the complete type to delete it.
RoomNetworkManager::RoomNetworkManager() = default;
RoomNetworkManager::~RoomNetworkManager() = default;

RoomNetworkManager* RoomNetworkManager::Instance() {
    return Current().Get();
}

std::shared_ptr<ServerSetting>& RoomNetworkManager::ServerSetting() {
    static std::shared_ptr<Game::ServerSetting> setting;
    return setting;
}

void RoomNetworkManager::SetConnection(std::unique_ptr<Net::IConnection> inConnection) {
    // The old connection is parked rather than freed, since the replacement may be requested from
    // its own callback.
    if (connection_) retiredConnections_.push_back(std::move(connection_));
    connection_ = std::move(inConnection);
}

void RoomNetworkManager::StartConnect(const ServerInfo& inServer, std::shared_ptr<GNET::ILobbyControlContext> inContext,
                                      std::function<void(bool)> inCallback) {
    NowServerInfo = inServer;
    // The room protocol keeps links open with its own heartbeat; the idle check stays off for the process.
    Net::PollingConnection::s_TimeOut = -1;
    // Fills the instance slot if it is still empty, for instance when Awake has not run yet.
    if (!Instance()) Current().Reset(this);
    if (!Account) Account = GameControl::HeldAccountManager();
    std::unique_ptr<Net::PollingConnection> connection;
    bool connected = false;
    // Without an end point, connected stays false and the call takes the same failure path as a
    // refused connect.
    if (const auto endPoint = inServer.CreateIPPoint()) {
        connection = std::make_unique<Net::PollingConnection>(
            *endPoint, [&connected](Net::IConnection* made) { connected = made != nullptr; });
    }
    if (!connected) {
        if (inContext) inContext->OnDisconnect();
        MessageBoxControl::ShowMessage(LocalizationText::Get("UI_MsgBox_Confirm"),
                                       LocalizationText::Get("UI_MsgBox_NetError"), {}, true);
        if (inCallback) inCallback(false);
        return;
    }
    // The connection must be stored first, because the lobby controller is given a raw pointer to
    // the one owned here.
    SetConnection(std::move(connection));
    LobbyControl = std::make_shared<GNET::LobbyControl>(std::move(inContext), connection_.get(), this, Account);
    if (inCallback) inCallback(true);
}

void RoomNetworkManager::SendCloseConnection() {
    eng::log::Info("SendCloseConnection()");
    if (!connection_) return;
    connection_->Send(nlohmann::ordered_json{{GNET::LobbyControl::CloseKey, 1}});
    // Poll can lead to OnDisconnection, which moves connection_ away, so the pointer is tested
    // before each round and again before Close.
    for (int i = 0; i < ClosePolls && connection_; ++i)
        connection_->Poll();
    if (connection_) connection_->Close();
}

void RoomNetworkManager::OnDisconnection() {
    eng::log::Info("OnDisconnection");
    // Called from inside the connection's own callback: the connection is freed after it returns.
    if (connection_) retiredConnections_.push_back(std::move(connection_));
    if (!gameObject().IsDestroyRequested()) eng::Destroy(&gameObject());
}

// The lobby controller may be the caller, so it has to stay alive until the next Update.
void RoomNetworkManager::RetireLobbyControl() {
    if (LobbyControl) retiredLobbies_.push_back(std::move(LobbyControl));
    LobbyControl.reset();
}

void RoomNetworkManager::Teardown() {
    // DestoryInstance and OnOverBattleScene tear down before destroying the object, and OnDestroy
    // calls this again; the flag makes the second call do nothing.
    if (tornDown_) return;
    tornDown_ = true;
    // The fields are let go before the controllers are told, so that a clean-up that throws leaves neither behind
    // (a lobby controller kept past the connection would reach it after it is freed).
    std::shared_ptr<GNET::LobbyControl> lobby = std::move(LobbyControl);
    LobbyControl.reset();
    Game::RoomControl* battle = RoomControl.Get();
    RoomControl.Reset();
    // Keeps the lobby controller alive beyond this function, until the retired list is cleared.
    if (lobby) retiredLobbies_.push_back(lobby);
    try {
        if (lobby) lobby->OnDestroy();
        if (battle) battle->OnLinkDestroy();
    } catch (const std::exception& e) {
        eng::log::Error("room link: clean-up of the phase controller failed: {}", e.what());
    } catch (...) {
        eng::log::Error("room link: clean-up of the phase controller failed");
    }
    // The slot is cleared only if it still names this link, so a late teardown does not remove a
    // newer link that registered itself in Awake.
    if (Current().Get() == this) Current().Reset();
    // The controllers are gone: nothing may hear the connection while the close message is flushed.
    if (connection_) connection_->SetContext(nullptr);
    SendCloseConnection();
}

void RoomNetworkManager::DestoryInstance() {
    RoomNetworkManager* link = Instance();
    if (!link) return;
    eng::log::Info("Destroy RoomNetwork!!!");
    // Tearing down before requesting destruction means the clean-up is done when this returns,
    // whenever the engine removes the object.
    link->Teardown();
    eng::Destroy(&link->gameObject());
}

RoomControl* RoomNetworkManager::GetRoomControl() {
    RoomNetworkManager* link = Instance();
    return link ? link->RoomControl.Get() : nullptr;
}

bool RoomNetworkManager::IsInLobbyRoom() {
    RoomNetworkManager* link = Instance();
    return link && link->LobbyControl && link->LobbyControl->IsInRoom();
}

void RoomNetworkManager::OnOverBattleScene() {
    RoomNetworkManager* link = Instance();
    if (!link || !link->RoomControl || !link->RoomControl->BattlePolicy || !BattleStageControl::Instance()) return;
    eng::log::Info("OnOverBattleScene!!!  Destroy RoomNetwork");
    link->Teardown();
    eng::Destroy(&link->gameObject());
}

void RoomNetworkManager::Awake() {
    Current().Reset(this);
    if (eng::Engine* engine = eng::Engine::TryCurrent()) engine->MakePersistent(&gameObject());
}

void RoomNetworkManager::Update() {
    // Controllers before connections: a controller may still name the connection it had.
    retiredLobbies_.clear();
    retiredConnections_.clear();
    if (!connection_) return;
    connection_->Poll();
    // The poll may have dropped the connection through a callback.
    if (!connection_) return;
    const double now = eng::Time::unscaledTime();
    if (now >= NextHBTime) {
        connection_->Send(nlohmann::ordered_json{{HeartbeatKey, 1}});
        // Counted from the actual send, so a slow frame causes no burst: a send at 10.0 is due
        // again at 13.0, and if that frame comes at 13.4 the next is due at 16.4. NextHBTime
        // starts at 0, so the first update with a connection normally sends at once.
        NextHBTime = now + HeartbeatSeconds;
    }
}

void RoomNetworkManager::OnDestroy() {
    // Teardown still sends through the connection, so it runs first; the lobby controllers are
    // then freed before the connections they may refer to.
    Teardown();
    retiredLobbies_.clear();
    retiredConnections_.clear();
    connection_.reset();
}

} // namespace Game
