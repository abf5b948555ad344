/*
 * Keeps the numbered list of an object's networked components and cleans up when the object goes.
 * Init must run before ComponentAt can find anything, and OnDestroy uses the same list.
 */
#include "rooms/NetworkControl.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "net/socket/IConnection.h"
#include "rooms/NetComponent.h"
#include "rooms/RoomControl.h"
#include "rooms/RoomNetworkManager.h"

namespace Game {

void NetworkControl::Init() {
    // Clearing first lets Init run again without duplicates; three components get the indices 0, 1
    // and 2.
    NetComponents.clear();
    for (NetComponent* component : gameObject().GetComponents<NetComponent>()) {
        component->ComponentIndex = static_cast<int>(NetComponents.size());
        NetComponents.emplace_back(component);
    }
}

NetComponent* NetworkControl::ComponentAt(long long inIndex) const {
    // The wide index is checked before the cast, so a negative one cannot wrap into a huge
    // position.
    if (inIndex < 0 || inIndex >= static_cast<long long>(NetComponents.size())) return nullptr;
    return NetComponents[static_cast<std::size_t>(inIndex)].Get();
}

void NetworkControl::OnDestroy() {
    // The components are destroyed after this one and still act by the object's role.
    for (const auto& component : NetComponents)
        if (NetComponent* net = component.Get()) net->KeepLastLink(*this);
    RoomNetworkManager* link = RoomNetworkManager::Instance();
    if (!link) return;
    if (Game::RoomControl* control = link->RoomControl.Get()) control->ForgetObject(NetObjectID, this);
    Net::IConnection* connection = link->Connection();
    // The other clients' copies also end here, but they send nothing.
    if (IsServer && connection) connection->Send(nlohmann::ordered_json{{DestoryIDKey, NetObjectID}});
}

} // namespace Game
