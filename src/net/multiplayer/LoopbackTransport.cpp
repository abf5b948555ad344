/*
 * Runs multiplayer sessions between transports in one process, passing JSON messages whose binary
 * bodies are hex text. A host owns `objects_` and `peers_`: it gives out ids, sends spawns, and on
 * Poll sends changed state before it handles incoming commands. A client holds copies under the
 * same ids and applies what arrives through OnDataReceive. State carries no component names, so
 * both ends need the same behaviours in the same order. StartHost has to run before a client can
 * join, and a connection's context is cleared before this end closes it, so that the close does
 * not call back into the transport.
 */
#include "net/multiplayer/LoopbackTransport.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/multiplayer/NetworkBehaviour.h"
#include "engine/multiplayer/NetworkIdentity.h"
#include "engine/multiplayer/NetworkManager.h"
#include "engine/multiplayer/NetworkReader.h"
#include "engine/multiplayer/NetworkWriter.h"
#include "net/socket/TransferConnection.h"

namespace Net {

using nlohmann::ordered_json;

namespace {

// Message kinds: spawn, state update, command, call, custom message, destroy.
constexpr const char* KindKey = "T";
constexpr const char* IdKey = "N";
constexpr const char* OwnedKey = "O";
constexpr const char* ComponentKey = "I";
constexpr const char* HashKey = "H";
constexpr const char* TypeKey = "M";
constexpr const char* BodyKey = "B";

// Two lower-case digits per byte, high half first: 47 is 0x2f and becomes "2f". BodyOf reverses
// this.
std::string ToHex(const std::vector<std::uint8_t>& inBytes) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(inBytes.size() * 2);
    for (const std::uint8_t b : inBytes) {
        text.push_back(digits[b >> 4]);
        text.push_back(digits[b & 0xF]);
    }
    return text;
}

// Returns -1 for anything that is not a hex digit; BodyOf relies on that to reject the whole text.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The body of a message, or none when it is missing or not hex.
std::optional<std::vector<std::uint8_t>> BodyOf(const ordered_json& inData) {
    const auto it = inData.find(BodyKey);
    if (it == inData.end() || !it->is_string()) return std::nullopt;
    const std::string& text = it->get_ref<const std::string&>();
    // Two digits make one byte, so an odd length cannot be a whole body. The check also keeps
    // `text[i + 1]` inside the text.
    if (text.size() % 2 != 0) return std::nullopt;
    std::vector<std::uint8_t> bytes;
    bytes.reserve(text.size() / 2);
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const int high = HexDigit(text[i]);
        const int low = HexDigit(text[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        bytes.push_back(static_cast<std::uint8_t>(high * 16 + low));
    }
    return bytes;
}

// Signed and unsigned integers both pass; a missing key, a text or a fraction such as 1.5 gives
// none.
template <class T> std::optional<T> NumberOf(const ordered_json& inData, const char* inKey) {
    const auto it = inData.find(inKey);
    if (it == inData.end() || !it->is_number_integer()) return std::nullopt;
    return it->get<T>();
}

ordered_json Message(const char* inKind, std::uint32_t inNetId) {
    return ordered_json{{KindKey, inKind}, {IdKey, inNetId}};
}

// Writes the full state of the behaviours one after another, with no flags between them. MakeCopy
// reads it back in the same way, whereas updates put a flag before each behaviour.
std::vector<std::uint8_t> InitialState(eng::mp::NetworkIdentity& inIdentity) {
    eng::mp::NetworkWriter writer;
    for (eng::mp::NetworkBehaviour* behaviour : inIdentity.Behaviours())
        behaviour->OnSerialize(writer, true);
    return writer.Bytes();
}

} // namespace

LoopbackTransport::LoopbackTransport(eng::mp::NetworkManager& inManager, eng::GameObject& inRoot)
    : manager_(inManager), root_(&inRoot) {}

LoopbackTransport::~LoopbackTransport() {
    // The peers hear of the end; this end hears nothing more.
    for (Peer& peer : peers_) {
        peer.Connection->SetContext(nullptr);
        peer.Connection->Close();
    }
    if (toHost_) {
        toHost_->SetContext(nullptr);
        toHost_->Close();
    }
}

void LoopbackTransport::StartHost() {
    // Both roles are set before the manager's callbacks, so code run from them already sees a
    // server and a client. SpawnFor below also refuses to work unless `hosting_` is set.
    hosting_ = true;
    client_ = true;
    manager_.OnStartServer();
    manager_.OnStartClient();
    if (!manager_.PlayerTemplate) return;
    if (eng::GameObject* player = manager_.PlayerTemplate(root_.Get())) SpawnFor(*player, -1, true);
}

void LoopbackTransport::StartClient(LoopbackTransport& inHost) {
    if (!inHost.hosting_) {
        eng::log::Error("multiplayer: a client can only join a host");
        return;
    }
    auto [hostEnd, clientEnd] = TransferConnection::CreatePair();
    client_ = true;
    // Both ends get their context before anything is sent, so the messages that follow have a
    // receiver on either side.
    toHost_ = clientEnd;
    toHost_->SetContext(this);
    hostEnd->SetContext(&inHost);
    // Ids count up from 0 and are not reused, so -1 cannot match a peer and a late joiner cannot
    // inherit the objects of one that left.
    const Peer peer{inHost.nextPeerId_++, hostEnd};
    inHost.peers_.push_back(peer);
    manager_.OnStartClient();
    // Existing objects go to the new peer alone. Its own player is spawned afterwards and reaches
    // it through SpawnFor, as the peer is already in `peers_`; spawning first would send that
    // player twice.
    for (const auto& [id, held] : inHost.objects_)
        if (held.Identity) inHost.SendSpawn(peer, id, held);
    if (!inHost.manager_.PlayerTemplate) return;
    if (eng::GameObject* player = inHost.manager_.PlayerTemplate(inHost.root_.Get()))
        inHost.SpawnFor(*player, peer.Id, false);
}

eng::mp::NetworkIdentity* LoopbackTransport::FindLocalObject(std::uint32_t inNetId) const {
    const auto it = objects_.find(inNetId);
    // The entry can outlive its object, so null means either an unknown id or an object that is
    // gone.
    return it == objects_.end() ? nullptr : it->second.Identity.Get();
}

std::vector<eng::mp::NetworkIdentity*> LoopbackTransport::Objects() const {
    std::vector<eng::mp::NetworkIdentity*> all;
    for (const auto& [id, held] : objects_)
        if (eng::mp::NetworkIdentity* identity = held.Identity.Get()) all.push_back(identity);
    return all;
}

void LoopbackTransport::Spawn(eng::GameObject& inObject) {
    SpawnFor(inObject, -1, false);
}

// Gives the object its id and flags before SendSpawn serializes it for the peers. `inLocalPlayer`
// is about this end: a client's player is spawned here with false, and that client learns that it
// owns the object from the spawn message.
void LoopbackTransport::SpawnFor(eng::GameObject& inObject, int inOwner, bool inLocalPlayer) {
    if (!hosting_) {
        eng::log::Error("multiplayer: only the host spawns objects");
        return;
    }
    eng::mp::NetworkIdentity* identity = inObject.GetOrAddComponent<eng::mp::NetworkIdentity>();
    identity->NetId = nextNetId_++;
    identity->IsServer = true;
    identity->IsClient = true;
    identity->IsLocalPlayer = inLocalPlayer;
    identity->Transport = this;
    const Held held{eng::Ref<eng::mp::NetworkIdentity>(identity), inOwner};
    objects_[identity->NetId] = held;
    for (const Peer& peer : peers_)
        SendSpawn(peer, identity->NetId, held);
}

void LoopbackTransport::SendSpawn(const Peer& inPeer, std::uint32_t inNetId, const Held& inHeld) {
    ordered_json message = Message("S", inNetId);
    // Worked out per receiver: with owner 2, peer 2 gets true and the other peers get false.
    message[OwnedKey] = inHeld.Owner == inPeer.Id;
    message[BodyKey] = ToHex(InitialState(*inHeld.Identity));
    inPeer.Connection->Send(message);
}

void LoopbackTransport::SendCommand(eng::mp::NetworkIdentity& inObject, int inComponent, std::uint32_t inHash,
                                    const eng::mp::NetworkWriter& inArguments) {
    // Without an end towards a host there is nowhere to send, and the command is dropped silently.
    if (!toHost_) return;
    ordered_json message = Message("C", inObject.NetId);
    message[ComponentKey] = inComponent;
    message[HashKey] = inHash;
    message[BodyKey] = ToHex(inArguments.Bytes());
    toHost_->Send(message);
}

void LoopbackTransport::SendRpc(eng::mp::NetworkIdentity& inObject, int inComponent, std::uint32_t inHash,
                                const eng::mp::NetworkWriter& inArguments) {
    if (!hosting_) return;
    ordered_json message = Message("R", inObject.NetId);
    message[ComponentKey] = inComponent;
    message[HashKey] = inHash;
    message[BodyKey] = ToHex(inArguments.Bytes());
    for (const Peer& peer : peers_)
        peer.Connection->Send(message);
    // The host's own client runs it at once.
    if (eng::mp::NetworkBehaviour* behaviour = inObject.Behaviour(inComponent)) {
        // Reads the same argument bytes the peers were sent, so the local call decodes its
        // arguments just as a remote one does.
        eng::mp::NetworkReader reader(inArguments.Bytes());
        behaviour->ReceiveRpc(inHash, reader);
    }
}

void LoopbackTransport::SendToAll(std::uint16_t inType, const eng::mp::NetworkWriter& inBody) {
    if (!hosting_) {
        eng::log::Error("multiplayer: only the host sends to all");
        return;
    }
    ordered_json message{{KindKey, "M"}, {TypeKey, inType}, {BodyKey, ToHex(inBody.Bytes())}};
    for (const Peer& peer : peers_)
        peer.Connection->Send(message);
    // The host is a client too.
    if (const auto it = handlers_.find(inType); it != handlers_.end()) {
        eng::mp::NetworkReader reader(inBody.Bytes());
        it->second(reader);
    }
}

void LoopbackTransport::RegisterHandler(std::uint16_t inType, MessageHandler inHandler) {
    handlers_[inType] = std::move(inHandler);
}

void LoopbackTransport::Poll() {
    // State goes out before incoming messages are handled, so what a command changes during this
    // Poll is sent with the next one.
    if (hosting_) SendChangedState();
    // Copies: a peer's handling may drop peers.
    std::vector<std::shared_ptr<TransferConnection>> ends;
    for (const Peer& peer : peers_)
        ends.push_back(peer.Connection);
    if (toHost_) ends.push_back(toHost_);
    for (const auto& end : ends)
        end->Poll();
}

// Sends one update per object that has changes. With three behaviours of which the second is
// dirty, the body is false, true, its state, false; OnClientMessage walks its own behaviours
// against the same pattern.
void LoopbackTransport::SendChangedState() {
    for (auto& [id, held] : objects_) {
        eng::mp::NetworkIdentity* identity = held.Identity.Get();
        if (!identity) continue;
        eng::mp::NetworkWriter writer;
        bool changed = false;
        for (eng::mp::NetworkBehaviour* behaviour : identity->Behaviours()) {
            const bool dirty = behaviour->SyncVarDirtyBits() != 0;
            // The flag is written for clean behaviours too, since the reader expects one per
            // behaviour and would lose its place without it.
            writer.WriteBool(dirty);
            if (!dirty) continue;
            changed = true;
            behaviour->OnSerialize(writer, false);
            // Cleared after the state is written, and also when there are no peers. A client that
            // joins later still gets everything, because its spawn message carries the full state.
            behaviour->ClearAllDirtyBits();
        }
        // The writer then holds nothing but false flags, so no message is needed.
        if (!changed) continue;
        ordered_json message = Message("U", id);
        message[BodyKey] = ToHex(writer.Bytes());
        for (const Peer& peer : peers_)
            peer.Connection->Send(message);
    }
}

void LoopbackTransport::OnDataReceive(IConnection& inConnection, const ordered_json& inData) {
    if (!inData.is_object() || !inData.contains(KindKey) || !inData.at(KindKey).is_string()) {
        eng::log::Error("multiplayer: a message without a kind was dropped");
        return;
    }
    // A host has `client_` set as well, so this test has to come first; otherwise commands would
    // be treated as messages for a client.
    if (hosting_) {
        if (const Peer* peer = PeerOf(inConnection)) OnHostMessage(*peer, inData);
        return;
    }
    if (client_) OnClientMessage(inData);
}

void LoopbackTransport::OnHostMessage(const Peer& inPeer, const ordered_json& inData) {
    if (inData.at(KindKey) != "C") {
        eng::log::Error("multiplayer: the host takes only commands from a client");
        return;
    }
    const auto netId = NumberOf<std::uint32_t>(inData, IdKey);
    const auto component = NumberOf<int>(inData, ComponentKey);
    const auto hash = NumberOf<std::uint32_t>(inData, HashKey);
    auto body = BodyOf(inData);
    // A parsed component 0 or hash 0 is accepted, because the optionals are tested for presence
    // and not for their value.
    if (!netId || !component || !hash || !body) {
        eng::log::Error("multiplayer: a malformed command was dropped");
        return;
    }
    const auto it = objects_.find(*netId);
    if (it == objects_.end() || !it->second.Identity) {
        eng::log::Error("multiplayer: a command for unknown object {} was dropped", *netId);
        return;
    }
    // A client commands only its own objects.
    if (it->second.Owner != inPeer.Id) {
        eng::log::Error("multiplayer: a command for object {} from a client that does not own it was dropped", *netId);
        return;
    }
    eng::mp::NetworkBehaviour* behaviour = it->second.Identity->Behaviour(*component);
    if (!behaviour) {
        eng::log::Error("multiplayer: a command for missing component {} of object {} was dropped", *component, *netId);
        return;
    }
    eng::mp::NetworkReader reader(std::move(*body));
    behaviour->ReceiveCommand(*hash, reader);
}

void LoopbackTransport::OnClientMessage(const ordered_json& inData) {
    const std::string& kind = inData.at(KindKey).get_ref<const std::string&>();
    // The body is checked ahead of the kind, so a spawn or destroy message has to carry a readable
    // one too. MakeCopy depends on this when it dereferences BodyOf.
    auto body = BodyOf(inData);
    if (!body) {
        eng::log::Error("multiplayer: a message without a readable body was dropped");
        return;
    }
    if (kind == "M") {
        const auto type = NumberOf<std::uint16_t>(inData, TypeKey);
        // Custom messages belong to no object, so they are handled before the id is required. One
        // with a missing type or no handler is ignored without a log line.
        const auto it = type ? handlers_.find(*type) : handlers_.end();
        if (it == handlers_.end()) return;
        eng::mp::NetworkReader reader(std::move(*body));
        it->second(reader);
        return;
    }
    const auto netId = NumberOf<std::uint32_t>(inData, IdKey);
    if (!netId) {
        eng::log::Error("multiplayer: a message without an object was dropped");
        return;
    }
    // Has to come before the lookup below, which would reject the id as unknown because the copy
    // does not exist yet.
    if (kind == "S") {
        MakeCopy(inData);
        return;
    }
    eng::mp::NetworkIdentity* identity = FindLocalObject(*netId);
    if (!identity) {
        eng::log::Error("multiplayer: a message for unknown object {} was dropped", *netId);
        return;
    }
    eng::mp::NetworkReader reader(std::move(*body));
    if (kind == "U") {
        for (eng::mp::NetworkBehaviour* behaviour : identity->Behaviours()) {
            if (reader.ReadBool()) behaviour->OnDeserialize(reader, false);
            // After a failed read the position in the body means nothing, so the remaining
            // behaviours keep their state. The check after the branches logs the failure.
            if (reader.Failed()) break;
        }
    } else if (kind == "R") {
        const auto component = NumberOf<int>(inData, ComponentKey);
        const auto hash = NumberOf<std::uint32_t>(inData, HashKey);
        eng::mp::NetworkBehaviour* behaviour = component ? identity->Behaviour(*component) : nullptr;
        if (!behaviour || !hash) {
            eng::log::Error("multiplayer: a call for object {} was dropped", *netId);
            return;
        }
        behaviour->ReceiveRpc(*hash, reader);
    } else if (kind == "D") {
        // The entry goes first, so FindLocalObject no longer returns an object that is being
        // destroyed.
        objects_.erase(*netId);
        eng::Destroy(identity->gameObject());
        return;
    }
    if (reader.Failed()) eng::log::Error("multiplayer: a short message for object {}", *netId);
}

// Expects OnClientMessage to have checked the id and the body already, and reads both here without
// a test.
void LoopbackTransport::MakeCopy(const ordered_json& inData) {
    const std::uint32_t netId = inData.at(IdKey).get<std::uint32_t>();
    // Tested before the template runs, so a repeated spawn leaves no extra object under the root.
    if (objects_.contains(netId)) {
        eng::log::Error("multiplayer: object {} spawned twice; the second is dropped", netId);
        return;
    }
    eng::GameObject* copy = manager_.PlayerTemplate ? manager_.PlayerTemplate(root_.Get()) : nullptr;
    if (!copy) {
        eng::log::Error("multiplayer: no player template to make object {}", netId);
        return;
    }
    eng::mp::NetworkIdentity* identity = copy->GetOrAddComponent<eng::mp::NetworkIdentity>();
    identity->NetId = netId;
    identity->IsClient = true;
    const auto owned = inData.find(OwnedKey);
    // A missing or non-boolean flag counts as not owned.
    identity->IsLocalPlayer = owned != inData.end() && owned->is_boolean() && owned->get<bool>();
    identity->Transport = this;
    // Ownership is compared on the host alone, so a client stores -1 even for its own player and
    // relies on IsLocalPlayer instead. Registering the copy before its state is read lets
    // OnDeserialize find it by id.
    objects_[netId] = Held{eng::Ref<eng::mp::NetworkIdentity>(identity), -1};
    eng::mp::NetworkReader reader(*BodyOf(inData));
    for (eng::mp::NetworkBehaviour* behaviour : identity->Behaviours())
        behaviour->OnDeserialize(reader, true);
    if (reader.Failed()) eng::log::Error("multiplayer: the spawn state of object {} was short", netId);
}

// Matches by address. The result points into `peers_` and stops being valid once that vector
// changes.
LoopbackTransport::Peer* LoopbackTransport::PeerOf(const IConnection& inConnection) {
    const auto it = std::find_if(peers_.begin(), peers_.end(),
                                 [&inConnection](const Peer& p) { return p.Connection.get() == &inConnection; });
    return it == peers_.end() ? nullptr : &*it;
}

// Takes the id by value, because erasing the peer invalidates the Peer it was read from.
void LoopbackTransport::DropConnection(int inPeerId) {
    // Removing the peer first keeps the destroy messages below from being sent to the connection
    // that is going away.
    std::erase_if(peers_, [inPeerId](const Peer& p) { return p.Id == inPeerId; });
    // The client's objects go with it, on the host and on the other clients.
    for (auto it = objects_.begin(); it != objects_.end();) {
        if (it->second.Owner != inPeerId) {
            ++it;
            continue;
        }
        for (const Peer& peer : peers_)
            peer.Connection->Send(ordered_json{{KindKey, "D"}, {IdKey, it->first}, {BodyKey, ""}});
        if (eng::mp::NetworkIdentity* identity = it->second.Identity.Get()) eng::Destroy(identity->gameObject());
        // erase returns the next entry, so the loop must not advance the iterator in this branch.
        it = objects_.erase(it);
    }
}

void LoopbackTransport::OnConnectionClosed(IConnection& inConnection) {
    if (hosting_) {
        // A connection that is not in `peers_`, such as one already dropped, is ignored.
        if (const Peer* peer = PeerOf(inConnection)) DropConnection(peer->Id);
        return;
    }
    if (toHost_ && &inConnection == toHost_.get()) StopClient();
}

// An error ends the connection for this transport: a host drops the peer with its objects, a
// client stops.
void LoopbackTransport::OnConnectionError(IConnection& inConnection, const std::string& inError) {
    eng::log::Error("multiplayer: {}", inError);
    OnConnectionClosed(inConnection);
}

void LoopbackTransport::StopClient() {
    if (!client_) return;
    // Cleared before the teardown, so a nested call returns at once and OnStopClient runs once per
    // session.
    client_ = false;
    // A host that is still running keeps its objects and gives up just its client role. A pure
    // client loses its copies and its end towards the host.
    if (!hosting_) {
        for (auto& [id, held] : objects_)
            if (eng::mp::NetworkIdentity* identity = held.Identity.Get()) eng::Destroy(identity->gameObject());
        objects_.clear();
        // The member is emptied before the close, so nothing reached from there finds the old
        // connection.
        if (auto end = std::exchange(toHost_, nullptr)) {
            end->SetContext(nullptr);
            end->Close();
        }
    }
    manager_.OnStopClient();
}

void LoopbackTransport::StopHost() {
    if (!hosting_) return;
    // Taking the list out first means that code run while closing or destroying finds no peers to
    // send to. The clients get no destroy messages; they clear their own copies when their
    // connection ends.
    auto peers = std::exchange(peers_, {});
    for (Peer& peer : peers) {
        peer.Connection->SetContext(nullptr);
        peer.Connection->Close();
    }
    for (auto& [id, held] : objects_)
        if (eng::mp::NetworkIdentity* identity = held.Identity.Get()) eng::Destroy(identity->gameObject());
    objects_.clear();
    // Cleared before StopClient, which then takes its path for a plain client. The objects are
    // gone by now, so what is left is to reset `client_` and call OnStopClient, after
    // OnStopServer.
    hosting_ = false;
    manager_.OnStopServer();
    StopClient();
}

// Works for both roles, since the stop that does not apply returns at once. Handlers survive
// StopHost and StopClient, so a restarted session keeps them; they are removed here.
void LoopbackTransport::Shutdown() {
    StopHost();
    StopClient();
    handlers_.clear();
}

} // namespace Net
