#include "rooms/RoomControl.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "net/socket/IConnection.h"
#include "rooms/LobbyControl.h"
#include "rooms/RoomBattlePolicy.h"
#include "rooms/RoomNetworkManager.h"

namespace Game {

void RoomControl::TakeOver(GNET::LobbyControl& inLobby) {
    RoomInfo = inLobby.RoomInfo;
    NetPlayerInfoMap = inLobby.NetPlayerInfoMap;
    AIAccountDataMap = inLobby.AIAccountDataMap;
    PVERoomID = inLobby.PVERoomID;
    Connection = inLobby.Connection;
    if (Connection) Connection->SetContext(this);
}

void RoomControl::OnLevelInit() {
    IsLevelInit = true;
    eng::log::Info("room: the level is set up");
}

void RoomControl::OnLinkDestroy() {
    if (Connection && Connection->Context() == this) Connection->SetContext(nullptr);
    Connection = nullptr;
}

void RoomControl::OnDestroy() {
    OnLinkDestroy();
}

void RoomControl::OnDataReceive(Net::IConnection&, const nlohmann::ordered_json&) {}

void RoomControl::OnConnectionClosed(Net::IConnection&) {
    Connection = nullptr;
    if (auto* link = gameObject().GetComponent<RoomNetworkManager>()) link->OnDisconnection();
}

void RoomControl::OnConnectionError(Net::IConnection&, const std::string& inError) {
    eng::log::Warning("room link: {}", inError);
}

} // namespace Game
