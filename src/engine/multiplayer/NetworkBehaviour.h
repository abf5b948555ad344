#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Component.h"

namespace eng::mp {

class NetworkIdentity;
class NetworkReader;
class NetworkTransport;
class NetworkWriter;

// A networked component. Its synchronised variables mark dirty bits; the host sends the changed ones to the
// clients (OnSerialize with initialState false writes the mask and the changed values). Commands run on the host
// (directly when called there), calls run on every client; both on channel 0, by 31-hash id.
class NetworkBehaviour : public Component {
public:
    NetworkIdentity* Identity() const;
    NetworkTransport* Transport() const;
    std::uint32_t NetId() const;
    bool IsServer() const;
    bool IsClient() const;
    bool IsLocalPlayer() const;

    std::uint32_t SyncVarDirtyBits() const { return dirtyBits_; }
    void SetDirtyBit(std::uint32_t inBits) { dirtyBits_ |= inBits; }
    void ClearAllDirtyBits() { dirtyBits_ = 0; }

    // Writes the state: everything for a spawn (initial), else the dirty part. False when nothing was written.
    virtual bool OnSerialize(NetworkWriter& /*inWriter*/, bool /*initialState*/) { return false; }
    virtual void OnDeserialize(NetworkReader& /*inReader*/, bool /*initialState*/) {}

    // A received command or call, checked against this process's role first; unknown ids are logged.
    void ReceiveCommand(std::uint32_t inHash, NetworkReader& inReader);
    void ReceiveRpc(std::uint32_t inHash, NetworkReader& inReader);

protected:
    // The component's own dispatch: false for an id it does not know.
    virtual bool InvokeCommand(std::uint32_t /*inHash*/, NetworkReader& /*inReader*/) { return false; }
    virtual bool InvokeRpc(std::uint32_t /*inHash*/, NetworkReader& /*inReader*/) { return false; }
    // The method name of an id, for the logs.
    virtual std::string_view MethodName(std::uint32_t /*inHash*/) const { return "?"; }

    // Not sent, and logged, where this process is not a client (command) or not the host (call).
    void SendCommand(std::uint32_t inHash, std::string_view inName, const NetworkWriter& inArguments);
    void SendRpc(std::uint32_t inHash, std::string_view inName, const NetworkWriter& inArguments);

private:
    std::uint32_t dirtyBits_ = 0;
};

} // namespace eng::mp
