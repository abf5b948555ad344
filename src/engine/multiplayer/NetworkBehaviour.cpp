/*
 * Routes commands and calls between a networked component and the transport, and answers questions
 * about the component's role. The role, id and transport are read through the NetworkIdentity on
 * the same game object, looked up on each query and not cached. Outgoing messages are checked
 * against the role, then handed to the transport with the component's index and the method hash.
 * Incoming ones pass a matching role check before the virtual Invoke functions dispatch them.
 */
#include "engine/multiplayer/NetworkBehaviour.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/multiplayer/NetworkIdentity.h"
#include "engine/multiplayer/NetworkReader.h"
#include "engine/multiplayer/NetworkTransport.h"
#include "engine/multiplayer/NetworkWriter.h"

namespace eng::mp {

NetworkIdentity* NetworkBehaviour::Identity() const {
    return gameObject().GetComponent<NetworkIdentity>();
}

NetworkTransport* NetworkBehaviour::Transport() const {
    NetworkIdentity* identity = Identity();
    return identity ? identity->Transport : nullptr;
}

std::uint32_t NetworkBehaviour::NetId() const {
    NetworkIdentity* identity = Identity();
    // An object without an identity reports 0, the same as one not yet spawned.
    return identity ? identity->NetId : 0;
}

// The object's role as long as the process still plays it (a host whose client stopped is no client).
bool NetworkBehaviour::IsServer() const {
    NetworkIdentity* identity = Identity();
    return identity && identity->IsServer && identity->Transport && identity->Transport->IsServer();
}

bool NetworkBehaviour::IsClient() const {
    NetworkIdentity* identity = Identity();
    return identity && identity->IsClient && identity->Transport && identity->Transport->IsClient();
}

bool NetworkBehaviour::IsLocalPlayer() const {
    NetworkIdentity* identity = Identity();
    // Unlike the two checks above, this reads the flag alone and does not ask the transport.
    return identity && identity->IsLocalPlayer;
}

void NetworkBehaviour::SendCommand(std::uint32_t inHash, std::string_view inName, const NetworkWriter& inArguments) {
    if (!IsClient()) {
        log::Error("Command function {} called on server.", inName);
        return;
    }
    // On a host that is also a client the command runs at once, before this function returns, by
    // reading back the bytes just written. The client check comes first, so a server without a
    // client is refused.
    if (IsServer()) {
        NetworkReader reader(inArguments.Bytes());
        if (!InvokeCommand(inHash, reader)) log::Error("multiplayer: unknown command {}", inName);
        return;
    }
    // IsClient has already proved that the identity exists, so dereferencing it below is valid.
    NetworkIdentity* identity = Identity();
    if (NetworkTransport* transport = Transport())
        transport->SendCommand(*identity, identity->IndexOf(*this), inHash, inArguments);
}

void NetworkBehaviour::SendRpc(std::uint32_t inHash, std::string_view inName, const NetworkWriter& inArguments) {
    if (!IsServer()) {
        log::Error("RPC Function {} called on client.", inName);
        return;
    }
    // The call goes to the transport even on a host that is also a client; nothing is invoked
    // directly here.
    NetworkIdentity* identity = Identity();
    if (NetworkTransport* transport = Transport())
        transport->SendRpc(*identity, identity->IndexOf(*this), inHash, inArguments);
}

void NetworkBehaviour::ReceiveCommand(std::uint32_t inHash, NetworkReader& inReader) {
    if (!IsServer()) {
        log::Error("Command {} called on client.", MethodName(inHash));
        return;
    }
    // The dispatch returns false only for an id it does not know, so this logs a mismatch in ids,
    // not a failed command.
    if (!InvokeCommand(inHash, inReader)) log::Error("multiplayer: unknown command id {}", inHash);
}

void NetworkBehaviour::ReceiveRpc(std::uint32_t inHash, NetworkReader& inReader) {
    if (!IsClient()) {
        log::Error("RPC {} called on server.", MethodName(inHash));
        return;
    }
    if (!InvokeRpc(inHash, inReader)) log::Error("multiplayer: unknown call id {}", inHash);
}

} // namespace eng::mp
