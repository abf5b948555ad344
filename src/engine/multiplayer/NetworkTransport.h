#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace eng {
class GameObject;
}

namespace eng::mp {

class NetworkIdentity;
class NetworkReader;
class NetworkWriter;

// What a transport of the multiplayer layer gives the networked objects of one process: its role (hosting,
// client; a host is both), the objects it holds by instance id, and channel 0 for commands (to the host), calls
// (to every client, the host's own included), state updates and custom message types.
class NetworkTransport {
public:
    using MessageHandler = std::function<void(NetworkReader&)>;

    virtual ~NetworkTransport() = default;

    virtual bool IsServer() const = 0;
    virtual bool IsClient() const = 0;

    // The object of that instance id this process holds, or none.
    virtual NetworkIdentity* FindLocalObject(std::uint32_t inNetId) const = 0;
    virtual std::vector<NetworkIdentity*> Objects() const = 0;

    // Host only: gives the object an instance id and creates its copy on every client.
    virtual void Spawn(GameObject& inObject) = 0;
    // Sends the command of the component (its index among the object's networked components) to the host.
    virtual void SendCommand(NetworkIdentity& inObject, int inComponent, std::uint32_t inHash,
                             const NetworkWriter& inArguments) = 0;
    // Runs the call on the host's own client and sends it to every other client.
    virtual void SendRpc(NetworkIdentity& inObject, int inComponent, std::uint32_t inHash,
                         const NetworkWriter& inArguments) = 0;
    // Host only: a message of a custom type to every client.
    virtual void SendToAll(std::uint16_t inType, const NetworkWriter& inBody) = 0;
    virtual void RegisterHandler(std::uint16_t inType, MessageHandler inHandler) = 0;

    // One frame: the host sends the changed state, both sides pass on what was sent and received.
    virtual void Poll() = 0;

    virtual void StopClient() = 0;
    virtual void StopHost() = 0;
    // Drops every connection and held object; Initialize makes the transport usable again.
    virtual void Shutdown() = 0;
    virtual void Initialize() = 0;
};

} // namespace eng::mp
