/*
 * Fetches the room servers' list over one connection and then removes its own object. Start
 * connects unless a list is already stored; from then on Update drives everything, since received
 * data and a closed link are handled through the connection's Poll. The first list is stored and
 * answered with a close notice, and the closing of the link ends the object.
 */
#include "rooms/EntryManager.h"

#include <nlohmann/json.hpp>

#include "core/MiscSetting.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "net/json/JsonSerializer.h"
#include "net/socket/Connection.h"
#include "net/socket/LogMask.h"
#include "rooms/LobbyControl.h"
#include "rooms/RoomNetworkManager.h"
#include "rooms/ServerSetting.h"

namespace Game::GNET::MatchRoom {

EntryManager::EntryManager() = default;
EntryManager::~EntryManager() = default;

void EntryManager::Start() {
    if (RoomNetworkManager::ServerSetting()) {
        eng::Destroy(&gameObject());
        return;
    }
    Connect();
}

void EntryManager::Connect() {
    // The old link loses its context before it is closed, so that its end cannot reach
    // OnConnectionClosed and destroy this object in the middle of a reconnect. It stays in
    // retired_ until the next Update.
    if (connection_) {
        connection_->SetContext(nullptr);
        connection_->Close();
        retired_ = std::move(connection_);
    }
    const auto& setting = MiscSetting::Instance();
    connection_ = std::make_unique<Net::Connection>(
        Net::EndPoint{setting.EntryIP, static_cast<std::uint16_t>(setting.EntryPort)}, nullptr);
    connection_->SetContext(this);
    connectTime_ = eng::Time::time();
}

void EntryManager::Update() {
    retired_.reset();
    if (!connection_) return;
    if (eng::Time::time() - connectTime_ > ReconnectSeconds) Connect();
    connection_->Poll();
}

void EntryManager::OnDataReceive(Net::IConnection& inConnection, const nlohmann::ordered_json& inData) {
    RoomNetworkManager::ServerSetting() = JsonSerializer::Deserialize<ServerSetting>(inData);
    eng::log::Info("Entry:{}", Net::LogMask::ToLogText(inData));
    inConnection.Send(nlohmann::ordered_json{{LobbyControl::CloseKey, 1}});
}

void EntryManager::OnConnectionClosed(Net::IConnection&) {
    if (!gameObject().IsDestroyRequested()) eng::Destroy(&gameObject());
}

void EntryManager::OnDestroy() {
    if (connection_) connection_->SetContext(nullptr);
}

} // namespace Game::GNET::MatchRoom
