/*
 * Passes the frame update on to the transport, if one is set.
 */
#include "engine/multiplayer/NetworkManager.h"

#include "engine/multiplayer/NetworkTransport.h"

namespace eng::mp {

void NetworkManager::Update() {
    if (Transport) Transport->Poll();
}

} // namespace eng::mp
