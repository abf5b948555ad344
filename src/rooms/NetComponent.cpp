/*
 * Gives room components their link to the object's NetworkControl and to the room connection. An
 * outgoing command starts in CreatePackage, which stamps the header, and leaves through
 * SendToRoom, which hands it to the current connection. The id, owner and ownership getters ask
 * the live NetworkControl first and fall back to the copy KeepLastLink stored, so they still
 * answer while the object is torn down.
 */
#include "rooms/NetComponent.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "net/socket/IConnection.h"
#include "rooms/NetworkControl.h"
#include "rooms/RoomNetworkManager.h"

namespace Game {

nlohmann::ordered_json NetComponent::OnSerialize() {
    return nlohmann::ordered_json::object();
}

void NetComponent::OnDeserialize(const nlohmann::ordered_json&) {}

void NetComponent::OnCommand(const nlohmann::ordered_json&) {}

NetworkControl* NetComponent::NetControl() {
    // A miss is not remembered: while the reference is empty, each call searches the object again,
    // so a NetworkControl added later is still found.
    if (!netControl_) netControl_.Reset(gameObject().GetComponent<NetworkControl>());
    return netControl_.Get();
}

std::string NetComponent::NetObjectID() {
    if (NetworkControl* control = NetControl()) return control->NetObjectID;
    return lastLink_ ? lastLink_->objectId : std::string();
}

std::string NetComponent::NetID() {
    if (NetworkControl* control = NetControl()) return control->NetID;
    return lastLink_ ? lastLink_->netId : std::string();
}

bool NetComponent::IsServer() {
    if (NetworkControl* control = NetControl()) return control->IsServer;
    return lastLink_ && lastLink_->isServer;
}

void NetComponent::KeepLastLink(const NetworkControl& inNet) {
    lastLink_ = LastLink{inNet.NetObjectID, inNet.NetID, inNet.IsServer};
}

nlohmann::ordered_json NetComponent::CreatePackage() {
    nlohmann::ordered_json package = nlohmann::ordered_json::object();
    SetPackageInfo(package);
    return package;
}

nlohmann::ordered_json& NetComponent::SetPackageInfo(nlohmann::ordered_json& inData) {
    inData[ComponentIndexKey] = ComponentIndex;
    inData[NetObjIDKey] = NetObjectID();
    return inData;
}

bool NetComponent::SendToRoom(const nlohmann::ordered_json& inData) {
    RoomNetworkManager* link = RoomNetworkManager::Instance();
    Net::IConnection* connection = link ? link->Connection() : nullptr;
    if (!connection) return false;
    connection->Send(inData);
    return true;
}

} // namespace Game
