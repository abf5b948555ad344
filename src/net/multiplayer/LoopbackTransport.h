#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Ref.h"
#include "engine/multiplayer/NetworkTransport.h"
#include "net/socket/IConnectionContext.h"

namespace eng {
class GameObject;
}
namespace eng::mp {
class NetworkManager;
}

namespace Net {

class TransferConnection;

// The multiplayer layer over in-process connections. A host holds the objects (instance ids from 1), spawns a
// player per connection (its own first), takes commands only from the connection that owns the object, runs calls
// on its own client and sends them on; a client makes its copies from the manager's player template under its
// root. Bad bodies from a peer are logged and dropped.
class LoopbackTransport final : public eng::mp::NetworkTransport, public IConnectionContext {
public:
    LoopbackTransport(eng::mp::NetworkManager& inManager, eng::GameObject& inRoot);
    ~LoopbackTransport() override;
    LoopbackTransport(const LoopbackTransport&) = delete;
    LoopbackTransport& operator=(const LoopbackTransport&) = delete;

    // Starts hosting: the manager's OnStartServer and OnStartClient, then the host's own player.
    void StartHost();
    // Joins the host as a client: the host sends every object it holds, then spawns this client's player.
    void StartClient(LoopbackTransport& inHost);

    eng::GameObject* Root() const { return root_.Get(); }

    bool IsServer() const override { return hosting_; }
    bool IsClient() const override { return client_; }
    eng::mp::NetworkIdentity* FindLocalObject(std::uint32_t inNetId) const override;
    std::vector<eng::mp::NetworkIdentity*> Objects() const override;
    void Spawn(eng::GameObject& inObject) override;
    void SendCommand(eng::mp::NetworkIdentity& inObject, int inComponent, std::uint32_t inHash,
                     const eng::mp::NetworkWriter& inArguments) override;
    void SendRpc(eng::mp::NetworkIdentity& inObject, int inComponent, std::uint32_t inHash,
                 const eng::mp::NetworkWriter& inArguments) override;
    void SendToAll(std::uint16_t inType, const eng::mp::NetworkWriter& inBody) override;
    void RegisterHandler(std::uint16_t inType, MessageHandler inHandler) override;
    void Poll() override;
    void StopClient() override;
    void StopHost() override;
    void Shutdown() override;
    void Initialize() override {}

    void OnDataReceive(IConnection& inConnection, const nlohmann::ordered_json& inData) override;
    void OnConnectionClosed(IConnection& inConnection) override;
    void OnConnectionError(IConnection& inConnection, const std::string& inError) override;

private:
    struct Peer {
        int Id = 0;
        std::shared_ptr<TransferConnection> Connection;
    };
    struct Held {
        eng::Ref<eng::mp::NetworkIdentity> Identity;
        int Owner = -1; // connection id; -1 the host itself or nobody
    };

    void SpawnFor(eng::GameObject& inObject, int inOwner, bool inLocalPlayer);
    void SendSpawn(const Peer& inPeer, std::uint32_t inNetId, const Held& inHeld);
    void SendChangedState();
    void OnHostMessage(const Peer& inPeer, const nlohmann::ordered_json& inData);
    void OnClientMessage(const nlohmann::ordered_json& inData);
    void MakeCopy(const nlohmann::ordered_json& inData);
    void DropConnection(int inPeerId);
    Peer* PeerOf(const IConnection& inConnection);

    eng::mp::NetworkManager& manager_;
    eng::Ref<eng::GameObject> root_;
    bool hosting_ = false;
    bool client_ = false;
    std::uint32_t nextNetId_ = 1;
    int nextPeerId_ = 0;
    std::map<std::uint32_t, Held> objects_;
    std::vector<Peer> peers_;                    // host: one per client
    std::shared_ptr<TransferConnection> toHost_; // client: the end towards the host
    std::map<std::uint16_t, MessageHandler> handlers_;
};

} // namespace Net
