#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"

namespace eng::mp {

class NetworkBehaviour;
class NetworkTransport;

// An object's identity on the multiplayer layer: its 32-bit instance id (0 until spawned) and, in this process,
// whether it is held by the host, is a client's copy, and belongs to this client's player. Set by the transport.
class NetworkIdentity : public Component {
public:
    std::uint32_t NetId = 0;
    bool IsServer = false;
    bool IsClient = false;
    bool IsLocalPlayer = false;
    NetworkTransport* Transport = nullptr;

    // The networked components in object order: a component's index is its place here on every process.
    std::vector<NetworkBehaviour*> Behaviours() const;
    NetworkBehaviour* Behaviour(int inIndex) const;
    int IndexOf(const NetworkBehaviour& inBehaviour) const;

    std::string_view TypeName() const override { return "NetworkIdentity"; }
    bool WantsUpdate() const override { return false; }
};

} // namespace eng::mp
